#include "WarningWindow.h"

#include "platform/request/WarningText.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/WindowFont.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <utility>

namespace sd {

namespace {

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

} // namespace sd
