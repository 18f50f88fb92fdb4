#include "MainWindow.h"

#include "countdown/Countdown.h"
#include "countdown/rules/StoredLayout.h"
#include "platform/clock/DateServices.h"
#include "platform/clock/QtDates.h"
#include "platform/text/LocaleFormats.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DateTimePicker.h"
#include "platform/widgets/DialSpot.h"
#include "platform/widgets/HintStyle.h"
#include "platform/widgets/ImageCanvas.h"
#include "platform/widgets/WindowFont.h"
#include "platform/widgets/X11Startup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QWindow>

namespace sd {

namespace {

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
void setPickerHint(DateTimePicker* picker, const QString& hint)
{
    setHint(picker, hint);
    picker->setAccessibleName(hint);
}

QString titleFor(PowerAction action)
{
    switch (action) {
    case PowerAction::PowerOff:
        break;
    case PowerAction::Reboot:
        //: Bold, above the time that is left; it must wrap into three short lines (87 pixels wide)
        return MainWindow::tr("Your computer will restart in:");
    case PowerAction::Suspend:
        //: Bold, above the time that is left; it must wrap into three short lines (87 pixels wide)
        return MainWindow::tr("Your computer will go to sleep in:");
    case PowerAction::Hibernate:
        //: Bold, above the time that is left; it must wrap into three short lines (87 pixels wide)
        return MainWindow::tr("Your computer will hibernate in:");
    case PowerAction::LogOut:
        //: Bold, above the time that is left; it must wrap into three short lines (87 pixels wide)
        return MainWindow::tr("You will be logged out in:");
    case PowerAction::Lock:
        //: Bold, above the time that is left; it must wrap into three short lines (87 pixels wide)
        return MainWindow::tr("Your screen will lock in:");
    }
    //: Bold, above the time that is left; it must wrap into three short lines (87 pixels wide)
    return MainWindow::tr("Your computer will shut down for:");
}

// The action's entry in the window's drop-down, 110 pixels wide at most.
QString choiceFor(PowerAction action)
{
    switch (action) {
    case PowerAction::PowerOff:
        break;
    case PowerAction::Reboot:
        //: An entry of the drop-down of what happens at the moment (110 pixels wide at most)
        return MainWindow::tr("Restart");
    case PowerAction::Suspend:
        //: An entry of the drop-down of what happens at the moment: suspend to RAM
        return MainWindow::tr("Sleep");
    case PowerAction::Hibernate:
        //: An entry of the drop-down of what happens at the moment: suspend to disk
        return MainWindow::tr("Hibernate");
    case PowerAction::LogOut:
        //: An entry of the drop-down of what happens at the moment: end the desktop session
        return MainWindow::tr("Log out");
    case PowerAction::Lock:
        //: An entry of the drop-down of what happens at the moment: lock the screen
        return MainWindow::tr("Lock screen");
    }
    //: The main window's caption; also the first entry of the drop-down of what happens at the
    //: moment. The program's name ("Shut Down") is translated apart.
    return MainWindow::tr("Shut down");
}

QString failureFor(PowerAction action, const QString& reason)
{
    switch (action) {
    case PowerAction::PowerOff:
        break;
    case PowerAction::Reboot:
        //: %1 is the reason that the system or the login manager gave
        return MainWindow::tr("The computer could not be restarted: %1").arg(reason);
    case PowerAction::Suspend:
        //: %1 is the reason that the system or the login manager gave
        return MainWindow::tr("The computer could not be put to sleep: %1").arg(reason);
    case PowerAction::Hibernate:
        //: %1 is the reason that the system or the login manager gave
        return MainWindow::tr("The computer could not hibernate: %1").arg(reason);
    case PowerAction::LogOut:
        //: %1 is the reason that the desktop's session manager gave
        return MainWindow::tr("You could not be logged out: %1").arg(reason);
    case PowerAction::Lock:
        //: %1 is the reason that the system or the login manager gave
        return MainWindow::tr("The screen could not be locked: %1").arg(reason);
    }
    //: %1 is the reason that the system or the login manager gave
    return MainWindow::tr("The computer could not be shut down: %1").arg(reason);
}

} // namespace

MainWindow::MainWindow(const DateServices& dates, Countdown& countdown, ShutdownWarning& warning,
                       QWidget* parent)
    : QWidget(parent), m_dates(dates), m_countdown(countdown),
      m_dial(StoredLayout::DialRadius, StoredLayout::DialCenterX, StoredLayout::DialCenterY)
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(choiceFor(PowerAction::PowerOff));
    // What the task bar shows for the window.
    setWindowIconText(applicationTitle());
    setFont(windowFont());
    createControls();
    connectCountdown();
    m_countdown.askAvailable();
    connect(&warning, &ShutdownWarning::showChosen, this, &MainWindow::bringToFront);
    warning.setMainWindow(this);
    m_timeSeparator = timeSeparator(QLocale()).toStdString();
    resize(DesignClientSize);
    move(DesignPosition);
    resizeSurface();
}

