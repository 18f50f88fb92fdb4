/*
 * Drives the date and time picker with simulated keys and pastes and checks the value it holds. A
 * picker holds a whole TDateTime but shows only its date or its time, so most tests check both
 * that the shown part follows the person and that the other part survives. PickerBetweenButtons
 * supplies a focused picker with neighbours, which makes focus leaving it visible. The later
 * suites are tables: pressKeys turns a line of text into key presses, and the test compares the
 * value, the text shown and any refusal. Values are compared through toWallTime.
 */
#include "platform/widgets/DateTimePicker.h"

#include "countdown/rules/StoredLayout.h"
#include "platform/clock/QtDates.h"
#include "support/DatesAndPrinters.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <map>
#include <tuple>

namespace sd {
namespace {

constexpr TDateTime Stored = StoredLayout::PickerValue; // 2003-04-06 15:23:04.5

using test::localValue;

class PickerTest : public ::testing::TestWithParam<DateTimePicker::Kind>
{
};

// With 2003-04-06 15:23:04.5 held, setting the time from 2026-12-15 08:09:10.250 must give
// 2003-04-06 08:09:10.250, and setting the date from 2026-12-15 23:59:59 must then leave that time
// alone. The value is read twice at the start to show that reading does not change it.
TEST_P(PickerTest, SettingOnePartKeepsTheOtherAndReadingGivesTheWhole)
{
    DateTimePicker picker(GetParam(), Stored);
    EXPECT_EQ(picker.value(), Stored);
    EXPECT_EQ(picker.value(), Stored);

    picker.setTimePart(localValue(2026, 12, 15, 8, 9, 10, 250));
    EXPECT_EQ(toWallTime(picker.value()), toWallTime(localValue(2003, 4, 6, 8, 9, 10, 250)));
    picker.setDatePart(localValue(2026, 12, 15, 23, 59, 59));
    EXPECT_EQ(toWallTime(picker.value()), toWallTime(localValue(2026, 12, 15, 8, 9, 10, 250)));
}

INSTANTIATE_TEST_SUITE_P(BothKinds, PickerTest,
                         ::testing::Values(DateTimePicker::Kind::Time, DateTimePicker::Kind::Date));

TEST(TimePicker, ShowsHoursMinutesSecondsWithoutAZoneAndAUserEditKeepsTheDate)
{
    DateTimePicker picker(DateTimePicker::Kind::Time, Stored);
    const QString format = picker.displayFormat();
    EXPECT_TRUE(format.contains(u's')) << format.toStdString();
    EXPECT_FALSE(format.contains(u't')) << format.toStdString();
    EXPECT_FALSE(picker.calendarPopup());
    EXPECT_EQ(picker.time(), QTime(15, 23, 4, 500));

    picker.show();
    picker.setFocus();
    picker.setCurrentSection(QDateTimeEdit::MinuteSection);
    // One step up in the minutes turns 15:23:04.5 into 15:24:04: the half second, which the field
    // does not show, is dropped by the edit.
    QTest::keyClick(&picker, Qt::Key_Up);
    EXPECT_EQ(toWallTime(picker.value()), toWallTime(localValue(2003, 4, 6, 15, 24, 4)))
        << "the user sets the time to the second; hidden milliseconds go";
}

TEST(TimePicker, SettingTheDateLeavesAFieldBeingTypedIntoAlone)
{
    // Every armed tick sets the shutdown-time picker's date; the user may be
    // halfway through typing a new hour at that moment.
    DateTimePicker picker(DateTimePicker::Kind::Time, Stored);
    picker.setDisplayFormat(QStringLiteral("HH:mm:ss"));
    picker.show();
    picker.setFocus();
    picker.setSelectedSection(QDateTimeEdit::MinuteSection);
    QTest::keyClick(&picker, Qt::Key_Up); // an edit already taken: 15:24:04
    picker.setSelectedSection(QDateTimeEdit::HourSection);
    QTest::keyClick(&picker, Qt::Key_2);
    // The text with the half-typed hour. Had setDatePart rewritten the field, the 1 typed next
    // would start a new hour instead of making 21 out of 2 and 1.
    const QString typing = picker.text();
    picker.setDatePart(localValue(2026, 12, 15, 0, 0, 0));
    EXPECT_EQ(picker.text(), typing);
    QTest::keyClick(&picker, Qt::Key_1);
    EXPECT_EQ(picker.time().hour(), 21);
    EXPECT_EQ(toWallTime(picker.value()), toWallTime(localValue(2026, 12, 15, 21, 24, 4)));
}

// Stepping the day down gives 5 April with 15:23:04.500 intact. Unlike an edit in the time picker,
// this one must keep the milliseconds, since the time of day is not what the person edited.
TEST(DatePicker, AUserEditChangesOnlyTheDateAndTheYearIsShownInFull)
{
    DateTimePicker picker(DateTimePicker::Kind::Date, Stored);
    EXPECT_TRUE(picker.displayFormat().contains(QStringLiteral("yyyy")));
    EXPECT_EQ(picker.date(), QDate(2003, 4, 6));

    picker.show();
    picker.setFocus();
    picker.setCurrentSection(QDateTimeEdit::DaySection);
    QTest::keyClick(&picker, Qt::Key_Down);
    EXPECT_EQ(toWallTime(picker.value()), toWallTime(localValue(2003, 4, 5, 15, 23, 4, 500)));
}

TEST(DatePicker, ProgramSetsDoNotWriteBackThroughTheView)
{
    // The view's change signal fires for program sets too; a write-back would
    // drop the time of day the date picker holds.
    DateTimePicker picker(DateTimePicker::Kind::Date, Stored);
    for (int day = 1; day <= 3; ++day)
        picker.setDatePart(localValue(2026, 1, day, 0, 0, 0));
    EXPECT_EQ(toWallTime(picker.value()), toWallTime(localValue(2026, 1, 3, 15, 23, 4, 500)));
}

// A picker between two buttons in an active window, its first field selected
// as after a click on it.
class PickerBetweenButtons
{
public:
    PickerBetweenButtons(DateTimePicker::Kind kind, const QLocale& locale)
    {
        // Set before the picker is made, so that it starts out under the case's locale.
        QLocale::setDefault(locale);
        auto* layout = new QVBoxLayout(&window);
        before = new QPushButton(QStringLiteral("Before"));
        picker = new DateTimePicker(kind, localValue(2026, 12, 15, 8, 59, 43));
        after = new QPushButton(QStringLiteral("After"));
        // The casts give the list a single element type, without which the loop would not compile.
        for (QWidget* w : {static_cast<QWidget*>(before), static_cast<QWidget*>(picker),
                           static_cast<QWidget*>(after)})
            layout->addWidget(w);
        // A space typed while this button has the focus would click it, so the count shows keys
        // that slipped out of the picker.
        QObject::connect(after, &QPushButton::clicked, [this] { ++afterClicks; });
        window.show();
        window.activateWindow();
        // A constructor cannot use ASSERT, so the result is kept for the tests, which check it
        // before they type: without an active window the focus checks mean nothing.
        active = QTest::qWaitForWindowActive(&window);
        picker->setFocus();
        picker->setCurrentSectionIndex(0);
        picker->setSelectedSection(picker->sectionAt(0));
    }

