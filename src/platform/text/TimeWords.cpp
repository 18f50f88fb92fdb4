#include "TimeWords.h"

#include "platform/text/LocaleFormats.h"

#include <QCoreApplication>
#include <algorithm>

namespace sd {

QString spanInWords(std::chrono::milliseconds span)
{
    using namespace std::chrono;
    const auto whole = round<seconds>(span);
    if (whole >= minutes(1)) {
        const auto count = static_cast<int>(floor<minutes>(whole).count());
        if (count == 1)
            //: A span of time, put in after "in" (the warning's "powers off in %1", the error
            //: box's "did not answer in %1")
            return QCoreApplication::translate("sd::TimeWords", "1 minute");
        //: A span of time, put in after "in" (the warning's "powers off in %1", the error
        //: box's "did not answer in %1"); one minute has a text of its own
        return QCoreApplication::translate("sd::TimeWords", "%n minutes", nullptr, count);
    }
    if (whole >= seconds(1)) {
        const auto count = static_cast<int>(whole.count());
        if (count == 1)
            //: A span of time, put in after "in" (the warning's "powers off in %1", the error
            //: box's "did not answer in %1")
            return QCoreApplication::translate("sd::TimeWords", "1 second");
        //: A span of time, put in after "in" (the warning's "powers off in %1", the error
        //: box's "did not answer in %1"); one second has a text of its own
        return QCoreApplication::translate("sd::TimeWords", "%n seconds", nullptr, count);
    }
    //: A span of time, put in after "in" (the warning's "powers off in %1")
    return QCoreApplication::translate("sd::TimeWords", "under a second");
}

QString timeOfDayText(QTime time, const QLocale& locale)
{
    // The short form, with the seconds put in after the minutes where they
    // count: the long forms of some locales are written in words ("H時mm分ss秒")
    // where the short one is not.
    QList<FormatPart> parts = formatParts(withoutTimeZone(locale.timeFormat(QLocale::ShortFormat)));
    const auto isField = [](QChar letter) {
        return
            [letter](const FormatPart& part) { return part.field && part.text.front() == letter; };
    };
    if (time.second() != 0 && std::none_of(parts.begin(), parts.end(), isField(u's'))) {
        const auto minutes = std::find_if(parts.begin(), parts.end(), isField(u'm'));
        if (minutes != parts.end()) {
            const qsizetype at = minutes - parts.begin() + 1;
            parts.insert(at, FormatPart{true, QStringLiteral("ss")});
            // What stands between the hours and the minutes.
            const bool between = at >= 3 && !parts.at(at - 2).field;
            parts.insert(at,
                         FormatPart{false, between ? parts.at(at - 2).text : QStringLiteral(":")});
        }
    }
    return locale.toString(time, formatText(parts));
}

} // namespace sd
