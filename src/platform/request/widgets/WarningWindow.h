// The warning as a small window of the program's own, for desktops that show
// no notifications: above other windows, on the main window's screen, and
// never taking the keyboard from what the person is typing in, where the
// window system lets a program ask for that (X11, Windows; Wayland compositors
// decide both themselves). Of a fixed size, so that tiling compositors float
// it.
#pragma once

#include "platform/request/ShutdownWarning.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;

namespace sd {

class WarningWindow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WarningWindow)
public:
    explicit WarningWindow(QWidget* parent = nullptr);

    void setNotice(const WarningNotice& notice);
    void setLaterOffered(bool offered);

    QLabel* summary() const { return m_summary; }
    QLabel* body() const { return m_body; }
    QPushButton* stopButton() const { return m_stop; }
    QPushButton* laterButton() const { return m_later; }

signals:
    void stopClicked();
    void laterClicked();
    // Closed by its title bar.
    void dismissed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* m_summary;
    QLabel* m_body;
    QPushButton* m_stop;
    QPushButton* m_later;
};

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

class WindowWarning final : public ShutdownWarning
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WindowWarning)
public:
    explicit WindowWarning(QObject* parent = nullptr);
    explicit WindowWarning(Reappearance reappearance, QObject* parent = nullptr);
    ~WindowWarning() override;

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
