#include "ActionText.h"

#include <QCoreApplication>

namespace sd {

namespace {

// The translation contexts stay those of the classes that first showed the
// texts, so that the translations find them.
constexpr const char* WindowContext = "sd::MainWindow";
constexpr const char* WarningContext = "sd::WarningText";
constexpr const char* WaitingContext = "sd::WaitingText";

struct ActionTexts
{
    PowerAction action;
    const char* title;
    const char* choice;
    const char* failure;
    const char* warningTitle;
    const char* warningText;
    const char* noun;
};

// One row per action, in the order of AllActionNames.
constexpr ActionTexts AllActionTexts[] = {
    {
        PowerAction::PowerOff,
        //: Bold, above the time that is left; it must wrap into three short lines (87 pixels wide)
        QT_TRANSLATE_NOOP("sd::MainWindow", "Your computer will shut down for:"),
        //: The main window's caption; also the first entry of the drop-down of what happens at the
        //: moment. The program's name ("Shut Down") is translated apart.
        QT_TRANSLATE_NOOP("sd::MainWindow", "Shut down"),
        //: %1 is the reason that the system or the login manager gave
        QT_TRANSLATE_NOOP("sd::MainWindow", "The computer could not be shut down: %1"),
        //: The warning's title, kept short; %1 is the time of day, as 22:30
        QT_TRANSLATE_NOOP("sd::WarningText", "Shutdown at %1"),
        //: The warning's text: %1 is the time left ("5 minutes"), %2 the date ("Tuesday, 15
        //: December 2026"), %3 the time of day. Stop is the warning's button of that name.
        QT_TRANSLATE_NOOP("sd::WarningText",
                          "The computer powers off in %1, on %2 at %3. Save your work in other "
                          "programs, or choose Stop to keep the computer on."),
        //: The action, opening "%1 when the computer is idle" and the like
        QT_TRANSLATE_NOOP("sd::WaitingText", "Shutdown"),
    },
    {
        PowerAction::Reboot,
        //: Bold, above the time that is left; it must wrap into three short lines (87 pixels wide)
        QT_TRANSLATE_NOOP("sd::MainWindow", "Your computer will restart in:"),
        //: An entry of the drop-down of what happens at the moment (110 pixels wide at most)
        QT_TRANSLATE_NOOP("sd::MainWindow", "Restart"),
        //: %1 is the reason that the system or the login manager gave
        QT_TRANSLATE_NOOP("sd::MainWindow", "The computer could not be restarted: %1"),
        //: The warning's title, kept short; %1 is the time of day, as 22:30
        QT_TRANSLATE_NOOP("sd::WarningText", "Restart at %1"),
        //: The warning's text: %1 is the time left ("5 minutes"), %2 the date ("Tuesday, 15
        //: December 2026"), %3 the time of day. Stop is the warning's button of that name.
        QT_TRANSLATE_NOOP("sd::WarningText",
                          "The computer restarts in %1, on %2 at %3. Save your work in other "
                          "programs, or choose Stop to keep it running."),
        //: The action, opening "%1 when the computer is idle" and the like
        QT_TRANSLATE_NOOP("sd::WaitingText", "Restart"),
    },
    {
        PowerAction::Suspend,
        //: Bold, above the time that is left; it must wrap into three short lines (87 pixels wide)
        QT_TRANSLATE_NOOP("sd::MainWindow", "Your computer will go to sleep in:"),
        //: An entry of the drop-down of what happens at the moment: suspend to RAM
        QT_TRANSLATE_NOOP("sd::MainWindow", "Sleep"),
        //: %1 is the reason that the system or the login manager gave
        QT_TRANSLATE_NOOP("sd::MainWindow", "The computer could not be put to sleep: %1"),
        //: The warning's title, kept short; %1 is the time of day, as 22:30
        QT_TRANSLATE_NOOP("sd::WarningText", "Sleep at %1"),
        //: The warning's text: %1 is the time left ("5 minutes"), %2 the date ("Tuesday, 15
        //: December 2026"), %3 the time of day. Stop is the warning's button of that name.
        QT_TRANSLATE_NOOP("sd::WarningText",
                          "The computer goes to sleep in %1, on %2 at %3. Choose Stop to "
                          "keep it awake."),
        //: The action (suspend to RAM), opening "%1 when the computer is idle" and the like
        QT_TRANSLATE_NOOP("sd::WaitingText", "Sleep"),
    },
    {
        PowerAction::Hibernate,
        //: Bold, above the time that is left; it must wrap into three short lines (87 pixels wide)
        QT_TRANSLATE_NOOP("sd::MainWindow", "Your computer will hibernate in:"),
        //: An entry of the drop-down of what happens at the moment: suspend to disk
        QT_TRANSLATE_NOOP("sd::MainWindow", "Hibernate"),
        //: %1 is the reason that the system or the login manager gave
        QT_TRANSLATE_NOOP("sd::MainWindow", "The computer could not hibernate: %1"),
        //: The warning's title, kept short; %1 is the time of day, as 22:30
        QT_TRANSLATE_NOOP("sd::WarningText", "Hibernation at %1"),
        //: The warning's text: %1 is the time left ("5 minutes"), %2 the date ("Tuesday, 15
        //: December 2026"), %3 the time of day. Stop is the warning's button of that name.
        QT_TRANSLATE_NOOP("sd::WarningText",
                          "The computer hibernates in %1, on %2 at %3. Choose Stop to keep "
                          "it running."),
        //: The action, opening "%1 when the computer is idle" and the like
        QT_TRANSLATE_NOOP("sd::WaitingText", "Hibernation"),
    },
    {
        PowerAction::LogOut,
        //: Bold, above the time that is left; it must wrap into three short lines (87 pixels wide)
        QT_TRANSLATE_NOOP("sd::MainWindow", "You will be logged out in:"),
        //: An entry of the drop-down of what happens at the moment: end the desktop session
        QT_TRANSLATE_NOOP("sd::MainWindow", "Log out"),
        //: %1 is the reason that the desktop's session manager gave
        QT_TRANSLATE_NOOP("sd::MainWindow", "You could not be logged out: %1"),
        //: The warning's title, kept short; %1 is the time of day, as 22:30
        QT_TRANSLATE_NOOP("sd::WarningText", "Log out at %1"),
        //: The warning's text: %1 is the time left ("5 minutes"), %2 the date ("Tuesday, 15
        //: December 2026"), %3 the time of day. Stop is the warning's button of that name.
        QT_TRANSLATE_NOOP("sd::WarningText",
                          "You will be logged out in %1, on %2 at %3. Save your work in "
                          "other programs, or choose Stop to stay logged in."),
        //: The action, opening "%1 when the computer is idle" and the like
        QT_TRANSLATE_NOOP("sd::WaitingText", "Log out"),
    },
    {
        PowerAction::Lock,
        //: Bold, above the time that is left; it must wrap into three short lines (87 pixels wide)
        QT_TRANSLATE_NOOP("sd::MainWindow", "Your screen will lock in:"),
        //: An entry of the drop-down of what happens at the moment: lock the screen
        QT_TRANSLATE_NOOP("sd::MainWindow", "Lock screen"),
        //: %1 is the reason that the system or the login manager gave
        QT_TRANSLATE_NOOP("sd::MainWindow", "The screen could not be locked: %1"),
        //: The warning's title, kept short; %1 is the time of day, as 22:30
        QT_TRANSLATE_NOOP("sd::WarningText", "Screen lock at %1"),
        //: The warning's text: %1 is the time left ("5 minutes"), %2 the date ("Tuesday, 15
        //: December 2026"), %3 the time of day. Stop is the warning's button of that name.
        QT_TRANSLATE_NOOP("sd::WarningText",
                          "The screen locks in %1, on %2 at %3. Choose Stop to keep it "
                          "unlocked."),
        //: The action, opening "%1 when the computer is idle" and the like
        QT_TRANSLATE_NOOP("sd::WaitingText", "Screen lock"),
    },
};

static_assert(std::size(AllActionTexts) == AllActionNames.size());
static_assert([] {
    for (std::size_t row = 0; row < AllActionNames.size(); ++row) {
        if (AllActionTexts[row].action != AllActionNames[row].action)
            return false;
    }
    return true;
}());

const ActionTexts& textsOf(PowerAction action)
{
    return AllActionTexts[static_cast<std::size_t>(action)];
}

QString translated(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

} // namespace

QString actionTitle(PowerAction action)
{
    return translated(WindowContext, textsOf(action).title);
}

QString actionChoice(PowerAction action)
{
    return translated(WindowContext, textsOf(action).choice);
}

QString actionFailure(PowerAction action, const QString& reason)
{
    return translated(WindowContext, textsOf(action).failure).arg(reason);
}

QString actionWarningTitle(PowerAction action, const QString& timeOfDay)
{
    return translated(WarningContext, textsOf(action).warningTitle).arg(timeOfDay);
}

QString actionWarningText(PowerAction action)
{
    return translated(WarningContext, textsOf(action).warningText);
}

QString actionNoun(PowerAction action)
{
    return translated(WaitingContext, textsOf(action).noun);
}

} // namespace sd