    ~PickerBetweenButtons()
    {
        // The default locale is global to the program. Later tests start from en_US whatever
        // locale this form used.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // Owns the buttons and the picker through its layout, so the pointers below are good for as
    // long as the form lives.
    QWidget window;
    QPushButton* before = nullptr;
    DateTimePicker* picker = nullptr;
    QPushButton* after = nullptr;
    int afterClicks = 0;
    bool active = false;
};

// Types text as a keyboard sends it: Shift pressed on its own before a
// character that needs it, as on a US layout.
void typeOnKeyboard(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        // Of the separators typed here only the colon needs Shift; the full stop, slash, hyphen
        // and space do not.
        const bool shifted = c.isUpper() || QStringLiteral(":?").contains(c);
        if (shifted)
            QTest::keyPress(widget, Qt::Key_Shift);
        // The character goes out as Latin-1, so the text must not hold anything beyond that.
        QTest::keyClick(widget, c.toLatin1(), shifted ? Qt::ShiftModifier : Qt::NoModifier);
        if (shifted)
            QTest::keyRelease(widget, Qt::Key_Shift, Qt::ShiftModifier);
    }
}

// One row of the typing table. The name becomes part of the test's name, so it must be unique in
// the table and made of letters and digits only.
struct TypingCase
{
    const char* name;
    QLocale locale;
    DateTimePicker::Kind kind;
    const char* typed;
    TDateTime held; // what the picker holds afterwards
};

// Found by gtest through the argument's type; without it a failure would print the raw bytes of
// the struct.
void PrintTo(const TypingCase& c, std::ostream* out)
{
    *out << c.name;
}

class PickerTyping : public ::testing::TestWithParam<TypingCase>
{
};

// The form starts at 2026-12-15 08:59:43 with the first field selected, so typing "1:5:7" must
// give 01:05:07 on the same day. A separator ends a field early, or is swallowed when the field is
// already full. In "09:25:00:  " the extra colon and spaces come at the last field, where they
// must neither move the focus nor press the button after the picker.
TEST_P(PickerTyping, SeparatorsMoveToTheNextFieldAndNeverLeaveThePicker)
{
    const TypingCase& c = GetParam();
    PickerBetweenButtons form(c.kind, c.locale);
    ASSERT_TRUE(form.active);
    typeOnKeyboard(form.picker, QString::fromUtf8(c.typed));
    EXPECT_TRUE(form.picker->hasFocus());
    EXPECT_EQ(form.afterClicks, 0);
    EXPECT_EQ(toWallTime(form.picker->value()), toWallTime(c.held))
        << qPrintable(form.picker->text());
}

using Kind = DateTimePicker::Kind;
const QLocale C = QLocale::c();
const QLocale Finnish(QLocale::Finnish, QLocale::Finland);
const QLocale German(QLocale::German, QLocale::Germany);
const QLocale American(QLocale::English, QLocale::UnitedStates);

// The date rows keep the form's 08:59:43. The American "1/2/2027" is 2 January, month first, while
// the German row has the day first.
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
        // A new form for each key, since Tab and Shift+Tab take the focus away from the picker.
        PickerBetweenButtons form(Kind::Time, QLocale::c());
        ASSERT_TRUE(form.active);
        form.picker->setObjectName(QStringLiteral("picker"));
        form.before->setObjectName(QStringLiteral("Before"));
        form.after->setObjectName(QStringLiteral("After"));
        QTest::keyClick(form.picker, c.key, c.modifiers);
        // Guards the next line, which would otherwise follow a null pointer if no widget had the
        // focus.
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), c.focusOn)
            << "key " << c.key;
    }
}

