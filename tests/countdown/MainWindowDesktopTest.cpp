// The window in the set-ups people have on their desktops: dark and
// high-contrast colour schemes, screen readers, the task bar.
#include "platform/widgets/DialSpot.h"
#include "support/DialArea.h"
#include "support/DialFacts.h"
#include "support/WindowFixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QImage>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>

namespace sd::test {
namespace {

// Checks the window by its rendered pixels and by what it reports to assistive technology. Colours
// are turned into luminances and contrast ratios, and the fixture compares a grab of the window
// with the scheme set as the application's palette. The window is armed on a fake clock and ticked
// by hand: the first tick fills the labels, ticking the Analog box swaps the time label for the
// dial, and a further tick draws the hands. Tests therefore arm, tick, click and tick again before
// they look at the dial.
double luminance(const QColor& c)
{
    // Undoes the sRGB curve, with its straight piece near black: a channel of 0.5 becomes about
    // 0.21.
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so black gives 0 and white 1.
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// WCAG's contrast ratio, from 1 (none) to 21 (black on white).
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // Lighter over darker, so the order of the arguments does not matter. The 0.05 keeps black
    // from dividing by zero: white on black is 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The strongest contrast to the background that the area shows: for text, that
// of its solid strokes.
double bestContrast(const QImage& image, const QRect& area, const QColor& background)
{
    // The ratio of a colour to itself, and so the answer for an area that shows nothing.
    double best = 1.0;
    // QRect's bottom and right are the last row and column inside it, hence the inclusive limits.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            best = std::max(best, contrast(image.pixelColor(x, y), background));
    return best;
}

// Two colours are enough, because the palette made from them uses one for text and the other for
// backgrounds.
struct Scheme
{
    const char* what;
    QColor text;
    QColor window;
};

QPalette paletteOf(const Scheme& scheme)
{
    // The roles not set below, such as the highlight, keep the application's current colours.
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::WindowText, scheme.text);
    palette.setColor(QPalette::Window, scheme.window);
    palette.setColor(QPalette::Text, scheme.text);
    palette.setColor(QPalette::Base, scheme.window);
    palette.setColor(QPalette::ButtonText, scheme.text);
    palette.setColor(QPalette::Button, scheme.window);
    return palette;
}

// The scheme change test picks entries by index, so a new one belongs at the end.
const Scheme Schemes[] = {
    {"light (the default)", Qt::black, QColor(0xef, 0xef, 0xef)},
    {"dark (qt6ct's darker)", Qt::white, QColor(0x22, 0x20, 0x20)},
    {"Breeze Dark", QColor(0xfc, 0xfc, 0xfc), QColor(0x20, 0x23, 0x26)},
    {"high contrast", Qt::white, Qt::black},
};

class DesktopTest : public WindowTest
{
protected:
    // The palette belongs to the whole application and would otherwise carry over into the next
    // test.
    void TearDown() override { QApplication::setPalette(m_palette); }

    void tick() { tickAt(time.now() + 1s); }

    // Armed, one tick shown in the labels, then the dial with its first hands.
    [[nodiscard]] bool armWithTheDial()
    {
        if (!armAndTick())
            return false;
        // From here the time label is hidden and keeps 01:00:16, while the tick below brings the
        // dial to 01:00:15.
        analogBox()->click();
        tick();
        return true;
    }

    // Armed so that the first tick leaves 01:00:16.
    [[nodiscard]] bool armAndTick()
    {
        if (!show())
            return false;
        // The clock stands at 10:00:00, so the first tick at 10:00:01 leaves one hour and 16
        // seconds.
        setShutdown(localValue(2026, 12, 15, 11, 0, 17));
        goButton()->click();
        tick();
        return true;
    }

