// The end of another program the person is waiting for: a download, a
// render. Watched through the event loop, never by polling.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <memory>

namespace sd {

struct RunningProgram
{
    qint64 pid = 0;
    // The program's own name, as the system lists it.
    QString name;
    // The title of its window where it has one, otherwise empty.
    QString windowTitle;
};

// The person's own running programs, for choosing one: those with a window
// first, then by name. The program itself is not among them.
QList<RunningProgram> runningPrograms();
// The person's own processes that run the program of that name.
QList<qint64> processesNamed(const QString& name);
// In the order runningPrograms() gives: those with a window first, then by
// name, then by process id.
void sortForChoosing(QList<RunningProgram>& programs);
// The largest process id the system gives: Linux's pid_max, Windows' 32 bits.
qint64 largestProcessId();

class ProcessEnd : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Watches the processes until the last of them has ended; replaces what
    // was watched before. False, with why for people, where one of them has
    // already ended or cannot be watched: nothing is watched then.
    virtual bool watch(const QList<qint64>& pids, QString* why) = 0;
    virtual void stopWatching() = 0;

signals:
    // Once, when the last watched process has ended.
    void ended();

protected:
    // Why pid, above zero, names no other process to wait for: it is above
    // largest (largestProcessId()), or it is this program's own, which would
    // wait for itself. Empty where it may.
    static QString refusalOf(qint64 pid, qint64 largest);
};

std::unique_ptr<ProcessEnd> createSystemProcessEnd();

} // namespace sd
