#include "DateTimePicker.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QRegularExpression>
#include <QScopedValueRollback>

namespace sd {

namespace {

QDate toQDate(TDateTime v)
{
    const CivilDate d = civilFromDays(static_cast<std::int64_t>(dateOf(v)));
    return QDate(d.year, d.month, d.day);
}

QTime toQTime(TDateTime v)
{
    const TimeFields f = timeFields(v);
    return QTime(f.hour, f.minute, f.second, f.millisecond);
}

TDateTime fromQDate(QDate date)
{
    return static_cast<TDateTime>(daysFromCivil({date.year(), date.month(), date.day()}));
}

TDateTime fromQTime(QTime time)
{
    return static_cast<TDateTime>(time.msecsSinceStartOfDay()) / MsPerDay;
}

// What the time picker shows: the milliseconds are not on it.
bool sameShownTime(QTime a, QTime b)
{
    return a.hour() == b.hour() && a.minute() == b.minute() && a.second() == b.second();
}

// The locale's time format with seconds and without a time zone.
QString timeDisplayFormat(const QLocale& locale)
{
    QString format = locale.timeFormat(QLocale::LongFormat);
    format.remove(QRegularExpression(QStringLiteral("\\s*t+")));
    return format.trimmed();
}

// The locale's short date format, with the year in full so that typing a year
// never lands in the wrong century.
QString dateDisplayFormat(const QLocale& locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return format;
}

// What people type between the fields of a time or a date, whatever the
// locale writes there.
const QString CommonSeparators = QStringLiteral(":./-, ");

// What a display format writes between its fields: quoted text, and unquoted
// characters that are not field letters.
QString literalText(const QString& format)
{
    QString literal;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        else if (quoted || !c.isLetter())
            literal += c;
    }
    return literal;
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

TDateTimePicker::TDateTimePicker(Kind kind, TDateTime value, QWidget* parent)
    : QDateTimeEdit(parent), m_kind(kind), m_value(value)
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
    connect(this, &QDateTimeEdit::dateTimeChanged, this, &TDateTimePicker::takeUserEdit);
}

void TDateTimePicker::SetDate(TDateTime v)
{
    setHeld(combine(dateOf(v), timeOf(m_value)));
}

void TDateTimePicker::SetTime(TDateTime v)
{
    setHeld(combine(dateOf(m_value), timeOf(v)));
}

void TDateTimePicker::setHeld(TDateTime value)
{
    m_value = value;
    // The editor is only the view; what it shows follows the held value, and
    // its change signal for this set must not write back. A set that leaves the
    // shown part as it is leaves the editor alone, so that a field the user is
    // typing into is not reset under the cursor every second.
    m_showing = true;
    if (m_kind == Kind::Time && !sameShownTime(time(), toQTime(value)))
        setTime(toQTime(value));
    else if (m_kind == Kind::Date && date() != toQDate(value))
        setDate(toQDate(value));
    m_showing = false;
}

void TDateTimePicker::takeUserEdit(const QDateTime& shown)
{
    if (m_showing)
        return;
    if (m_kind == Kind::Time) {
        // The user sets the time to the second they see; milliseconds kept
        // from an earlier value would move the due second by up to one.
        const QTime t = shown.time();
        m_value = combine(dateOf(m_value), fromQTime(QTime(t.hour(), t.minute(), t.second())));
    } else
        m_value = combine(fromQDate(shown.date()), timeOf(m_value));
}

void TDateTimePicker::applyLocaleFormat()
{
    const QLocale locale;
    m_showing = true;
    setDisplayFormat(m_kind == Kind::Time ? timeDisplayFormat(locale) : dateDisplayFormat(locale));
    m_showing = false;
    setHeld(m_value);
}

bool TDateTimePicker::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const QScopedValueRollback tabbing(m_tabbing, key == Qt::Key_Tab || key == Qt::Key_Backtab);
        return QDateTimeEdit::event(event);
    }
    // A disabled picker counts as part of the window, whose hints are off.
    if (event->type() == QEvent::ToolTip && !isEnabled()) {
        event->ignore();
        return true;
    }
    return QDateTimeEdit::event(event);
}

void TDateTimePicker::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        applyLocaleFormat();
    QDateTimeEdit::changeEvent(event);
}

void TDateTimePicker::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste) && pasteWhole()) {
        m_movedOnByTyping = false;
        event->accept();
        return;
    }
    if (isSeparatorKey(*event)) {
        // "09:25": the editor moves on to the minutes by itself after "09",
        // so the colon typed next must not move on a second time.
        if (!m_movedOnByTyping)
            moveToSection(currentSectionIndex() + 1);
        m_movedOnByTyping = false;
        event->accept();
        return;
    }
    const int before = currentSectionIndex();
    QDateTimeEdit::keyPressEvent(event);
    // Shift comes as a key of its own before the colon it makes.
    const QString text = event->text();
    if (text.isEmpty() && isModifierKey(event->key()))
        return;
    m_movedOnByTyping =
        !text.isEmpty() && text.front().isLetterOrNumber() && currentSectionIndex() > before;
}

void TDateTimePicker::focusInEvent(QFocusEvent* event)
{
    m_movedOnByTyping = false;
    QDateTimeEdit::focusInEvent(event);
}

void TDateTimePicker::mousePressEvent(QMouseEvent* event)
{
    m_movedOnByTyping = false;
    QDateTimeEdit::mousePressEvent(event);
}

bool TDateTimePicker::isSeparatorKey(const QKeyEvent& event) const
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

bool TDateTimePicker::pasteWhole()
{
    // A whole time or date pasted over one field would make the text invalid
    // and be dropped; take it as the whole value instead.
    const QString text = QGuiApplication::clipboard()->text().simplified();
    if (text.isEmpty())
        return false;
    const QLocale locale;
    if (m_kind == Kind::Time) {
        for (const QString& format : {displayFormat(), locale.timeFormat(QLocale::ShortFormat),
                                      QStringLiteral("H:mm:ss"), QStringLiteral("H:mm")}) {
            if (const QTime t = locale.toTime(text, format); t.isValid()) {
                setTime(t);
                return true;
            }
        }
    } else {
        for (const QString& format :
             {displayFormat(), locale.dateFormat(QLocale::ShortFormat),
              locale.dateFormat(QLocale::LongFormat), QStringLiteral("yyyy-MM-dd")}) {
            if (const QDate d = locale.toDate(text, format); d.isValid()) {
                setDate(d);
                return true;
            }
        }
    }
    return false;
}

void TDateTimePicker::moveToSection(int index)
{
    if (index < 0 || index >= sectionCount())
        return;
    setCurrentSectionIndex(index);
    setSelectedSection(sectionAt(index));
}

bool TDateTimePicker::focusNextPrevChild(bool next)
{
    // Tab and Backtab leave the picker, as they leave every other control.
    // The editor also asks here to move between its own fields (Ctrl+arrow
    // keys, the locale's separators); those moves stay inside the picker.
    if (m_tabbing)
        return QWidget::focusNextPrevChild(next);
    moveToSection(currentSectionIndex() + (next ? 1 : -1));
    return true;
}

} // namespace sd
