// The program's own texts in the user's language: which translation a locale
// gets, that every text the window and the warning show goes through it, and
// that each shipped language's window texts fit the fixed layout.
#include "app/CommandLine.h"
#include "app/QtTranslations.h"
#include "app/WindowCommands.h"
#include "countdown/MainWindow.h"
#include "platform/clock/DateServices.h"
#include "platform/request/ShutdownRequest.h"
#include "platform/request/WarningText.h"
#include "platform/request/widgets/WarningWindow.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DateTimePicker.h"
#include "platform/widgets/WindowFont.h"
#include "support/DatesAndPrinters.h"
#include "support/FakeTime.h"
#include "support/FakeWatchers.h"
#include "support/RecordingRequest.h"
#include "support/WindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <QTranslator>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace sd {
namespace {

using namespace std::chrono_literals;
using namespace sd::test;

// The languages the program carries, from its own resources.
std::vector<std::string> shippedLanguages()
{
    std::vector<std::string> languages;
    const QString prefix = QStringLiteral("shutdown-timer_");
    for (const QString& file :
         QDir(QStringLiteral(":/i18n")).entryList({prefix + QStringLiteral("*.qm")}))
        languages.push_back(file.mid(prefix.size()).chopped(3).toStdString());
    return languages;
}

// Installed for as long as it lives.
class Installed final
{
public:
    explicit Installed(std::unique_ptr<QTranslator> translator)
        : m_translator(std::move(translator))
    {
        if (m_translator)
            QCoreApplication::installTranslator(m_translator.get());
    }
    ~Installed()
    {
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator.get());
    }
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;

    explicit operator bool() const { return m_translator != nullptr; }

private:
    std::unique_ptr<QTranslator> m_translator;
};

// The window as the program makes it, on a replaced clock.
struct Window
{
    test::FakeTime time;
    DateServices dates{time};
    test::RecordingRequest shutdown;
    NoWarning warning;
    test::FakeWatchers fake;
    Countdown countdown{dates, shutdown, warning};
    // Before the window, which reads them as it opens.
    bool watched = (countdown.setWatchers(fake.watchers()), true);
    MainWindow window{dates, countdown};
};

// The window's trigger chosen and Go pressed, for a program's end the process 4321.
void armFor(MainWindow& w, TriggerKind kind)
{
    auto* box = w.findChild<QComboBox*>(QStringLiteral("whenBox"));
    box->setCurrentIndex(box->findData(static_cast<int>(kind)));
    if (kind == TriggerKind::ProgramEnd)
        w.findChild<QComboBox*>(QStringLiteral("programBox"))->setEditText(QStringLiteral("4321"));
    goButtonOf(w)->click();
}

TEST(ProgramTranslations, EachShippedLanguageLoadsForItsLocale)
{
    const std::vector<std::string> languages = shippedLanguages();
    for (const char* promised :
         {"de", "fr", "es", "it", "pt_BR", "pl", "nl", "ru", "uk", "tr", "ja", "zh_CN"})
        EXPECT_NE(std::find(languages.begin(), languages.end(), promised), languages.end())
            << promised << " is not built into the program";
    for (const std::string& language : languages) {
        const Installed translation(programTranslator(QLocale(QString::fromStdString(language))));
        ASSERT_TRUE(translation) << language;
        EXPECT_NE(QCoreApplication::translate("sd::MainWindow", "&Go"), QStringLiteral("&Go"))
            << language;
    }
    // A language the program does not carry keeps its English texts, and so
    // does English.
    for (const char* name : {"en_US", "fi_FI", "C"})
        EXPECT_EQ(programTranslator(QLocale(QString::fromLatin1(name))), nullptr) << name;
    // A region the program has no translation of gets its language's.
    EXPECT_NE(programTranslator(QLocale(QStringLiteral("de_AT"))), nullptr);
}

// Answers every text with its source in brackets, so that a text that does not
// go through the translation system shows without them.
class BracketingTranslator final : public QTranslator
{
public:
    QString translate(const char*, const char* sourceText, const char*, int n) const override
    {
        QString text = QString::fromUtf8(sourceText);
        if (n >= 0)
            text.replace(QLatin1String("%n"), QString::number(n));
        return u'[' + text + u']';
    }
    bool isEmpty() const override { return false; }
};

