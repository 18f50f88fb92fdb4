// Text that other programs and the system hand us, made safe to place inside
// our own sentences: one line, of a known length.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Marks a text for translation without Qt (Qt's own definition, word for word);
// the Qt side translates it.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace sd {

// Bounds, in characters, for the texts that come from outside.
inline constexpr std::size_t ProgramNameBound = 80;    // a program that holds shutdown back
inline constexpr std::size_t ProgramReasonBound = 200; // and the reason it gives
inline constexpr std::size_t SystemReasonBound = 500;  // the system's refusal or error

// Ends a text that was cut to its bound: "… (shortened)", spelled in UTF-8
// bytes whatever the compiler's own character set.
//: Ends a text from the system or another program that was cut short
inline constexpr std::string_view ShortenedMark =
    QT_TRANSLATE_NOOP("sd::OutsideText", "\xE2\x80\xA6 (shortened)");

// The UTF-8 text on one line: line breaks, tabs, other control characters and
// blanks are folded into single spaces and trimmed at both ends. Longer than
// maxCharacters (Unicode code points), it is cut between characters and ends
// with ShortenedMark, the whole still within maxCharacters. Bytes that are not
// UTF-8 become U+FFFD.
std::string outsideText(std::string_view text, std::size_t maxCharacters);
// The same, ending a cut text with mark (ShortenedMark in the user's language).
std::string outsideText(std::string_view text, std::size_t maxCharacters, std::string_view mark);

} // namespace sd
