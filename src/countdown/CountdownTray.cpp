#include "CountdownTray.h"

#include "countdown/Countdown.h"
#include "countdown/WaitingText.h"
#include "platform/clock/DateServices.h"
#include "platform/clock/QtDates.h"
#include "platform/request/WarningText.h"
#include "platform/widgets/Application.h"

#include <QApplication>
#include <QSystemTrayIcon>
#include <algorithm>

namespace sd {

namespace {

// What is left as hours, minutes and seconds, cut to the second: "0:42:10".
// The hours go past 24, so that the text stays short and never reads as a
// time of day.
QString leftText(std::chrono::milliseconds left)
{
    const auto seconds =
        std::chrono::floor<std::chrono::seconds>(std::max(left, std::chrono::milliseconds::zero()))
            .count();
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

CountdownTray::CountdownTray(Countdown& countdown, const DateServices& dates, bool trayAvailable,
                             QObject* parent)
    : QObject(parent), m_countdown(countdown), m_dates(dates)
{
    //: In the tray icon's menu: brings the program's window up
    m_showAction = m_menu.addAction(tr("Show"));
    m_showAction->setObjectName(QStringLiteral("showAction"));
    //: In the tray icon's menu: disarms the countdown, as the window's Stop does
    m_stopAction = m_menu.addAction(tr("Stop"));
    m_stopAction->setObjectName(QStringLiteral("stopAction"));
    //: In the tray icon's menu: puts the moment off by ten minutes
    m_laterAction = m_menu.addAction(tr("10 more minutes"));
    m_laterAction->setObjectName(QStringLiteral("laterAction"));
    connect(m_showAction, &QAction::triggered, this, &CountdownTray::showChosen);
    connect(m_stopAction, &QAction::triggered, &countdown, &Countdown::disarm);
    connect(m_laterAction, &QAction::triggered, &countdown, &Countdown::postpone);

    connect(&countdown, &Countdown::armedChanged, this, &CountdownTray::onArmedChanged);
    connect(&countdown, &Countdown::momentChanged, this, &CountdownTray::updateToolTip);
    connect(&countdown, &Countdown::actionChanged, this, &CountdownTray::updateToolTip);
    connect(&countdown, &Countdown::remainingChanged, this, &CountdownTray::updateToolTip);
    connect(&countdown, &Countdown::waitProgressChanged, this, &CountdownTray::updateToolTip);
    connect(&countdown, &Countdown::failureChanged, this, &CountdownTray::updateToolTip);
    connect(&countdown, &Countdown::waitingChanged, this,
            [this] { onArmedChanged(m_countdown.isArmed()); });

    onArmedChanged(countdown.isArmed());
    if (trayAvailable)
        makeIcon();
}

void CountdownTray::onTrayAppeared()
{
    if (!m_icon)
        makeIcon();
}

void CountdownTray::makeIcon()
{
    m_icon = new QSystemTrayIcon(QApplication::windowIcon(), this);
    m_icon->setContextMenu(&m_menu);
    m_icon->setToolTip(m_toolTip);
    connect(m_icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
                    emit showChosen();
            });
    m_icon->show();
}

CountdownTray::~CountdownTray()
{
    // The icon lets go of the menu before the menu goes.
    delete m_icon;
}

void CountdownTray::onArmedChanged(bool armed)
{
    m_stopAction->setEnabled(armed);
    // Waiting, there is no moment to put off.
    m_laterAction->setEnabled(armed && !m_countdown.isWaiting());
    updateToolTip();
}

void CountdownTray::updateToolTip()
{
    if (!m_countdown.isArmed()) {
        //: The tray icon's tooltip while nothing is armed, after the program's name
        m_toolTip = QStringLiteral("%1 — %2").arg(applicationTitle(), tr("Not armed"));
    } else if (m_countdown.isWaiting()) {
        //: The tray icon's tooltip while waiting for a trigger: %1 says what happens when, as
        //: "Shutdown when the computer is idle"; %2 how far it has got, as "Idle for 12 of 30 min"
        m_toolTip =
            tr("%1: %2").arg(waitingSummary(m_countdown.action(), m_countdown.trigger().kind),
                             waitingProgress(m_countdown).replace(u'\n', u' '));
    } else {
        WarningNotice notice;
        notice.action = m_countdown.action();
        notice.moment = wallClock(fromWallTime(m_dates.wallAt(m_countdown.moment())));
        if (const QString ended = endedTitle(m_countdown); !ended.isEmpty())
            m_toolTip = QStringLiteral("%1 — %2").arg(warningSummary(notice), ended);
        else
            //: The tray icon's tooltip while armed: %1 says what happens when, as "Shutdown at
            //: 23:30"; %2 is the time left in hours, minutes and seconds, as 0:42:10
            m_toolTip =
                tr("%1 — %2 left")
                    .arg(warningSummary(notice), leftText(m_countdown.moment() - m_dates.now()));
    }
    if (m_icon)
        m_icon->setToolTip(m_toolTip);
}

} // namespace sd
