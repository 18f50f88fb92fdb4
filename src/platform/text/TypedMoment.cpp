#include "TypedMoment.h"

#include "LocaleFormats.h"

#include <QLocale>
#include <QString>
#include <algorithm>
#include <vector>

namespace sd {

namespace {

// A text cut into runs of digits and words; everything else separates them.
struct Pieces
{
    std::vector<QString> numbers;
    // Lower case, full stops dropped ("p.m." is "pm").
    std::vector<QString> words;
    // The separators written between the numbers, blanks left out.
    QString separators;
};

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

Pieces piecesOf(const QString& text)
{
    Pieces pieces;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text.at(i);
        qsizetype end = i + 1;
        if (isAsciiDigit(c)) {
            while (end < text.size() && isAsciiDigit(text.at(end)))
                ++end;
            pieces.numbers.push_back(text.mid(i, end - i));
        } else if (c.isLetter()) {
            // A word runs on over full stops: "a.m.", "Dec."
            while (end < text.size() && (text.at(end).isLetter() || text.at(end) == u'.'))
                ++end;
            pieces.words.push_back(text.mid(i, end - i).remove(u'.').toLower());
        } else if (!c.isSpace()) {
            pieces.separators += c;
        }
        i = end;
    }
    return pieces;
}

QString plain(QString text)
{
    return text.remove(u'.').remove(u' ').toLower();
}

// Whether a word is AM (false) or PM (true).
std::optional<bool> dayHalf(const QString& word, const QLocale& locale)
{
    for (const bool afternoon : {false, true}) {
        const QString own = plain(afternoon ? locale.pmText() : locale.amText());
        const QString english = afternoon ? QStringLiteral("pm") : QStringLiteral("am");
        if (word == own || word == english || word == english.left(1))
            return afternoon;
    }
    return std::nullopt;
}

bool writesTwelveHours(const QLocale& locale)
{
    for (const FormatPart& part : formatParts(locale.timeFormat(QLocale::ShortFormat))) {
        if (part.field && part.text.front().toLower() == u'a')
            return true;
    }
    return false;
}

struct TimeFields
{
    QString hour, minute, second;
};

// The hour, minutes and seconds as written: apart, or run together in two
// digits each, the hour in one or two ("645" is 6:45).
std::optional<TimeFields> timeFields(const std::vector<QString>& numbers)
{
    if (numbers.size() == 1 && numbers[0].size() > 2) {
        const QString& run = numbers[0];
        if (run.size() > 6)
            return std::nullopt;
        const qsizetype hourDigits = 2 - run.size() % 2;
        return TimeFields{run.left(hourDigits), run.mid(hourDigits, 2), run.mid(hourDigits + 2)};
    }
    if (numbers.empty() || numbers.size() > 3)
        return std::nullopt;
    for (const QString& number : numbers) {
        if (number.size() > 2)
            return std::nullopt;
    }
    TimeFields fields{numbers[0], QString(), QString()};
    if (numbers.size() > 1)
        fields.minute = numbers[1];
    if (numbers.size() > 2)
        fields.second = numbers[2];
    return fields;
}

std::optional<int> hourOfDay(int written, std::optional<bool> afternoon)
{
    if (!afternoon)
        return written <= 23 ? std::optional(written) : std::nullopt;
    if (written > 12)
        return *afternoon && written <= 23 ? std::optional(written) : std::nullopt;
    return written % 12 + (*afternoon ? 12 : 0);
}

// The locale's order of day, month and year, as the letters d, M and y.
QString dateOrder(const QLocale& locale)
{
    QString order;
    for (const FormatPart& part : formatParts(locale.dateFormat(QLocale::ShortFormat))) {
        const QChar c = part.field ? part.text.front() : QChar();
        if ((c == u'd' && part.text.size() <= 2) || c == u'M' || c == u'y') {
            if (!order.contains(c))
                order += c;
        }
    }
    return order.size() == 3 ? order : QStringLiteral("dMy");
}

// The month a word names in the locale or in English, in full or its first
// three letters or more; 0 for none.
int monthNamed(const QString& word, const QLocale& locale)
{
    int found = 0;
    for (int month = 1; month <= 12; ++month) {
        for (const QLocale& names : {locale, QLocale::c()}) {
            for (const QString& name : {names.monthName(month, QLocale::LongFormat),
                                        names.monthName(month, QLocale::ShortFormat),
                                        names.standaloneMonthName(month, QLocale::LongFormat),
                                        names.standaloneMonthName(month, QLocale::ShortFormat)}) {
                const QString written = plain(name);
                if (written == word)
                    return month;
                if (word.size() >= 3 && written.startsWith(word))
                    found = found == 0 || found == month ? month : -1;
            }
        }
    }
    return std::max(found, 0);
}

// A word a date may carry besides its month: a day's name, or the locale's
// own words between the fields ("24 de diciembre de 2026").
bool wordBesideDate(const QString& word, const QLocale& locale)
{
    for (int day = 1; day <= 7; ++day) {
        if (word == plain(locale.dayName(day, QLocale::LongFormat)) ||
            word == plain(locale.dayName(day, QLocale::ShortFormat)))
            return true;
    }
    for (const QLocale::FormatType type : {QLocale::LongFormat, QLocale::ShortFormat}) {
        for (const FormatPart& part : formatParts(locale.dateFormat(type))) {
            if (!part.field && plain(part.text).split(u' ').contains(word))
                return true;
        }
    }
    return false;
}

struct DateFields
{
    QString day, month, year;
};

// The fields of an all-numeric date, in the order given by letters d, M, y.
DateFields inOrder(const std::vector<QString>& numbers, const QString& order)
{
    DateFields fields;
    for (qsizetype i = 0; i < order.size() && i < qsizetype(numbers.size()); ++i) {
        const QChar c = order.at(i);
        (c == u'd' ? fields.day : c == u'M' ? fields.month : fields.year) = numbers[i];
    }
    return fields;
}

// Digits run together: two for the day and the month, four or two for the year.
std::optional<DateFields> runOfDigits(const QString& run, const QString& order)
{
    if (run.size() != 6 && run.size() != 8)
        return std::nullopt;
    const qsizetype yearDigits = run.size() - 4;
    std::vector<QString> numbers;
    qsizetype at = 0;
    for (const QChar c : order) {
        const qsizetype width = c == u'y' ? yearDigits : 2;
        numbers.push_back(run.mid(at, width));
        at += width;
    }
    return inOrder(numbers, order);
}

std::optional<DateFields> numericDate(const Pieces& pieces, const QLocale& locale)
{
    const std::vector<QString>& numbers = pieces.numbers;
    const QString order = dateOrder(locale);
    if (numbers.size() == 1 && pieces.separators.isEmpty())
        return runOfDigits(numbers[0], order);
    // Full stops mean the day comes first, unless the locale itself writes
    // them in another order.
    const bool fullStops = !pieces.separators.isEmpty() &&
                           pieces.separators.count(u'.') == pieces.separators.size() &&
                           !literalText(locale.dateFormat(QLocale::ShortFormat)).contains(u'.');
    if (numbers.size() == 3) {
        if (numbers[0].size() > 2)
            return inOrder(numbers, QStringLiteral("yMd"));
        return inOrder(numbers, fullStops ? QStringLiteral("dMy") : order);
    }
    if (numbers.size() == 2 && numbers[0].size() <= 2)
        return inOrder(numbers, fullStops ? QStringLiteral("dM") : QString(order).remove(u'y'));
    return std::nullopt;
}

std::optional<DateFields> namedMonthDate(const Pieces& pieces, const QLocale& locale, int month)
{
    const std::vector<QString>& numbers = pieces.numbers;
    DateFields fields{QString(), QString::number(month), QString()};
    if (numbers.size() == 1) {
        fields.day = numbers[0];
    } else if (numbers.size() == 2) {
        // The year is the longer number, or where the locale writes it.
        const bool yearFirst = numbers[0].size() > 2 ||
                               (numbers[1].size() <= 2 && dateOrder(locale).remove(u'M') == u"yd");
        fields.year = numbers[yearFirst ? 0 : 1];
        fields.day = numbers[yearFirst ? 1 : 0];
    } else {
        return std::nullopt;
    }
    return fields;
}

} // namespace

