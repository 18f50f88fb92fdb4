#include "DateTimePicker.h"

#include "platform/clock/QtDates.h"
#include "platform/text/LocaleFormats.h"
#include "platform/text/TypedMoment.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QScreen>
#include <algorithm>
#include <optional>
#include <vector>

namespace sd {

namespace {

// What the time picker shows: the milliseconds are not on it.
bool sameShownTime(QTime a, QTime b)
{
    return a.hour() == b.hour() && a.minute() == b.minute() && a.second() == b.second();
}

// The locale's short date format, with the year in full so that typing a year
// never lands in the wrong century.
QString dateDisplayFormat(const QLocale& locale)
{
    QList<FormatPart> parts = formatParts(locale.dateFormat(QLocale::ShortFormat));
    for (FormatPart& part : parts) {
        if (part.field && part.text.front() == u'y')
            part.text = QStringLiteral("yyyy");
    }
    return formatText(parts);
}

// What people type between the fields of a time or a date, whatever the
// locale writes there.
const QString CommonSeparators = QStringLiteral(":./-, ");

struct FullYearDate
{
    QString text;
    QString format;
};

// A date written with a two-digit year, rewritten with the year in full, for
// a format whose numeric fields the text's numbers match one for one. Qt
// itself would read such a year in the 1900s. Nothing when the year written
// is not two digits.
std::optional<FullYearDate> withYearInFull(const QString& text, const QString& format, int thisYear)
{
    // The format's numeric fields; day and month names are no numbers.
    QList<FormatPart> parts = formatParts(format);
    std::vector<qsizetype> numeric;
    std::optional<std::size_t> yearField;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const FormatPart& part = parts.at(i);
        const QChar c = part.field ? part.text.front() : QChar();
        if (c == u'y' || ((c == u'd' || c == u'M') && part.text.size() <= 2)) {
            if (c == u'y')
                yearField = numeric.size();
            numeric.push_back(i);
        }
    }
    static const QRegularExpression number(QStringLiteral("\\d+"));
    std::vector<QRegularExpressionMatch> numbers;
    for (auto it = number.globalMatch(text); it.hasNext();)
        numbers.push_back(it.next());
    if (!yearField || numbers.size() != numeric.size() || numbers[*yearField].capturedLength() != 2)
        return std::nullopt;
    const QRegularExpressionMatch& year = numbers[*yearField];
    FullYearDate full{text, format};
    full.text.replace(year.capturedStart(), year.capturedLength(),
                      QString::number(yearInFull(year.captured().toInt(), thisYear)));
    parts[numeric[*yearField]].text = QStringLiteral("yyyy");
    full.format = formatText(parts);
    return full;
}

bool isEnterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

} // namespace

DateTimePicker::DateTimePicker(Kind kind, TDateTime value, QWidget* parent)
    : QDateTimeEdit(parent), m_kind(kind), m_value(value),
      m_thisYear([] { return QDate::currentDate().year(); })
{
    setCalendarPopup(false);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    // The view only shows fields; UTC keeps daylight-saving gaps out of them.
    // Its range must be in UTC too: the default one is in local time and
    // would shift or clamp the fields by the machine's time zone.
    setTimeSpec(Qt::UTC);
    setDateTimeRange(QDateTime(QDate(100, 1, 1), QTime(0, 0), Qt::UTC),
                     QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC));
    applyLocaleFormat();
    setHeld(value);
    connect(this, &QDateTimeEdit::dateTimeChanged, this, &DateTimePicker::noteUserEdit);
    // A click into another field moves on as a key does.
    connect(lineEdit(), &QLineEdit::cursorPositionChanged, this, [this] {
        if (!m_inKeyPress && !m_showing)
            takeWhenMovedOn();
    });
    m_typingPause.setParent(this);
    m_typingPause.setObjectName(QStringLiteral("typingPause"));
    m_typingPause.setSingleShot(true);
    m_typingPause.setInterval(TypingPause);
    connect(&m_typingPause, &QTimer::timeout, this, [this] {
        if (m_typingOver)
            takeWholeTypedOver();
        // A field left half cleared waits for the focus to leave.
        else if (shownTextAcceptable())
            takeShown();
    });
    m_refusal = new QLabel(this, Qt::ToolTip);
    m_refusal->setObjectName(QStringLiteral("refusal"));
    m_refusal->setForegroundRole(QPalette::ToolTipText);
    m_refusal->setBackgroundRole(QPalette::ToolTipBase);
    m_refusal->setAutoFillBackground(true);
    m_refusal->setMargin(3);
    m_refusalShown.setSingleShot(true);
    m_refusalShown.setInterval(RefusalShown);
    connect(&m_refusalShown, &QTimer::timeout, m_refusal, &QWidget::hide);
}

