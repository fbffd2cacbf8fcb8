// A target selection over a real window with two target items, one of them clipped, above a
// mouse area that covers the window: which input it swallows, which it lets through, where it
// selects, and how it ends.
#include "config/clientoptions.h"
#include "gameactions/combatactions.h"
#include "gamewindow/framework/dialogcontrollerbase.h"
#include "gamewindow/framework/dialogstackcontroller.h"
#include "gamewindow/framework/mousecursorcontroller.h"
#include "gamewindow/qmlregistrations/everyfeatureqml.h"
#include "gamewindow/targetselection/targetselectioncontroller.h"
#include "input/eventfiltermanager.h"
#include "main/casenames.h"
#include "main/quickviewfixture.h"
#include "main/testwaits.h"
#include "qmlcomponents/registerqmltypes.h"
#include "qmlcomponents/targetselectionquickitem.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace marok::gamewindow::test {
namespace {

using marok::qmlcomponents::TTargetSelectionQuickItem;

// The "open" target's top left corner lies at (30.5, 40) in the window.
const char* const GAME_WINDOW_QML = R"(
import QtQuick 2.15
import com.brantel.qmlcomponents 1.0
Item {
    id: gameWindow
    width: 800; height: 600
    property int belowPressed: 0
    property int belowReleased: 0
    property int belowWheels: 0
    property int keysPressed: 0
    Keys.onPressed: ++keysPressed
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onPressed: ++gameWindow.belowPressed
        onReleased: ++gameWindow.belowReleased
        onWheel: ++gameWindow.belowWheels
    }
    Rectangle {
        x: 20; y: 30; width: 300; height: 300; color: "#406040"
        MarokTargetSelection { objectName: "open"; x: 10.5; y: 10; width: 200; height: 200 }
    }
    Rectangle {
        x: 400; y: 0; width: 200; height: 200; clip: true; color: "#404060"
        MarokTargetSelection { objectName: "clipped"; width: 400; height: 400 }
    }
}
)";

// A dialog that creates no QML item of its own. It exists to be pushed on the dialog stack, so
// that the stack holds an open dialog when a selection is requested.
class TBareDialog : public TDialogControllerBase
{
public:
    using TDialogControllerBase::TDialogControllerBase;
    void createDialogItem() override { }
};

// Fixture that puts the controller over the QML scene above. Tests start a selection with a game
// action, send real input to the window and read three results: the QML counters for input that
// got through, the items' targetSelected signals, and the published action types, where a finished
// selection shows as the single entry 79.
class TargetSelectionTest : public marok::test::QuickViewTest
{
protected:
    void SetUp() override
    {
        QuickViewTest::SetUp();
        // Both registrations have to precede createItemInWindow, because the QML text imports the
        // module that provides MarokTargetSelection.
        marok::qmlcomponents::initQmlComponentsResources();
        marok::gamewindow::registerEveryFeatureQml();
        m_pGameWindow = createItemInWindow(GAME_WINDOW_QML);
        ASSERT_NE(m_pGameWindow, nullptr);
        // The cast gives null for a missing item as well as for one of another type, so the
        // assertions below cover both.
        m_pOpen = qobject_cast<TTargetSelectionQuickItem*>(findItem(m_pGameWindow, QStringLiteral("open")));
        m_pClipped = qobject_cast<TTargetSelectionQuickItem*>(findItem(m_pGameWindow, QStringLiteral("clipped")));
        ASSERT_NE(m_pOpen, nullptr);
        ASSERT_NE(m_pClipped, nullptr);
        // This instance is shared by the whole process. It is set up before the controller, whose
        // selections are seen through its cursor flag, and is dropped again in TearDown.
        mouseCursorControllerInstance = std::make_shared<TMouseCursorController>(
            nullptr, std::make_shared<config::TClientOptions>());
        m_pController = std::make_unique<TTargetSelectionController>(&engine(), m_pGameWindow);
        QObject::connect(m_pController.get(), &TTargetSelectionController::publishGameAction,
                         [this](const std::shared_ptr<marok::gameactions::IGameAction>& pAction) {
                             // The type number alone is kept, which lets tests compare the whole
                             // sequence with a plain vector and so notice a repeated end.
                             published.push_back(pAction->getType());
                         });
        showWindow();
        // Keys.onPressed reacts only while its item has the active focus. Without this keysPressed
        // would stay 0 and the swallowing checks would prove nothing.
        m_pGameWindow->forceActiveFocus();
    }

