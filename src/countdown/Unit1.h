// The main window: pickers for the shutdown time and date, Go and Stop, the
// current time and date, and what is left once the countdown is armed.
#pragma once

#include "countdown/Countdown.h"
#include "platform/core/DateTime.h"
#include "platform/request/ShutdownWarning.h"
#include "platform/widgets/Anchors.h"

#include <QImage>
#include <QWidget>
#include <string>

class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;

namespace sd {

class DateServices;
class DialSpot;
class ImageCanvas;
class ShutdownRequest;
class TClockCircle;
class TDateTimePicker;

class TFShutDown final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFShutDown)
public:
    // The client size the layout was drawn for.
    static constexpr QSize DesignClientSize{126, 243};
    static constexpr QPoint DesignPosition{193, 107};

    TFShutDown(const DateServices& dates, ShutdownRequest& shutdown, ShutdownWarning& warning,
               QWidget* parent = nullptr);
    // Without a warning before the moment.
    TFShutDown(const DateServices& dates, ShutdownRequest& shutdown, QWidget* parent = nullptr);
    ~TFShutDown() override;

    TDateTimePicker* DTTimeShutDwn;
    TDateTimePicker* DTDateShutDwn;
    TDateTimePicker* DTDateToday;
    TDateTimePicker* DTTimeNow;
    QPushButton* BGo;
    QPushButton* BStop;
    QTimer* Timer1;
    QLabel* LTitle;
    QLabel* LTime;
    QLabel* LDate;
    QCheckBox* CBAnalog;

    void Timer1Timer(QObject* sender);
    void FormShow(QObject* sender);
    void BGoClick(QObject* sender);
    void BStopClick(QObject* sender);
    void SetToday();
    void SetButtons();
    void SetLabels();
    void SetLabelTime(int months, int days, int years, TDateTime remaining);
    void CBAnalogClick(QObject* sender);
    void FormPaint(QObject* sender);

    // How much later "10 more minutes" in a warning puts the moment.
    static constexpr std::chrono::minutes PostponeStep{10};

    // The armed moment PostponeStep later, in both shutdown pickers (across
    // midnight and the year's end); the window stays armed and counts to the
    // new moment from the next tick. Nothing while idle.
    void Postpone();
    // Arms for a local date-time value as a person does: Stop when armed, both
    // shutdown pickers set, Go.
    void ArmAt(TDateTime moment);
    // The moment the shutdown pickers hold: the date of the one, the time of
    // day of the other.
    TDateTime ReadShutdownMoment() const;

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
    void connectHandlers();
    void fitTitle();
    void repaintNow();
    void restoreFace();
    bool dialShown() const;
    void resizeSurface();
    ImageCanvas surfaceCanvas();
    QColor backgroundColor() const;
    void reportShutdownFailure(const QString& reason);
    void connectCountdown(ShutdownRequest& shutdown, ShutdownWarning& warning);

    const DateServices& m_dates;
    NoWarning m_noWarning;
    Countdown m_countdown;
    AnchorLayout m_anchors{DesignClientSize};
    std::string m_timeSeparator;
    QImage m_surface;
    DialSpot* m_dialSpot = nullptr;
    bool m_shown = false;
};

// The one window, whether the countdown is armed, and the one dial.
extern TFShutDown* FShutDown;
extern bool CountdownRunning;
extern TClockCircle* Clock;

} // namespace sd
