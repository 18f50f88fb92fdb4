// The program's own texts in the user's language: which translation a locale
// gets, that every text the window and the warning show goes through it, and
// that each shipped language's window texts fit the fixed layout.
#include "app/QtTranslations.h"
#include "countdown/Unit1.h"
#include "platform/clock/DateServices.h"
#include "platform/request/ShutdownRequest.h"
#include "platform/request/WarningText.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DateTimePicker.h"
#include "support/FakeTime.h"
#include "support/WindowGlobals.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace sd {
namespace {

using namespace std::chrono_literals;

class NoShutdown final : public ShutdownRequest
{
public:
    void request() override {}
};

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
    test::WindowGlobals globals;
    test::FakeTime time;
    DateServices dates{time};
    NoShutdown shutdown;
    TFShutDown window{dates, shutdown};
};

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
        EXPECT_NE(QCoreApplication::translate("sd::TFShutDown", "&Go"), QStringLiteral("&Go"))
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
    TFShutDown& w = made.window;
    QStringList texts = {w.windowTitle(),  w.windowIconText(), applicationTitle(),
                         w.BGo->text(),    w.BStop->text(),    w.CBAnalog->text(),
                         w.LTitle->text(), w.LTime->toolTip(), w.LDate->toolTip()};
    for (const TDateTimePicker* picker :
         {w.DTTimeShutDwn, w.DTDateShutDwn, w.DTDateToday, w.DTTimeNow})
        texts << picker->toolTip() << picker->accessibleName();
    auto* dial = w.findChild<QWidget*>(QStringLiteral("Dial"));
    ASSERT_NE(dial, nullptr);
    texts << dial->accessibleName();

    WarningNotice notice;
    notice.last = true;
    notice.moment = QDateTime(QDate(2026, 12, 15), QTime(22, 30));
    notice.passwordNeeded = true;
    notice.blockers = {QStringLiteral("Backup (copying files)")};
    for (const auto left : {1min, 5min}) {
        notice.left = left;
        texts << warningSummary(notice) << warningBody(notice).split(u'\n');
    }

    for (const QString& text : std::as_const(texts))
        EXPECT_TRUE(bracketed(text)) << "not translated: " << text.toStdString();
}

// One control of the window whose text has to fit its box.
struct Control
{
    const char* name;
    std::function<QWidget*(TFShutDown&)> of;
};

void PrintTo(const Control& control, std::ostream* os)
{
    *os << control.name;
}

const Control Controls[] = {
    {"GoButton", [](TFShutDown& w) -> QWidget* { return w.BGo; }},
    {"StopButton", [](TFShutDown& w) -> QWidget* { return w.BStop; }},
    {"AnalogCheckBox", [](TFShutDown& w) -> QWidget* { return w.CBAnalog; }},
    {"TitleLabel", [](TFShutDown& w) -> QWidget* { return w.LTitle; }},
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
    ASSERT_EQ(made.window.size(), TFShutDown::DesignClientSize);
    QWidget* widget = control.of(made.window);

    if (auto* label = qobject_cast<QLabel*>(widget)) {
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

} // namespace
} // namespace sd
