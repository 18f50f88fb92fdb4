#include "platform/text/LocaleFormats.h"

#include "support/DatesAndPrinters.h"

#include <QDateTime>
#include <QLocale>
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

const FormatCase FormatCases[] = {
    {"HH:mm:ss", "::"},  {"H.mm.ss", ".."},  {"h:mm:ss AP", ":: "},         {"HH 'h' mm", " h "},
    {"HH'h'''mm", "h'"}, {"d.M.yyyy", ".."}, {"'o''clock' HH", "o'clock "},
};

INSTANTIATE_TEST_SUITE_P(Formats, FormatScanner, ::testing::ValuesIn(FormatCases));

TEST(FormatScanner, FieldsAreRunsOfOneLetter)
{
    const QList<FormatPart> parts = formatParts(QStringLiteral("yyyy-MM-dd'T'HH"));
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
    const QDateTime moment(QDate(2026, 12, 15), QTime(13, 14, 27));
    EXPECT_EQ(c.toString(moment, written), c.toString(moment, format)) << written.toStdString();
    EXPECT_EQ(formatParts(written), formatParts(format));
}

struct ZoneCase
{
    const char* format;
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

// The zone's letter inside quoted text is text, not the zone.
const ZoneCase ZoneCases[] = {
    {"HH:mm:ss t", "HH:mm:ss"},
    {"h:mm:ss AP t", "h:mm:ss AP"},
    {"t HH:mm:ss", "HH:mm:ss"},
    {"H 'h' mm 'min' ss 's' t", "H' h 'mm' min 'ss' s'"},
    {"H:mm 'at the latest'", "H:mm' at the latest'"},
};

INSTANTIATE_TEST_SUITE_P(Formats, ZoneRemoval, ::testing::ValuesIn(ZoneCases));

TEST(FormatScanner, TheTimeSeparatorOfLocales)
{
    EXPECT_EQ(timeSeparator(QLocale(QStringLiteral("en_US"))), QStringLiteral(":"));
    EXPECT_EQ(timeSeparator(QLocale(QStringLiteral("fi_FI"))), QStringLiteral("."));
    EXPECT_EQ(timeSeparator(QLocale(QStringLiteral("fr_CA"))), QStringLiteral("h"));
}

} // namespace
} // namespace sd