MainWindow::MainWindow(const DateServices& dates, Countdown& countdown, QWidget* parent)
    : MainWindow(dates, countdown, m_noWarning, parent)
{
}

MainWindow::~MainWindow() = default;

void MainWindow::createControls()
{
    using enum Anchor;
    // The title's face is 12 pixels in the stored layout; in Liberation Sans
    // that needs 14-pixel lines and three of them run into the date left,
    // while 11 pixels wraps to the stored 87 x 39 box.
    m_title = makeLabel(windowFont(true), this);
    m_title->setObjectName(QStringLiteral("title"));
    m_title->setText(titleFor(m_countdown.action()));
    m_title->setWordWrap(true);
    m_timeLeft = makeLabel(windowFont(), this);
    m_timeLeft->setObjectName(QStringLiteral("timeLeft"));
    //: Hint of the label that shows the hours, minutes and seconds left
    setHint(m_timeLeft, tr("For this time your computer will shut down"));
    m_dateLeft = makeLabel(windowFont(), this);
    m_dateLeft->setObjectName(QStringLiteral("dateLeft"));
    //: Hint of the label that shows the months/days/years left, as 0/2/0
    setHint(m_dateLeft, tr("How many months. days, years left to shut down."));

    using Kind = DateTimePicker::Kind;
    m_shutdownTime = new DateTimePicker(Kind::Time, StoredLayout::PickerValue, this);
    m_shutdownTime->setObjectName(QStringLiteral("shutdownTime"));
    //: Hint and accessible name of the picker for the time of the shutdown
    setPickerHint(m_shutdownTime, tr("Time when to shut down"));
    m_shutdownDate = new DateTimePicker(Kind::Date, StoredLayout::PickerValue, this);
    m_shutdownDate->setObjectName(QStringLiteral("shutdownDate"));
    //: Hint and accessible name of the picker for the date of the shutdown
    setPickerHint(m_shutdownDate, tr("Date when to shut down"));
    m_today = new DateTimePicker(Kind::Date, StoredLayout::PickerValue, this);
    m_today->setObjectName(QStringLiteral("today"));
    //: Hint and accessible name of the greyed picker that shows today's date
    setPickerHint(m_today, tr("Current date"));
    m_today->setEnabled(false);
    m_timeNow = new DateTimePicker(Kind::Time, StoredLayout::PickerValue, this);
    m_timeNow->setObjectName(QStringLiteral("timeNow"));
    //: Hint and accessible name of the greyed picker that shows the time now
    setPickerHint(m_timeNow, tr("Current time"));
    m_timeNow->setEnabled(false);

    //: Button that arms the countdown; & marks the access key (Alt+letter)
    m_goButton = new QPushButton(tr("&Go"), this);
    m_goButton->setObjectName(QStringLiteral("goButton"));
    //: Button that disarms the countdown; & marks the access key, not the letter of Go
    m_stopButton = new QPushButton(tr("&Stop"), this);
    m_stopButton->setObjectName(QStringLiteral("stopButton"));
    m_stopButton->setEnabled(false);
    for (QPushButton* button : {m_goButton, m_stopButton})
        button->setAutoDefault(false);

    //: Check box that shows the time left on a small clock face instead of as digits; 96 pixels
    //: wide with its box; & marks the access key, not the letter of Go or Stop
    m_analogBox = new QCheckBox(tr("&Analog"), this);
    m_analogBox->setObjectName(QStringLiteral("analogBox"));
    m_analogBox->setHidden(true);

    //: Above the drop-down of what happens at the moment; & marks the access key, not the
    //: letter of Go, Stop or Analog
    m_actionLabel = new QLabel(tr("Ac&tion:"), this);
    m_actionLabel->setObjectName(QStringLiteral("actionLabel"));
    m_actionBox = new QComboBox(this);
    m_actionBox->setObjectName(QStringLiteral("actionBox"));
    m_actionLabel->setBuddy(m_actionBox);
    //: Hint and accessible name of the drop-down of what happens at the moment
    const QString actionHint = tr("What happens at the chosen moment");
    setHint(m_actionBox, actionHint);
    m_actionBox->setAccessibleName(actionHint);
    fillActionBox();

    m_dialSpot = new DialSpot(this);
    using namespace StoredLayout;
    m_dialSpot->setGeometry(DialCenterX - DialRadius, DialCenterY - DialRadius, 2 * DialRadius + 1,
                            2 * DialRadius + 1);

    fitTitle();
    m_anchors.add(m_timeLeft, {20, 152, 65, 13}, Left | Top);
    m_anchors.add(m_dateLeft, {20, 120, 57, 13}, Left | Top);
    m_anchors.add(m_shutdownTime, {0, 196, 125, 21}, Left | Right | Bottom);
    m_anchors.add(m_shutdownDate, {0, 220, 125, 21}, Left | Right | Bottom);
    m_anchors.add(m_today, {0, 56, 125, 21}, Left | Top | Right);
    m_anchors.add(m_timeNow, {0, 32, 125, 21}, Left | Top | Right);
    m_anchors.add(m_goButton, {0, 0, 125, 17}, Left | Top | Right);
    m_anchors.add(m_stopButton, {0, 16, 125, 17}, Left | Top | Right);
    m_anchors.add(m_analogBox, {0, 176, 96, 17}, Left | Right | Bottom);
    // Idle, the title and what is left give their room to the action.
    m_anchors.add(m_actionLabel, {2, 98, 123, 13}, Left | Top | Right);
    m_anchors.add(m_actionBox, {0, 112, 125, 21}, Left | Top | Right);

    // A disabled picker counts as part of the window, whose hints are off.
    for (DateTimePicker* picker : {m_shutdownTime, m_shutdownDate, m_today, m_timeNow})
        picker->installEventFilter(this);

    QWidget* order[] = {m_shutdownTime, m_shutdownDate, m_actionBox,  m_today,
                        m_timeNow,      m_goButton,     m_stopButton, m_analogBox};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(m_goButton, &QPushButton::clicked, this, guarded([this] { onGo(); }));
    connect(m_stopButton, &QPushButton::clicked, this, guarded([this] { onStop(); }));
    // toggled, not clicked: assistive technology toggles the box without a click.
    connect(m_analogBox, &QCheckBox::toggled, this, guarded([this] { onAnalogToggled(); }));
    for (DateTimePicker* picker : {m_shutdownTime, m_shutdownDate})
        connect(picker, &DateTimePicker::edited, this, [this] { onShutdownEdited(); });
    connect(m_actionBox, &QComboBox::currentIndexChanged, this,
            guarded([this] { onActionChosen(); }));
}

