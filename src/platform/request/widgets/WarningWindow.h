// The warning as a small window of the program's own, for desktops that show
// no notifications: above other windows, on the main window's screen, and
// never taking the keyboard from what the person is typing in, where the
// window system lets a program ask for that (X11, Windows; Wayland compositors
// decide both themselves). Of a fixed size, so that tiling compositors float
// it.
#pragma once

#include "platform/request/ShutdownWarning.h"

#include <QWidget>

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

} // namespace sd
