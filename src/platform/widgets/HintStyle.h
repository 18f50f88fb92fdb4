// Hints (tooltips) that appear after half a second.
#pragma once

#include <QProxyStyle>

namespace sd {

class HintStyle : public QProxyStyle
{
    Q_OBJECT
public:
    static constexpr int WakeUpDelayMs = 500;
    static constexpr int ShownMs = 2500;

    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
};

} // namespace sd