void MainWindow::fillActionBox()
{
    for (PowerAction action : AllPowerActions)
        m_actionBox->addItem(choiceFor(action), static_cast<int>(action));
    m_actionBox->setCurrentIndex(m_actionBox->findData(static_cast<int>(m_countdown.action())));
}

void MainWindow::fitTitle()
{
    // Auto size with word wrap: break the text to the stored width, then fit
    // the box to the wrapped lines, keeping its left edge.
    const QRect stored(9, 80, 87, 39);
    const QFontMetrics metrics(m_title->font());
    const auto wrappedIn = [&](int width) {
        return metrics.boundingRect(QRect(0, 0, width, 1000), Qt::TextWordWrap | Qt::AlignHCenter,
                                    m_title->text());
    };
    const QRect wrapped = wrappedIn(stored.width());
    QRect fitted(stored.left(), stored.top(), wrapped.width(), wrapped.height());
    // With fractional advances (Windows' font engine) the text can break anew
    // at exactly its longest line's width: widen until it keeps its lines.
    while (fitted.width() < stored.width() && wrappedIn(fitted.width()).height() > fitted.height())
        fitted.setWidth(fitted.width() + 1);
    m_anchors.add(m_title, fitted, Anchor::Left | Anchor::Top);
}

void MainWindow::connectCountdown()
{
    connect(&m_countdown, &Countdown::ticked, this, &MainWindow::showToday);
    connect(&m_countdown, &Countdown::armedChanged, this, &MainWindow::onArmedChanged);
    connect(&m_countdown, &Countdown::momentChanged, this, &MainWindow::onMomentChanged);
    connect(&m_countdown, &Countdown::remainingChanged, this, &MainWindow::onRemainingChanged);
    connect(&m_countdown, &Countdown::failed, this, &MainWindow::onFailed);
    connect(&m_countdown, &Countdown::actionChanged, this, &MainWindow::onActionChanged);
    connect(&m_countdown, &Countdown::unavailable, this, &MainWindow::onUnavailable);
    connect(&m_countdown, &Countdown::notPermitted, this,
            [](const QString& reason) { showErrorBox(reason); });
    connect(&m_countdown, &Countdown::tooLate, this, [] {
        //: In a box, after Stop or "10 more minutes" once the request to power off has gone out
        showErrorBox(tr("It is too late to stop: the computer is already shutting down"));
    });
}

