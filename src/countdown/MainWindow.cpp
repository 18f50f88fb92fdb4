#include "MainWindow.h"

#include "countdown/Countdown.h"
#include "countdown/WaitingText.h"
#include "countdown/rules/StoredLayout.h"
#include "platform/clock/DateServices.h"
#include "platform/clock/QtDates.h"
#include "platform/text/ActionText.h"
#include "platform/text/LocaleFormats.h"
#include "platform/watch/InputIdle.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DateTimePicker.h"
#include "platform/widgets/DialSpot.h"
#include "platform/widgets/HintStyle.h"
#include "platform/widgets/ImageCanvas.h"
#include "platform/widgets/WindowFont.h"
#include "platform/widgets/X11Startup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QWindow>
#include <cmath>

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

// The trigger's entry in the window's drop-down, 110 pixels wide at most.
QString choiceFor(TriggerKind kind)
{
    switch (kind) {
    case TriggerKind::Time:
        break;
    case TriggerKind::Idle:
        //: An entry of the drop-down of what the countdown waits for: a time without input
        //: (110 pixels wide at most)
        return MainWindow::tr("When idle");
    case TriggerKind::ProgramEnd:
        //: An entry of the drop-down of what the countdown waits for: the end of a program
        //: (110 pixels wide at most)
        return MainWindow::tr("Program ends");
    case TriggerKind::NetworkQuiet:
        //: An entry of the drop-down of what the countdown waits for: little received traffic
        //: (110 pixels wide at most)
        return MainWindow::tr("Network quiet");
    }
    //: The first entry of the drop-down of what the countdown waits for: the time and date in the
    //: pickers (110 pixels wide at most)
    return MainWindow::tr("At a time");
}

constexpr TriggerKind AllTriggerKinds[] = {TriggerKind::Time, TriggerKind::Idle,
                                           TriggerKind::ProgramEnd, TriggerKind::NetworkQuiet};

// A program as the drop-down lists it: its name, and its window's title where
// it has one.
QString programChoice(const RunningProgram& program)
{
    if (program.windowTitle.isEmpty())
        return program.name;
    return QStringLiteral("%1 — %2").arg(program.name, program.windowTitle);
}

} // namespace

MainWindow::MainWindow(const DateServices& dates, Countdown& countdown, ShutdownWarning& warning,
                       QWidget* parent)
    : QWidget(parent), m_dates(dates), m_countdown(countdown),
      m_dial(StoredLayout::DialRadius, StoredLayout::DialCenterX, StoredLayout::DialCenterY)
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(actionChoice(PowerAction::PowerOff));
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

MainWindow::~MainWindow()
{
    // The pickers finish an edit as the focus leaves them, which their
    // destruction along with the window's controls makes it do.
    for (DateTimePicker* picker : {m_shutdownTime, m_shutdownDate})
        disconnect(picker, nullptr, this, nullptr);
}

