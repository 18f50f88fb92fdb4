/*
 * Checks the wording functions for every action in AllPowerActions. The first test runs them all
 * through one table of callables and looks for empty or repeated texts. The second checks that the
 * reason, the time and the placeholders are found in the texts that carry them.
 */
#include "platform/text/ActionText.h"

#include <QSet>
#include <functional>
#include <gtest/gtest.h>

namespace sd {
namespace {

// Each row of the words is the action's own: a row copied from another and
// left half changed shows two actions alike somewhere.
TEST(ActionText, EachActionHasWordsOfItsOwn)
{
    // The functions differ in their arguments, so the two that take a second one are wrapped with
    // a fixed value. Any difference between two texts then comes from the action alone.
    const struct
    {
        const char* name;
        std::function<QString(PowerAction)> words;
    } columns[] = {
        {"title", actionTitle},
        {"choice", actionChoice},
        {"failure", [](PowerAction action) { return actionFailure(action, QStringLiteral("x")); }},
        {"warning title",
         [](PowerAction action) { return actionWarningTitle(action, QStringLiteral("22:30")); }},
        {"warning text", actionWarningText},
        {"noun", actionNoun},
    };
    for (const auto& column : columns) {
        // A new set for each column: two columns may share words, two actions in one column may
        // not.
        QSet<QString> seen;
        for (PowerAction action : AllPowerActions) {
            const QString words = column.words(action);
            EXPECT_FALSE(words.isEmpty()) << column.name << ' ' << actionName(action);
            EXPECT_FALSE(seen.contains(words)) << column.name << ' ' << actionName(action);
            seen.insert(words);
        }
    }
}

TEST(ActionText, FillsInWhatEachTextCarries)
{
    for (PowerAction action : AllPowerActions) {
        EXPECT_TRUE(actionFailure(action, QStringLiteral("Access denied"))
                        .endsWith(QStringLiteral(": Access denied")))
            << actionName(action);
        EXPECT_TRUE(actionWarningTitle(action, QStringLiteral("22:30"))
                        .endsWith(QStringLiteral(" at 22:30")))
            << actionName(action);
        // Unlike the reason and the time above, these are still open in the text that is returned.
        for (const char* left : {"%1", "%2", "%3"})
            EXPECT_TRUE(actionWarningText(action).contains(QLatin1String(left)))
                << actionName(action) << ' ' << left;
    }
}

} // namespace
} // namespace sd
