#include "platform/widgets/DateTimePicker.h"

#include "countdown/rules/StoredLayout.h"
#include "support/DatesAndPrinters.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace sd {
namespace {

constexpr TDateTime Stored = StoredLayout::PickerValue; // 2003-04-06 15:23:04.5

using test::localValue;

class PickerTest : public ::testing::TestWithParam<TDateTimePicker::Kind>
{
};

TEST_P(PickerTest, SettingOnePartKeepsTheOtherAndReadingGivesTheWhole)
{
    TDateTimePicker picker(GetParam(), Stored);
    EXPECT_EQ(picker.Date(), Stored);
    EXPECT_EQ(picker.Time(), Stored);

    picker.SetTime(localValue(2026, 12, 15, 8, 9, 10, 250));
    EXPECT_EQ(toWallTime(picker.Time()), toWallTime(localValue(2003, 4, 6, 8, 9, 10, 250)));
    picker.SetDate(localValue(2026, 12, 15, 23, 59, 59));
    EXPECT_EQ(toWallTime(picker.Date()), toWallTime(localValue(2026, 12, 15, 8, 9, 10, 250)));
}

INSTANTIATE_TEST_SUITE_P(BothKinds, PickerTest,
                         ::testing::Values(TDateTimePicker::Kind::Time,
                                           TDateTimePicker::Kind::Date));

TEST(TimePicker, ShowsHoursMinutesSecondsWithoutAZoneAndAUserEditKeepsTheDate)
{
    TDateTimePicker picker(TDateTimePicker::Kind::Time, Stored);
    const QString format = picker.displayFormat();
    EXPECT_TRUE(format.contains(u's')) << format.toStdString();
    EXPECT_FALSE(format.contains(u't')) << format.toStdString();
    EXPECT_FALSE(picker.calendarPopup());
    EXPECT_EQ(picker.time(), QTime(15, 23, 4, 500));

    picker.show();
    picker.setFocus();
    picker.setCurrentSection(QDateTimeEdit::MinuteSection);
    QTest::keyClick(&picker, Qt::Key_Up);
    EXPECT_EQ(toWallTime(picker.Time()), toWallTime(localValue(2003, 4, 6, 15, 24, 4)))
        << "the user sets the time to the second; hidden milliseconds go";
}

TEST(TimePicker, SettingTheDateLeavesAFieldBeingTypedIntoAlone)
{
    // Every armed tick sets the shutdown-time picker's date; the user may be
    // halfway through typing a new hour at that moment.
    TDateTimePicker picker(TDateTimePicker::Kind::Time, Stored);
    picker.setDisplayFormat(QStringLiteral("HH:mm:ss"));
    picker.show();
    picker.setFocus();
    picker.setSelectedSection(QDateTimeEdit::MinuteSection);
    QTest::keyClick(&picker, Qt::Key_Up); // an edit already taken: 15:24:04
    picker.setSelectedSection(QDateTimeEdit::HourSection);
    QTest::keyClick(&picker, Qt::Key_2);
    const QString typing = picker.text();
    picker.SetDate(localValue(2026, 12, 15, 0, 0, 0));
    EXPECT_EQ(picker.text(), typing);
    QTest::keyClick(&picker, Qt::Key_1);
    EXPECT_EQ(picker.time().hour(), 21);
    EXPECT_EQ(toWallTime(picker.Time()), toWallTime(localValue(2026, 12, 15, 21, 24, 4)));
}

TEST(DatePicker, AUserEditChangesOnlyTheDateAndTheYearIsShownInFull)
{
    TDateTimePicker picker(TDateTimePicker::Kind::Date, Stored);
    EXPECT_TRUE(picker.displayFormat().contains(QStringLiteral("yyyy")));
    EXPECT_EQ(picker.date(), QDate(2003, 4, 6));

    picker.show();
    picker.setFocus();
    picker.setCurrentSection(QDateTimeEdit::DaySection);
    QTest::keyClick(&picker, Qt::Key_Down);
    EXPECT_EQ(toWallTime(picker.Date()), toWallTime(localValue(2003, 4, 5, 15, 23, 4, 500)));
}

TEST(DatePicker, ProgramSetsDoNotWriteBackThroughTheView)
{
    // The view's change signal fires for program sets too; a write-back would
    // drop the time of day the date picker holds.
    TDateTimePicker picker(TDateTimePicker::Kind::Date, Stored);
    for (int day = 1; day <= 3; ++day)
        picker.SetDate(localValue(2026, 1, day, 0, 0, 0));
    EXPECT_EQ(toWallTime(picker.Date()), toWallTime(localValue(2026, 1, 3, 15, 23, 4, 500)));
}

// A picker between two buttons in an active window, its first field selected
// as after a click on it.
class PickerBetweenButtons
{
public:
    PickerBetweenButtons(TDateTimePicker::Kind kind, const QLocale& locale)
    {
        QLocale::setDefault(locale);
        auto* layout = new QVBoxLayout(&window);
        before = new QPushButton(QStringLiteral("Before"));
        picker = new TDateTimePicker(kind, localValue(2026, 12, 15, 8, 59, 43));
        after = new QPushButton(QStringLiteral("After"));
        for (QWidget* w : {static_cast<QWidget*>(before), static_cast<QWidget*>(picker),
                           static_cast<QWidget*>(after)})
            layout->addWidget(w);
        QObject::connect(after, &QPushButton::clicked, [this] { ++afterClicks; });
        window.show();
        window.activateWindow();
        active = QTest::qWaitForWindowActive(&window);
        picker->setFocus();
        picker->setCurrentSectionIndex(0);
        picker->setSelectedSection(picker->sectionAt(0));
    }