bool bracketed(const QString& text)
{
    return text.startsWith(u'[') && text.endsWith(u']');
}

TEST(ProgramTranslations, EveryTextOfTheWindowAndTheWarningIsTranslated)
{
    const Installed translation(std::make_unique<BracketingTranslator>());
    Window made;
    MainWindow& w = made.window;
    QStringList texts = {w.windowTitle(),       w.windowIconText(),       applicationTitle(),
                         goButtonOf(w)->text(), stopButtonOf(w)->text(),  analogBoxOf(w)->text(),
                         titleOf(w)->text(),    timeLeftOf(w)->toolTip(), dateLeftOf(w)->toolTip()};
    for (const DateTimePicker* picker :
         {shutdownTimeOf(w), shutdownDateOf(w), todayOf(w), timeNowOf(w)})
        texts << picker->toolTip() << picker->accessibleName();
    auto* dial = w.findChild<QWidget*>(QStringLiteral("Dial"));
    ASSERT_NE(dial, nullptr);
    texts << dial->accessibleName();
    texts << actionLabelOf(w)->text() << actionBoxOf(w)->toolTip()
          << actionBoxOf(w)->accessibleName();
    for (int i = 0; i < actionBoxOf(w)->count(); ++i) {
        texts << actionBoxOf(w)->itemText(i);
        actionBoxOf(w)->setCurrentIndex(i);
        goButtonOf(w)->click();
        texts << titleOf(w)->text();
        stopButtonOf(w)->click();
    }

    auto* whenBox = w.findChild<QComboBox*>(QStringLiteral("whenBox"));
    ASSERT_NE(whenBox, nullptr);
    texts << w.findChild<QLabel*>(QStringLiteral("whenLabel"))->text() << whenBox->toolTip()
          << whenBox->accessibleName();
    for (int i = 0; i < whenBox->count(); ++i)
        texts << whenBox->itemText(i);
    for (const char* name : {"idleMinutes", "quietMinutes"}) {
        auto* field = w.findChild<QSpinBox*>(QLatin1String(name));
        texts << field->suffix().trimmed() << field->toolTip() << field->accessibleName();
    }
    auto* rate = w.findChild<QDoubleSpinBox*>(QStringLiteral("quietRate"));
    texts << rate->suffix().trimmed() << rate->toolTip() << rate->accessibleName();
    auto* programBox = w.findChild<QComboBox*>(QStringLiteral("programBox"));
    texts << programBox->toolTip() << programBox->accessibleName()
          << w.findChild<QPushButton*>(QStringLiteral("refreshButton"))->text();
    for (TriggerKind kind :
         {TriggerKind::Idle, TriggerKind::ProgramEnd, TriggerKind::NetworkQuiet}) {
        armFor(w, kind);
        texts << titleOf(w)->text();
        // The rate shows its unit; the process its word.
        texts << w.findChild<QLabel*>(QStringLiteral("waitLeft"))->text().split(u'\n');
        stopButtonOf(w)->click();
    }

    WarningNotice notice;
    notice.last = true;
    notice.moment = QDateTime(QDate(2026, 12, 15), QTime(22, 30));
    notice.passwordNeeded = true;
    notice.blockers = {QStringLiteral("Backup (copying files)")};
    for (PowerAction action : AllPowerActions) {
        notice.action = action;
        for (const auto left : {1min, 5min}) {
            notice.left = left;
            texts << warningSummary(notice) << warningBody(notice).split(u'\n');
        }
    }
    notice.triggerSpan = 30min;
    for (TriggerKind kind :
         {TriggerKind::Idle, TriggerKind::ProgramEnd, TriggerKind::NetworkQuiet}) {
        notice.trigger = kind;
        for (const QString& program : {QString(), QStringLiteral("[render]")}) {
            notice.program = program;
            texts << warningBody(notice).split(u'\n');
        }
    }

    for (const QString& text : std::as_const(texts))
        EXPECT_TRUE(bracketed(text)) << "not translated: " << text.toStdString();
}

