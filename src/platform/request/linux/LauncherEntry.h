// The launcher entry that docks and task managers read on the session bus
// (com.canonical.Unity.LauncherEntry: Plasma's task manager, Dash to Dock,
// Plank): a signal that carries the progress drawn on the program's button.
#pragma once

#include "platform/bus/BackgroundBus.h"
#include "platform/request/TaskbarButton.h"

#include <QDBusConnection>
#include <QString>
#include <optional>

namespace sd {

class LauncherEntry final : public TaskbarButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LauncherEntry)
public:
    static inline const QString Interface = QStringLiteral("com.canonical.Unity.LauncherEntry");
    // The desktop entry the docks match the signal to.
    static inline const QString AppUri = QStringLiteral("application://shutdown-timer.desktop");

    // The connection is made in the background; what was shown before it is
    // ready is sent then.
    explicit LauncherEntry(BusConnector connector, QObject* parent = nullptr);
    explicit LauncherEntry(const QDBusConnection& bus, QObject* parent = nullptr);

    void showProgress(double done) override;
    void hideProgress() override;

    // The object path the signal comes from.
    QString path() const { return m_path; }

private:
    void update(std::optional<double> progress);
    void send();

    std::optional<QDBusConnection> m_bus;
    QString m_path;
    // The progress drawn, or none.
    std::optional<double> m_progress;
    // A change came before the bus was ready.
    bool m_pending = false;
};

} // namespace sd
