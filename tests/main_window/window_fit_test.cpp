// Every window's frame, a window manager's title bar included (an allowance where no window manager
// reports one), fits screens of 1024 x 768 and 1280 x 900 with a task bar.

#include "form_hilfe.h"
#include "main_window_fixture.h"
#include "window_fit.h"

#include <QDialog>
#include <QPushButton>

#include <functional>

namespace velmarsund::testing {
namespace {

// Height kept for a task bar, so the rooms are 1024 x 728 and 1280 x 860.
constexpr int kTaskBar = 40;

TEST(WindowFit, AWindowIsMadeSmallerAndMovedInUntilItsFrameFits) {
    const QMargins frame(4, 30, 4, 4);
    const QRect room(0, 0, 1280, 860);
    // Frame of 4 at the sides and 30 above. "Too tall": 860 - 30 - 4 = 826 high, at y 30. "Sticks
    // out": x 1280 - 4 - 600 = 676, y 860 - 4 - 400 = 456.
    const struct {
        const char* what;
        QRect geometry;
        QSize minimum;
        bool place;
        QRect fitted;
    } cases[] = {
        {"fits as it is", QRect(100, 100, 600, 400), QSize(300, 200), true, QRect(100, 100, 600, 400)},
        {"too tall: as tall as the room leaves, title bar at the top", QRect(50, 40, 1180, 900), QSize(600, 500),
         true, QRect(50, 30, 1180, 826)},
        {"sticks out right and below: moved in", QRect(900, 700, 600, 400), QSize(300, 200), true,
         QRect(676, 456, 600, 400)},
        {"left of and above the room: moved in", QRect(-50, 5, 600, 400), QSize(300, 200), true,
         QRect(4, 30, 600, 400)},
        {"larger than the room even at its least: the title bar stays on screen", QRect(0, 0, 1400, 1000),
         QSize(1300, 900), true, QRect(4, 30, 1300, 900)},
        {"not placed yet: only the size", QRect(0, 0, 1180, 900), QSize(600, 500), false, QRect(0, 0, 1180, 826)},
    };
    // When even the minimum exceeds the room, the window keeps its minimum at (4, 30) so the title
    // bar stays visible. Without placing, only the size shrinks.
    for (const auto& c : cases)
        EXPECT_EQ(FittedGeometry(c.geometry, c.minimum, frame, room, c.place), c.fitted) << c.what;
}

class WindowFitTest : public MainWindowFixture {};

// Each window opened from the main window: at its least size, frame included, it fits both
// screens, and fitted to them its frame lies within the room.
TEST_F(WindowFitTest, EveryWindowsFrameFitsScreensOf1024x768And1280x900) {
    StartWindow();
    Calculate();
    // These return openers instead of calling them, so each window opens inside the loop after the
    // dialog hook is set.
    const auto trigger = [this](const char* name) { return [this, name] { Get<QAction>(*window_, name)->trigger(); }; };
    const auto click = [this](const char* name) { return [this, name] { Get<QPushButton>(*window_, name)->click(); }; };
    const std::pair<const char*, std::function<void()>> windows[] = {
        {"settings", trigger("Menu_Optionen_Einstellungen")},
        {"offer header", trigger("Menu_Edit_Kopfzeile")},
        {"notes", trigger("Menu_Edit_Bem_Datenblatt")},
        {"preselection", click("Button_Vorauswahl")},
        {"leakage", trigger("Menu_Ansicht_Leakage")},
        {"chart", trigger("Menu_Ansicht_Diagramm")},
        {"annual energy", trigger("Menu_Ansicht_Jahresenergie")},
        {"preview", trigger("Menu_Ansicht_Datenblatt")},
        {"info", trigger("Menu_Hilfe_Info")},
    };
    const auto expectFits = [](QWidget& w, const char* name) {
        // The least size the window allows: the larger of its layout's minimum hint and any set
        // minimum.
        const QSize least = w.minimumSizeHint().expandedTo(w.minimumSize());
        for (const QSize screen : {QSize(1024, 768), QSize(1280, 900)}) {
            const QRect room(QPoint(0, 0), screen - QSize(0, kTaskBar));
            // The frame around the least size must fit the room. Then fitting the current
            // geometry, placed by default, must bring the whole frame inside.
            const QSize framed = least.grownBy(kFrameAllowance);
            EXPECT_TRUE(framed.width() <= room.width() && framed.height() <= room.height())
                << name << ": least " << framed.width() << " x " << framed.height() << " on " << screen.width()
                << " x " << screen.height();
            const QRect fitted = FittedGeometry(w.geometry(), least, kFrameAllowance, room);
            EXPECT_TRUE(room.contains(fitted.marginsAdded(kFrameAllowance)))
                << name << " on " << screen.width() << " x " << screen.height();
        }
    };
    for (const auto& [name, open] : windows) {
        // An earlier window may leave the results invalid; openers that need results would
        // otherwise fail.
        if (!window_->ResultsValid()) Calculate();
        bool seen = false;
        // The name is copied into the lambda because a structured binding cannot be captured in
        // C++17.
        seams_.onDialog = [&, name = name](QDialog& d) {
            seen = true;
            expectFits(d, name);
            return int(QDialog::Rejected);
        };
        open();
        EXPECT_TRUE(seen) << name;
    }
    // Cleared so later dialogs no longer call a hook that refers to loop variables now out of
    // scope.
    seams_.onDialog = {};
    expectFits(*window_, "main window");
    Get<QAction>(*window_, "Menu_Hilfe_Anleitung")->trigger();
    ASSERT_NE(window_->UserGuide(), nullptr);
    expectFits(*window_->UserGuide(), "user guide");
    // Placed beside the main window, the guide's frame stays on the screen it is shown on.
    const QRect room = window_->UserGuide()->screen()->availableGeometry();
    // Checked against the available area of the guide's actual screen, not the fixed rooms above.
    EXPECT_TRUE(room.contains(window_->UserGuide()->geometry().marginsAdded(kFrameAllowance)));
}

} // namespace
} // namespace velmarsund::testing