// Answers every text with its letters turned into x, placeholders kept, so
// that a word of English left in what the program prints did not go through
// the translation system; a text cut into lines still shows it.
class HidingTranslator final : public QTranslator
{
public:
    QString translate(const char*, const char* sourceText, const char*, int n) const override
    {
        QString text = QString::fromUtf8(sourceText);
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i].isLetter() && (i == 0 || text[i - 1] != u'%'))
                text[i] = u'x';
        }
        if (n >= 0)
            text.replace(QLatin1String("%n"), QString::number(n));
        return text;
    }
    bool isEmpty() const override { return false; }
};

// What is left of text that came through HidingTranslator once the words that
// are no one's to translate are taken out: the options, the program's name,
// the state lines that --help quotes and what the user gave. Empty when all
// the rest was translated.
QString untranslatedIn(QString text, const QStringList& given)
{
    // The help wraps its lines where the usage line's path makes it wrap.
    text = text.simplified();
    for (const char* kept : {"armed: shuts down at YYYY-MM-DD hh:mm:ss, in h:mm:ss", "\"idle\"",
                             "\"not running\"", "waiting: shuts down when ...",
                             "refused: shuts down at ...: why", "failed: shuts down at ...: why"})
        text.remove(QLatin1String(kept));
    // The names --action takes are what is typed.
    for (PowerAction action : AllPowerActions)
        text.remove(QLatin1String(actionName(action).data()));
    // Qt's usage line names the program as it was started.
    text.remove(QCoreApplication::arguments().constFirst());
    text.remove(QCoreApplication::applicationName());
    text.remove(QLatin1String("shutdown-timer"));
    // Qt names an unknown option without its dashes.
    static const QRegularExpression dashes(QStringLiteral("^-+"));
    for (const QString& value : given) {
        if (!value.isEmpty())
            text.remove(value).remove(QString(value).remove(dashes));
    }
    static const QRegularExpression option(QStringLiteral("--?[a-z][a-z-]*"));
    text.remove(option);
    static const QRegularExpression hidden(QStringLiteral("[^\\p{L}]|x"));
    return text.remove(hidden);
}

TEST(ProgramTranslations, WhatTheCommandLinePrintsForPeopleIsTranslated)
{
    const Installed translation(std::make_unique<HidingTranslator>());
    Window made;
    made.time.set(made.dates.utcFromLocal(test::localValue(2026, 12, 15, 10, 0, 0)));
    // --help and --help-all, and a mistake of each kind: the parser's own,
    // each the moments can have, two commands, an option twice, a word alone.
    const QStringList starts[] = {
        {"--help"},
        {"--help-all"},
        {"--frobnicate"},
        {"--at"},
        {"--at", ""},
        {"--at", "soon"},
        {"--at", "25:61"},
        {"--at", "2026-02-30 10:00"},
        {"--at", "2026-12-15 09:00"},
        {"--in", ""},
        {"--in", "soon"},
        {"--in", "0"},
        {"--in", "999999999d"},
        {"--at", "23:30", "--stop"},
        {"--in", "5m", "--in", "6m"},
        {"23:30", "now"},
        {"--at", "15m"},
        {"--in", "5m", "--action", "shutdown"},
        {"--action", "reboot"},
        {"--when-idle", ""},
        {"--when-idle", "soon"},
        {"--when-exits", ""},
        {"--when-quiet", "10m,fast"},
        {"--when-quiet", "10m,0K"},
        {"--when-idle", "5m", "--at", "23:30"},
    };
    for (const QStringList& options : starts) {
        const CommandLine line =
            readCommandLine(QStringList{QStringLiteral("shutdown-timer")} + options, made.dates);
        const QString printed = line.output + line.error;
        ASSERT_TRUE(line.exitStatus.has_value()) << options.join(u' ').toStdString();
        EXPECT_FALSE(printed.isEmpty()) << options.join(u' ').toStdString();
        EXPECT_EQ(untranslatedIn(printed, options), QString())
            << options.join(u' ').toStdString() << " prints:\n"
            << printed.toStdString();
    }

    // The running window's refusals, which a later start prints.
    WindowCommands commands(made.countdown, made.dates);
    for (const char* moment : {"soon", "2026-12-15T08:00:00Z"}) {
        const std::optional<WindowCommands::Reply> refusal = commands.answer("arm", moment);
        ASSERT_TRUE(refusal.has_value());
        EXPECT_FALSE(refusal->ok);
        EXPECT_EQ(untranslatedIn(QString::fromUtf8(refusal->text), {QString::fromLatin1(moment)}),
                  QString())
            << refusal->text.toStdString();
    }
}

