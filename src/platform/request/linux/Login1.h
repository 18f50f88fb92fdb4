// Where systemd-logind's manager answers on the system bus.
#pragma once

#include <QString>

namespace sd::Login1 {

inline const QString Service = QStringLiteral("org.freedesktop.login1");
inline const QString Path = QStringLiteral("/org/freedesktop/login1");
inline const QString ManagerInterface = QStringLiteral("org.freedesktop.login1.Manager");

} // namespace sd::Login1