    void TearDown() override
    {
        // The controller goes first, while the cursor instance and the window item it was built
        // around still exist. The dialog stack is set by one test alone, and resetting the empty
        // pointer in the others does nothing.
        m_pController.reset();
        mouseCursorControllerInstance.reset();
        dialogStackControllerInstance.reset();
        QuickViewTest::TearDown();
    }

    void startSelection()
    {
        m_pController->handleGameAction(std::make_shared<marok::gameactions::TGameActionStartTargetSelection>());
    }

    bool targetCursorShown() const { return mouseCursorControllerInstance->dragOrTargetSelection; }
    // An unknown property name gives an invalid QVariant and thus 0, so a misspelt counter would
    // satisfy the checks for 0 unnoticed.
    int counter(const char* name) const { return m_pGameWindow->property(name).toInt(); }
    // The queued end has run.
    void waitForTheEnd()
    {
        // The wait's result is dropped because the assertion below reports the actual contents.
        // The comparison is exact: an extra entry makes the wait run to its limit and then fail.
        static_cast<void>(QTest::qWaitFor([this] { return published == std::vector<int>{79}; },
                                          marok::test::waitLimitMilliseconds()));
        ASSERT_EQ(published, std::vector<int>{79});
    }

    QQuickItem* m_pGameWindow = nullptr;
    TTargetSelectionQuickItem* m_pOpen = nullptr;
    TTargetSelectionQuickItem* m_pClipped = nullptr;
    std::unique_ptr<TTargetSelectionController> m_pController;
    std::vector<int> published;
};

// Ending on the release matters: if the press ended the selection, the filter would be gone when
// the release arrives, and the view would receive half of a key stroke.
TEST_F(TargetSelectionTest, EscapesPressGoesOnAndItsReleaseEnds)
{
    // This key shows that the counter works before the selection starts. An unchanged count later
    // then means a swallowed key and not a missing focus.
    QTest::keyClick(&window(), Qt::Key_A);
    ASSERT_EQ(counter("keysPressed"), 1) << "the keys reach the view";
    startSelection();
    EXPECT_TRUE(targetCursorShown());
    QTest::keyPress(&window(), Qt::Key_Escape);
    // The end is queued, so one wrongly caused by the press would show up only after the event
    // loop has run. This short wait gives it the chance.
    QTest::qWait(20);
    EXPECT_TRUE(published.empty());
    EXPECT_TRUE(m_pController->isSelecting());
    EXPECT_EQ(counter("keysPressed"), 1) << "the press was swallowed";

    QTest::keyRelease(&window(), Qt::Key_Escape);
    waitForTheEnd();
    EXPECT_FALSE(targetCursorShown());
    EXPECT_FALSE(m_pController->isSelecting());
    QTest::keyClick(&window(), Qt::Key_Escape);
    EXPECT_EQ(counter("keysPressed"), 2) << "the filter is gone";
    EXPECT_EQ(published, std::vector<int>{79});
}

