/*
 * Tests the code that takes date and time formats apart and writes them back. formatParts splits a
 * format into fields and literal text, formatText joins such parts again, and literalText,
 * withoutTimeZone and timeSeparator are compared with expected strings. One table of formats feeds
 * two tests; another feeds the removal of the zone, which is then repeated for the locales Qt has
 * data for.
 */
#include "platform/text/LocaleFormats.h"

#include "support/DatesAndPrinters.h"

#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <gtest/gtest.h>

namespace sd {
namespace {

struct FormatCase
{
    const char* format;
    const char* literal;
};

class FormatScanner : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(FormatScanner, ReadsQuotedTextAndDoubledQuotesAsLiterals)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(literalText(QString::fromUtf8(c.format)), QString::fromUtf8(c.literal));
}

// AP counts as a field, so h:mm:ss AP leaves two colons and a space. In HH'h'''mm the quoted text
// is an h and a doubled quote, which gives h'. In the last row the space after the closing quote
// joins the quoted text before it.
const FormatCase FormatCases[] = {
    {"HH:mm:ss", "::"},  {"H.mm.ss", ".."},  {"h:mm:ss AP", ":: "},         {"HH 'h' mm", " h "},
    {"HH'h'''mm", "h'"}, {"d.M.yyyy", ".."}, {"'o''clock' HH", "o'clock "},
};

INSTANTIATE_TEST_SUITE_P(Formats, FormatScanner, ::testing::ValuesIn(FormatCases));

TEST(FormatScanner, FieldsAreRunsOfOneLetter)
{
    const QList<FormatPart> parts = formatParts(QStringLiteral("yyyy-MM-dd'T'HH"));
    // The quotes around T are gone from its part; only the false in front still tells this letter
    // from a field.
    const QList<FormatPart> expected = {
        {true, QStringLiteral("yyyy")}, {false, QStringLiteral("-")}, {true, QStringLiteral("MM")},
        {false, QStringLiteral("-")},   {true, QStringLiteral("dd")}, {false, QStringLiteral("T")},
        {true, QStringLiteral("HH")}};
    EXPECT_EQ(parts, expected);
}

TEST_P(FormatScanner, WritesThePartsBackAsAFormatOfTheSameText)
{
    // Qt reads '' as one quote inside quoted text and outside it alike.
    const QString format = QString::fromUtf8(GetParam().format);
    const QString written = formatText(formatParts(format));
    const QLocale c(QLocale::C);
    // An hour past noon: it shows as 1 with an AP field and as 13 without, so losing that field
    // would change the text.
    const QDateTime moment(QDate(2026, 12, 15), QTime(13, 14, 27));
    // The written format may place its quotes differently, so the two are compared by what they
    // show and by their parts, not as strings.
    EXPECT_EQ(c.toString(moment, written), c.toString(moment, format)) << written.toStdString();
    EXPECT_EQ(formatParts(written), formatParts(format));
}

struct ZoneCase
{
    const char* format;
    // The quotes may move as well: in 'Klock' H the space stands after the closing quote, in the
    // expected 'Klock 'H before it.
    const char* withoutZone;
};

class ZoneRemoval : public ::testing::TestWithParam<ZoneCase>
{
};

TEST_P(ZoneRemoval, TakesOnlyTheZoneField)
{
    EXPECT_EQ(withoutTimeZone(QString::fromUtf8(GetParam().format)),
              QString::fromUtf8(GetParam().withoutZone));
}

// Each form of the long time formats of Qt's locales: the zone alone, after a
// comma, in brackets, before the time; and the zone's letter inside quoted
// text, which is text.
const ZoneCase ZoneCases[] = {
    {"HH:mm:ss t", "HH:mm:ss"},                           // C, en_GB
    {"h:mm:ss AP t", "h:mm:ss AP"},                       // en_US
    {"H:mm:ss (t)", "H:mm:ss"},                           // es_ES, ca_ES, eu_ES
    {"'Klock' H.mm:ss (t)", "'Klock 'H.mm:ss"},           // nds_DE
    {"Bh:mm:ss [t]", "Bh:mm:ss"},                         // zh_TW
    {"APh:mm:ss [t]", "APh:mm:ss"},                       // yue_HK
    {"HH:mm:ss, t", "HH:mm:ss"},                          // be_BY
    {"h:mm:ss AP, t", "h:mm:ss AP"},                      // sq_AL
    {"t HH:mm:ss", "HH:mm:ss"},                           // my_MM
    {"t APh:mm:ss", "APh:mm:ss"},                         // zh_HK
    {"H:mm:ss 'ч'. t", "H:mm:ss' ч.'"},                   // bg_BG
    {"H 'h' mm 'min' ss 's' t", "H' h 'mm' min 'ss' s'"}, // fr_BE
    {"HH:mm t ss", "HH:mm ss"},                           // the zone between fields
    {"H:mm 'at the latest'", "H:mm' at the latest'"},
};

INSTANTIATE_TEST_SUITE_P(Formats, ZoneRemoval, ::testing::ValuesIn(ZoneCases));

TEST(ZoneRemoval, LeavesNoBracketsOrSeparatorsInAnyLocale)
{
    const QTime time(10, 20, 28);
    for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                          QLocale::AnyTerritory)) {
        const QString format = timeWithSecondsFormat(locale);
        const QString shown = locale.toString(time, format);
        // Shown with each failure, as the loop itself does not tell which locale broke.
        const std::string context = locale.name().toStdString() + ": " + format.toStdString() +
                                    " shows " + shown.toStdString();
        // An empty pair of brackets or a double comma is what stays behind when the zone is cut
        // out without the marks around it.
        for (const char* empty : {"()", "( )", "[]", "[ ]", ",,"})
            EXPECT_FALSE(shown.contains(QLatin1String(empty))) << context;
        // isEmpty has to come first: front and back need at least one character.
        EXPECT_FALSE(shown.isEmpty() || shown.front().isSpace() || shown.back().isSpace() ||
                     shown.endsWith(u',') || shown.endsWith(u'(') || shown.endsWith(u'['))
            << context;
        const QList<FormatPart> parts = formatParts(format);
        // Without this a removal that took too much, down to hours and minutes, would still pass
        // the checks above.
        EXPECT_TRUE(std::any_of(
            parts.begin(), parts.end(),
            [](const FormatPart& part) { return part.field && part.text.front() == u's'; }))
            << context << ": the seconds are kept";
        // Only fields count here; a t in literal text, as in 'at the latest', may stay.
        EXPECT_FALSE(std::any_of(
            parts.begin(), parts.end(),
            [](const FormatPart& part) { return part.field && part.text.front() == u't'; }))
            << context << ": the zone is gone";
    }
}

TEST(FormatScanner, TheTimeSeparatorOfLocales)
{
    // The separator is a string and need not be punctuation: for fr_CA it is a letter, given
    // without spaces around it.
    EXPECT_EQ(timeSeparator(QLocale(QStringLiteral("en_US"))), QStringLiteral(":"));
    EXPECT_EQ(timeSeparator(QLocale(QStringLiteral("fi_FI"))), QStringLiteral("."));
    EXPECT_EQ(timeSeparator(QLocale(QStringLiteral("fr_CA"))), QStringLiteral("h"));
}

} // namespace
} // namespace sd
