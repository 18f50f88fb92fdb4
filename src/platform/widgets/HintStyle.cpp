/*
 * Answers the tooltip wake-up delay from its own constant and passes every other hint on to the
 * proxied style.
 */
#include "HintStyle.h"

namespace sd {

int HintStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const
{
    if (hint == SH_ToolTip_WakeUpDelay)
        return static_cast<int>(WakeUpDelay.count());
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace sd
