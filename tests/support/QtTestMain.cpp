#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

#ifdef _WIN32
#include <stdlib.h>
#include <time.h>
#endif

int main(int argc, char** argv)
{
#ifdef _WIN32
    // Under Wine, Windows' time zone follows the Linux TZ that CTest sets
    // (Europe/Berlin), and TZ also reaches the C runtime, which Qt asks for
    // local time; the runtime cannot read such a name and would take UTC with
    // US summer time. Without TZ it asks Windows, and both agree.
    _putenv("TZ=");
    _tzset();
#endif
    ::testing::InitGoogleTest(&argc, argv);
    // CTest lists the cases before it runs them, where no display may be.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return RUN_ALL_TESTS();
}