void DateTimePicker::setDatePart(TDateTime v)
{
    setHeld(combine(dateOf(v), timeOf(m_value)));
}

void DateTimePicker::setTimePart(TDateTime v)
{
    setHeld(combine(dateOf(m_value), timeOf(v)));
}

void DateTimePicker::setHeld(TDateTime value)
{
    const bool shownPartKept = m_kind == Kind::Time
                                   ? sameShownTime(toQTime(m_value), toQTime(value))
                                   : toQDate(m_value) == toQDate(value);
    m_value = value;
    // A set that leaves the shown part as it is leaves the editor alone, so
    // that a field the user is typing into is not reset under the cursor
    // every second; the edit, once finished, keeps the part set here.
    if ((m_editPending || m_typingOver) && shownPartKept)
        return;
    if (m_typingOver)
        endTypingOver();
    m_editPending = false;
    m_typingPause.stop();
    // The editor is only the view; what it shows follows the held value, and
    // its change signal for this set must not write back.
    m_showing = true;
    if (m_kind == Kind::Time && !sameShownTime(time(), toQTime(value)))
        setTime(toQTime(value));
    else if (m_kind == Kind::Date && date() != toQDate(value))
        setDate(toQDate(value));
    m_showing = false;
}

void DateTimePicker::noteUserEdit()
{
    if (m_showing)
        return;
    // Taken once the user has finished with the field, so that a tick in
    // between never reads a half-typed moment ("2" on the way to "20").
    m_editPending = true;
    m_editedSection = currentSectionIndex();
    m_typingPause.start();
}

void DateTimePicker::takeShown()
{
    m_typingPause.stop();
    if (!m_editPending)
        return;
    m_editPending = false;
    if (m_kind == Kind::Time) {
        // The user sets the time to the second they see; milliseconds kept
        // from an earlier value would move the due second by up to one.
        const QTime t = time();
        m_value = combine(dateOf(m_value), fromQTime(QTime(t.hour(), t.minute(), t.second())));
    } else
        m_value = combine(fromQDate(date()), timeOf(m_value));
    emit edited(m_value);
}

void DateTimePicker::commitEdit()
{
    if (m_typingOver) {
        finishTypingOver();
        return;
    }
    settleShown();
    takeShown();
}

void DateTimePicker::settleShown()
{
    readTypedTwoDigitYear();
    if (shownTextAcceptable())
        return;
    // What is still unfinished is settled as leaving the picker would: the
    // editor drops it. Every field written ("24.12.202") is a value refused.
    const QString shown = text();
    bool everyFieldWritten = true;
    for (int i = 0; i < sectionCount(); ++i)
        everyFieldWritten = everyFieldWritten && !sectionText(sectionAt(i)).trimmed().isEmpty();
    interpretText();
    if (everyFieldWritten && text() != shown)
        refuse(shown);
}

void DateTimePicker::takeWhenFinished()
{
    if (!m_editPending)
        return;
    if (currentSectionIndex() != m_editedSection || fieldFull(m_editedSection))
        takeShown();
    else
        m_typingPause.start();
}

