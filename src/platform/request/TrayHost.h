// The desktop's tray, where the program's icon can go: there at the start, or
// come later (a panel started after the program, or started again).
#pragma once

#include <QObject>
#include <memory>

namespace sd {

class TrayHost : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // A tray was there when asked.
    virtual bool isPresent() const = 0;

signals:
    // A tray has come since; the icon can be made now.
    void appeared();
};

// The tray of the desktop the program runs on.
std::unique_ptr<TrayHost> createSystemTrayHost();

} // namespace sd
