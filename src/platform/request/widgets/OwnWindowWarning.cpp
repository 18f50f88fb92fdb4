#include "OwnWindowWarning.h"

#include <QAccessible>
#include <QApplication>
#include <QMetaMethod>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace sd {

namespace {

// Room between the window and the edges of the screen's free area.
constexpr int ScreenMargin = 16;

} // namespace

Reappearance reappearanceOn(const QString& platformName)
{
    // "wayland" and "wayland-egl", and any other of Qt's Wayland plugins.
    return platformName.startsWith(QLatin1String("wayland")) ? Reappearance::MapAnew
                                                             : Reappearance::Raise;
}

OwnWindowWarning::OwnWindowWarning(QObject* parent)
    : OwnWindowWarning(reappearanceOn(QGuiApplication::platformName()), parent)
{
}

OwnWindowWarning::OwnWindowWarning(Reappearance reappearance, QObject* parent)
    : ShutdownWarning(parent), m_reappearance(reappearance)
{
}

OwnWindowWarning::~OwnWindowWarning() = default;

WarningWindow& OwnWindowWarning::ensureWindow()
{
    // Made at the first warning only: a program that never warns, or that
    // warns by notifications, has no window of this kind.
    if (!m_window) {
        m_window = std::make_unique<WarningWindow>();
        connect(m_window.get(), &WarningWindow::stopClicked, this, &ShutdownWarning::stopChosen);
        connect(m_window.get(), &WarningWindow::laterClicked, this, &ShutdownWarning::laterChosen);
        connect(m_window.get(), &WarningWindow::dismissed, this,
                [this] { m_dismissedStage = m_last; });
    }
    return *m_window;
}

void OwnWindowWarning::warn(const WarningNotice& notice)
{
    // A withdrawal not yet carried out counts as done: a new Go shows its
    // warning as news.
    const bool withdrawn = std::exchange(m_hidePending, false);
    WarningWindow& window = ensureWindow();
    window.setNotice(notice);
    // Offered only where something moves the moment when it is chosen.
    window.setLaterOffered(
        isSignalConnected(QMetaMethod::fromSignal(&ShutdownWarning::laterChosen)));
    if (m_dismissedStage == notice.last)
        return;
    m_dismissedStage.reset();
    const bool news = withdrawn || !window.isVisible() || m_last != notice.last;
    m_last = notice.last;
    place();
    if (!news)
        return;
    // The last warning replaces the first in view of the person, above
    // whatever came over it since.
    if (window.isVisible()) {
        if (m_reappearance == Reappearance::MapAnew)
            window.hide();
        else
            window.raise();
    }
    window.show();
    if (m_mainWindow)
        QApplication::alert(m_mainWindow);
    QAccessibleEvent alert(&window, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void OwnWindowWarning::withdraw()
{
    m_dismissedStage.reset();
    if (!m_window || m_hidePending)
        return;
    // Taken from the screen once control is back in the event loop: hiding a
    // window can hold the thread up (under Wine until the next event comes
    // in), and whoever withdrew it, a Stop sent by a later start that waits
    // for its answer among them, must not wait for that.
    m_hidePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (std::exchange(m_hidePending, false) && m_window)
                m_window->hide();
        },
        Qt::QueuedConnection);
}

void OwnWindowWarning::setMainWindow(QWidget* window)
{
    m_mainWindow = window;
}

void OwnWindowWarning::place()
{
    QScreen* screen = m_mainWindow ? m_mainWindow->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    m_window->setScreen(screen);
    m_window->adjustSize();
    // Made now, so that the frame the system gives it is known.
    m_window->winId();
    // In the corner where notifications would appear, frame included.
    const QRect free = screen->availableGeometry();
    const QMargins frame =
        m_window->windowHandle() ? m_window->windowHandle()->frameMargins() : QMargins();
    const QSize outer = m_window->size().grownBy(frame);
    m_window->move(std::max(free.left(), free.right() + 1 - ScreenMargin - outer.width()),
                   std::max(free.top(), free.bottom() + 1 - ScreenMargin - outer.height()));
}

} // namespace sd