void DateTimePicker::takeWhenMovedOn()
{
    if (m_editPending && currentSectionIndex() != m_editedSection)
        takeShown();
}

// No further digit could follow what the field shows.
bool DateTimePicker::fieldFull(int index) const
{
    const Section section = sectionAt(index);
    // AM or PM is chosen with one key.
    if (section == AmPmSection)
        return true;
    const QString text = sectionText(section).trimmed();
    bool number = false;
    const int value = text.toInt(&number);
    // A month or day name is finished when the editor moves on.
    if (!number)
        return false;
    int most = 0;
    switch (section) {
    case HourSection:
        most = displayedSections().testFlag(AmPmSection) ? 12 : 23;
        break;
    case MinuteSection:
    case SecondSection:
        most = 59;
        break;
    case MSecSection:
        most = 999;
        break;
    case DaySection:
        most = 31;
        break;
    case MonthSection:
        most = 12;
        break;
    case YearSection:
        most = 9999;
        break;
    default:
        return true;
    }
    return text.size() >= QString::number(most).size() || value * 10 > most;
}

bool DateTimePicker::shownTextAcceptable() const
{
    QString shown = text();
    int position = lineEdit()->cursorPosition();
    return validate(shown, position) == QValidator::Acceptable;
}

void DateTimePicker::readTypedTwoDigitYear()
{
    // The year field takes four digits; "27" typed into it is no year of the
    // picker's range, and the editor would drop the whole date.
    if (m_kind != Kind::Date || shownTextAcceptable())
        return;
    const auto full = withYearInFull(text(), displayFormat(), m_thisYear());
    if (!full)
        return;
    if (const QDate d = locale().toDate(full->text, full->format);
        d.isValid() && d >= minimumDate() && d <= maximumDate())
        setDate(d);
}

void DateTimePicker::setThisYear(std::function<int()> thisYear)
{
    m_thisYear = std::move(thisYear);
}

void DateTimePicker::applyLocaleFormat()
{
    if (m_typingOver)
        endTypingOver();
    takeShown();
    const QLocale locale;
    m_showing = true;
    setDisplayFormat(m_kind == Kind::Time ? timeWithSecondsFormat(locale)
                                          : dateDisplayFormat(locale));
    m_showing = false;
    setHeld(m_value);
}

bool DateTimePicker::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const QScopedValueRollback tabbing(m_tabbing, key == Qt::Key_Tab || key == Qt::Key_Backtab);
        return QDateTimeEdit::event(event);
    }
    return QDateTimeEdit::event(event);
}

void DateTimePicker::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        applyLocaleFormat();
    QDateTimeEdit::changeEvent(event);
}

void DateTimePicker::keyPressEvent(QKeyEvent* event)
{
    const QScopedValueRollback inKeyPress(m_inKeyPress, true);
    if (!isModifierKey(event->key()))
        m_refusal->hide();
    if (m_typingOver && !event->matches(QKeySequence::Paste)) {
        typeOver(event);
        return;
    }
    if (startsTypingOver(*event)) {
        startTypingOver();
        typeOver(event);
        return;
    }
    if (event->matches(QKeySequence::Paste) && pasteWhole()) {
        m_movedOnByTyping = false;
        takeShown();
        event->accept();
        return;
    }
    if (isEnterKey(event->key())) {
        commitEdit();
        passEnterOn(event);
        return;
    }
    if (isSeparatorKey(*event)) {
        // "09:25": the editor moves on to the minutes by itself after "09",
        // so the colon typed next must not move on a second time.
        if (!m_movedOnByTyping)
            moveToSection(currentSectionIndex() + 1);
        m_movedOnByTyping = false;
        // A separator ends the field, the last one too.
        takeShown();
        event->accept();
        return;
    }
    const int before = currentSectionIndex();
    QDateTimeEdit::keyPressEvent(event);
    takeWhenFinished();
    // Shift comes as a key of its own before the colon it makes.
    const QString text = event->text();
    if (text.isEmpty() && isModifierKey(event->key()))
        return;
    m_movedOnByTyping =
        !text.isEmpty() && text.front().isLetterOrNumber() && currentSectionIndex() > before;
}

