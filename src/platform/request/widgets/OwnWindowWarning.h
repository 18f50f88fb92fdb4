// The warning in a WarningWindow of the program's own, for desktops that show
// no notifications: one window, made at the first warning, shown again at each
// stage and placed in a corner of the main window's screen.
#pragma once

#include "platform/request/ShutdownWarning.h"
#include "platform/request/widgets/WarningWindow.h"

#include <QPointer>
#include <memory>
#include <optional>

namespace sd {

// How a warning window that is on the screen already comes into view again.
enum class Reappearance
{
    // Raised above the other windows, as the window system is asked to do.
    Raise,
    // Hidden and shown anew: a Wayland compositor stacks a window it maps
    // above the others, but lets a client raise nothing, and showing a window
    // that is shown does nothing there.
    MapAnew,
};
// The way on the Qt platform named platformName ("xcb", "wayland", ...).
Reappearance reappearanceOn(const QString& platformName);

class OwnWindowWarning final : public ShutdownWarning
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OwnWindowWarning)
public:
    explicit OwnWindowWarning(QObject* parent = nullptr);
    explicit OwnWindowWarning(Reappearance reappearance, QObject* parent = nullptr);
    ~OwnWindowWarning() override;

    void warn(const WarningNotice& notice) override;
    void withdraw() override;
    void setMainWindow(QWidget* window) override;

    // Null until the first warning.
    WarningWindow* window() const { return m_window.get(); }

private:
    WarningWindow& ensureWindow();
    void place();

    const Reappearance m_reappearance;
    std::unique_ptr<WarningWindow> m_window;
    QPointer<QWidget> m_mainWindow;
    // The stage (last or not) whose window the person closed: it stays closed
    // until the next stage.
    std::optional<bool> m_dismissedStage;
    bool m_last = false;
    bool m_hidePending = false;
};

} // namespace sd