// A paste sets the whole shown part at once, whichever field is selected. Spaces around the text
// are ignored and missing seconds become 00, so " 21:07 " gives 21:07:00, while "not a time"
// leaves 08:59:43 as it was.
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
        EXPECT_EQ(toWallTime(form.picker->value()), toWallTime(c.held)) << c.pasted;
        EXPECT_TRUE(form.picker->hasFocus());
    }
}

// Puts the cursor in a field and selects it, so that the next digit replaces its content. The
// index counts from 0 in the order of the display format, which depends on the locale: field 1 of
// an American date is the day.
void selectField(DateTimePicker& picker, int index)
{
    picker.setCurrentSectionIndex(index);
    picker.setSelectedSection(picker.sectionAt(index));
}

// What a picker of a kind holds with the part it shows from one value and the
// other part from another.
TDateTime heldWith(Kind kind, TDateTime shown, TDateTime other)
{
    // For a time picker with 23:15 on 15 December 2026 as shown and 05:06:07 on 4 March 2027 as
    // other, this gives 23:15 on 4 March 2027.
    return kind == Kind::Time ? combine(dateOf(other), timeOf(shown))
                              : combine(dateOf(shown), timeOf(other));
}

// How the person ends a field after its first digit.
enum class Finish
{
    SecondDigit,
    Tab,
    Enter,
    Pause
};

const char* finishName(Finish finish)
{
    // There is no default branch, so a compiler can warn when a new way to finish is added without
    // a name. The return after the switch serves only values outside the enumeration.
    switch (finish) {
    case Finish::SecondDigit:
        return "SecondDigit";
    case Finish::Tab:
        return "Tab";
    case Finish::Enter:
        return "Enter";
    case Finish::Pause:
        return "Pause";
    }
    return "";
}

// A field with two possible readings: one after its first digit and another after both. Both
// expected values carry the start's other part, which the test then swaps through heldWith.
struct HalfTypedCase
{
    const char* name;
    QLocale locale;
    Kind kind;
    TDateTime start;
    int field;
    char first;
    char second;
    TDateTime firstDigitAlone; // what the field means with its first digit only
    TDateTime bothDigits;
};

void PrintTo(const HalfTypedCase& c, std::ostream* out)
{
    *out << c.name;
}

void PrintTo(Finish finish, std::ostream* out)
{
    *out << finishName(finish);
}

// Each case is paired with each way to finish, so the four cases make sixteen tests.
class HalfTyped : public ::testing::TestWithParam<std::tuple<HalfTypedCase, Finish>>
{
};

// In the Finnish case the picker holds 23:15 and a 2 is typed over the hour. The value must stay
// 23:15, even while the date is set from outside, until the field is finished: a 0 then makes it
// 20:15, while Tab, Enter or a pause makes it 02:15. Taking the 2 at once would move the shutdown
// to 02:15 in the middle of typing.
TEST_P(HalfTyped, CountsOnlyOnceTheFieldIsFinished)
{
    const auto& [c, finish] = GetParam();
    PickerBetweenButtons form(c.kind, c.locale);
    ASSERT_TRUE(form.active);
    DateTimePicker& picker = *form.picker;
    // Both parts are set, because the form begins with a date and time of its own.
    picker.setDatePart(c.start);
    picker.setTimePart(c.start);
    selectField(picker, c.field);

    QTest::keyClick(&picker, c.first);
    const QString typing = picker.text();
    EXPECT_EQ(toWallTime(picker.value()), toWallTime(c.start)) << qPrintable(typing);

    // Every armed tick sets the part the picker does not show.
    const TDateTime other = localValue(2027, 3, 4, 5, 6, 7);
    if (c.kind == Kind::Time)
        picker.setDatePart(other);
    else
        picker.setTimePart(other);
    // The outside set must neither redraw the half-typed field nor take its digit as finished.
    EXPECT_EQ(picker.text(), typing);
    EXPECT_EQ(toWallTime(picker.value()), toWallTime(heldWith(c.kind, c.start, other)));

    TDateTime finished = c.firstDigitAlone;
    switch (finish) {
    case Finish::SecondDigit:
        // The field is now full, so it counts with no further key.
        QTest::keyClick(&picker, c.second);
        finished = c.bothDigits;
        break;
    case Finish::Tab:
        QTest::keyClick(&picker, Qt::Key_Tab);
        EXPECT_TRUE(form.after->hasFocus());
        break;
    case Finish::Enter:
        QTest::keyClick(&picker, Qt::Key_Return);
        break;
    case Finish::Pause:
        // This waits for the real timer by watching the value, so it goes on as soon as the pause
        // has passed and fails only after five seconds.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return picker.value() != heldWith(c.kind, c.start, other); }, 5000));
        // The pause takes the value but leaves the text as typed, so that the person can still go
        // on with the field.
        EXPECT_EQ(picker.text(), typing);
        break;
    }
    EXPECT_EQ(toWallTime(picker.value()), toWallTime(heldWith(c.kind, finished, other)))
        << qPrintable(picker.text());
}

