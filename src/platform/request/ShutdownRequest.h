// Asking the operating system to power the computer off.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

namespace sd {

class ShutdownRequest : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Sends the request and returns at once; the answer comes as a signal.
    virtual void request() = 0;

    // Nobody waits for the answers to the requests sent so far any more (the
    // countdown was stopped or armed anew): they are dropped when they come.
    void forgetPending() { ++m_round; }

signals:
    void accepted();
    // The system refused or could not be reached; reason is its own message.
    void failed(const QString& reason);

protected:
    // The round a request is sent in; its answer counts only while the round
    // is still current.
    quint64 round() const { return m_round; }
    // The answers to a request sent in round; dropped once the round is over.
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

private:
    quint64 m_round = 0;
};

// The request for the platform the program runs on.
std::unique_ptr<ShutdownRequest> createSystemShutdownRequest();

} // namespace sd
