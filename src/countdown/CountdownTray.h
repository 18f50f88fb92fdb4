// The countdown in the system tray: an icon whose tooltip says what happens,
// when, and what is left, and whose menu shows the window, stops the
// countdown or puts it off. Where there is no tray, nothing is shown.
#pragma once

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QString>

class QSystemTrayIcon;

namespace sd {

class Countdown;
class DateServices;

class CountdownTray final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CountdownTray)
public:
    // The icon is made at once where trayAvailable, else when a tray appears
    // (the program hears of it from the platform's TrayHost).
    CountdownTray(Countdown& countdown, const DateServices& dates, bool trayAvailable,
                  QObject* parent = nullptr);
    ~CountdownTray() override;

    // A tray has come since (a panel started after the program, or again):
    // the icon is made where there was none.
    void onTrayAppeared();

    QString toolTip() const { return m_toolTip; }
    const QMenu& menu() const { return m_menu; }
    // None where there is no tray.
    QSystemTrayIcon* icon() const { return m_icon; }

signals:
    // The person wants to see the window.
    void showChosen();

private:
    void makeIcon();
    void onArmedChanged(bool armed);
    void updateToolTip();

    Countdown& m_countdown;
    const DateServices& m_dates;
    QMenu m_menu;
    QAction* m_showAction = nullptr;
    QAction* m_stopAction = nullptr;
    QAction* m_laterAction = nullptr;
    QSystemTrayIcon* m_icon = nullptr;
    QString m_toolTip;
};

} // namespace sd
