#include "TimeWords.h"

#include <QCoreApplication>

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

} // namespace sd