void MainWindow::onGo()
{
    // Go arms what the pickers show, a field still being typed included.
    for (DateTimePicker* picker : {m_shutdownTime, m_shutdownDate})
        picker->commitEdit();
    if (m_countdown.arm())
        return;
    const QDateTime moment = wallClock(shutdownMoment());
    const QLocale locale;
    //: In a box after Go; %1 is the shutdown date and %2 the time the pickers show
    showErrorBox(tr("%1 %2 has passed: set a moment that lies ahead, then press Go")
                     .arg(locale.toString(moment.date(), QLocale::ShortFormat),
                          locale.toString(moment.time(), timeWithSecondsFormat(locale))));
}

void MainWindow::onStop()
{
    m_countdown.disarm();
}

void MainWindow::onArmedChanged(bool armed)
{
    m_goButton->setEnabled(!armed);
    m_stopButton->setEnabled(armed);
    if (armed) {
        m_title->setText(titleFor(m_countdown.action()));
        fitTitle();
    }
    m_actionLabel->setVisible(!armed);
    m_actionBox->setVisible(!armed);
    m_title->setVisible(armed);
    m_dateLeft->setVisible(armed);
    m_timeLeft->setVisible(armed && !m_analogBox->isChecked());
    m_analogBox->setVisible(armed);
    m_dialSpot->setVisible(dialShown());
    repaintNow();
    // Never leave the focus on a picker, where the next arrow key would move
    // the armed moment.
    (armed ? m_stopButton : m_goButton)->setFocus();
}

void MainWindow::onShutdownEdited()
{
    m_countdown.setMoment(m_dates.utcFromLocal(shutdownMoment()));
}

void MainWindow::onMomentChanged(UtcTime moment)
{
    // The pickers' own edits come back here unchanged; a moment set from
    // elsewhere ("10 more minutes", the command line) is shown in them.
    if (m_dates.utcFromLocal(shutdownMoment()) != moment)
        showShutdownMoment(moment);
}

void MainWindow::showShutdownMoment(UtcTime moment)
{
    const TDateTime local = fromWallTime(m_dates.wallAt(moment));
    m_shutdownTime->setTimePart(local);
    m_shutdownDate->setDatePart(local);
}

TDateTime MainWindow::shutdownMoment() const
{
    return combine(dateOf(m_shutdownDate->value()), timeOf(m_shutdownTime->value()));
}

void MainWindow::showToday()
{
    m_timeNow->setTimePart(m_dates.timeOfDay());
    m_today->setDatePart(m_dates.today());
}

void MainWindow::onRemainingChanged(const Remaining& left)
{
    const TDateTime underADay =
        std::chrono::duration<TDateTime, std::chrono::days::period>(left.underADay).count();
    if (m_analogBox->isChecked())
        drawHands(underADay);
    else
        showRemaining(left, underADay);
}

void MainWindow::showRemaining(const Remaining& left, TDateTime underADay)
{
    m_dateLeft->setText(QStringLiteral("%1/%2/%3").arg(left.months).arg(left.days).arg(left.years));
    m_timeLeft->setText(QString::fromStdString(formatTime(underADay, m_timeSeparator)));
}

