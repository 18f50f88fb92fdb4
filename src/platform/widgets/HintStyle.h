// Hints (tooltips) that appear after half a second.
#pragma once

#include <QProxyStyle>
#include <chrono>

namespace sd {

class HintStyle final : public QProxyStyle
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds WakeUpDelay{500};
    // How long a hint stays; each control applies it to its own hint.
    static constexpr std::chrono::milliseconds Shown{2500};

    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
};

} // namespace sd