int yearInFull(int twoDigits, int thisYear)
{
    const int first = thisYear - 50;
    return first + ((twoDigits - first) % 100 + 100) % 100;
}

TypedReading<QTime> readTypedTime(const QString& text, const QLocale& locale)
{
    const Pieces pieces = piecesOf(text);
    // Letters between the fields that the locale writes there ("13 h 25").
    const QString literal = literalText(locale.timeFormat(QLocale::LongFormat)).toLower();
    std::optional<bool> afternoon;
    for (const QString& word : pieces.words) {
        const std::optional<bool> half = dayHalf(word, locale);
        if (half && !afternoon)
            afternoon = half;
        else if (half || !literal.contains(word))
            return {};
    }
    const std::optional<TimeFields> fields = timeFields(pieces.numbers);
    if (!fields)
        return {};
    const std::optional<int> hour = hourOfDay(fields->hour.toInt(), afternoon);
    const int minute = fields->minute.toInt();
    const int second = fields->second.toInt();
    if (!hour || minute > 59 || second > 59)
        return {};
    const bool clockWhole = afternoon || !writesTwelveHours(locale) || *hour == 0 || *hour > 12;
    // Digits run together with a one-digit hour may still be on the way to a
    // two-digit one ("123" to "1230").
    const bool runStillGrowing =
        pieces.numbers.size() == 1 && fields->hour.size() == 1 && !fields->minute.isEmpty();
    const bool whole = fields->minute.size() == 2 && !runStillGrowing &&
                       (fields->second.isEmpty() || fields->second.size() == 2) && clockWhole;
    return {QTime(*hour, minute, second), whole};
}

TypedReading<QDate> readTypedDate(const QString& text, const QLocale& locale, int heldYear,
                                  int thisYear)
{
    const Pieces pieces = piecesOf(text);
    int month = 0;
    for (const QString& word : pieces.words) {
        const int named = monthNamed(word, locale);
        if (named != 0 && month == 0)
            month = named;
        else if (named != 0 || !wordBesideDate(word, locale))
            return {};
    }
    const std::optional<DateFields> fields =
        month != 0 ? namedMonthDate(pieces, locale, month) : numericDate(pieces, locale);
    if (!fields || fields->day.size() > 2 || fields->month.size() > 2)
        return {};
    int year = heldYear;
    if (fields->year.size() == 4)
        year = fields->year.toInt();
    else if (fields->year.size() == 2)
        year = yearInFull(fields->year.toInt(), thisYear);
    else if (!fields->year.isEmpty())
        return {};
    const QDate date(year, fields->month.toInt(), fields->day.toInt());
    if (!date.isValid())
        return {};
    return {date, fields->year.size() == 4};
}

} // namespace sd
