/*
 * Checks that text from elsewhere is turned into a single line of bounded length. Blanks, line
 * ends and control characters fold to one space, the ends are trimmed, broken UTF-8 is replaced,
 * and what is still too long is cut and marked. The table gives exact results for chosen texts; a
 * last test goes through the bounds the program itself defines.
 */
#include "platform/core/OutsideText.h"

#include <gtest/gtest.h>
#include <string>

namespace sd {
namespace {

using namespace std::string_literals;

// Characters (code points) of a UTF-8 text.
std::size_t characterCount(const std::string& text)
{
    // Bytes of the form 10xxxxxx continue a character and are not counted, so the euro sign's
    // three bytes count once.
    std::size_t count = 0;
    for (const char byte : text)
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}

// A text of n characters: "abcd…" repeated.
std::string letters(std::size_t n)
{
    std::string text;
    // Neighbouring letters differ, so a cut one place too early or too late changes the result.
    for (std::size_t i = 0; i < n; ++i)
        text += static_cast<char>('a' + i % 26);
    return text;
}

// Takes a string, since one character may be several bytes.
std::string repeated(const std::string& character, std::size_t n)
{
    std::string text;
    for (std::size_t i = 0; i < n; ++i)
        text += character;
    return text;
}

struct Case
{
    const char* name;
    std::string text;
    // Counted in characters, not bytes: sixteen emoji, 64 bytes long, fit a bound of 16.
    std::size_t bound;
    std::string shown;
};

// The cases below count on 13 characters for the mark, written out as 20 - 13 or 13 + 7; another
// length for it means changing them too.
const std::string Mark(ShortenedMark);
const std::string Euro = "\xE2\x82\xAC";          // 3 bytes
const std::string Umlaut = "\xC3\xBC";            // 2 bytes
const std::string Emoji = "\xF0\x9F\x98\x80";     // 4 bytes, a surrogate pair in UTF-16
const std::string LineSeparator = "\xE2\x80\xA8"; // U+2028
const std::string ParagraphSeparator = "\xE2\x80\xA9";
const std::string NextLine = "\xC2\x85"; // U+0085, a C1 control
const std::string OtherC1Control = "\xC2\x9F";
const std::string NoBreakSpace = "\xC2\xA0";
const std::string IdeographicSpace = "\xE3\x80\x80";
// Stands in once for each undecodable byte, not once per sequence: the encoded surrogate ED A0 80
// gives three.
const std::string ReplacementCharacter = "\xEF\xBF\xBD";

// Folding comes before measuring, so a text longer than its bound may still fit unmarked. In
// BlankAtTheCutIsDropped seven characters remain before the mark, "abcdef " with its blank; the
// blank goes and the result is one short of the bound. A bound of 5 cannot hold the mark, so four
// letters and a single ellipsis take its place. An escape character becomes a space, but the
// "[31m" after it is ordinary text and stays. The broken literals are split so that a following
// letter such as b is not read as another hex digit.
const Case Cases[] = {
    {"Empty", "", 80, ""},
    {"OnlyBlanks", " \t\r\n \n", 80, ""},
    {"PlainTextUnchanged", "Downloading updates", 80, "Downloading updates"},
    {"LineFeed", "Saving\nfiles", 80, "Saving files"},
    {"CarriageReturn", "Saving\rfiles", 80, "Saving files"},
    {"CrLf", "Saving\r\nfiles", 80, "Saving files"},
    {"BlankLinesBecomeOneSpace", "First.\n\n\r\n\nNo need to save your work.", 80,
     "First. No need to save your work."},
    {"Tab", "Name:\tvalue", 80, "Name: value"},
    {"UnicodeSeparators", "one" + LineSeparator + "two" + ParagraphSeparator + "three", 80,
     "one two three"},
    {"C0AndC1Controls", "a\001b\033[31mc\177d" + NextLine + "e" + OtherC1Control + "f", 80,
     "a b [31mc d e f"},
    {"NulInside", "before\0after"s, 80, "before after"},
    {"RunsOfBlanks", "a    b \t \n c", 80, "a b c"},
    {"UnicodeSpaces", "a" + NoBreakSpace + NoBreakSpace + "b" + IdeographicSpace + "c", 80,
     "a b c"},
    {"TrimmedAtBothEnds", "\n\t  held  \r\n", 80, "held"},
    {"MultiByteKept", "Gr" + Umlaut + "n " + Euro + " " + Emoji, 80,
     "Gr" + Umlaut + "n " + Euro + " " + Emoji},
    {"ExactlyAtTheBound", letters(20), 20, letters(20)},
    {"ExactlyAtTheBoundAfterFolding", "  " + letters(10) + "\n\n" + letters(9) + "\t ", 20,
     letters(10) + " " + letters(9)},
    {"OneOverTheBound", letters(21), 20, letters(20 - 13) + Mark},
    {"FarOverTheBound", std::string(400'000, 'x'), 80, std::string(80 - 13, 'x') + Mark},
    {"ShortenedAfterFolding", "line\nline\nline\nline\nline", 20, "line li" + Mark},
    {"BlankAtTheCutIsDropped", "abcdef ghijklmnopqrstu", 13 + 7, "abcdef" + Mark},
    {"ThreeByteCharactersAtTheCut", repeated(Euro, 20), 13 + 2, Euro + Euro + Mark},
    {"TwoByteCharactersAtTheCut", "x" + repeated(Umlaut, 20), 13 + 2, "x" + Umlaut + Mark},
    {"SurrogatePairAtTheCut", "ab" + repeated(Emoji, 20), 13 + 3, "ab" + Emoji + Mark},
    {"MultiByteExactlyAtTheBound", repeated(Emoji, 16), 16, repeated(Emoji, 16)},
    {"MultiByteOneOverTheBound", repeated(Emoji, 17), 16, repeated(Emoji, 3) + Mark},
    {"BoundTooSmallForTheWords", letters(30), 5, letters(4) + "\xE2\x80\xA6"},
    {"ZeroBound", "text", 0, ""},
    {"ZeroBoundEmptyText", "", 0, ""},
    {"BrokenUtf8",
     "a\xFF"
     "b\xE2\x82"
     "c\xED\xA0\x80"
     "d",
     80,
     "a" + ReplacementCharacter + "b" + ReplacementCharacter + ReplacementCharacter + "c" +
         ReplacementCharacter + ReplacementCharacter + ReplacementCharacter + "d"},
    {"TruncatedSequenceAtTheEnd", "ab\xF0\x9F\x98", 80,
     "ab" + ReplacementCharacter + ReplacementCharacter + ReplacementCharacter},
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of Case.
// Failures then show the name instead of the raw bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class OutsideText : public ::testing::TestWithParam<Case>
{
};

TEST_P(OutsideText, IsOneLineWithinItsBound)
{
    const Case& c = GetParam();
    const std::string shown = outsideText(c.text, c.bound);
    EXPECT_EQ(shown, c.shown);
    // At most, not exactly: short texts and a blank dropped at the cut leave fewer characters.
    EXPECT_LE(characterCount(shown), c.bound);
}

// The names become parts of test names, so they must be unique and hold no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, OutsideText, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OutsideTextBounds, EachLeavesRoomForTextBeforeTheMark)
{
    // One character over the bound is the least that forces a cut, and with no blanks to trim the
    // result fills the bound exactly. Each bound must be at least as long as the mark, or the
    // unsigned subtraction below wraps round to a huge length.
    for (const std::size_t bound : {ProgramNameBound, ProgramReasonBound, SystemReasonBound}) {
        const std::string shown = outsideText(letters(bound + 1), bound);
        EXPECT_EQ(characterCount(shown), bound);
        EXPECT_EQ(shown, letters(bound - characterCount(Mark)) + Mark);
    }
}

} // namespace
} // namespace sd
