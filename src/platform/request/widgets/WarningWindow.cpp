#include "WarningWindow.h"

#include "platform/request/WarningText.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/WindowFont.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace sd {

namespace {

// Room between the window and the edges of the screen's free area.
constexpr int ScreenMargin = 16;
// The text is wrapped at this width, whatever the language and its font, so
// that the window stays narrow: about 420 pixels with the icon.
constexpr int TextWidth = 340;
// Room between a button's text and its sides.
constexpr int ButtonPadding = 12;

QLabel* makeText(QWidget* parent)
{
    auto* label = new QLabel(parent);
    // Names and reasons from other programs are shown as they are.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QPushButton* makeButton(const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setMinimumWidth(button->fontMetrics().horizontalAdvance(text) + 2 * ButtonPadding);
    // The window never takes the keyboard; a click must not try to.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    return button;
}

} // namespace

WarningWindow::WarningWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus |
                          Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("WarningWindow"));
    setWindowTitle(applicationTitle());
    // Shown while the person works in another program: the keys stay there.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Closing the main window ends the program, whether this stands or not.
    setAttribute(Qt::WA_QuitOnClose, false);
    // The main window's font, in every language.
    setFont(windowFont());

    auto* icon = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(QApplication::windowIcon().pixmap(iconSize, iconSize));
    icon->setAlignment(Qt::AlignTop);
    icon->setHidden(QApplication::windowIcon().isNull());

    m_summary = makeText(this);
    m_summary->setFont(windowFont(true));
    m_summary->setFixedWidth(TextWidth);
    m_body = makeText(this);
    m_body->setFixedWidth(TextWidth);

    //: Button of the warning window that disarms the countdown, as the main window's Stop
    //: does; the warning's text names it
    m_stop = makeButton(tr("Stop"), this);
    //: Button of the warning window that puts the shutdown off by ten minutes
    m_later = makeButton(tr("10 more minutes"), this);
    m_later->setHidden(true);
    connect(m_stop, &QPushButton::clicked, this, &WarningWindow::stopClicked);
    connect(m_later, &QPushButton::clicked, this, &WarningWindow::laterClicked);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_later);
    buttons->addWidget(m_stop);
    auto* text = new QVBoxLayout;
    text->addWidget(m_summary);
    text->addWidget(m_body);
    text->addStretch();
    text->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(icon, 0, Qt::AlignTop);
    layout->addLayout(text, 1);
    // The window is as large as what it says, and grows with the blockers.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void WarningWindow::setNotice(const WarningNotice& notice)
{
    m_summary->setText(warningSummary(notice));
    m_body->setText(warningBody(notice));
}

void WarningWindow::setLaterOffered(bool offered)
{
    m_later->setVisible(offered);
}

void WarningWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit dismissed();
}

Reappearance reappearanceOn(const QString& platformName)
{
    // "wayland" and "wayland-egl", and any other of Qt's Wayland plugins.
    return platformName.startsWith(QLatin1String("wayland")) ? Reappearance::MapAnew
                                                             : Reappearance::Raise;
}

WindowWarning::WindowWarning(QObject* parent)
    : WindowWarning(reappearanceOn(QGuiApplication::platformName()), parent)
{
}

WindowWarning::WindowWarning(Reappearance reappearance, QObject* parent)
    : ShutdownWarning(parent), m_reappearance(reappearance)
{
}

WindowWarning::~WindowWarning() = default;

WarningWindow& WindowWarning::ensureWindow()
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

void WindowWarning::warn(const WarningNotice& notice)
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

void WindowWarning::withdraw()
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

void WindowWarning::setMainWindow(QWidget* window)
{
    m_mainWindow = window;
}

void WindowWarning::place()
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
