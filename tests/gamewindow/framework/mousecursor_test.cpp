// The application's mouse cursor: which shape the flags and regions ask for, the one override
// cursor it shows, animation on the clock, and the three cursor options.
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "gameactions/contextmenuactions.h"
#include "gamewindow/framework/mousecursorcontroller.h"
#include "main/casenames.h"
#include "main/fakeclock.h"
#include "main/testwaits.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace marok::gamewindow::test {
namespace {

using config::EClientOption;

// QImage equality depends on the pixel format, so both sides are brought to one format first.
// Premultiplying also turns each fully transparent pixel into zero, so a colour hidden under zero
// alpha makes no difference. A cursor with a system shape has no pixmap and gives a null image,
// which is why sameCursor looks at the shapes before the pictures.
QImage imageOf(const QCursor& cursor)
{
    return cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The override cursor and the frame both show the same picture, or both the same system shape.
bool sameCursor(const QCursor& shown, const QCursor& expected)
{
    // Two system shapes both give null images, which would compare equal, so an arrow and a cross
    // have to be told apart here.
    if (shown.shape() != expected.shape())
        return false;
    // For bitmap cursors the hot spot counts as much as the picture: the same image with another
    // hot spot would point at another pixel.
    return shown.shape() != Qt::BitmapCursor
        || (imageOf(shown) == imageOf(expected) && shown.hotSpot() == expected.hotSpot());
}

// Fixture that builds the controller late and hands it shared options and a fake clock. A test
// changes options through setOption, moves m_pClock by hand, calls the controller and then asks
// showsFrame what the application really shows. The override cursor belongs to the whole
// application, so it is cleared on both sides of a test.
class MouseCursorTest : public ::testing::Test
{
protected:
    // Override cursors outlive a test, since QGuiApplication keeps them on a stack; one left over
    // would be taken for the controller's own.
    void SetUp() override { clearOverrideCursors(); }

    void TearDown() override
    {
        // The controller has to go before the check, because the check is about what its
        // destructor leaves behind. In a test that made no controller the reset does nothing, and
        // the stack is empty anyway.
        m_pController.reset();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the controller takes its cursor back when it goes";
        clearOverrideCursors();
    }

    static void clearOverrideCursors()
    {
        // Each restore takes one cursor off the stack, so it repeats until the stack is empty.
        while (QGuiApplication::overrideCursor() != nullptr)
            QGuiApplication::restoreOverrideCursor();
    }

    TMouseCursorController& controller()
    {
        // Made at the first call, so a test can set options before the controller exists and have
        // it start with them. Later calls return the same object, with its regions, flags and
        // count of applied cursors.
        if (!m_pController)
            m_pController = std::make_unique<TMouseCursorController>(nullptr, m_pOptions, m_pClock);
        return *m_pController;
    }

    // As the options dialog does: the controller hears of it on the next turn of the event loop.
    void setOption(EClientOption option, bool value)
    {
        // With an equal value there may be no signal, and the wait below would then run to its
        // limit and fail.
        if (m_pOptions->getBoolOption(option) == value)
            return;
        // The spy has to be listening before the option changes. Its wait counts signals that
        // arrive while it runs the event loop, not earlier ones, so this relies on the signal
        // coming from the event loop rather than from inside setBoolOption.
        QSignalSpy changed(m_pOptions.get(), &config::TClientOptions::mouseCursorControllerOptionsChanged);
        m_pOptions->setBoolOption(option, value);
        ASSERT_TRUE(changed.wait(marok::test::waitLimitMilliseconds()));
    }

    // The shown override cursor is the given frame of the shape's record.
    ::testing::AssertionResult showsFrame(int shape, std::size_t frame)
    {
        // Null when no override cursor is set, so this is checked before anything is compared.
        const QCursor* pShown = QGuiApplication::overrideCursor();
        if (pShown == nullptr)
            return ::testing::AssertionFailure() << "no override cursor";
        const TMouseCursorRecord& record = controller().cursorRecord(shape);
        // A frame past the end becomes a failure with the real frame count instead of an access
        // outside the vector.
        if (frame >= record.frames.size())
            return ::testing::AssertionFailure() << "shape " << shape << " has " << record.frames.size() << " frames";
        if (!sameCursor(*pShown, record.frames[frame]))
            return ::testing::AssertionFailure() << "not frame " << frame << " of shape " << shape;
        return ::testing::AssertionSuccess();
    }

    // Shared with the controller, so that a value set here is the one it is told about.
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>();
    // Stands at 0 until a test moves it, so the frame of a strip doesn't depend on how long the
    // test takes.
    std::shared_ptr<marok::test::TFakeClock> m_pClock = std::make_shared<marok::test::TFakeClock>(0);
    // Null until the first call of controller() and again after TearDown.
    std::unique_ptr<TMouseCursorController> m_pController;
};

// Steps as a region controller or QML takes them: "enter N", "exit N", "drag", "lens" (the two
// flags their owners write before updating), "resize_h", "resize_v", "hand", "open", "default".
struct TStateCase
{
    // Becomes part of the test's name, where GoogleTest takes letters, digits and underscores,
    // hence no spaces.
    std::string name;
    std::vector<std::string> steps;
    // The shape expected after the last step, not after each one.
    int shape;
    // The entered regions in order, with the innermost, the one that gives the shape, at the end.
    QVector<int> regions;
};

// Takes the parameter through WithParamInterface, because TestWithParam would bring in a second
// ::testing::Test base next to the one of MouseCursorTest.
class MouseCursorStateTest
    : public MouseCursorTest
    , public ::testing::WithParamInterface<TStateCase>
{
protected:
    void apply(const std::string& step)
    {
        // "enter 3" is read as the verb "enter" and region 3. For a step of one word the number
        // can't be read and region stays 0, which does no harm, as the verbs without a number
        // don't use it.
        std::istringstream words(step);
        std::string verb;
        int region = 0;
        words >> verb >> region;
        TMouseCursorController& cursor = controller();
        if (verb == "enter")
            cursor.onEnterRegion(region);
        else if (verb == "exit")
            cursor.onExitRegion(region);
        else if (verb == "drag") {
            // The flag is a plain public member, so writing it shows nothing; the update after it
            // makes the controller look at it. The setters further down are called without such an
            // update.
            cursor.dragOrTargetSelection = true;
            cursor.updateCursor();
        } else if (verb == "lens") {
            cursor.lensHelp = true;
            cursor.updateCursor();
        } else if (verb == "resize_h")
            cursor.setResizeHorizontal(true);
        else if (verb == "resize_v")
            cursor.setResizeVertical(true);
        else if (verb == "hand")
            cursor.setPointingHand(true);
        else if (verb == "open")
            cursor.setOpenContainer(true);
        else if (verb == "default")
            cursor.setDefaultCursor();
        else
            FAIL() << "unknown step " << step;
    }
};

TEST_P(MouseCursorStateTest, ShowsTheShapeOfTheFirstFlagOrElseOfTheInnermostRegion)
{
    const TStateCase& state = GetParam();
    // Own static images only: every shape has a picture of its own.
    setOption(EClientOption::MouseAnimatedCursor, true);
    // The three regions get different shapes, so the shape alone tells which region won. The steps
    // name regions by number: by the cases below 1 is the map window, 3 the container and 4 the
    // container without drop. Region 2 gets no shape, which is what "region_without_a_shape"
    // needs.
    controller().setCursorForRegion(MOUSE_CURSOR_REGION_MAP_WINDOW, MOUSE_CURSOR_TALK);
    controller().setCursorForRegion(MOUSE_CURSOR_REGION_CONTAINER, MOUSE_CURSOR_USE);
    controller().setCursorForRegion(MOUSE_CURSOR_REGION_CONTAINER_NO_DROP, MOUSE_CURSOR_REJECT);
    // Shows a cursor before the first step; the case without steps would otherwise depend on a
    // tick having run.
    controller().updateCursor();
    for (const std::string& step : state.steps)
        apply(step);
    // The chosen shape and the cursor really shown are checked apart, since the controller could
    // choose rightly and show something else. Frame 0 is right for animated shapes as well,
    // because the clock stays at 0.
    EXPECT_EQ(controller().currentShape(), state.shape);
    EXPECT_TRUE(showsFrame(state.shape, 0));
    EXPECT_EQ(controller().enteredRegions(), state.regions);
}

// Together the cases pin one order of rank: drag, lens, horizontal, vertical, hand, open, and last
// the region. Neighbours in it meet in a case that sets the lower one first, so the latest call
// winning would not pass. Entering a region again moves it instead of listing it twice: 3, 1, 3
// leaves {1, 3}. A drag shows the reject crosshair when region 4 is innermost; with 4 and then 1
// entered it is the plain crosshair.
INSTANTIATE_TEST_SUITE_P(
    States, MouseCursorStateTest,
    ::testing::Values(
        TStateCase{"nothing_entered", {}, MOUSE_CURSOR_DEFAULT, {}},
        TStateCase{"region_without_a_shape", {"enter 2"}, MOUSE_CURSOR_DEFAULT, {2}},
        TStateCase{"innermost_region", {"enter 3", "enter 1"}, MOUSE_CURSOR_TALK, {3, 1}},
        TStateCase{"leaving_the_innermost", {"enter 3", "enter 1", "exit 1"}, MOUSE_CURSOR_USE, {3}},
        TStateCase{"entering_again_moves_to_the_top", {"enter 3", "enter 1", "enter 3"}, MOUSE_CURSOR_USE, {1, 3}},
        TStateCase{"leaving_a_region_below_the_top", {"enter 3", "enter 1", "exit 3"}, MOUSE_CURSOR_TALK, {1}},
        TStateCase{"leaving_without_entering", {"enter 1", "exit 5"}, MOUSE_CURSOR_TALK, {1}},
        TStateCase{"drag_beats_every_other_flag_and_the_region",
                   {"enter 1", "lens", "resize_h", "hand", "open", "drag"},
                   MOUSE_CURSOR_CROSSHAIR,
                   {1}},
        TStateCase{"drag_over_a_container_without_drop", {"enter 4", "drag"}, MOUSE_CURSOR_CROSSHAIR_REJECT, {4}},
        TStateCase{"drag_with_the_no_drop_region_below_the_top",
                   {"enter 4", "enter 1", "drag"},
                   MOUSE_CURSOR_CROSSHAIR,
                   {4, 1}},
        TStateCase{"no_drop_region_without_drag", {"enter 4"}, MOUSE_CURSOR_REJECT, {4}},
        TStateCase{"lens_help_before_resizing", {"resize_h", "lens"}, MOUSE_CURSOR_LENS_HELP, {}},
        TStateCase{"horizontal_before_vertical", {"resize_v", "resize_h"}, MOUSE_CURSOR_RESIZE_HORIZONTAL, {}},
        TStateCase{"vertical_before_the_hand", {"hand", "resize_v"}, MOUSE_CURSOR_RESIZE_VERTICAL, {}},
        TStateCase{"hand_before_open", {"open", "hand"}, MOUSE_CURSOR_POINTING_HAND, {}},
        TStateCase{"open_over_a_region", {"enter 1", "open"}, MOUSE_CURSOR_OPEN, {1}},
        TStateCase{"default_clears_the_flags_and_keeps_the_regions",
                   {"enter 3", "enter 1", "drag", "lens", "resize_h", "resize_v", "hand", "open", "default"},
                   MOUSE_CURSOR_TALK,
                   {3, 1}}),
    marok::test::TCaseNameMember());

TEST_F(MouseCursorTest, ARegionShapeShowsAtTheNextTickWithoutAnyOtherCall)
{
    // Entering updates at once, and as the map window has no shape yet, the default one shows.
    controller().onMapWindowEntered();
    ASSERT_TRUE(showsFrame(MOUSE_CURSOR_DEFAULT, 0));
    controller().setCursorForRegion(MOUSE_CURSOR_REGION_MAP_WINDOW, MOUSE_CURSOR_CROSSHAIR);
    EXPECT_TRUE(showsFrame(MOUSE_CURSOR_DEFAULT, 0)) << "setting a shape shows nothing by itself";
    // The wait runs the event loop, where the controller's own tick picks up the new shape; the
    // test itself calls no update.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return showsFrame(MOUSE_CURSOR_CROSSHAIR, 0); }, marok::test::waitLimitMilliseconds()));
}

TEST_F(MouseCursorTest, AnAnimatedStripStepsWithTheClockAndWraps)
{
    // Without this option the attack shape has a single frame, as a later test shows, and there
    // would be nothing to step through.
    setOption(EClientOption::MouseAnimatedCursor, true);
    // Attack runs at 10 frames per second; the placeholder strip has 4 frames.
    controller().setCursorForRegion(MOUSE_CURSOR_REGION_MAP_WINDOW, MOUSE_CURSOR_ATTACK);
    controller().onMapWindowEntered();
    const TMouseCursorRecord& attack = controller().cursorRecord(MOUSE_CURSOR_ATTACK);
    // The timeline below is worked out from these two numbers, so another strip fails here and not
    // with a puzzling frame.
    ASSERT_EQ(attack.framesPerSecond, 10);
    ASSERT_EQ(attack.frames.size(), 4u);
    // If the frames looked alike, showsFrame would accept a wrong one.
    ASSERT_FALSE(imageOf(attack.frames[0]) == imageOf(attack.frames[1])) << "the frames differ";

    // The frame is the time times 10 divided by 1000, rounded down, modulo 4. So 99 ms is still
    // frame 0 and 100 ms is frame 1; 399 ms gives 3, 400 ms wraps to 0, and 1000 ms is step 10,
    // which is frame 2.
    const std::pair<qint64, std::size_t> timeline[] = {{0, 0},   {99, 0},  {100, 1}, {250, 2},
                                                       {399, 3}, {400, 0}, {530, 1}, {1000, 2}};
    for (const auto& [milliseconds, frame] : timeline) {
        m_pClock->setMilliseconds(milliseconds);
        controller().updateCursor();
        EXPECT_TRUE(showsFrame(MOUSE_CURSOR_ATTACK, frame)) << milliseconds << " ms";
    }
}

// The tick runs all the time; the window system gets a cursor only when the one it shows would
// change: another shape, the next frame of a strip, other options, or its cursor taken away.
TEST_F(MouseCursorTest, TheWindowSystemGetsACursorOnlyWhenTheShownOneWouldChange)
{
    setOption(EClientOption::MouseAnimatedCursor, true);
    TMouseCursorController& cursor = controller();
    cursor.updateCursor();
    cursor.updateCursor();
    // Two updates in a row, but the second finds its cursor already shown.
    EXPECT_EQ(cursor.appliedCursorCount(), 1);
    // Long enough for several ticks, while the fake clock stands still, so real time passing must
    // not count as a change.
    QTest::qWait(4 * TMouseCursorController::UPDATE_INTERVAL_MSEC);
    EXPECT_EQ(cursor.appliedCursorCount(), 1) << "ticks with nothing changed";

    // Setting the same flag twice adds one to the count, not two.
    cursor.setPointingHand(true);
    cursor.setPointingHand(true);
    EXPECT_EQ(cursor.appliedCursorCount(), 2);
    cursor.setPointingHand(false);
    EXPECT_EQ(cursor.appliedCursorCount(), 3) << "back to the default shape";

    // Attack's strip runs at 10 frames per second.
    cursor.setCursorForRegion(MOUSE_CURSOR_REGION_MAP_WINDOW, MOUSE_CURSOR_ATTACK);
    // Setting the shape of a region applies nothing; entering the region does, and brings the
    // count to 4.
    cursor.onMapWindowEntered();
    EXPECT_EQ(cursor.appliedCursorCount(), 4);
    m_pClock->setMilliseconds(99);
    cursor.updateCursor();
    EXPECT_EQ(cursor.appliedCursorCount(), 4) << "still the strip's first frame";
    // One millisecond later 100 * 10 / 1000 reaches 1, so the frame and with it the count go up.
    m_pClock->setMilliseconds(100);
    cursor.updateCursor();
    EXPECT_EQ(cursor.appliedCursorCount(), 5) << "the strip's next frame";
    EXPECT_TRUE(showsFrame(MOUSE_CURSOR_ATTACK, 1));

    // setOption runs the event loop, so a tick may already apply the big cursor before the update
    // below. The count is 6 either way, because whichever comes second finds nothing to change.
    setOption(EClientOption::MouseBigCursor, true);
    cursor.updateCursor();
    EXPECT_EQ(cursor.appliedCursorCount(), 6) << "the same frame, twice the size";
    EXPECT_TRUE(showsFrame(MOUSE_CURSOR_ATTACK, 1));

    // Takes the cursor away behind the controller's back. Shape, frame and options are as before,
    // so comparing those alone would miss it; the controller also has to look at what the
    // application shows.
    QGuiApplication::restoreOverrideCursor();
    cursor.updateCursor();
    EXPECT_EQ(cursor.appliedCursorCount(), 7) << "its cursor taken away, it sets it again";
    EXPECT_TRUE(showsFrame(MOUSE_CURSOR_ATTACK, 1));
}

TEST_F(MouseCursorTest, BigCursorsDoubleImagesAndHotSpotsWithoutSmoothing)
{
    setOption(EClientOption::MouseAnimatedCursor, true);
    // Kept as an image of its own, because the same call gives the doubled picture once the option
    // below is on.
    const QImage normalCrosshair = imageOf(controller().cursorRecord(MOUSE_CURSOR_CROSSHAIR).frames.front());
    setOption(EClientOption::MouseBigCursor, true);

    const QCursor crosshair = controller().cursorRecord(MOUSE_CURSOR_CROSSHAIR).frames.front();
    EXPECT_EQ(crosshair.hotSpot(), QPoint(18, 18));
    const QImage big = imageOf(crosshair);
    ASSERT_EQ(big.size(), normalCrosshair.size() * 2);
    // Counts the wrong pixels and checks once at the end, so a smoothed image gives one failure
    // and not thousands. Pixel (3, 5) of the normal image, for example, is compared with (6, 10),
    // (7, 10), (6, 11) and (7, 11) of the big one.
    int differing = 0;
    for (int y = 0; y < normalCrosshair.height(); ++y)
        for (int x = 0; x < normalCrosshair.width(); ++x)
            for (const QPoint& offset : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
                differing += big.pixel(2 * x + offset.x(), 2 * y + offset.y()) != normalCrosshair.pixel(x, y);
    EXPECT_EQ(differing, 0) << "every pixel became a 2 x 2 block of the same colour";

    const TMouseCursorRecord& look = controller().cursorRecord(MOUSE_CURSOR_LOOK);
    // Doubling must not change the number of frames: four of 64 pixels make a strip of 256, which
    // cut at half that size would give eight.
    ASSERT_EQ(look.frames.size(), 4u) << "a strip is cut into 64-pixel frames";
    EXPECT_EQ(look.frames.front().pixmap().size(), QSize(64, 64));
}

TEST_F(MouseCursorTest, SystemCursorsShowTheArrowForAttackTalkAndWalkWhateverTheOtherOptions)
{
    // All three options are on together, so the test also settles their rank: the system cursor
    // wins over animation and size.
    setOption(EClientOption::MouseSystemCursor, true);
    setOption(EClientOption::MouseAnimatedCursor, true);
    setOption(EClientOption::MouseBigCursor, true);
    for (const int shape : {MOUSE_CURSOR_ATTACK, MOUSE_CURSOR_TALK, MOUSE_CURSOR_WALK, MOUSE_CURSOR_DEFAULT}) {
        const TMouseCursorRecord& record = controller().cursorRecord(shape);
        ASSERT_EQ(record.frames.size(), 1u) << shape;
        EXPECT_EQ(record.frames.front().shape(), Qt::ArrowCursor) << shape;
        // A rate of 0 goes with the single frame: a system cursor has nothing to step through.
        EXPECT_EQ(record.framesPerSecond, 0) << shape;
    }
    // Not everything turns into the arrow: shapes with a system cursor of their own keep it.
    EXPECT_EQ(controller().cursorRecord(MOUSE_CURSOR_CROSSHAIR).frames.front().shape(), Qt::CrossCursor);
    EXPECT_EQ(controller().cursorRecord(MOUSE_CURSOR_USE).frames.front().shape(), Qt::OpenHandCursor);
    // The checks above read the records; this one follows a shape through a region to the cursor
    // on screen.
    controller().setCursorForRegion(MOUSE_CURSOR_REGION_MAP_WINDOW, MOUSE_CURSOR_TALK);
    controller().onMapWindowEntered();
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
}

TEST_F(MouseCursorTest, WithoutAnimationTheActionShapesShowTheDefaultImage)
{
    setOption(EClientOption::MouseAnimatedCursor, false);
    const QImage defaultImage = imageOf(controller().cursorRecord(MOUSE_CURSOR_DEFAULT).frames.front());
    // These seven shapes fall back to the default picture as a single frame, so a still strip
    // doesn't show its own first frame instead.
    for (const int shape : {MOUSE_CURSOR_ATTACK, MOUSE_CURSOR_LOOK, MOUSE_CURSOR_OPEN, MOUSE_CURSOR_TALK,
                            MOUSE_CURSOR_USE, MOUSE_CURSOR_WALK, MOUSE_CURSOR_QUICK_LOOT}) {
        const TMouseCursorRecord& record = controller().cursorRecord(shape);
        ASSERT_EQ(record.frames.size(), 1u) << shape;
        EXPECT_EQ(imageOf(record.frames.front()), defaultImage) << shape;
    }
    // The crosshair keeps its own picture, which also proves that the comparison above can tell
    // pictures apart.
    EXPECT_NE(imageOf(controller().cursorRecord(MOUSE_CURSOR_CROSSHAIR).frames.front()), defaultImage);
}

TEST_F(MouseCursorTest, TheApplicationHoldsOneOverrideCursorOfTheController)
{
    // The calls that follow change the shape, the size and the region, so that the controller
    // replaces its cursor several times before the check.
    setOption(EClientOption::MouseAnimatedCursor, true);
    controller().onMapWindowEntered();
    controller().setPointingHand(true);
    setOption(EClientOption::MouseBigCursor, true);
    controller().setPointingHand(false);
    controller().onMapWindowExited();
    controller().updateCursor();
    // If a change had put a new cursor on the stack without taking the old one off, another would
    // come to light after this single restore.
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "one restore leaves no cursor of the controller";
    controller().updateCursor();
    EXPECT_TRUE(showsFrame(MOUSE_CURSOR_DEFAULT, 0)) << "and the next update sets it again";
}

// One action and the cursor shape expected for it.
struct TActionCursorCase
{
    std::string name;
    // A function and not a ready action, so that the action is made inside the running test and
    // not while the cases are being listed.
    std::function<std::shared_ptr<marok::gameactions::IGameAction>()> action;
    int shape;
};

// Makes a factory for a plain action of the given type number; the type is captured by value, as
// the factory runs long after this call has returned.
std::function<std::shared_ptr<marok::gameactions::IGameAction>()> simple(int type)
{
    return [type] { return std::make_shared<marok::gameactions::TGameActionSimple>(type); };
}

// Wraps the plain action in a smart click, whose shape has to come from the action inside: type 9
// in a smart click still gives the look cursor.
std::function<std::shared_ptr<marok::gameactions::IGameAction>()> smartClickFor(int type)
{
    return [type] {
        return std::make_shared<marok::gameactions::TGameActionSmartClick>(
            std::make_shared<marok::gameactions::TGameActionSimple>(type));
    };
}

class CursorTypeForGameActionTest : public ::testing::TestWithParam<TActionCursorCase>
{
};

TEST_P(CursorTypeForGameActionTest, GivesTheShapeOfWhatALeftClickRuns)
{
    EXPECT_EQ(cursorTypeForGameAction(GetParam().action()), GetParam().shape);
}

// Besides the known types, the cases hold the ways to have no usable action: a null pointer, a
// smart click around null and the unknown type 9999. All three give the default shape. So do the
// known types 11 and 35, which means that the default alone doesn't tell an unknown action from a
// known one.
INSTANTIATE_TEST_SUITE_P(
    Actions, CursorTypeForGameActionTest,
    ::testing::Values(TActionCursorCase{"use", simple(3), MOUSE_CURSOR_USE},
                      TActionCursorCase{"use_with", simple(4), MOUSE_CURSOR_USE},
                      TActionCursorCase{"use_on_yourself", simple(7), MOUSE_CURSOR_USE},
                      TActionCursorCase{"use_kind_8", simple(8), MOUSE_CURSOR_USE},
                      TActionCursorCase{"wrap", simple(20), MOUSE_CURSOR_USE},
                      TActionCursorCase{"unwrap", simple(21), MOUSE_CURSOR_USE},
                      TActionCursorCase{"look", simple(9), MOUSE_CURSOR_LOOK},
                      TActionCursorCase{"look_10", simple(10), MOUSE_CURSOR_LOOK},
                      TActionCursorCase{"inspect", simple(11), MOUSE_CURSOR_DEFAULT},
                      TActionCursorCase{"quick_loot", simple(12), MOUSE_CURSOR_QUICK_LOOT},
                      TActionCursorCase{"open", simple(26), MOUSE_CURSOR_OPEN},
                      TActionCursorCase{"open_in_new_window", simple(27), MOUSE_CURSOR_OPEN},
                      TActionCursorCase{"attack", simple(33), MOUSE_CURSOR_ATTACK},
                      TActionCursorCase{"stop_attack", simple(34), MOUSE_CURSOR_ATTACK},
                      TActionCursorCase{"follow", simple(35), MOUSE_CURSOR_DEFAULT},
                      TActionCursorCase{"move_object", simple(39), MOUSE_CURSOR_CROSSHAIR},
                      TActionCursorCase{"start_target_selection", simple(77), MOUSE_CURSOR_CROSSHAIR},
                      TActionCursorCase{"target_selected", simple(78), MOUSE_CURSOR_CROSSHAIR},
                      TActionCursorCase{"target_selection_finished", simple(79), MOUSE_CURSOR_CROSSHAIR},
                      TActionCursorCase{"walk", simple(41), MOUSE_CURSOR_WALK},
                      TActionCursorCase{"walk_166", simple(166), MOUSE_CURSOR_WALK},
                      TActionCursorCase{"talk", simple(70), MOUSE_CURSOR_TALK},
                      TActionCursorCase{"smart_click_for_look", smartClickFor(9), MOUSE_CURSOR_LOOK},
                      TActionCursorCase{"smart_click_for_attack", smartClickFor(33), MOUSE_CURSOR_ATTACK},
                      TActionCursorCase{
                          "smart_click_for_nothing",
                          [] { return std::make_shared<marok::gameactions::TGameActionSmartClick>(nullptr); },
                          MOUSE_CURSOR_DEFAULT},
                      TActionCursorCase{"no_action", [] { return std::shared_ptr<marok::gameactions::IGameAction>(); },
                                        MOUSE_CURSOR_DEFAULT},
                      TActionCursorCase{"unknown_type", simple(9999), MOUSE_CURSOR_DEFAULT}),
    marok::test::TCaseNameMember());

}  // namespace
}  // namespace marok::gamewindow::test