// The American hour field shows 11 PM for 23:15. The PM stays while the hour is typed, so 1 alone
// means 13:15 and 10 means 22:15. In the month field a lone 1 is January and 11 is November.
INSTANTIATE_TEST_SUITE_P(
    HourDayAndMonth, HalfTyped,
    ::testing::Combine(
        ::testing::Values(
            HalfTypedCase{"FinnishHour", Finnish, Kind::Time, localValue(2026, 12, 15, 23, 15, 0),
                          0, '2', '0', localValue(2026, 12, 15, 2, 15, 0),
                          localValue(2026, 12, 15, 20, 15, 0)},
            HalfTypedCase{"AmericanHour", American, Kind::Time, localValue(2026, 12, 15, 23, 15, 0),
                          0, '1', '0', localValue(2026, 12, 15, 13, 15, 0),
                          localValue(2026, 12, 15, 22, 15, 0)},
            HalfTypedCase{"AmericanDay", American, Kind::Date, localValue(2026, 12, 15, 8, 0, 0), 1,
                          '2', '5', localValue(2026, 12, 2, 8, 0, 0),
                          localValue(2026, 12, 25, 8, 0, 0)},
            HalfTypedCase{"AmericanMonth", American, Kind::Date, localValue(2026, 12, 15, 8, 0, 0),
                          0, '1', '1', localValue(2026, 1, 15, 8, 0, 0),
                          localValue(2026, 11, 15, 8, 0, 0)}),
        ::testing::Values(Finish::SecondDigit, Finish::Tab, Finish::Enter, Finish::Pause)),
    [](const auto& info) {
        // Gives names such as FinnishHourThenTab.
        return std::string(std::get<0>(info.param).name) + "Then" +
               finishName(std::get<1>(info.param));
    });

// How a date with a two-digit year reaches the picker.
enum class Entry
{
    Pasted,
    TypedThenTab,
    TypedThenCommitted
};

struct TwoDigitYearCase
{
    const char* name;
    // The year the picker is told it is now, so that the results do not depend on the day the
    // tests run.
    int thisYear;
    const char* written; // in en_US, short format M/d/yy
    Entry entry;
    TDateTime held;
};

void PrintTo(const TwoDigitYearCase& c, std::ostream* out)
{
    *out << c.name;
}

class TwoDigitYear : public ::testing::TestWithParam<TwoDigitYearCase>
{
};

// The hundred years run from fifty before this year to forty-nine after it. For 2026 that is 1976
// to 2075, so 76 is 1976 and 75 is 2075; for 2080 it is 2030 to 2129, so 27 is 2127.
TEST_P(TwoDigitYear, IsReadInTheHundredYearsAroundThisYear)
{
    const TwoDigitYearCase& c = GetParam();
    PickerBetweenButtons form(Kind::Date, American);
    ASSERT_TRUE(form.active);
    DateTimePicker& picker = *form.picker;
    // Set before any text goes in, since the two-digit year is read against it.
    picker.setThisYear([&c] { return c.thisYear; });
    const QString written = QString::fromUtf8(c.written);
    if (c.entry == Entry::Pasted) {
        QGuiApplication::clipboard()->setText(written);
        QTest::keyClick(&picker, Qt::Key_V, Qt::ControlModifier);
    } else {
        // The year field alone: month and day stay as the picker shows them.
        selectField(picker, 2);
        // Everything after the second slash, so "12/15/27" types just 27. The typed rows therefore
        // need the month and day that the form already shows, 15 December.
        QTest::keyClicks(&picker, written.section(u'/', 2));
        if (c.entry == Entry::TypedThenTab)
            QTest::keyClick(&picker, Qt::Key_Tab);
        else
            picker.commitEdit();
    }
    EXPECT_EQ(toWallTime(picker.value()), toWallTime(c.held)) << qPrintable(picker.text());
}