    // Every pixel of the dial is the text colour or the window colour, and
    // the face and hands are there.
    void expectDialIn(const Scheme& scheme)
    {
        const QImage shown = window->grab().toImage();
        int drawn = 0;
        for (int y = DialArea.top(); y <= DialArea.bottom(); ++y)
            for (int x = DialArea.left(); x <= DialArea.right(); ++x) {
                const QColor c = shown.pixelColor(x, y);
                // An exact match, so a smoothed edge in a blended colour fails too.
                ASSERT_TRUE(c == scheme.text || c == scheme.window) << x << "," << y;
                drawn += c == scheme.text;
            }
        // The constant is the count for the face alone; more than that means hands.
        EXPECT_GT(drawn, DialFacePixels) << "face and hands";
        // 3 is WCAG's least contrast for graphics; the texts are held to its 4.5.
        EXPECT_GE(bestContrast(shown, DialArea, scheme.window), 3.0);
    }

    void expectReadableTexts(const Scheme& scheme)
    {
        const QImage shown = window->grab().toImage();
        // The time label is left out, as the dial has taken its place by now.
        for (const QLabel* label : {title(), dateLeft()}) {
            ASSERT_FALSE(label->isHidden());
            EXPECT_GE(bestContrast(shown, label->geometry(), scheme.window), 4.5)
                << label->text().toStdString();
        }
    }

private:
    // Saved when the fixture is constructed, before a test body can change the palette.
    QPalette m_palette = QApplication::palette();
};

void PrintTo(const Scheme& scheme, std::ostream* os)
{
    *os << scheme.what;
}

class SchemeTest : public DesktopTest, public ::testing::WithParamInterface<Scheme>
{
};

TEST_P(SchemeTest, TextsAndDialAreDrawnInTheSchemesTextColour)
{
    const Scheme& scheme = GetParam();
    // Set before the window is shown, so it starts out in the scheme; the change while it is open
    // has its own test.
    QApplication::setPalette(paletteOf(scheme));
    ASSERT_TRUE(armAndTick());
    // Measured before the click, which hides this label.
    EXPECT_GE(bestContrast(window->grab().toImage(), timeLeft()->geometry(), scheme.window), 4.5);
    analogBox()->click();
    tick();
    expectReadableTexts(scheme);
    expectDialIn(scheme);
}

// The tests are numbered, since the descriptions hold spaces and brackets that a test name may not
// have.
INSTANTIATE_TEST_SUITE_P(Schemes, SchemeTest, ::testing::ValuesIn(Schemes));

TEST_F(DesktopTest, ASchemeChangedWhileArmedRedrawsInItsColours)
{
    QApplication::setPalette(paletteOf(Schemes[0]));
    ASSERT_TRUE(armWithTheDial());
    // Goes from light to dark, on to high contrast and back to light, so colours left over from
    // the scheme before would show either way.
    for (const Scheme& scheme : {Schemes[1], Schemes[3], Schemes[0]}) {
        SCOPED_TRACE(scheme.what);
        QApplication::setPalette(paletteOf(scheme));
        // Lets the window handle the palette change before the tick draws the hands again.
        QApplication::processEvents();
        tick();
        expectReadableTexts(scheme);
        expectDialIn(scheme);
    }
}

QAccessibleInterface* accessible(QObject* object)
{
    // Qt keeps the interface and owns it, so callers must not delete it.
    return QAccessible::queryAccessibleInterface(object);
}

TEST_F(DesktopTest, ThePickersAreNamedByTheirHints)
{
    ASSERT_TRUE(show());
    for (DateTimePicker* picker : {shutdownTime(), shutdownDate(), today(), timeNow()}) {
        // Checked first, as a missing hint and a missing name would otherwise count as equal.
        ASSERT_FALSE(picker->toolTip().isEmpty());
        EXPECT_EQ(accessible(picker)->text(QAccessible::Name), picker->toolTip());
    }
}

struct BoxChange
{
    const char* what;
    // Takes the window as an argument because the cases are made before any window exists.
    std::function<void(MainWindow&)> change;
};

void PrintTo(const BoxChange& change, std::ostream* os)
{
    *os << change.what;
}

class BoxChangeTest : public DesktopTest, public ::testing::WithParamInterface<BoxChange>
{
};

// However the box changes, its handler runs once: the time label and the dial
// swap places each time.
TEST_P(BoxChangeTest, RunsTheHandlerOnce)
{
    const auto& change = GetParam().change;
    ASSERT_TRUE(armAndTick());
    // Reads 01:00:16, from the one tick so far.
    const QString before = timeLeft()->text();

    // A handler run twice would swap label and dial back again, which the checks after the box's
    // own state would show.
    change(*window);
    ASSERT_TRUE(analogBox()->isChecked());
    EXPECT_TRUE(timeLeft()->isHidden());
    EXPECT_EQ(window->surface().pixelColor(50, 165), QColor(Qt::black)) << "the face";
    tick();
    EXPECT_EQ(timeLeft()->text(), before) << "the dial, not the label, shows the time";

    change(*window);
    ASSERT_FALSE(analogBox()->isChecked());
    EXPECT_FALSE(timeLeft()->isHidden());
    EXPECT_NE(window->surface().pixelColor(50, 165), QColor(Qt::black)) << "no face";
    tick();
    // Two ticks on, the label goes from 01:00:16 straight to 01:00:14.
    EXPECT_NE(timeLeft()->text(), before) << "the label follows again";
}

INSTANTIATE_TEST_SUITE_P(
    MouseKeyboardAssistiveTechnology, BoxChangeTest,
    ::testing::Values(BoxChange{"mouse",
                                [](MainWindow& w) {
                                    QTest::mouseClick(analogBoxOf(w), Qt::LeftButton);
                                }},
                      BoxChange{"space key",
                                [](MainWindow& w) {
                                    // A key press acts on the box as the focused widget, so the
                                    // focus comes first.
                                    analogBoxOf(w)->setFocus();
                                    QTest::keyClick(analogBoxOf(w), Qt::Key_Space);
                                }},
                      BoxChange{"assistive technology's toggle", [](MainWindow& w) {
                                    QAccessibleActionInterface* actions =
                                        accessible(analogBoxOf(w))->actionInterface();
                                    ASSERT_NE(actions, nullptr);
                                    // Asks for the action by name first, since doing one that is
                                    // not offered may simply have no effect.
                                    ASSERT_TRUE(actions->actionNames().contains(
                                        QAccessibleActionInterface::toggleAction()));
                                    actions->doAction(QAccessibleActionInterface::toggleAction());
                                }}));

TEST_F(DesktopTest, TheDialTellsTheTimeLeftToAssistiveTechnology)
{
    ASSERT_TRUE(armWithTheDial());
    auto* spot = window->findChild<DialSpot*>();
    ASSERT_NE(spot, nullptr);
    QAccessibleInterface* dial = accessible(spot);
    EXPECT_FALSE(dial->state().invisible);
    EXPECT_EQ(dial->text(QAccessible::Name), QStringLiteral("Analog dial"));
    EXPECT_EQ(dial->text(QAccessible::Description), QStringLiteral("Time left: 01:00:15"));
    // The index is -1 for an object that is not among the window's children, where a screen reader
    // would not find it.
    EXPECT_GE(accessible(window.get())->indexOfChild(dial), 0);
    tick();
    EXPECT_EQ(dial->text(QAccessible::Description), QStringLiteral("Time left: 01:00:14"));
    EXPECT_EQ(spot->geometry(), DialArea);

    analogBox()->click();
    // The spot itself stays; only its state changes.
    EXPECT_TRUE(accessible(spot)->state().invisible) << "no dial without Analog";
    analogBox()->click();
    EXPECT_FALSE(accessible(spot)->state().invisible);
    stopButton()->click();
    EXPECT_TRUE(accessible(spot)->state().invisible) << "no dial when idle";
}

TEST_F(DesktopTest, TheTaskBarShowsTheApplicationTitle)
{
    ASSERT_TRUE(show());
    // Differs from the window title in its capital D.
    EXPECT_EQ(window->windowIconText(), QStringLiteral("Shut Down"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Shut down"));
}

} // namespace
} // namespace sd::test
