// The warning as a small window of the program's own, for desktops that show
// no notifications: above other windows, on the main window's screen, and
// never taking the keyboard from what the person is typing in.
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

class WindowWarning final : public ShutdownWarning
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WindowWarning)
public:
    explicit WindowWarning(QObject* parent = nullptr);
    ~WindowWarning() override;

    void warn(const WarningNotice& notice) override;
    void withdraw() override;
    void setMainWindow(QWidget* window) override;

    // Null until the first warning.
    WarningWindow* window() const { return m_window.get(); }

private:
    WarningWindow& ensureWindow();
    void place();

    std::unique_ptr<WarningWindow> m_window;
    QPointer<QWidget> m_mainWindow;
    // The stage (last or not) whose window the person closed: it stays closed
    // until the next stage.
    std::optional<bool> m_dismissedStage;
    bool m_last = false;
    bool m_hidePending = false;
};

} // namespace sd
