#include "DateTimePicker.h"

#include <QEvent>
#include <QLocale>
#include <QRegularExpression>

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

} // namespace

TDateTimePicker::TDateTimePicker(Kind kind, TDateTime value, QWidget* parent)
    : QDateTimeEdit(parent), m_kind(kind), m_value(value)
{
    setCalendarPopup(false);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    // The view only shows fields; UTC keeps daylight-saving gaps out of them.
    setTimeSpec(Qt::UTC);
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

} // namespace sd

namespace sd {

bool TDateTimePicker::focusNextPrevChild(bool next)
{
    // Tab leaves the picker, as in the other controls; the arrow keys, not Tab,
    // move between its fields.
    return QWidget::focusNextPrevChild(next);
}

} // namespace sd