    ~PickerBetweenButtons()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    QWidget window;
    QPushButton* before = nullptr;
    TDateTimePicker* picker = nullptr;
    QPushButton* after = nullptr;
    int afterClicks = 0;
    bool active = false;
};

// Types text as a keyboard sends it: Shift pressed on its own before a
// character that needs it, as on a US layout.
void typeOnKeyboard(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        const bool shifted = c.isUpper() || QStringLiteral(":?").contains(c);
        if (shifted)
            QTest::keyPress(widget, Qt::Key_Shift);
        QTest::keyClick(widget, c.toLatin1(), shifted ? Qt::ShiftModifier : Qt::NoModifier);
        if (shifted)
            QTest::keyRelease(widget, Qt::Key_Shift, Qt::ShiftModifier);
    }
}

struct TypingCase
{
    const char* name;
    QLocale locale;
    TDateTimePicker::Kind kind;
    const char* typed;
    TDateTime held; // what the picker holds afterwards
};

void PrintTo(const TypingCase& c, std::ostream* out)
{
    *out << c.name;
}

class PickerTyping : public ::testing::TestWithParam<TypingCase>
{
};

TEST_P(PickerTyping, SeparatorsMoveToTheNextFieldAndNeverLeaveThePicker)
{
    const TypingCase& c = GetParam();
    PickerBetweenButtons form(c.kind, c.locale);
    ASSERT_TRUE(form.active);
    typeOnKeyboard(form.picker, QString::fromUtf8(c.typed));
    EXPECT_TRUE(form.picker->hasFocus());
    EXPECT_EQ(form.afterClicks, 0);
    EXPECT_EQ(toWallTime(form.picker->Time()), toWallTime(c.held))
        << qPrintable(form.picker->text());
}

using Kind = TDateTimePicker::Kind;
const QLocale C = QLocale::c();
const QLocale Finnish(QLocale::Finnish, QLocale::Finland);
const QLocale German(QLocale::German, QLocale::Germany);
const QLocale American(QLocale::English, QLocale::UnitedStates);

INSTANTIATE_TEST_SUITE_P(
    AsPeopleType, PickerTyping,
    ::testing::Values(TypingCase{"TimeWithColons", C, Kind::Time, "09:25:00",
                                 localValue(2026, 12, 15, 9, 25, 0)},
                      TypingCase{"TimeWithOneDigitFields", C, Kind::Time, "1:5:7",
                                 localValue(2026, 12, 15, 1, 5, 7)},
                      TypingCase{"TimeWithOtherSeparators", C, Kind::Time, "10/25-07",
                                 localValue(2026, 12, 15, 10, 25, 7)},
                      TypingCase{"SeparatorsAtTheLastFieldStay", C, Kind::Time,
                                 "09:25:00:  ", localValue(2026, 12, 15, 9, 25, 0)},
                      TypingCase{"TimeWithFullStops", Finnish, Kind::Time, "9.25.00",
                                 localValue(2026, 12, 15, 9, 25, 0)},
                      TypingCase{"TwelveHourClock", American, Kind::Time, "9:25:00 PM",
                                 localValue(2026, 12, 15, 21, 25, 0)},
                      TypingCase{"DateWithSpaces", C, Kind::Date, "16 Dec 2026",
                                 localValue(2026, 12, 16, 8, 59, 43)},
                      TypingCase{"DateWithFullStops", German, Kind::Date, "16.12.2026",
                                 localValue(2026, 12, 16, 8, 59, 43)},
                      TypingCase{"DateWithSlashes", American, Kind::Date, "1/2/2027",
                                 localValue(2027, 1, 2, 8, 59, 43)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PickerKeys, TabAndShiftTabLeaveThePickerAndCtrlArrowsStayInIt)
{
    struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* focusOn;
    } const cases[] = {
        {Qt::Key_Tab, Qt::NoModifier, "After"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "Before"},
        {Qt::Key_Right, Qt::ControlModifier, "picker"},
        {Qt::Key_Left, Qt::ControlModifier, "picker"},
    };
    for (const auto& c : cases) {
        PickerBetweenButtons form(Kind::Time, QLocale::c());
        ASSERT_TRUE(form.active);
        form.picker->setObjectName(QStringLiteral("picker"));
        form.before->setObjectName(QStringLiteral("Before"));
        form.after->setObjectName(QStringLiteral("After"));
        QTest::keyClick(form.picker, c.key, c.modifiers);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), c.focusOn)
            << "key " << c.key;
    }
}

TEST(PickerKeys, PastingAWholeTimeOrDateSetsIt)
{
    struct
    {
        Kind kind;
        const char* pasted;
        TDateTime held;
    } const cases[] = {
        {Kind::Time, "09:25:00", localValue(2026, 12, 15, 9, 25, 0)},
        {Kind::Time, " 21:07 ", localValue(2026, 12, 15, 21, 7, 0)},
        {Kind::Time, "not a time", localValue(2026, 12, 15, 8, 59, 43)},
        {Kind::Date, "2027-01-02", localValue(2027, 1, 2, 8, 59, 43)},
    };
    for (const auto& c : cases) {
        PickerBetweenButtons form(c.kind, QLocale::c());
        ASSERT_TRUE(form.active);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        QTest::keyClick(form.picker, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(toWallTime(form.picker->Time()), toWallTime(c.held)) << c.pasted;
        EXPECT_TRUE(form.picker->hasFocus());
    }
}

} // namespace
} // namespace sd
