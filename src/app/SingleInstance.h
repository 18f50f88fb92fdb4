// One window per user session: a second start brings the running window to the
// front instead of opening another, which could be armed as well.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <chrono>

namespace sd {

class SingleInstance final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SingleInstance)
public:
    // The lock and the socket are named after key, in directory.
    SingleInstance(const QString& directory, const QString& key, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this is the one instance, which then listens for later starts;
    // false when another instance runs, which has been asked to come forward.
    bool claim(std::chrono::milliseconds patience = std::chrono::seconds(5));

    // The directory and key of the user's present session: the runtime
    // directory, and the user and display.
    static QString sessionDirectory();
    static QString sessionKey();

signals:
    void raiseRequested();

private:
    bool listen();
    bool askToRaise();

    QString m_socketPath;
    QLockFile m_lock;
    QLocalServer m_server;
};

} // namespace sd