// The state line is read by scripts: the same English words in every language.
TEST(ProgramTranslations, TheStateLineStaysEnglish)
{
    const Installed translation(std::make_unique<HidingTranslator>());
    Window made;
    made.time.set(made.dates.utcFromLocal(test::localValue(2026, 12, 15, 10, 0, 0)));
    WindowCommands commands(made.countdown, made.dates);
    EXPECT_EQ(commands.status(), QByteArray("idle"));
    const std::optional<WindowCommands::Reply> armed =
        commands.answer("arm", "2026-12-24T17:00:00Z");
    ASSERT_TRUE(armed.has_value());
    EXPECT_EQ(armed->text, QByteArray("armed: shuts down at 2026-12-24 18:00:00, in 9d 8:00:00"));
    const std::optional<WindowCommands::Reply> stopped = commands.answer("stop", {});
    ASSERT_TRUE(stopped.has_value());
    EXPECT_EQ(stopped->text, QByteArray("idle"));
}

// One control of the window whose text has to fit its box.
struct Control
{
    const char* name;
    std::function<QWidget*(MainWindow&)> of;
    // What brings the window there beforehand, where the window alone cannot.
    std::function<void(Window&)> before = {};
};

void PrintTo(const Control& control, std::ostream* os)
{
    *os << control.name;
}

const Control Controls[] = {
    {"GoButton", [](MainWindow& w) -> QWidget* { return goButtonOf(w); }},
    {"StopButton", [](MainWindow& w) -> QWidget* { return stopButtonOf(w); }},
    {"AnalogCheckBox", [](MainWindow& w) -> QWidget* { return analogBoxOf(w); }},
    {"TitleLabel", [](MainWindow& w) -> QWidget* { return titleOf(w); }},
    {"ActionLabel", [](MainWindow& w) -> QWidget* { return actionLabelOf(w); }},
    {"ActionBox", [](MainWindow& w) -> QWidget* { return actionBoxOf(w); }},
    {"WhenLabel",
     [](MainWindow& w) -> QWidget* { return w.findChild<QLabel*>(QStringLiteral("whenLabel")); }},
    {"WhenBox",
     [](MainWindow& w) -> QWidget* { return w.findChild<QComboBox*>(QStringLiteral("whenBox")); }},
    {"RefreshButton",
     [](MainWindow& w) -> QWidget* {
         return w.findChild<QPushButton*>(QStringLiteral("refreshButton"));
     }},
};

// The title once armed for each action but power off, whose title is TitleLabel.
Control armedTitle(const char* name, PowerAction action)
{
    return {name, [action](MainWindow& w) -> QWidget* {
                QComboBox* box = actionBoxOf(w);
                box->setCurrentIndex(box->findData(static_cast<int>(action)));
                goButtonOf(w)->click();
                return titleOf(w);
            }};
}

// The title while waiting for each trigger.
Control waitingTitle(const char* name, TriggerKind kind)
{
    return {name, [kind](MainWindow& w) -> QWidget* {
                armFor(w, kind);
                return titleOf(w);
            }};
}

// The title once the request at the moment came to nothing: refused, or
// accepted with nothing happening in the two minutes after.
Control failedTitle(const char* name, bool accepted)
{
    return {name, [](MainWindow& w) -> QWidget* { return titleOf(w); },
            [accepted](Window& made) {
                made.countdown.setMoment(made.time.now() + 2s);
                goButtonOf(made.window)->click();
                made.time.advance(2s);
                made.countdown.tick();
                if (accepted) {
                    emit made.shutdown.accepted();
                    made.time.advance(Countdown::TakesEffectWithin);
                    made.countdown.tick();
                } else {
                    emit made.shutdown.failed(QStringLiteral("Access denied"));
                }
                while (QWidget* box = QApplication::activeModalWidget())
                    delete box;
            }};
}