// 29 February exists in 2000 but not in 1900, so the leap-day row fails if 00 is read as 1900
// first and moved to the right century afterwards. The 1927 row shows that a year written in full
// is taken as it stands, even outside the hundred years.
INSTANTIATE_TEST_SUITE_P(
    Written, TwoDigitYear,
    ::testing::Values(TwoDigitYearCase{"NextYear", 2026, "1/2/27", Entry::Pasted,
                                       localValue(2027, 1, 2, 8, 59, 43)},
                      TwoDigitYearCase{"FiftyYearsBack", 2026, "1/2/76", Entry::Pasted,
                                       localValue(1976, 1, 2, 8, 59, 43)},
                      TwoDigitYearCase{"FortyNineYearsOn", 2026, "1/2/75", Entry::Pasted,
                                       localValue(2075, 1, 2, 8, 59, 43)},
                      TwoDigitYearCase{"LeapDayOf2000", 2026, "2/29/00", Entry::Pasted,
                                       localValue(2000, 2, 29, 8, 59, 43)},
                      TwoDigitYearCase{"NextCentury", 2080, "1/2/27", Entry::Pasted,
                                       localValue(2127, 1, 2, 8, 59, 43)},
                      TwoDigitYearCase{"InFull", 2026, "1/2/1927", Entry::Pasted,
                                       localValue(1927, 1, 2, 8, 59, 43)},
                      TwoDigitYearCase{"TypedThenTab", 2026, "12/15/27", Entry::TypedThenTab,
                                       localValue(2027, 12, 15, 8, 59, 43)},
                      TwoDigitYearCase{"TypedThenGo", 2026, "12/15/27", Entry::TypedThenCommitted,
                                       localValue(2027, 12, 15, 8, 59, 43)}),
    [](const auto& info) { return std::string(info.param.name); });

// Keys as a person presses them, written in a line: text is typed as it
// stands, and a name in braces is a key or a move of the mouse:
// {SelectAll} (Ctrl+A), {Field1} (a click into the second field), {Backspace},
// {Delete}, {Enter}, {Tab}, {Escape}, {Up}, {Down}, {Paste:text} (text on
// the clipboard, then Ctrl+V) and {Rest} (the pause after which typing counts).
void pressKeys(DateTimePicker& picker, const QString& keys)
{
    // Group 1 is the name in braces, group 2 a single digit after it, group 3 the text after the
    // first colon and group 4 one plain character. "{Paste:23:30}" gives Paste and 23:30, as later
    // colons belong to the text; a closing brace cannot be pasted.
    static const QRegularExpression step(
        QStringLiteral("\\{([A-Za-z]+)(\\d?)(?::([^}]*))?\\}|([^{])"));
    static const std::map<QString, Qt::Key> named = {
        {QStringLiteral("Backspace"), Qt::Key_Backspace},
        {QStringLiteral("Delete"), Qt::Key_Delete},
        {QStringLiteral("Enter"), Qt::Key_Return},
        {QStringLiteral("Tab"), Qt::Key_Tab},
        {QStringLiteral("Escape"), Qt::Key_Escape},
        {QStringLiteral("Up"), Qt::Key_Up},
        {QStringLiteral("Down"), Qt::Key_Down},
    };
    for (auto it = step.globalMatch(keys); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(1);
        // No name means a plain character, so text is typed one character at a time.
        if (name.isEmpty())
            typeOnKeyboard(&picker, m.captured(4));
        else if (name == u"SelectAll")
            QTest::keyClick(&picker, Qt::Key_A, Qt::ControlModifier);
        else if (name == u"Field")
            selectField(picker, m.captured(2).toInt());
        else if (name == u"Rest") {
            // Instead of waiting, the timer is handed its own timer event, which makes it fire at
            // once. The pause must be running: a {Rest} with nothing typed before it is a mistake
            // in the row.
            auto* pause = picker.findChild<QTimer*>(QStringLiteral("typingPause"));
            ASSERT_TRUE(pause && pause->isActive());
            QTimerEvent event(pause->timerId());
            QCoreApplication::sendEvent(pause, &event);
        } else if (name == u"Paste") {
            QGuiApplication::clipboard()->setText(m.captured(3));
            QTest::keyClick(&picker, Qt::Key_V, Qt::ControlModifier);
        } else {
            // A misspelt name fails with its text rather than with an exception from at(). An
            // ASSERT here leaves only pressKeys, and the calling test goes on.
            ASSERT_TRUE(named.count(name)) << qPrintable(name);
            QTest::keyClick(&picker, named.at(name));
        }
    }
}

// One row for TypingMeans. The keys are in the notation of pressKeys.
struct KeysCase
{
    const char* name;
    QLocale locale;
    Kind kind;
    const char* keys;
    TDateTime held;       // what the picker holds afterwards
    bool refused = false; // the picker said why it kept its value
};

