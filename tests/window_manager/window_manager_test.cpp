// Under a window manager that frames its windows: the main window stays where the user left it
// while the annual energy window opens and closes over it, and that window's frame, title bar
// included, lies whole on a screen of 1280 x 900.

#include "form_jahresenergie.h"
#include "main_window_fixture.h"

#include <QDialog>
#include <QScreen>

namespace velmarsund::testing {
namespace {

class WindowManagerTest : public MainWindowFixture {
  protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            GTEST_SKIP() << "runs under a window manager on X (tests/window_manager/under-window-manager)";
    }
    // The window manager answers in its own time.
    static void Settle() { QTest::qWait(250); }
};

TEST_F(WindowManagerTest, TheMainWindowStaysPutWhileTheAnnualWindowOpensAndCloses) {
    TFormRotor& w = StartWindow();
    w.move(317, 210);
    Settle();
    const QRect place = w.geometry();
    const QRect frame = w.frameGeometry();
    ASSERT_GT(place.top() - frame.top(), 0) << "no title bar: no window manager frames the window";
    Calculate();
    for (int i = 1; i <= 20; ++i) {
        bool shown = false;
        seams_.onDialog = seams_.AsUser([&](QDialog& d) {
            shown = qobject_cast<TFormJahresenergie*>(&d) != nullptr;
            QTest::qWait(50);
            d.close();
        });
        Get<QAction>(w, "Menu_Ansicht_Jahresenergie")->trigger();
        Settle();
        ASSERT_TRUE(shown);
        EXPECT_EQ(w.geometry().topLeft(), place.topLeft()) << "after opening " << i;
        EXPECT_EQ(w.frameGeometry().topLeft(), frame.topLeft()) << "after opening " << i;
        EXPECT_TRUE(w.isVisible());
        if (!w.ResultsValid()) Calculate();
    }
}

TEST_F(WindowManagerTest, TheAnnualWindowsFrameLiesWholeOnTheScreen) {
    StartWindow();
    Calculate();
    QRect frame;
    QRect room;
    seams_.onDialog = seams_.AsUser([&](QDialog& d) {
        Settle();
        frame = d.frameGeometry();
        room = d.screen()->availableGeometry();
        d.close();
    });
    Get<QAction>(*window_, "Menu_Ansicht_Jahresenergie")->trigger();
    EXPECT_EQ(room.size(), QSize(1280, 900));
    EXPECT_GT(frame.height(), 0);
    EXPECT_TRUE(room.contains(frame)) << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << " x "
                                      << frame.height();
}

} // namespace
} // namespace velmarsund::testing