void MainWindow::drawHands(TDateTime underADay)
{
    ImageCanvas canvas = surfaceCanvas();
    m_dial.drawSecondHand(WindowTextColor, WindowColor, underADay, canvas);
    m_dial.drawMinuteHand(WindowTextColor, WindowColor, underADay, canvas);
    m_dial.drawHourHand(WindowTextColor, WindowColor, underADay, canvas);
    update();
    m_dialSpot->setTimeLeft(QString::fromStdString(formatTime(underADay, m_timeSeparator)));
}

void MainWindow::onAnalogToggled()
{
    m_timeLeft->setVisible(m_countdown.isArmed() && !m_analogBox->isChecked());
    m_dialSpot->setVisible(dialShown());
    repaintNow();
    if (m_analogBox->isChecked()) {
        ImageCanvas canvas = surfaceCanvas();
        m_dial.drawFace(WindowTextColor, canvas);
        update();
    }
}

void MainWindow::paintFace()
{
    if (dialShown()) {
        ImageCanvas canvas = surfaceCanvas();
        m_dial.drawFace(WindowTextColor, canvas);
    }
}

void MainWindow::bringToFront(const QString& activationToken)
{
    // Wayland compositors raise a window only for a token of the desktop's.
    if (!activationToken.isEmpty() && QGuiApplication::platformName() == QLatin1String("wayland"))
        qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    // An X11 launcher's token: its launch ends at this window.
    if (!activationToken.isEmpty() && windowHandle())
        completeStartup(*windowHandle(), activationToken.toLatin1());
}

bool MainWindow::dialShown() const
{
    return m_analogBox->isChecked() && !m_analogBox->isHidden();
}

void MainWindow::onFailed(const QString& reason)
{
    showErrorBox(failureFor(m_countdown.action(), reason));
}

void MainWindow::onActionChosen()
{
    const QVariant chosen = m_actionBox->currentData();
    if (chosen.isValid())
        m_countdown.setAction(static_cast<PowerAction>(chosen.toInt()));
}

void MainWindow::onActionChanged(PowerAction action)
{
    m_actionBox->setCurrentIndex(m_actionBox->findData(static_cast<int>(action)));
}

void MainWindow::onUnavailable(PowerAction action, const QString& why)
{
    auto* model = qobject_cast<QStandardItemModel*>(m_actionBox->model());
    QStandardItem* item =
        model ? model->item(m_actionBox->findData(static_cast<int>(action))) : nullptr;
    if (!item)
        return;
    item->setEnabled(false);
    item->setToolTip(why);
}

void MainWindow::repaintNow()
{
    // The window's own repaint: the surface is cleared to the background, the
    // face is drawn on it, and the result is on screen before returning.
    m_surface.fill(backgroundColor());
    paintFace();
    repaint();
}

void MainWindow::restoreFace()
{
    // A repaint the system asks for: the face is drawn whole again over what the
    // surface holds, so hands and face pixels that an erased hand wiped come back
    // together. The program's own repaint (repaintNow) wipes the hands instead.
    if (!dialShown() || !m_shown)
        return;
    ImageCanvas canvas = surfaceCanvas();
    m_dial.drawFace(WindowTextColor, canvas);
    update();
}

ImageCanvas MainWindow::surfaceCanvas()
{
    return ImageCanvas(m_surface,
                       [this](QPalette::ColorRole role) { return palette().color(role); });
}

QColor MainWindow::backgroundColor() const
{
    return palette().color(QPalette::Window);
}

void MainWindow::resizeSurface()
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

void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Restoring a minimised window shows it again; only the first show counts.
    if (m_shown)
        return;
    m_shown = true;
    // The system's exposes reach the native window, not this widget.
    if (QWindow* native = windowHandle())
        native->installEventFilter(this);
    runGuarded([this] {
        showToday();
        m_shutdownTime->setTimePart(m_dates.timeOfDay());
        m_shutdownDate->setDatePart(m_dates.today());
        onShutdownEdited();
    });
}

void MainWindow::paintEvent(QPaintEvent*)
{
    // Repaints the system asks for (an expose, a resize) show the surface as it
    // stands, hands included, rather than wiping them until the next tick.
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_surface);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_anchors.apply(size());
    resizeSurface();
    restoreFace();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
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

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        m_timeSeparator = timeSeparator(QLocale()).toStdString();
    else if (event->type() == QEvent::PaletteChange && !m_surface.isNull())
        repaintNow();
    QWidget::changeEvent(event);
}

} // namespace sd
