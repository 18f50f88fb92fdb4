#include "Unit1.h"

#include "countdown/TickAligner.h"
#include "countdown/rules/StoredLayout.h"
#include "dial/ClassCircle.h"
#include "platform/clock/DateServices.h"
#include "platform/request/ShutdownRequest.h"
#include "platform/text/LocaleFormats.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DateTimePicker.h"
#include "platform/widgets/DialSpot.h"
#include "platform/widgets/HintStyle.h"
#include "platform/widgets/ImageCanvas.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace sd {

TFShutDown* FShutDown = nullptr;
bool CountdownRunning = false;
TClockCircle* Clock = nullptr;

namespace {

using namespace std::chrono_literals;

constexpr auto TimerPeriod = 1s;

QFont uiFont(int pixelSize, bool bold = false)
{
    // The layout was drawn for a narrow 8-point face; Liberation Sans has
    // metrics that fit it, where wider faces wrap the title into the labels.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QLabel* makeLabel(const QFont& font, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setHidden(true);
    return label;
}

void setHint(QWidget* control, const QString& hint)
{
    control->setToolTip(hint);
    control->setToolTipDuration(static_cast<int>(HintStyle::Shown.count()));
}

// A picker has no caption of its own; its hint says what it holds.
void setPickerHint(TDateTimePicker* picker, const QString& hint)
{
    setHint(picker, hint);
    picker->setAccessibleName(hint);
}

} // namespace

TFShutDown::TFShutDown(const DateServices& dates, ShutdownRequest& shutdown,
                       ShutdownWarning& warning, QWidget* parent)
    : QWidget(parent), m_dates(dates), m_countdown(dates, shutdown, warning)
{
    setObjectName(QStringLiteral("FShutDown"));
    //: The main window's caption. The program's name ("Shut Down") is translated apart.
    setWindowTitle(tr("Shut down"));
    // What the task bar shows for the window.
    setWindowIconText(applicationTitle());
    setFont(uiFont(11));
    createControls();
    connectHandlers();
    connectCountdown(shutdown, warning);
    m_timeSeparator = timeSeparator(QLocale()).toStdString();
    resize(DesignClientSize);
    move(DesignPosition);
    resizeSurface();
    Timer1->start();
    // Ticks just after each whole second, as the desktop's clock turns.
    new TickAligner(*Timer1, dates, guarded([this] { Timer1Timer(Timer1); }), this);
}

TFShutDown::TFShutDown(const DateServices& dates, ShutdownRequest& shutdown, QWidget* parent)
    : TFShutDown(dates, shutdown, m_noWarning, parent)
{
}

TFShutDown::~TFShutDown() = default;

