#include "LauncherEntry.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QVariantMap>
#include <algorithm>

namespace sd {

namespace {

// Unity numbered its entries' paths; the docks read the signal from any path
// and match it by the app URI alone.
QString entryPath()
{
    return QStringLiteral("/com/canonical/unity/launcherentry/%1")
        .arg(QCoreApplication::applicationPid());
}

} // namespace

LauncherEntry::LauncherEntry(BusConnector connector, QObject* parent)
    : TaskbarButton(parent), m_path(entryPath())
{
    connectInBackground(this, std::move(connector), [this](const QDBusConnection& bus) {
        m_bus = bus;
        if (m_pending)
            send();
    });
}

LauncherEntry::LauncherEntry(const QDBusConnection& bus, QObject* parent)
    : TaskbarButton(parent), m_bus(bus), m_path(entryPath())
{
}

void LauncherEntry::showProgress(double done)
{
    update(std::clamp(done, 0.0, 1.0));
}

void LauncherEntry::hideProgress()
{
    update(std::nullopt);
}

void LauncherEntry::update(std::optional<double> progress)
{
    // An idle program says nothing: the docks draw no progress for an entry
    // they have not heard from.
    if (progress == m_progress)
        return;
    m_progress = progress;
    m_pending = true;
    if (m_bus)
        send();
}

void LauncherEntry::send()
{
    m_pending = false;
    if (!m_bus->isConnected())
        return;
    QDBusMessage update = QDBusMessage::createSignal(m_path, Interface, QStringLiteral("Update"));
    QVariantMap properties{{QStringLiteral("progress-visible"), m_progress.has_value()}};
    if (m_progress)
        properties.insert(QStringLiteral("progress"), *m_progress);
    update << AppUri << properties;
    m_bus->send(update);
}

std::unique_ptr<TaskbarButton> createSystemTaskbarButton()
{
    return std::make_unique<LauncherEntry>(
        [] { return connectOwnBus(QDBusConnection::SessionBus); });
}

} // namespace sd
