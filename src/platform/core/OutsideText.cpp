#include "OutsideText.h"

namespace sd {

namespace {

constexpr char32_t Replacement = 0xFFFD;
// What a bound too small for ShortenedMark still says.
constexpr std::string_view Ellipsis = "\xE2\x80\xA6";

constexpr std::size_t characters(std::string_view utf8)
{
    std::size_t count = 0;
    for (const char byte : utf8)
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}

// The character that starts at text[at], moving at past it. A byte that does
// not start a well-formed sequence stands for itself as U+FFFD.
char32_t nextCharacter(std::string_view text, std::size_t& at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 1;
    char32_t character = lead;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        character = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        character = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        character = lead & 0x07;
        least = 0x10000;
    } else if (lead >= 0x80) {
        ++at;
        return Replacement;
    }
    if (text.size() - at < length) {
        ++at;
        return Replacement;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(at + i);
        if ((next & 0xC0) != 0x80) {
            ++at;
            return Replacement;
        }
        character = (character << 6) | (next & 0x3F);
    }
    // Overlong forms, UTF-16 surrogates and code points past Unicode's last.
    if (character < least || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF)) {
        ++at;
        return Replacement;
    }
    at += length;
    return character;
}

void appendUtf8(std::string& out, char32_t character)
{
    if (character < 0x80) {
        out += static_cast<char>(character);
    } else if (character < 0x800) {
        out += static_cast<char>(0xC0 | (character >> 6));
        out += static_cast<char>(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        out += static_cast<char>(0xE0 | (character >> 12));
        out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (character >> 18));
        out += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (character & 0x3F));
    }
}

// Control characters (C0, DEL, C1 with NEL), the line and paragraph
// separators, and the spaces, breaking or not.
bool isBlank(char32_t c)
{
    return c <= 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
           c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

} // namespace

std::string outsideText(std::string_view text, std::size_t maxCharacters)
{
    return outsideText(text, maxCharacters, ShortenedMark);
}

std::string outsideText(std::string_view text, std::size_t maxCharacters,
                        std::string_view shortenedMark)
{
    std::u32string folded;
    bool blank = false;
    // One character past the bound is enough to know that the text is cut.
    for (std::size_t at = 0; at < text.size() && folded.size() <= maxCharacters;) {
        const char32_t character = nextCharacter(text, at);
        if (isBlank(character)) {
            blank = !folded.empty();
            continue;
        }
        if (blank)
            folded += U' ';
        blank = false;
        folded += character;
    }

    std::string_view mark;
    if (folded.size() > maxCharacters) {
        const std::size_t markLength = characters(shortenedMark);
        if (maxCharacters > markLength)
            mark = shortenedMark;
        else if (maxCharacters > 0)
            mark = Ellipsis;
        folded.resize(maxCharacters - characters(mark));
        while (!folded.empty() && folded.back() == U' ')
            folded.pop_back();
    }

    std::string result;
    result.reserve(folded.size() + mark.size());
    for (const char32_t character : folded)
        appendUtf8(result, character);
    result += mark;
    return result;
}

} // namespace sd
