/*
 * Checks when an error message gains a closing full stop. The last character's code is compared
 * with that of '.', 46: '?' is 63 and gets one, '-' is 45 and does not, and an empty message stays
 * empty.
 */
#include "platform/core/ErrorText.h"

#include <gtest/gtest.h>

namespace sd {
namespace {

TEST(ErrorBoxText, AddsAFullStopOnlyAfterCharactersThatSortAfterIt)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Access denied", "Access denied."},
        {"Done.", "Done."},
        {"Really?", "Really?."}, // '?' sorts after '.'
        {"Wait!", "Wait!"},      // '!' sorts before '.'
        {"Value -", "Value -"},
        {"Path /", "Path /."},
        {"", ""},
    };
    for (const auto& [message, shown] : cases)
        EXPECT_EQ(errorBoxText(message), shown) << message;
}

} // namespace
} // namespace sd