TEST_F(TargetSelectionTest, MovesAndTheWheelPassWhilePressesAreSwallowed)
{
    startSelection();
    QTest::mouseMove(&window(), QPoint(500, 500));
    // The wheel event is built by hand with an angle delta of 120, one notch of a usual wheel
    // since Qt counts in eighths of a degree. sendEvent delivers it before returning, so its
    // counter can be read without waiting.
    QWheelEvent wheel(QPointF(500, 500), window().mapToGlobal(QPoint(500, 500)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&window(), &wheel);
    QTest::mousePress(&window(), Qt::LeftButton, Qt::NoModifier, QPoint(500, 500));
    EXPECT_EQ(counter("belowWheels"), 1);
    EXPECT_EQ(counter("belowPressed"), 0);
    EXPECT_TRUE(published.empty());
    saveScreenshot(QStringLiteral("targetselection"), QStringLiteral("selecting"));
    QTest::mouseRelease(&window(), Qt::LeftButton, Qt::NoModifier, QPoint(500, 500));
    waitForTheEnd();
    EXPECT_EQ(counter("belowReleased"), 0);
}

TEST_F(TargetSelectionTest, ARightReleaseEndsWithoutATarget)
{
    QSignalSpy open(m_pOpen, &TTargetSelectionQuickItem::targetSelected);
    startSelection();
    // The point lies over the open target, where a left click would select (69, 60). The button
    // alone makes the difference.
    QTest::mouseClick(&window(), Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
    waitForTheEnd();
    EXPECT_EQ(open.count(), 0);
    EXPECT_EQ(counter("belowPressed"), 0);
    EXPECT_EQ(counter("belowReleased"), 0);
    EXPECT_FALSE(targetCursorShown());
}

// One left click and its expected result. The name becomes part of the test's name, target is an
// item's objectName or none, and mapped is read only when a target is expected.
struct TLeftReleaseCase
{
    std::string name;
    QPoint point;
    std::string target;
    QPoint mapped;
};

class TargetSelectionLeftReleaseTest
    : public TargetSelectionTest
    , public ::testing::WithParamInterface<TLeftReleaseCase>
{
};

TEST_P(TargetSelectionLeftReleaseTest, SelectsTheTargetUnderTheReleaseInItsOwnWholeCoordinates)
{
    const TLeftReleaseCase& release = GetParam();
    QSignalSpy open(m_pOpen, &TTargetSelectionQuickItem::targetSelected);
    QSignalSpy clipped(m_pClipped, &TTargetSelectionQuickItem::targetSelected);
    startSelection();
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, release.point);
    waitForTheEnd();
    // A target of none matches neither name and leaves pHit null, so the loop below then requires
    // both spies to be empty.
    QSignalSpy* pHit = release.target == "open" ? &open : release.target == "clipped" ? &clipped : nullptr;
    for (QSignalSpy* pSpy : {&open, &clipped}) {
        if (pSpy != pHit) {
            EXPECT_EQ(pSpy->count(), 0);
            continue;
        }
        // Fatal, because the next line takes the first recorded signal, which must exist. Its two
        // arguments are the x and y within the item.
        ASSERT_EQ(pSpy->count(), 1);
        EXPECT_EQ(QPoint(pSpy->front().at(0).toInt(), pSpy->front().at(1).toInt()), release.mapped);
    }
    EXPECT_EQ(counter("belowPressed"), 0);
    EXPECT_EQ(counter("belowReleased"), 0);
}

// The open target starts at (30.5, 40), so (100, 100) maps to (69.5, 60) and is cut to (69, 60),
// not rounded to 70. The clipped one starts at (400, 0), so (450, 50) gives (50, 50). The point
// (450, 300) is inside its 400 by 400 area but below the parent's clip at 200, and so hits
// nothing.
INSTANTIATE_TEST_SUITE_P(Releases, TargetSelectionLeftReleaseTest,
                         ::testing::Values(TLeftReleaseCase{"open_target_truncated", {100, 100}, "open", {69, 60}},
                                           TLeftReleaseCase{"inside_the_clip", {450, 50}, "clipped", {50, 50}},
                                           TLeftReleaseCase{"outside_the_clip", {450, 300}, "none", {}},
                                           TLeftReleaseCase{"outside_every_target", {700, 500}, "none", {}}),
                         marok::test::TCaseNameMember());

TEST_F(TargetSelectionTest, AButtonHeldAtTheStartReachesTheMouseAreaBelowAndSelects)
{
    QSignalSpy open(m_pOpen, &TTargetSelectionQuickItem::targetSelected);
    // The press comes before the filter exists and reaches the mouse area. Swallowing its release
    // later would leave that area pressed for good.
    QTest::mousePress(&window(), Qt::LeftButton, Qt::NoModifier, QPoint(700, 500));
    ASSERT_EQ(counter("belowPressed"), 1);
    startSelection();
    QTest::mouseMove(&window(), QPoint(100, 100));
    QTest::mouseRelease(&window(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    EXPECT_EQ(counter("belowReleased"), 1) << "the control that saw the press sees the release";
    // The signal is checked without waiting: the selection happens during the release itself, and
    // just the end is queued.
    ASSERT_EQ(open.count(), 1);
    EXPECT_EQ(QPoint(open.front().at(0).toInt(), open.front().at(1).toInt()), QPoint(69, 60));
    waitForTheEnd();
}

TEST_F(TargetSelectionTest, WithADialogOpenTheStartIsAnsweredAtOnce)
{
    // The other tests run without a dialog stack instance; here it holds one dialog.
    dialogStackControllerInstance = std::make_shared<TDialogStackController>(nullptr);
    TBareDialog dialog(&engine(), contentItem());
    dialogStackControllerInstance->pushDialog(&dialog);
    startSelection();
    // Unlike a normal end, this answer is published within the call, so waiting here would hide a
    // change to a queued one.
    EXPECT_EQ(published, std::vector<int>{79}) << "before the event loop turns";
    EXPECT_FALSE(targetCursorShown());
    EXPECT_FALSE(m_pController->isSelecting());
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, QPoint(700, 500));
    EXPECT_EQ(counter("belowPressed"), 1) << "no filter was installed";
    // The stack was handed the address of a local object, so the dialog has to be taken off before
    // it goes out of scope.
    dialogStackControllerInstance->removeDialog(&dialog);
}

}  // namespace
}  // namespace marok::gamewindow::test