void DateTimePicker::focusInEvent(QFocusEvent* event)
{
    m_movedOnByTyping = false;
    QDateTimeEdit::focusInEvent(event);
}

void DateTimePicker::focusOutEvent(QFocusEvent* event)
{
    if (m_typingOver)
        finishTypingOver();
    settleShown();
    QDateTimeEdit::focusOutEvent(event);
    takeShown();
}

void DateTimePicker::mousePressEvent(QMouseEvent* event)
{
    m_movedOnByTyping = false;
    QDateTimeEdit::mousePressEvent(event);
}

void DateTimePicker::stepBy(int steps)
{
    // An arrow key, the wheel or an arrow button gives a whole value.
    if (m_typingOver)
        finishTypingOver();
    QDateTimeEdit::stepBy(steps);
    takeShown();
}

bool DateTimePicker::isSeparatorKey(const QKeyEvent& event) const
{
    const QString text = event.text();
    if (text.size() != 1 || (event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
        return false;
    const QChar c = text.front();
    if (c.isNumber())
        return false;
    const QString literal = literalText(displayFormat());
    if (c.isLetter()) {
        // Letters name a month or AM/PM in a text field; between numeric
        // fields they can only be the locale's own separator (fr_CA: "13 h 25").
        const Section section = currentSection();
        const bool textField = section == AmPmSection ||
                               (section == MonthSection && displayFormat().contains(u"MMM")) ||
                               (section == DaySection && displayFormat().contains(u"ddd"));
        return !textField && literal.contains(c, Qt::CaseInsensitive);
    }
    return CommonSeparators.contains(c) || literal.contains(c);
}

bool DateTimePicker::pasteWhole()
{
    // A whole time or date pasted over one field would make the text invalid
    // and be dropped; take it as the whole value instead.
    const QString text = QGuiApplication::clipboard()->text().simplified();
    if (text.isEmpty())
        return false;
    if (m_typingOver)
        endTypingOver();
    if (const std::optional<TDateTime> value = typedValue(text))
        takeTyped(*value);
    else
        refuse(text);
    return true;
}

void DateTimePicker::moveToSection(int index)
{
    if (index < 0 || index >= sectionCount())
        return;
    setCurrentSectionIndex(index);
    takeWhenMovedOn();
    setSelectedSection(sectionAt(index));
}

bool DateTimePicker::focusNextPrevChild(bool next)
{
    // Tab and Backtab leave the picker, as they leave every other control.
    // The editor also asks here to move between its own fields (Ctrl+arrow
    // keys, the locale's separators); those moves stay inside the picker.
    if (m_tabbing)
        return QWidget::focusNextPrevChild(next);
    moveToSection(currentSectionIndex() + (next ? 1 : -1));
    return true;
}

void DateTimePicker::passEnterOn(QKeyEvent* event)
{
    // The editor tells its value anew at Enter; it is the one just taken.
    {
        const QScopedValueRollback showing(m_showing, true);
        QDateTimeEdit::keyPressEvent(event);
    }
    // What is typed next is a new value, as in a line of text.
    selectAll();
}

bool DateTimePicker::selectionSpansFields() const
{
    const QLineEdit* edit = lineEdit();
    return edit->hasSelectedText() &&
           edit->selectedText().size() > sectionText(currentSection()).size();
}

bool DateTimePicker::startsTypingOver(const QKeyEvent& event) const
{
    if (!selectionSpansFields())
        return false;
    if (event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete)
        return true;
    const QString text = event.text();
    const bool command =
        event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return !command && !text.isEmpty() && text.front().isPrint();
}

void DateTimePicker::startTypingOver()
{
    // The editor would read each key into the field under the cursor and keep
    // the fields not typed over; the line takes the text as it is typed.
    m_editPending = false;
    m_typingOver = true;
    QLineEdit* edit = lineEdit();
    edit->blockSignals(true);
    m_fieldValidator = edit->validator();
    edit->setValidator(nullptr);
}

void DateTimePicker::typeOver(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        endTypingOver();
        event->accept();
        return;
    }
    const bool leavesText = isEnterKey(key) || key == Qt::Key_Up || key == Qt::Key_Down ||
                            key == Qt::Key_PageUp || key == Qt::Key_PageDown;
    if (leavesText) {
        finishTypingOver();
        if (isEnterKey(key))
            passEnterOn(event);
        else
            QDateTimeEdit::keyPressEvent(event);
        return;
    }
    static_cast<QObject*>(lineEdit())->event(event);
    m_typingPause.start();
}

void DateTimePicker::endTypingOver()
{
    m_typingOver = false;
    m_typingPause.stop();
    QLineEdit* edit = lineEdit();
    edit->setText(textFromDateTime(dateTime()));
    edit->setValidator(m_fieldValidator);
    edit->blockSignals(false);
    // A rest may have taken the typed value already.
    setHeld(m_value);
    setSelectedSection(sectionAt(0));
}

void DateTimePicker::finishTypingOver()
{
    const QString typed = lineEdit()->text().simplified();
    endTypingOver();
    // Cleared and left: nothing was asked for.
    if (typed.isEmpty())
        return;
    if (const std::optional<TDateTime> value = typedValue(typed))
        takeTyped(*value);
    else
        refuse(typed);
}

void DateTimePicker::takeWholeTypedOver()
{
    // A rest in typing counts once nothing more could change the value, so
    // that "23:3" on the way to "23:30" is never armed.
    const std::optional<TDateTime> value = typedValue(lineEdit()->text(), true);
    if (!value || *value == m_value)
        return;
    m_value = *value;
    emit edited(m_value);
}

std::optional<TDateTime> DateTimePicker::typedValue(const QString& text, bool wholeOnly) const
{
    const QLocale locale;
    if (m_kind == Kind::Time) {
        const TypedReading<QTime> typed = readTypedTime(text, locale);
        if (!typed.value || (wholeOnly && !typed.whole))
            return std::nullopt;
        return combine(dateOf(m_value), fromQTime(*typed.value));
    }
    const TypedReading<QDate> typed =
        readTypedDate(text, locale, toQDate(m_value).year(), m_thisYear());
    if (!typed.value || (wholeOnly && !typed.whole) || *typed.value < minimumDate() ||
        *typed.value > maximumDate())
        return std::nullopt;
    return combine(fromQDate(*typed.value), timeOf(m_value));
}

void DateTimePicker::takeTyped(TDateTime value)
{
    m_editPending = false;
    m_movedOnByTyping = false;
    setHeld(value);
    emit edited(m_value);
}

void DateTimePicker::refuse(const QString& typed)
{
    QString why;
    if (m_kind == Kind::Time) {
        //: Under the time picker, for a typed or pasted text that is no time;
        //: %1 is that text, %2 the time the picker keeps
        why = tr("“%1” is no time: it stays %2");
    } else {
        //: Under the date picker, for a typed or pasted text that is no date;
        //: %1 is that text, %2 the date the picker keeps
        why = tr("“%1” is no date: it stays %2");
    }
    m_refusal->setText(why.arg(typed, text()));
    m_refusal->adjustSize();
    // Placed once shown, by its frame where the platform draws one.
    m_refusal->show();
    // Under the picker, or above it at the screen's foot; never off the screen.
    const QRect area = screen()->availableGeometry();
    const QSize size = m_refusal->frameGeometry().size();
    QPoint at = mapToGlobal(QPoint(0, height()));
    if (at.y() + size.height() > area.bottom() + 1)
        at.setY(mapToGlobal(QPoint(0, 0)).y() - size.height());
    at.setX(
        std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())));
    m_refusal->move(at);
    m_refusalShown.start();
}

} // namespace sd
