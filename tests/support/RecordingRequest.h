// A shutdown request that records what it is asked for and answers the way
// the test chooses, as the system would.
#pragma once

#include "platform/request/ShutdownRequest.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace sd::test {

class RecordingRequest final : public ShutdownRequest
{
public:
    // Who answers the question of what holds the action back.
    enum class BlockersAnswer
    {
        Later,  // the system, a moment later: nothing holds it back
        AtOnce, // the system, before askBlockers returns: nothing holds it back
        ByTest, // the test, with answerBlockers, or nobody
    };

    explicit RecordingRequest(BlockersAnswer answer = BlockersAnswer::Later)
        : blockersAnswer(answer)
    {
    }

    void request(PowerAction action) override
    {
        ++requests;
        actions.push_back(action);
    }
    void askPermission(PowerAction action) override
    {
        ++permissionQuestions;
        ShutdownRequest::askPermission(action);
    }
    void askBlockers() override
    {
        ++blockerQuestions;
        if (blockersAnswer == BlockersAnswer::Later)
            ShutdownRequest::askBlockers();
        else if (blockersAnswer == BlockersAnswer::AtOnce)
            answerBlockers({});
    }
    void askAvailable() override
    {
        for (const auto& [action, why] : unavailableHere)
            emit unavailable(action, why);
    }

    // Answers to what was asked last.
    void answerBlockers(const QStringList& blockers)
    {
        ShutdownRequest::answerBlockers(round(), blockers);
    }
    void answerPasswordNeeded() { ShutdownRequest::answerPasswordNeeded(round()); }
    void answerAccepted() { ShutdownRequest::answerAccepted(round()); }
    // Answers to what was asked in an earlier round.
    quint64 currentRound() const { return round(); }
    void answerBlockersOf(quint64 asked, const QStringList& blockers)
    {
        ShutdownRequest::answerBlockers(asked, blockers);
    }

    BlockersAnswer blockersAnswer = BlockersAnswer::Later;
    // What askAvailable says the system cannot carry out here, and why.
    std::vector<std::pair<PowerAction, QString>> unavailableHere;

    int requests = 0;
    std::vector<PowerAction> actions;
    int permissionQuestions = 0;
    int blockerQuestions = 0;
};

} // namespace sd::test