// Prints the keys as well, so that a failure shows what was pressed.
void PrintTo(const KeysCase& c, std::ostream* out)
{
    *out << c.name << " (" << c.keys << ")";
}

class TypingMeans : public ::testing::TestWithParam<KeysCase>
{
};

// Every case starts from 05:15:45 on 19 December 2026, the time picker's
// first field selected as after a click into it.
const TDateTime TypingStart = localValue(2026, 12, 19, 5, 15, 45);

// The starting day with another time: at(6, 45, 0) is 06:45:00 on 19 December 2026. The date in
// 2000 is thrown away.
TDateTime at(int hour, int minute, int second)
{
    return combine(dateOf(TypingStart), timeOf(localValue(2000, 1, 1, hour, minute, second)));
}

// The starting time on another day: on(2027, 1, 2) is 05:15:45 on 2 January 2027.
TDateTime on(int year, int month, int day)
{
    return combine(dateOf(localValue(year, month, day, 0, 0, 0)), timeOf(TypingStart));
}

// Checks four things after the keys: the value held, that a change was announced, that the picker
// shows what it holds, and whether it explained a refusal.
TEST_P(TypingMeans, WhatThePersonMeant)
{
    const KeysCase& c = GetParam();
    PickerBetweenButtons form(c.kind, c.locale);
    ASSERT_TRUE(form.active);
    DateTimePicker& picker = *form.picker;
    picker.setDatePart(TypingStart);
    picker.setTimePart(TypingStart);
    selectField(picker, 0);
    // Made after the picker is set up, so that it records only what the keys cause.
    QSignalSpy edits(&picker, &DateTimePicker::edited);

    pressKeys(picker, QString::fromUtf8(c.keys));
    EXPECT_EQ(toWallTime(picker.value()), toWallTime(c.held)) << qPrintable(picker.text());
    // Rows that end where they started prove nothing about the signal, so it is asked for only
    // when the value has changed.
    if (c.held != TypingStart) {
        EXPECT_FALSE(edits.isEmpty()) << "the window never heard of the edit";
    }
    // The picker shows what it holds.
    if (c.kind == Kind::Time)
        EXPECT_EQ(picker.time().toString(u"HH:mm:ss"), toQTime(c.held).toString(u"HH:mm:ss"));
    else
        EXPECT_EQ(picker.date(), toQDate(c.held));
    // The label may not exist when nothing was refused, so a missing label counts as no refusal.
    const auto* refusal = picker.findChild<QLabel*>(QStringLiteral("refusal"));
    const QString why = refusal ? refusal->text() : QString();
    EXPECT_EQ(refusal && refusal->isVisible(), c.refused) << qPrintable(why);
    if (c.refused) {
        EXPECT_TRUE(why.contains(QStringLiteral(" stays "))) << qPrintable(why);
        // The picker shows what it holds again, not the text it refused.
        EXPECT_EQ(picker.text(),
                  picker.locale().toString(picker.dateTime(), picker.displayFormat()));
    }
}

const QLocale British(QLocale::English, QLocale::UnitedKingdom);

TEST(PickerKeys, TheWordOnARefusalStaysOnTheScreen)
{
    PickerBetweenButtons form(Kind::Time, C);
    ASSERT_TRUE(form.active);
    const QRect area = form.window.screen()->availableGeometry();
    // The window at the screen's right foot: the word fits neither under nor
    // right of the picker.
    form.window.move(area.right() - form.window.frameGeometry().width() + 1,
                     area.bottom() - form.window.frameGeometry().height() + 1);
    // The window system may carry out the move later, and the word's place depends on where the
    // window really is.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.window.geometry().bottom() <= area.bottom(); }));
    // No such time exists, so Enter brings up the refusal; the extra words make the typed text
    // longer.
    pressKeys(*form.picker, QStringLiteral("{SelectAll}99:99:99 and some more words{Enter}"));
    const auto* refusal = form.picker->findChild<QLabel*>(QStringLiteral("refusal"));
    ASSERT_TRUE(refusal && refusal->isVisible());
    const QRect word = refusal->frameGeometry();
    EXPECT_TRUE(area.contains(word))
        << "area " << area.width() << "x" << area.height() << ", the word at " << word.x() << ","
        << word.y() << " " << word.width() << "x" << word.height();
}

TEST(PickerKeys, EnterTakesTheEditOnceAndLeavesNothingPending)
{
    // Something pending would be taken later, at the focus leaving too, as
    // the window closes.
    for (const char* keys : {"{Field1}30{Enter}", "{SelectAll}06:45{Enter}", "{Enter}"}) {
        PickerBetweenButtons form(Kind::Time, C);
        ASSERT_TRUE(form.active);
        QSignalSpy edits(form.picker, &DateTimePicker::edited);
        pressKeys(*form.picker, QString::fromUtf8(keys));
        // Only the bare "{Enter}" has an E after its brace. It edits nothing, so it must not
        // announce anything, while the other two announce their edit exactly once.
        EXPECT_EQ(edits.size(), keys[1] == 'E' ? 0 : 1) << keys;
        auto* pause = form.picker->findChild<QTimer*>(QStringLiteral("typingPause"));
        ASSERT_NE(pause, nullptr);
        // A timer still running would take the same text a second time later on.
        EXPECT_FALSE(pause->isActive()) << keys;
    }
}