void MainWindow::createControls()
{
    using enum Anchor;
    // The title's face is 12 pixels in the stored layout; in Liberation Sans
    // that needs 14-pixel lines and three of them run into the date left,
    // while 11 pixels wraps to the stored 87 x 39 box.
    m_title = makeLabel(windowFont(true), this);
    m_title->setObjectName(QStringLiteral("title"));
    m_title->setText(actionTitle(m_countdown.action()));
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

    createTriggerControls();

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
    m_anchors.add(m_whenLabel, {2, 136, 123, 13}, Left | Top | Right);
    m_anchors.add(m_whenBox, {0, 150, 125, 21}, Left | Top | Right);
    // Waiting, what it waits for comes in the place of what is left.
    m_anchors.add(m_waitLeft, {0, 122, 125, 52}, Left | Top | Right);
    // A trigger's values take the shutdown pickers' place.
    m_anchors.add(m_idleMinutes, {0, 196, 125, 21}, Left | Right | Bottom);
    m_anchors.add(m_programBox, {0, 196, 125, 21}, Left | Right | Bottom);
    m_anchors.add(m_refreshButton, {0, 220, 125, 21}, Left | Right | Bottom);
    m_anchors.add(m_quietMinutes, {0, 196, 125, 21}, Left | Right | Bottom);
    m_anchors.add(m_quietRate, {0, 220, 125, 21}, Left | Right | Bottom);

    // A disabled picker counts as part of the window, whose hints are off.
    for (DateTimePicker* picker : {m_shutdownTime, m_shutdownDate, m_today, m_timeNow})
        picker->installEventFilter(this);

    QWidget* order[] = {m_shutdownTime,  m_shutdownDate, m_idleMinutes, m_programBox,
                        m_refreshButton, m_quietMinutes, m_quietRate,   m_actionBox,
                        m_whenBox,       m_today,        m_timeNow,     m_goButton,
                        m_stopButton,    m_analogBox};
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

void MainWindow::createTriggerControls()
{
    //: Above the drop-down of what the countdown waits for; & marks the access key, not the
    //: letter of Go, Stop, Analog or Action
    m_whenLabel = new QLabel(tr("&When:"), this);
    m_whenLabel->setObjectName(QStringLiteral("whenLabel"));
    m_whenBox = new QComboBox(this);
    m_whenBox->setObjectName(QStringLiteral("whenBox"));
    m_whenLabel->setBuddy(m_whenBox);
    //: Hint and accessible name of the drop-down of what the countdown waits for
    const QString whenHint = tr("What the countdown waits for");
    setHint(m_whenBox, whenHint);
    m_whenBox->setAccessibleName(whenHint);
    for (TriggerKind kind : AllTriggerKinds)
        m_whenBox->addItem(choiceFor(kind), static_cast<int>(kind));

    //: After the number of minutes in the trigger's fields, with its space
    const QString minutes = tr(" min");
    m_idleMinutes = new QSpinBox(this);
    m_idleMinutes->setObjectName(QStringLiteral("idleMinutes"));
    m_idleMinutes->setRange(1, 24 * 60);
    m_idleMinutes->setValue(
        int(std::chrono::duration_cast<std::chrono::minutes>(Trigger::DefaultIdle).count()));
    m_idleMinutes->setSuffix(minutes);
    //: Hint and accessible name of the field of minutes without input before the action
    const QString idleHint = tr("Minutes without input before it acts");
    setHint(m_idleMinutes, idleHint);
    m_idleMinutes->setAccessibleName(idleHint);

    m_programBox = new QComboBox(this);
    m_programBox->setObjectName(QStringLiteral("programBox"));
    m_programBox->setEditable(true);
    m_programBox->setInsertPolicy(QComboBox::NoInsert);
    //: Hint and accessible name of the drop-down of the program to wait for
    const QString programHint = tr("The program to wait for: pick one, or type its name or "
                                   "process id");
    setHint(m_programBox, programHint);
    m_programBox->setAccessibleName(programHint);
    //: Button that lists the running programs again; & marks the access key, not the letter
    //: of Go, Stop, Analog, Action or When
    m_refreshButton = new QPushButton(tr("&Refresh list"), this);
    m_refreshButton->setObjectName(QStringLiteral("refreshButton"));
    m_refreshButton->setAutoDefault(false);

    m_quietMinutes = new QSpinBox(this);
    m_quietMinutes->setObjectName(QStringLiteral("quietMinutes"));
    m_quietMinutes->setRange(1, 24 * 60);
    m_quietMinutes->setValue(
        int(std::chrono::duration_cast<std::chrono::minutes>(Trigger::DefaultQuiet).count()));
    m_quietMinutes->setSuffix(minutes);
    //: Hint and accessible name of the field of minutes the network must stay quiet
    const QString quietHint = tr("Minutes the network must stay quiet");
    setHint(m_quietMinutes, quietHint);
    m_quietMinutes->setAccessibleName(quietHint);
    m_quietRate = new QDoubleSpinBox(this);
    m_quietRate->setObjectName(QStringLiteral("quietRate"));
    m_quietRate->setDecimals(1);
    m_quietRate->setRange(0.1, 1024.0 * 1024.0);
    m_quietRate->setValue(double(QuietRule::DefaultRate) / 1024.0);
    //: After the number of kibibytes a second in the field of the network's quiet rate, with
    //: its space
    m_quietRate->setSuffix(tr(" KiB/s"));
    //: Hint and accessible name of the field of the received rate below which the network is
    //: quiet
    const QString rateHint = tr("Received traffic below which the network is quiet");
    setHint(m_quietRate, rateHint);
    m_quietRate->setAccessibleName(rateHint);

    m_waitLeft = makeLabel(windowFont(), this);
    m_waitLeft->setObjectName(QStringLiteral("waitLeft"));
    m_waitLeft->setWordWrap(true);

    for (QWidget* value : std::initializer_list<QWidget*>{
             m_idleMinutes, m_programBox, m_refreshButton, m_quietMinutes, m_quietRate})
        value->setHidden(true);

    connect(m_whenBox, &QComboBox::currentIndexChanged, this,
            guarded([this] { onTriggerChosen(); }));
    connect(m_idleMinutes, &QSpinBox::valueChanged, this, guarded([this] { onTriggerChosen(); }));
    connect(m_quietMinutes, &QSpinBox::valueChanged, this, guarded([this] { onTriggerChosen(); }));
    connect(m_quietRate, &QDoubleSpinBox::valueChanged, this,
            guarded([this] { onTriggerChosen(); }));
    connect(m_programBox, &QComboBox::currentTextChanged, this,
            guarded([this] { onTriggerChosen(); }));
    connect(m_refreshButton, &QPushButton::clicked, this, guarded([this] { refreshPrograms(); }));
}

void MainWindow::fillActionBox()
{
    for (PowerAction action : AllPowerActions)
        m_actionBox->addItem(actionChoice(action), static_cast<int>(action));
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
    connect(&m_countdown, &Countdown::failureChanged, this, &MainWindow::updateControls);
    connect(&m_countdown, &Countdown::actionChanged, this, &MainWindow::onActionChanged);
    connect(&m_countdown, &Countdown::unavailable, this, &MainWindow::onUnavailable);
    connect(&m_countdown, &Countdown::triggerChanged, this, &MainWindow::onTriggerChanged);
    connect(&m_countdown, &Countdown::waitingChanged, this, &MainWindow::onWaitingChanged);
    connect(&m_countdown, &Countdown::waitProgressChanged, this, &MainWindow::onWaitProgress);
    connect(m_countdown.watchers().idle, &InputIdle::availabilityChanged, this,
            &MainWindow::onIdleAvailabilityChanged);
    onIdleAvailabilityChanged();
    connect(&m_countdown, &Countdown::notPermitted, this, &MainWindow::showStateBox);
    connect(&m_countdown, &Countdown::tooLate, this, [this] {
        //: In a box, after Stop or "10 more minutes" once the request to power off has gone out
        showStateBox(tr("It is too late to stop: the computer is already shutting down"));
    });
}

void MainWindow::onGo()
{
    // Go arms what the pickers show, a field still being typed included.
    for (DateTimePicker* picker : {m_shutdownTime, m_shutdownDate})
        picker->commitEdit();
    QString why;
    if (m_countdown.arm(&why))
        return;
    if (m_countdown.trigger().kind != TriggerKind::Time) {
        showStateBox(why);
        return;
    }
    const QDateTime moment = wallClock(shutdownMoment());
    const QLocale locale;
    //: In a box after Go; %1 is the shutdown date and %2 the time the pickers show
    showStateBox(tr("%1 %2 has passed: set a moment that lies ahead, then press Go")
                     .arg(locale.toString(moment.date(), QLocale::ShortFormat),
                          locale.toString(moment.time(), timeWithSecondsFormat(locale))));
}

void MainWindow::onStop()
{
    m_countdown.disarm();
}

void MainWindow::onArmedChanged(bool armed)
{
    closeStateBox();
    m_goButton->setEnabled(!armed);
    m_stopButton->setEnabled(armed);
    updateControls();
    // Never leave the focus on a picker, where the next arrow key would move
    // the armed moment.
    (armed ? m_stopButton : m_goButton)->setFocus();
}

void MainWindow::updateControls()
{
    const bool armed = m_countdown.isArmed();
    const bool waiting = m_countdown.isWaiting();
    const TriggerKind kind = m_countdown.trigger().kind;
    if (armed) {
        m_title->setText(armedTitle());
        fitTitle();
    }
    if (waiting)
        m_waitLeft->setText(waitingProgress(m_countdown));
    // Nothing left to count once nothing more will happen.
    const bool counting = armed && !waiting && endedTitle(m_countdown).isEmpty();
    m_actionLabel->setVisible(!armed);
    m_actionBox->setVisible(!armed);
    m_whenLabel->setVisible(!armed);
    m_whenBox->setVisible(!armed);
    m_title->setVisible(armed);
    m_waitLeft->setVisible(waiting);
    m_dateLeft->setVisible(counting);
    m_timeLeft->setVisible(counting && !m_analogBox->isChecked());
    m_analogBox->setVisible(counting);
    m_dialSpot->setVisible(dialShown());

    const bool atTime = kind == TriggerKind::Time;
    m_shutdownTime->setVisible(atTime);
    m_shutdownDate->setVisible(atTime);
    m_idleMinutes->setVisible(kind == TriggerKind::Idle);
    m_programBox->setVisible(kind == TriggerKind::ProgramEnd);
    m_refreshButton->setVisible(kind == TriggerKind::ProgramEnd);
    m_quietMinutes->setVisible(kind == TriggerKind::NetworkQuiet);
    m_quietRate->setVisible(kind == TriggerKind::NetworkQuiet);
    // What is armed for stays as it was armed.
    for (QWidget* value : std::initializer_list<QWidget*>{
             m_idleMinutes, m_programBox, m_refreshButton, m_quietMinutes, m_quietRate})
        value->setEnabled(!armed);
    repaintNow();
}

QString MainWindow::armedTitle() const
{
    if (const QString ended = endedTitle(m_countdown); !ended.isEmpty())
        return ended;
    if (m_countdown.isWaiting())
        return waitingTitle(m_countdown.trigger().kind);
    return actionTitle(m_countdown.action());
}

void MainWindow::followPassing()
{
    if (m_countdown.isArmed() && m_title->text() != armedTitle())
        updateControls();
}

void MainWindow::onWaitingChanged()
{
    updateControls();
}

void MainWindow::onWaitProgress()
{
    m_waitLeft->setText(waitingProgress(m_countdown));
}

TriggerKind MainWindow::chosenKind() const
{
    const QVariant chosen = m_whenBox->currentData();
    return chosen.isValid() ? static_cast<TriggerKind>(chosen.toInt()) : TriggerKind::Time;
}

Trigger MainWindow::chosenTrigger() const
{
    Trigger trigger;
    trigger.kind = chosenKind();
    switch (trigger.kind) {
    case TriggerKind::Time:
        break;
    case TriggerKind::Idle:
        trigger.span = std::chrono::minutes(m_idleMinutes->value());
        break;
    case TriggerKind::NetworkQuiet:
        trigger.span = std::chrono::minutes(m_quietMinutes->value());
        trigger.rate = std::uint64_t(std::llround(m_quietRate->value() * 1024.0));
        break;
    case TriggerKind::ProgramEnd: {
        const QString text = m_programBox->currentText().trimmed();
        const int current = m_programBox->currentIndex();
        const int listed = current >= 0 && m_programBox->itemText(current) == text
                               ? current
                               : m_programBox->findText(text, Qt::MatchExactly);
        bool number = false;
        const qint64 pid = text.toLongLong(&number);
        if (listed >= 0) {
            trigger.pid = m_programBox->itemData(listed).toLongLong();
            trigger.program =
                m_programBox->itemData(listed, Qt::UserRole + 1).toString().toStdString();
        } else if (number && pid > 0) {
            trigger.pid = pid;
        } else {
            trigger.program = text.toStdString();
        }
        break;
    }
    }
    return trigger;
}

void MainWindow::onTriggerChosen()
{
    if (m_showingTrigger)
        return;
    if (chosenKind() == TriggerKind::ProgramEnd && m_programBox->count() == 0 &&
        m_programBox->currentText().isEmpty())
        refreshPrograms();
    m_countdown.setTrigger(chosenTrigger());
    updateControls();
}

void MainWindow::onTriggerChanged(const Trigger& trigger)
{
    // A trigger set from elsewhere (the command line) is shown in the controls;
    // the controls' own choices come back here unchanged.
    if (trigger == chosenTrigger())
        return;
    m_showingTrigger = true;
    m_whenBox->setCurrentIndex(m_whenBox->findData(static_cast<int>(trigger.kind)));
    const auto wholeMinutes = [](std::chrono::milliseconds span) {
        return int(std::max<std::int64_t>(
            1, std::chrono::duration_cast<std::chrono::minutes>(span).count()));
    };
    switch (trigger.kind) {
    case TriggerKind::Time:
        break;
    case TriggerKind::Idle:
        m_idleMinutes->setValue(wholeMinutes(trigger.span));
        break;
    case TriggerKind::NetworkQuiet:
        m_quietMinutes->setValue(wholeMinutes(trigger.span));
        m_quietRate->setValue(double(trigger.rate) / 1024.0);
        break;
    case TriggerKind::ProgramEnd:
        m_programBox->setEditText(trigger.pid > 0 ? QString::number(trigger.pid)
                                                  : QString::fromStdString(trigger.program));
        break;
    }
    m_showingTrigger = false;
    updateControls();
}

void MainWindow::refreshPrograms()
{
    const QString typed = m_programBox->currentText();
    m_showingTrigger = true;
    m_programBox->clear();
    const QList<RunningProgram> programs = m_countdown.watchers().runningPrograms();
    QStringList choices;
    for (const RunningProgram& program : programs)
        choices << programChoice(program);
    for (qsizetype i = 0; i < programs.size(); ++i) {
        // Several shells or downloads of one name are told apart by their
        // process ids, as people see them in a task manager.
        QString choice = choices[i];
        if (choices.count(choice) > 1)
            choice = QStringLiteral("%1 (%2)").arg(choice).arg(programs[i].pid);
        m_programBox->addItem(choice, programs[i].pid);
        m_programBox->setItemData(m_programBox->count() - 1, programs[i].name, Qt::UserRole + 1);
    }
    m_programBox->setEditText(typed);
    m_showingTrigger = false;
    if (chosenKind() == TriggerKind::ProgramEnd)
        m_countdown.setTrigger(chosenTrigger());
}

void MainWindow::onIdleAvailabilityChanged()
{
    auto* model = qobject_cast<QStandardItemModel*>(m_whenBox->model());
    QStandardItem* item =
        model ? model->item(m_whenBox->findData(static_cast<int>(TriggerKind::Idle))) : nullptr;
    if (!item)
        return;
    const InputIdle* idle = m_countdown.watchers().idle;
    item->setEnabled(idle->isAvailable());
    item->setToolTip(idle->isAvailable() ? QString() : idle->unavailableReason());
}

void MainWindow::onShutdownEdited()
{
    m_countdown.setMoment(m_dates.utcFromLocal(shutdownMoment()));
}

void MainWindow::onMomentChanged(UtcTime moment)
{
    closeStateBox();
    // The pickers' own edits come back here unchanged; a moment set from
    // elsewhere ("10 more minutes", the command line) is shown in them.
    if (m_dates.utcFromLocal(shutdownMoment()) != moment)
        showShutdownMoment(moment);
    followPassing();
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
    followPassing();
    if (dialShown())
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
    m_timeLeft->setVisible(m_countdown.isArmed() && !m_countdown.isWaiting() &&
                           !m_analogBox->isChecked());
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
    showStateBox(actionFailure(m_countdown.action(), reason));
}

void MainWindow::showStateBox(const QString& message)
{
    closeStateBox();
    m_stateBox = showErrorBox(message);
}

void MainWindow::closeStateBox()
{
    if (m_stateBox)
        m_stateBox->close();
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
        // Armed before it was shown, by its start's command: the pickers show
        // that moment already.
        if (m_countdown.isArmed())
            return;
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
