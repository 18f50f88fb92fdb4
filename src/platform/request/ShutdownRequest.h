// Asking the operating system for the action at the moment (powering the
// computer off, say), and what it says about that beforehand.
#pragma once

#include "platform/core/PowerAction.h"

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

namespace sd {

class ShutdownRequest : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Sends the request and returns at once; the answer comes as a signal.
    virtual void request(PowerAction action) = 0;
    // Asks whether this user may have the action carried out at all; a
    // refusal comes as notPermitted, a password to come as passwordNeeded,
    // and then, whatever the answer, permissionAsked. Where the system cannot
    // tell, only permissionAsked comes.
    virtual void askPermission(PowerAction action)
    {
        Q_UNUSED(action)
        QMetaObject::invokeMethod(
            this, [this, asked = round()] { answerPermissionAsked(asked); }, Qt::QueuedConnection);
    }
    // Asks which programs hold the action back; the answer, empty where
    // none are known, always comes as blockersFound.
    virtual void askBlockers()
    {
        QMetaObject::invokeMethod(
            this, [this, asked = round()] { answerBlockers(asked, {}); }, Qt::QueuedConnection);
    }

    // Asks which actions the system can carry out here; each one it cannot
    // comes as unavailable, with why. Where the system cannot tell, nothing
    // comes. The answers belong to no armed period and are never dropped.
    virtual void askAvailable() {}

    // Nobody waits for the answers to what was asked so far any more (the
    // countdown was stopped or armed anew): they are dropped when they come.
    void forgetPending() { ++m_round; }

signals:
    void accepted();
    // The system refused or could not be reached; reason is its own message.
    void failed(const QString& reason);
    void notPermitted(const QString& reason);
    void passwordNeeded();
    void permissionAsked();
    void blockersFound(const QStringList& blockers);
    void unavailable(sd::PowerAction action, const QString& why);

protected:
    // The round a question is asked in; its answer counts only while the round
    // is still current.
    quint64 round() const { return m_round; }
    void answerAccepted(quint64 round)
    {
        if (round == m_round)
            emit accepted();
    }
    void answerFailed(quint64 round, const QString& reason)
    {
        if (round == m_round)
            emit failed(reason);
    }
    void answerNotPermitted(quint64 round, const QString& reason)
    {
        if (round == m_round)
            emit notPermitted(reason);
    }
    void answerPasswordNeeded(quint64 round)
    {
        if (round == m_round)
            emit passwordNeeded();
    }
    void answerPermissionAsked(quint64 round)
    {
        if (round == m_round)
            emit permissionAsked();
    }
    void answerBlockers(quint64 round, const QStringList& blockers)
    {
        if (round == m_round)
            emit blockersFound(blockers);
    }

private:
    quint64 m_round = 0;
};

// The request for the platform the program runs on.
std::unique_ptr<ShutdownRequest> createSystemShutdownRequest();

// Run first, before the application object: sets aside what the request and
// the warning would talk to and that cannot answer (on Linux, a bus that takes
// the connection and stays silent would hold up the window).
void prepareSystemServices();

} // namespace sd