// Some rows belong together. Escape drops "06:45" typed over the whole time, but not once a rest
// has made it count. A rest after the unfinished "23:3" neither takes nor refuses it.
// "{Field0}064530" needs no Enter, because its last digit fills the last field. In the last row
// the typed 06:45 is taken first and Up then steps its hour, giving 07:45:00.
INSTANTIATE_TEST_SUITE_P(
    Time, TypingMeans,
    ::testing::Values(
        // Over the whole time: the whole time, seconds 00 where none are typed.
        KeysCase{"AllThenHourMinute", C, Kind::Time, "{SelectAll}06:45{Enter}", at(6, 45, 0)},
        KeysCase{"AllThenEvening", C, Kind::Time, "{SelectAll}18:00{Tab}", at(18, 0, 0)},
        KeysCase{"AllThenOneDigitHour", C, Kind::Time, "{SelectAll}9:15{Enter}", at(9, 15, 0)},
        KeysCase{"AllThenSeconds", British, Kind::Time, "{SelectAll}21:45:30{Enter}",
                 at(21, 45, 30)},
        KeysCase{"AllThenNoSeparators", C, Kind::Time, "{SelectAll}0645{Enter}", at(6, 45, 0)},
        KeysCase{"AllThenSixDigits", C, Kind::Time, "{SelectAll}234510{Enter}", at(23, 45, 10)},
        KeysCase{"AllThenHourAlone", C, Kind::Time, "{SelectAll}7{Enter}", at(7, 0, 0)},
        KeysCase{"AllBackspaceThenType", C, Kind::Time, "{SelectAll}{Backspace}23:30{Enter}",
                 at(23, 30, 0)},
        KeysCase{"AllDeleteThenType", C, Kind::Time, "{SelectAll}{Delete}2330{Enter}",
                 at(23, 30, 0)},
        KeysCase{"AllTypoMended", C, Kind::Time, "{SelectAll}23:4{Backspace}30{Enter}",
                 at(23, 30, 0)},
        KeysCase{"AllThenEscape", C, Kind::Time, "{SelectAll}06:45{Escape}", TypingStart},
        KeysCase{"AllRestThenEscape", C, Kind::Time, "{SelectAll}06:45{Rest}{Escape}",
                 at(6, 45, 0)},
        KeysCase{"AllHalfWrittenRest", C, Kind::Time, "{SelectAll}23:3{Rest}", TypingStart},
        KeysCase{"AllRestThenOn", C, Kind::Time, "{SelectAll}23:30{Rest}:15{Enter}",
                 at(23, 30, 15)},
        KeysCase{"EnterSelectsAll", C, Kind::Time, "{Field1}30{Enter}06:45{Enter}", at(6, 45, 0)},
        KeysCase{"AllThenNoTime", C, Kind::Time, "{SelectAll}25:99{Enter}", TypingStart, true},
        KeysCase{"AllClearedThenLeft", C, Kind::Time, "{SelectAll}{Delete}{Tab}", TypingStart},
        KeysCase{"AllTwelveHour", American, Kind::Time, "{SelectAll}11:30 pm{Enter}",
                 at(23, 30, 0)},
        KeysCase{"AllTwelveHourMidnight", American, Kind::Time, "{SelectAll}12:05 AM{Enter}",
                 at(0, 5, 0)},
        KeysCase{"AllTwentyFourHourInATwelveHourLocale", American, Kind::Time,
                 "{SelectAll}18:00{Enter}", at(18, 0, 0)},
        KeysCase{"AllFullStops", Finnish, Kind::Time, "{SelectAll}6.45{Enter}", at(6, 45, 0)},
        KeysCase{"AllColonsWhereFullStopsAreWritten", Finnish, Kind::Time,
                 "{SelectAll}06:45{Enter}", at(6, 45, 0)},
        // Into one field: that field and the ones typed on into; the rest stays.
        KeysCase{"IntoMinutes", C, Kind::Time, "{Field1}30{Enter}", at(5, 30, 45)},
        KeysCase{"IntoHourOnToSeconds", C, Kind::Time, "{Field0}064530", at(6, 45, 30)},
        KeysCase{"IntoHourWithSeparators", C, Kind::Time, "{Field0}6:45:30{Enter}", at(6, 45, 30)},
        KeysCase{"FieldBackspaceThenType", C, Kind::Time, "{Field1}{Backspace}30{Enter}",
                 at(5, 30, 45)},
        KeysCase{"FieldDeleteThenType", C, Kind::Time, "{Field2}{Delete}07{Enter}", at(5, 15, 7)},
        // Pasted: always a whole time.
        KeysCase{"PasteHourMinute", C, Kind::Time, "{Field1}{Paste:23:30}", at(23, 30, 0)},
        KeysCase{"PasteWithSeconds", C, Kind::Time, "{SelectAll}{Paste:23:30:15}", at(23, 30, 15)},
        KeysCase{"PasteTwelveHour", American, Kind::Time, "{Paste:11:30 pm}", at(23, 30, 0)},
        KeysCase{"PasteNoTime", C, Kind::Time, "{Paste:half past}", TypingStart, true},
        // The arrow keys step the field they are in.
        KeysCase{"UpInMinutes", C, Kind::Time, "{Field1}{Up}", at(5, 16, 45)},
        KeysCase{"DownInHour", C, Kind::Time, "{Field0}{Down}", at(4, 15, 45)},
        KeysCase{"TypedOverAllThenUp", C, Kind::Time, "{SelectAll}06:45{Up}", at(7, 45, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

// A text without a year keeps the one held, so the German "24.12." means 2026. ISO dates and dates
// with full stops are read in the American locale too, but "12/24/2026" is refused in the German
// one. A year of three digits, or of one digit typed into its field, is refused when the person
// finishes, whereas a rest on "24.12.20" changes nothing and raises no refusal, since more digits
// may follow.
INSTANTIATE_TEST_SUITE_P(
    Date, TypingMeans,
    ::testing::Values(
        KeysCase{"AllIso", C, Kind::Date, "{SelectAll}2026-12-24{Enter}", on(2026, 12, 24)},
        KeysCase{"AllIsoNextYear", C, Kind::Date, "{SelectAll}2027-01-02{Tab}", on(2027, 1, 2)},
        KeysCase{"AllOwnForm", C, Kind::Date, "{SelectAll}24 Dec 2026{Enter}", on(2026, 12, 24)},
        KeysCase{"AllFullStops", C, Kind::Date, "{SelectAll}24.12.2026{Enter}", on(2026, 12, 24)},
        KeysCase{"AllNoDate", C, Kind::Date, "{SelectAll}2026-02-30{Enter}", TypingStart, true},
        KeysCase{"AllAmericanOwn", American, Kind::Date, "{SelectAll}12/24/2026{Enter}",
                 on(2026, 12, 24)},
        KeysCase{"AllAmericanIso", American, Kind::Date, "{SelectAll}2026-12-24{Enter}",
                 on(2026, 12, 24)},
        KeysCase{"AllAmericanFullStops", American, Kind::Date, "{SelectAll}24.12.2026{Enter}",
                 on(2026, 12, 24)},
        KeysCase{"AllAmericanTwoDigitYear", American, Kind::Date, "{SelectAll}12/24/27{Enter}",
                 on(2027, 12, 24)},
        KeysCase{"AllGermanOwn", German, Kind::Date, "{SelectAll}24.12.2026{Enter}",
                 on(2026, 12, 24)},
        KeysCase{"AllGermanIso", German, Kind::Date, "{SelectAll}2026-12-24{Enter}",
                 on(2026, 12, 24)},
        KeysCase{"AllGermanNoYear", German, Kind::Date, "{SelectAll}24.12.{Enter}",
                 on(2026, 12, 24)},
        KeysCase{"AllGermanAmericanForm", German, Kind::Date, "{SelectAll}12/24/2026{Enter}",
                 TypingStart, true},
        KeysCase{"AllThreeDigitYear", German, Kind::Date, "{SelectAll}24.12.202{Enter}",
                 TypingStart, true},
        KeysCase{"AllHalfWrittenYearRest", German, Kind::Date, "{SelectAll}24.12.20{Rest}",
                 TypingStart},
        KeysCase{"AllBackspaceThenType", German, Kind::Date,
                 "{SelectAll}{Backspace}1.1.2027{Enter}", on(2027, 1, 1)},
        KeysCase{"IntoDay", German, Kind::Date, "{Field0}24{Enter}", on(2026, 12, 24)},
        KeysCase{"IntoYear", German, Kind::Date, "{Field2}2027", on(2027, 12, 19)},
        KeysCase{"IntoYearThreeDigits", German, Kind::Date, "{Field2}202{Enter}", TypingStart,
                 true},
        KeysCase{"IntoYearOneDigitThenTab", German, Kind::Date, "{Field2}7{Tab}", TypingStart,
                 true},
        KeysCase{"PasteIso", German, Kind::Date, "{Field1}{Paste:2026-12-24}", on(2026, 12, 24)},
        KeysCase{"PasteNoDate", German, Kind::Date, "{Paste:12/24/2026}", TypingStart, true},
        KeysCase{"UpInDay", German, Kind::Date, "{Field0}{Up}", on(2026, 12, 20)}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace sd