// The title once the moment has been set back past while armed.
const Control PassedTitle{"PassedTitle", [](MainWindow& w) -> QWidget* { return titleOf(w); },
                          [](Window& made) {
                              made.countdown.setMoment(made.time.now() + 1h);
                              goButtonOf(made.window)->click();
                              made.countdown.setMoment(made.time.now() - 1min);
                              made.countdown.tick();
                          }};

const Control ArmedTitles[] = {
    PassedTitle,
    failedTitle("RefusedTitle", false),
    failedTitle("NotDoneTitle", true),
    waitingTitle("IdleWaitingTitle", TriggerKind::Idle),
    waitingTitle("ProgramEndWaitingTitle", TriggerKind::ProgramEnd),
    waitingTitle("NetworkQuietWaitingTitle", TriggerKind::NetworkQuiet),
    armedTitle("RebootTitle", PowerAction::Reboot),
    armedTitle("SuspendTitle", PowerAction::Suspend),
    armedTitle("HibernateTitle", PowerAction::Hibernate),
    armedTitle("LogOutTitle", PowerAction::LogOut),
    armedTitle("LockTitle", PowerAction::Lock),
};

// The box the title may take: the stored 87 x 39, above LDate.
constexpr QRect TitleRoom(9, 80, 87, 39);

// The writing system a language needs a font for, where Liberation Sans has none.
QFontDatabase::WritingSystem writingSystemOf(const QLocale& locale)
{
    switch (locale.script()) {
    case QLocale::JapaneseScript:
        return QFontDatabase::Japanese;
    case QLocale::SimplifiedHanScript:
        return QFontDatabase::SimplifiedChinese;
    default:
        return QFontDatabase::Any;
    }
}

class TranslatedText : public ::testing::TestWithParam<std::tuple<std::string, Control>>
{
};

TEST_P(TranslatedText, FitsItsControlInTheWindowsFont)
{
    const auto& [language, control] = GetParam();
    const QLocale locale(QString::fromStdString(language));
    const QFontDatabase::WritingSystem system = writingSystemOf(locale);
    if (system != QFontDatabase::Any && QFontDatabase::families(system).isEmpty())
        GTEST_SKIP() << "no font for " << language << " (Debian: fonts-noto-cjk)";

    const Installed translation(programTranslator(locale));
    ASSERT_TRUE(translation) << language;
    Window made;
    made.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&made.window));
    ASSERT_EQ(made.window.size(), MainWindow::DesignClientSize);
    if (control.before)
        control.before(made);
    QWidget* widget = control.of(made.window);

    if (auto* box = qobject_cast<QComboBox*>(widget)) {
        // The style's own measure of the longest entry, with the arrow.
        EXPECT_LE(box->sizeHint().width(), box->width())
            << "an entry needs " << box->sizeHint().width() << " pixels, the drop-down is "
            << box->width() << " wide";
    } else if (auto* label = qobject_cast<QLabel*>(widget); label && !label->wordWrap()) {
        EXPECT_LE(label->sizeHint().width(), label->width())
            << label->text().toStdString() << " needs " << label->sizeHint().width()
            << " pixels, its label is " << label->width() << " wide";
    } else if (label) {
        // Drawn word-wrapped in its box, as QLabel draws it.
        const QRect box = label->geometry();
        const QRect wrapped =
            QFontMetrics(label->font())
                .boundingRect(QRect(QPoint(), box.size()), Qt::TextWordWrap | label->alignment(),
                              label->text());
        EXPECT_TRUE(QRect(QPoint(), box.size()).contains(wrapped))
            << label->text().toStdString() << ": " << wrapped.width() << " x " << wrapped.height()
            << " in a box of " << box.width() << " x " << box.height();
        EXPECT_TRUE(TitleRoom.contains(box))
            << label->text().toStdString() << ": its box " << box.width() << " x " << box.height()
            << " at " << box.x() << ", " << box.y() << " leaves the room of " << TitleRoom.width()
            << " x " << TitleRoom.height();
    } else {
        // The style's own measure: text, mnemonic, margins and a check box's mark.
        const auto* button = qobject_cast<QAbstractButton*>(widget);
        ASSERT_NE(button, nullptr);
        EXPECT_LE(widget->sizeHint().width(), widget->width())
            << button->text().toStdString() << " needs " << widget->sizeHint().width()
            << " pixels, its control is " << widget->width() << " wide";
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedLanguages, TranslatedText,
                         ::testing::Combine(::testing::ValuesIn(shippedLanguages()),
                                            ::testing::ValuesIn(Controls)),
                         [](const auto& info) {
                             return std::get<0>(info.param) + '_' + std::get<1>(info.param).name;
                         });
