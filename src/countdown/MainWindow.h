// The main window: pickers for the shutdown time and date, Go and Stop, the
// current time and date, the action while idle, and what is left once the
// countdown is armed. It
// shows the countdown it is given and tells it what the person asks for.
#pragma once

#include "countdown/rules/TriggerRules.h"
#include "dial/Dial.h"
#include "platform/core/DateTime.h"
#include "platform/request/ShutdownWarning.h"
#include "platform/widgets/Anchors.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <string>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QMessageBox;
class QPushButton;
class QSpinBox;

namespace sd {

class Countdown;
class DateServices;
class DateTimePicker;
class DialSpot;
class ImageCanvas;
struct Remaining;

class MainWindow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)
public:
    // The client size the layout was drawn for.
    static constexpr QSize DesignClientSize{126, 243};
    static constexpr QPoint DesignPosition{193, 107};

    // The warning's "Show the window" brings this window to the front, and a
    // warning of the program's own appears on its screen.
    MainWindow(const DateServices& dates, Countdown& countdown, ShutdownWarning& warning,
               QWidget* parent = nullptr);
    // Without a warning before the moment.
    MainWindow(const DateServices& dates, Countdown& countdown, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Unminimised, shown and raised, as when the user asks for the window; the
    // token, where the desktop gave one, lets Wayland compositors agree.
    void bringToFront(const QString& activationToken = QString());

    // The surface the dial draws on, as the window presents it.
    const QImage& surface() const { return m_surface; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void fitTitle();
    void fillActionBox();
    void createTriggerControls();
    void connectCountdown();
    // Shows and enables the controls for the countdown's state and trigger.
    void updateControls();
    // The title for the countdown's state while armed.
    QString armedTitle() const;
    // The moment may have gone by unasked since the controls were set.
    void followPassing();

    void onGo();
    void onStop();
    void onAnalogToggled();
    void onShutdownEdited();
    void onArmedChanged(bool armed);
    void onMomentChanged(UtcTime moment);
    void onRemainingChanged(const Remaining& left);
    void onFailed(const QString& reason);
    // The error box about the countdown's state, in place of the one before.
    void showStateBox(const QString& message);
    // The state it spoke of is over: the box goes, and the window has its keys.
    void closeStateBox();
    void onActionChosen();
    void onActionChanged(PowerAction action);
    void onUnavailable(PowerAction action, const QString& why);
    void onTriggerChosen();
    void onTriggerChanged(const Trigger& trigger);
    void onWaitingChanged();
    void onWaitProgress();
    void onIdleAvailabilityChanged();
    void refreshPrograms();
    // The trigger the controls hold.
    Trigger chosenTrigger() const;
    TriggerKind chosenKind() const;

    void showToday();
    void showShutdownMoment(UtcTime moment);
    // The moment the shutdown pickers hold: the date of the one, the time of
    // day of the other.
    TDateTime shutdownMoment() const;
    void showRemaining(const Remaining& left, TDateTime underADay);
    void drawHands(TDateTime underADay);
    void paintFace();
    void repaintNow();
    void restoreFace();
    bool dialShown() const;
    void resizeSurface();
    ImageCanvas surfaceCanvas();
    QColor backgroundColor() const;

    const DateServices& m_dates;
    Countdown& m_countdown;
    NoWarning m_noWarning;
    AnchorLayout m_anchors{DesignClientSize};
    Dial m_dial;
    std::string m_timeSeparator;
    QImage m_surface;
    bool m_shown = false;

    DateTimePicker* m_shutdownTime = nullptr;
    DateTimePicker* m_shutdownDate = nullptr;
    DateTimePicker* m_today = nullptr;
    DateTimePicker* m_timeNow = nullptr;
    QPushButton* m_goButton = nullptr;
    QPushButton* m_stopButton = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_timeLeft = nullptr;
    QLabel* m_dateLeft = nullptr;
    QCheckBox* m_analogBox = nullptr;
    QLabel* m_actionLabel = nullptr;
    QComboBox* m_actionBox = nullptr;
    DialSpot* m_dialSpot = nullptr;
    QLabel* m_whenLabel = nullptr;
    QComboBox* m_whenBox = nullptr;
    QSpinBox* m_idleMinutes = nullptr;
    QComboBox* m_programBox = nullptr;
    QPushButton* m_refreshButton = nullptr;
    QSpinBox* m_quietMinutes = nullptr;
    QDoubleSpinBox* m_quietRate = nullptr;
    // While waiting: how far the trigger has got.
    QLabel* m_waitLeft = nullptr;
    // Set while the controls show a trigger that came from the countdown.
    bool m_showingTrigger = false;
    QPointer<QMessageBox> m_stateBox;
};

} // namespace sd