void TFShutDown::createControls()
{
    using enum Anchor;
    // The title's face is 12 pixels in the stored layout; in Liberation Sans
    // that needs 14-pixel lines and three of them run into LDate, while 11
    // pixels wraps to the stored 87 x 39 box.
    LTitle = makeLabel(uiFont(11, true), this);
    //: Bold, above the time that is left; it must wrap into three short lines (87 pixels wide)
    LTitle->setText(tr("Your computer will shut down for:"));
    LTitle->setWordWrap(true);
    LTime = makeLabel(uiFont(11), this);
    //: Hint of the label that shows the hours, minutes and seconds left
    setHint(LTime, tr("For this time your computer will shut down"));
    LDate = makeLabel(uiFont(11), this);
    //: Hint of the label that shows the months/days/years left, as 0/2/0
    setHint(LDate, tr("How many months. days, years left to shut down."));

    using Kind = TDateTimePicker::Kind;
    DTTimeShutDwn = new TDateTimePicker(Kind::Time, StoredLayout::PickerValue, this);
    //: Hint and accessible name of the picker for the time of the shutdown
    setPickerHint(DTTimeShutDwn, tr("Time when to shut down"));
    DTDateShutDwn = new TDateTimePicker(Kind::Date, StoredLayout::PickerValue, this);
    //: Hint and accessible name of the picker for the date of the shutdown
    setPickerHint(DTDateShutDwn, tr("Date when to shut down"));
    DTDateToday = new TDateTimePicker(Kind::Date, StoredLayout::PickerValue, this);
    //: Hint and accessible name of the greyed picker that shows today's date
    setPickerHint(DTDateToday, tr("Current date"));
    DTDateToday->setEnabled(false);
    DTTimeNow = new TDateTimePicker(Kind::Time, StoredLayout::PickerValue, this);
    //: Hint and accessible name of the greyed picker that shows the time now
    setPickerHint(DTTimeNow, tr("Current time"));
    DTTimeNow->setEnabled(false);

    //: Button that arms the countdown; & marks the access key (Alt+letter)
    BGo = new QPushButton(tr("&Go"), this);
    //: Button that disarms the countdown; & marks the access key, not the letter of Go
    BStop = new QPushButton(tr("&Stop"), this);
    BStop->setEnabled(false);
    for (QPushButton* button : {BGo, BStop})
        button->setAutoDefault(false);

    Timer1 = new QTimer(this);
    Timer1->setInterval(TimerPeriod);
    // A coarse timer may fire up to 5% early or late and lets its phase wander;
    // the due second is one second wide.
    Timer1->setTimerType(Qt::PreciseTimer);

    //: Check box that shows the time left on a small clock face instead of as digits; 96 pixels
    //: wide with its box; & marks the access key, not the letter of Go or Stop
    CBAnalog = new QCheckBox(tr("&Analog"), this);
    CBAnalog->setHidden(true);

    m_dialSpot = new DialSpot(this);
    using namespace StoredLayout;
    m_dialSpot->setGeometry(DialCenterX - DialRadius, DialCenterY - DialRadius, 2 * DialRadius + 1,
                            2 * DialRadius + 1);

    fitTitle();
    m_anchors.add(LTime, {20, 152, 65, 13}, Left | Top);
    m_anchors.add(LDate, {20, 120, 57, 13}, Left | Top);
    m_anchors.add(DTTimeShutDwn, {0, 196, 125, 21}, Left | Right | Bottom);
    m_anchors.add(DTDateShutDwn, {0, 220, 125, 21}, Left | Right | Bottom);
    m_anchors.add(DTDateToday, {0, 56, 125, 21}, Left | Top | Right);
    m_anchors.add(DTTimeNow, {0, 32, 125, 21}, Left | Top | Right);
    m_anchors.add(BGo, {0, 0, 125, 17}, Left | Top | Right);
    m_anchors.add(BStop, {0, 16, 125, 17}, Left | Top | Right);
    m_anchors.add(CBAnalog, {0, 176, 96, 17}, Left | Right | Bottom);

    // A disabled picker counts as part of the window, whose hints are off.
    for (TDateTimePicker* picker : {DTTimeShutDwn, DTDateShutDwn, DTDateToday, DTTimeNow})
        picker->installEventFilter(this);

    QWidget* order[] = {DTTimeShutDwn, DTDateShutDwn, DTDateToday, DTTimeNow, BGo, BStop, CBAnalog};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TFShutDown::fitTitle()
{
    // Auto size with word wrap: break the text to the stored width, then fit
    // the box to the wrapped lines, keeping its left edge.
    const QRect stored(9, 80, 87, 39);
    const QFontMetrics metrics(LTitle->font());
    const auto wrappedIn = [&](int width) {
        return metrics.boundingRect(QRect(0, 0, width, 1000), Qt::TextWordWrap | Qt::AlignHCenter,
                                    LTitle->text());
    };
    const QRect wrapped = wrappedIn(stored.width());
    QRect fitted(stored.left(), stored.top(), wrapped.width(), wrapped.height());
    // With fractional advances (Windows' font engine) the text can break anew
    // at exactly its longest line's width: widen until it keeps its lines.
    while (fitted.width() < stored.width() && wrappedIn(fitted.width()).height() > fitted.height())
        fitted.setWidth(fitted.width() + 1);
    m_anchors.add(LTitle, fitted, Anchor::Left | Anchor::Top);
}

void TFShutDown::connectHandlers()
{
    connect(Timer1, &QTimer::timeout, this, guarded([this] { Timer1Timer(Timer1); }));
    connect(BGo, &QPushButton::clicked, this, guarded([this] { BGoClick(BGo); }));
    connect(BStop, &QPushButton::clicked, this, guarded([this] { BStopClick(BStop); }));
    // toggled, not clicked: assistive technology toggles the box without a click.
    connect(CBAnalog, &QCheckBox::toggled, this, guarded([this] { CBAnalogClick(CBAnalog); }));
}

void TFShutDown::connectCountdown(ShutdownRequest& shutdown, ShutdownWarning& warning)
{
    connect(&shutdown, &ShutdownRequest::failed, this, &TFShutDown::reportShutdownFailure);
    connect(&shutdown, &ShutdownRequest::notPermitted, this,
            [](const QString& reason) { showErrorBox(reason); });
    // Stop from a warning is the Stop button, and does nothing when idle.
    connect(&warning, &ShutdownWarning::stopChosen, BStop, &QPushButton::click);
    connect(&warning, &ShutdownWarning::showChosen, this, &TFShutDown::bringToFront);
    connect(&warning, &ShutdownWarning::laterChosen, this, guarded([this] { Postpone(); }));
    warning.setMainWindow(this);
}

void TFShutDown::FormShow(QObject*)
{
    SetToday();
    DTTimeShutDwn->SetTime(m_dates.Time());
    DTDateShutDwn->SetDate(m_dates.Date());
    Clock = new TClockCircle;
    Clock->Radius = StoredLayout::DialRadius;
    Clock->CenterX = StoredLayout::DialCenterX;
    Clock->CenterY = StoredLayout::DialCenterY;
}

void TFShutDown::SetToday()
{
    DTTimeNow->SetTime(m_dates.Time());
    DTDateToday->SetDate(m_dates.Date());
}

void TFShutDown::BGoClick(QObject*)
{
    // Go arms what the pickers show, a field still being typed included.
    for (TDateTimePicker* picker : {DTTimeShutDwn, DTDateShutDwn})
        picker->commitEdit();
    SetButtons();
    m_countdown.arm();
    CountdownRunning = m_countdown.isArmed();
    SetLabels();
    // Never leave the focus on a picker, where the next arrow key would move
    // the armed moment.
    BStop->setFocus();
}

void TFShutDown::BStopClick(QObject*)
{
    SetButtons();
    SetLabels();
    m_countdown.disarm();
    CountdownRunning = m_countdown.isArmed();
    BGo->setFocus();
}

void TFShutDown::SetButtons()
{
    BGo->setEnabled(!BGo->isEnabled());
    BStop->setEnabled(!BStop->isEnabled());
}

void TFShutDown::SetLabels()
{
    LDate->setHidden(!LDate->isHidden());
    if (CBAnalog->isChecked())
        LTime->setHidden(true);
    else
        LTime->setHidden(!LTime->isHidden());
    CBAnalog->setHidden(!CBAnalog->isHidden());
    LTitle->setHidden(!LTitle->isHidden());
    m_dialSpot->setVisible(dialShown());
    repaintNow();
}

void TFShutDown::Timer1Timer(QObject*)
{
    SetToday();
    if (!CountdownRunning)
        return;

    DTTimeShutDwn->SetDate(DTDateShutDwn->Date());
    const Remaining left = m_countdown.tick(DTTimeShutDwn->Time());
    const TDateTime underADay =
        std::chrono::duration<TDateTime, std::chrono::days::period>(left.underADay).count();

    if (CBAnalog->isChecked()) {
        ImageCanvas canvas = surfaceCanvas();
        Clock->DrawSecondHand(clWindowText, clBtnFace, underADay, canvas);
        Clock->DrawMinuteHand(clWindowText, clBtnFace, underADay, canvas);
        Clock->DrawHourHand(clWindowText, clBtnFace, underADay, canvas);
        update();
        m_dialSpot->setTimeLeft(QString::fromStdString(formatTime(underADay, m_timeSeparator)));
    } else {
        SetLabelTime(left.months, left.days, left.years, underADay);
    }
}

void TFShutDown::SetLabelTime(int months, int days, int years, TDateTime remaining)
{
    LDate->setText(QStringLiteral("%1/%2/%3").arg(months).arg(days).arg(years));
    LTime->setText(QString::fromStdString(formatTime(remaining, m_timeSeparator)));
}

void TFShutDown::CBAnalogClick(QObject*)
{
    LTime->setHidden(!LTime->isHidden());
    m_dialSpot->setVisible(dialShown());
    repaintNow();
    if (CBAnalog->isChecked()) {
        ImageCanvas canvas = surfaceCanvas();
        Clock->DrawFace(clWindowText, canvas);
        update();
    }
}

void TFShutDown::FormPaint(QObject*)
{
    if (dialShown()) {
        ImageCanvas canvas = surfaceCanvas();
        Clock->DrawFace(clWindowText, canvas);
    }
}

void TFShutDown::Postpone()
{
    // A warning of an armed period that has ended moves nothing.
    if (!CountdownRunning)
        return;
    // Ten minutes of time, not of the clock's face: across a change to summer
    // time 01:55 becomes 03:05.
    const TDateTime moment = ReadShutdownMoment();
    const UtcTime target = m_dates.utcFromLocal(moment) + PostponeStep;
    TDateTime later = fromWallTime(m_dates.wallAt(target));
    // In the hour that a change to winter time repeats, a reading stands for
    // its first pass; the moment must never come earlier than it was.
    if (m_dates.utcFromLocal(later) < target)
        later = fromWallTime(toWallTime(moment) + PostponeStep);
    DTTimeShutDwn->SetTime(later);
    DTDateShutDwn->SetDate(later);
}

void TFShutDown::ArmAt(TDateTime moment)
{
    if (CountdownRunning)
        BStop->click();
    DTTimeShutDwn->SetTime(moment);
    DTDateShutDwn->SetDate(moment);
    BGo->click();
}

TDateTime TFShutDown::ReadShutdownMoment() const
{
    return combine(dateOf(DTDateShutDwn->Date()), timeOf(DTTimeShutDwn->Time()));
}

void TFShutDown::bringToFront(const QString& activationToken)
{
    // Wayland compositors raise a window only for a token of the desktop's.
    if (!activationToken.isEmpty() && QGuiApplication::platformName() == QLatin1String("wayland"))
        qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

bool TFShutDown::dialShown() const
{
    return CBAnalog->isChecked() && !CBAnalog->isHidden();
}

void TFShutDown::reportShutdownFailure(const QString& reason)
{
    //: %1 is the reason that the system or the login manager gave
    showErrorBox(tr("The computer could not be shut down: %1").arg(reason));
}

void TFShutDown::repaintNow()
{
    // The window's own repaint: the surface is cleared to the background, the
    // paint handler draws on it, and the result is on screen before returning.
    m_surface.fill(backgroundColor());
    FormPaint(this);
    repaint();
}

void TFShutDown::restoreFace()
{
    // A repaint the system asks for: the face is drawn whole again over what the
    // surface holds, so hands and face pixels that an erased hand wiped come back
    // together. The program's own repaint (repaintNow) wipes the hands instead.
    if (!dialShown() || Clock == nullptr)
        return;
    ImageCanvas canvas = surfaceCanvas();
    Clock->DrawFace(clWindowText, canvas);
    update();
}

ImageCanvas TFShutDown::surfaceCanvas()
{
    return ImageCanvas(m_surface,
                       [this](QPalette::ColorRole role) { return palette().color(role); });
}

QColor TFShutDown::backgroundColor() const
{
    return palette().color(QPalette::Window);
}

void TFShutDown::resizeSurface()
{
    const qreal ratio = devicePixelRatio();
    QSize pixels = (QSizeF(size()) * ratio).toSize();
    // Never smaller: what a shrunk window hides, the dial included, is there
    // again when it grows back.
    if (!m_surface.isNull() && m_surface.devicePixelRatio() == ratio)
        pixels = pixels.expandedTo(m_surface.size());
    if (!m_surface.isNull() && m_surface.size() == pixels && m_surface.devicePixelRatio() == ratio)
        return;
    QImage resized(pixels, QImage::Format_RGB32);
    resized.setDevicePixelRatio(ratio);
    resized.fill(backgroundColor());
    if (!m_surface.isNull()) {
        QPainter painter(&resized);
        painter.drawImage(QPoint(0, 0), m_surface);
    }
    m_surface = resized;
}

void TFShutDown::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Restoring a minimised window shows it again; only the first show counts.
    if (m_shown)
        return;
    m_shown = true;
    // The system's exposes reach the native window, not this widget.
    if (QWindow* native = windowHandle())
        native->installEventFilter(this);
    runGuarded([this] { FormShow(this); });
}

void TFShutDown::paintEvent(QPaintEvent*)
{
    // Repaints the system asks for (an expose, a resize) show the surface as it
    // stands, hands included, rather than wiping them until the next tick.
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_surface);
}

void TFShutDown::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_anchors.apply(size());
    resizeSurface();
    restoreFace();
}

bool TFShutDown::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ToolTip && watched->isWidgetType() &&
        !static_cast<QWidget*>(watched)->isEnabled()) {
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed())
        restoreFace();
    return QWidget::eventFilter(watched, event);
}

void TFShutDown::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        m_timeSeparator = timeSeparator(QLocale()).toStdString();
    else if (event->type() == QEvent::PaletteChange && !m_surface.isNull())
        repaintNow();
    QWidget::changeEvent(event);
}

} // namespace sd