INSTANTIATE_TEST_SUITE_P(ArmedTitles, TranslatedText,
                         ::testing::Combine(::testing::ValuesIn(shippedLanguages()),
                                            ::testing::ValuesIn(ArmedTitles)),
                         [](const auto& info) {
                             return std::get<0>(info.param) + '_' + std::get<1>(info.param).name;
                         });

class TranslatedWarningWindow : public ::testing::TestWithParam<std::string>
{
};

TEST_P(TranslatedWarningWindow, WrapsItsTextInTheMainWindowsFontWithPaddedButtons)
{
    const std::string& language = GetParam();
    const QLocale locale(QString::fromStdString(language));
    const QFontDatabase::WritingSystem system = writingSystemOf(locale);
    if (system != QFontDatabase::Any && QFontDatabase::families(system).isEmpty())
        GTEST_SKIP() << "no font for " << language << " (Debian: fonts-noto-cjk)";

    const Installed translation(programTranslator(locale));
    ASSERT_TRUE(translation) << language;
    WarningWindow window;
    WarningNotice notice;
    notice.last = true;
    notice.left = 5min;
    notice.moment = QDateTime(QDate(2026, 12, 15), QTime(22, 30));
    notice.passwordNeeded = true;
    notice.blockers = {QStringLiteral("Backup (copying files)")};
    window.setNotice(notice);
    window.setLaterOffered(true);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_EQ(window.font(), windowFont());
    EXPECT_EQ(window.body()->font(), windowFont());
    EXPECT_LE(window.width(), 440) << "the text is wrapped, not the window widened";
    for (const QPushButton* button : {window.stopButton(), window.laterButton()}) {
        const int text = button->fontMetrics().horizontalAdvance(button->text());
        EXPECT_GE(button->width() - text, 2 * 8) << button->text().toStdString() << ": " << text
                                                 << " pixels of text in " << button->width();
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedLanguages, TranslatedWarningWindow,
                         ::testing::ValuesIn(shippedLanguages()));

// Columns a terminal gives the character: two for East Asian wide ones.
int columnsOf(const QString& line)
{
    int columns = 0;
    for (const char32_t c : line.toUcs4()) {
        const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                          (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                          (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                          (c >= 0xFFE0 && c <= 0xFFE6);
        columns += wide ? 2 : 1;
    }
    return columns;
}

class TranslatedHelp : public ::testing::TestWithParam<std::string>
{
};

TEST_P(TranslatedHelp, IsInTheLanguageAndFitsATerminal)
{
    const QLocale locale(QString::fromStdString(GetParam()));
    const Installed program(programTranslator(locale));
    ASSERT_TRUE(program);
    test::FakeTime time;
    const DateServices dates{time};
    const QString help =
        readCommandLine({QStringLiteral("shutdown-timer"), QStringLiteral("--help")}, dates).output;
    // Qt's own lines too, where Qt's translations have none.
    for (const char* english :
         {"Displays help on commandline options.", "Displays help including Qt specific options."})
        EXPECT_FALSE(help.contains(QLatin1String(english))) << english;
    // A number that begins an item of a list ("...; 2") ends no line: its
    // words would start the next.
    static const QRegularExpression bareNumber(QStringLiteral("(^|[;:])\\s*\\d+$"));
    for (const QString& line : help.split(u'\n')) {
        // Qt's usage line names the program as it was started, here at the
        // length of the build's path.
        EXPECT_LE(columnsOf(QString(line).remove(QCoreApplication::arguments().constFirst())), 80)
            << line.toStdString();
        EXPECT_FALSE(bareNumber.match(line).hasMatch())
            << "a number parted from its words: " << line.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedLanguages, TranslatedHelp, ::testing::ValuesIn(shippedLanguages()));

} // namespace
} // namespace sd
