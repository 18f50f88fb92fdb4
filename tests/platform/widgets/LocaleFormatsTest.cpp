/*
 * Checks how date and time format strings are split into fields and literal text, and which time
 * separator is found for a few locales. A table drives the literal-text test, while the others
 * compare complete results.
 */
#include "platform/widgets/LocaleFormats.h"

#include "support/DatesAndPrinters.h"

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

// The literals of a format are joined in order, and AP counts as a field. In HH'h'''mm the quoted
// run holds h and a doubled quote, which gives h'.
const FormatCase FormatCases[] = {
    {"HH:mm:ss", "::"},  {"H.mm.ss", ".."},  {"h:mm:ss AP", ":: "},         {"HH 'h' mm", " h "},
    {"HH'h'''mm", "h'"}, {"d.M.yyyy", ".."}, {"'o''clock' HH", "o'clock "},
};

INSTANTIATE_TEST_SUITE_P(Formats, FormatScanner, ::testing::ValuesIn(FormatCases));

// A plain TEST may share this name because the parameterised suite is registered as
// Formats/FormatScanner.
TEST(FormatScanner, FieldsAreRunsOfOneLetter)
{
    const QList<FormatPart> parts = formatParts(QStringLiteral("yyyy-MM-dd'T'HH"));
    const QList<FormatPart> expected = {
        {true, QStringLiteral("yyyy")}, {false, QStringLiteral("-")}, {true, QStringLiteral("MM")},
        {false, QStringLiteral("-")},   {true, QStringLiteral("dd")}, {false, QStringLiteral("T")},
        {true, QStringLiteral("HH")}};
    EXPECT_EQ(parts, expected);
}

TEST(FormatScanner, TheTimeSeparatorOfLocales)
{
    EXPECT_EQ(timeSeparator(QLocale(QStringLiteral("en_US"))), QStringLiteral(":"));
    EXPECT_EQ(timeSeparator(QLocale(QStringLiteral("fi_FI"))), QStringLiteral("."));
    EXPECT_EQ(timeSeparator(QLocale(QStringLiteral("fr_CA"))), QStringLiteral("h"));
}

} // namespace
} // namespace sd
