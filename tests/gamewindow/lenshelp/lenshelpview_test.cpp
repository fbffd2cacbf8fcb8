// The lens-help panel in a real window: switching the mode on makes one panel and shows every
// "Lenshelp" item, a map object's help stands beside its field, an item's help beside its bounds
// or its trigger rectangle, and a click ends it all.
#include "config/clientoptions.h"
#include "gameactions/tutorialactions.h"
#include "gamewindow/framework/mousecursorcontroller.h"
#include "gamewindow/lenshelp/lenshelpcontroller.h"
#include "gamewindow/lenshelp/lenshelpmanager.h"
#include "gamewindow/lenshelp/lenshelpquickitem.h"
#include "gamewindow/qmlregistrations/everyfeatureqml.h"
#include "main/quickviewfixture.h"
#include "qmlcomponents/registerqmltypes.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace lenshelpview_test {

using marok::gamewindow::TLenshelpManager;
using marok::gamewindow::TLenshelpQuickItem;

// "framed" is a button with its own bounds; "pointed" names a smaller trigger rectangle inside.
const char* const LENSHELP_WINDOW_QML = R"(
import QtQuick 2.15
import com.brantel.qmlcomponents 1.0
Rectangle {
    width: 800; height: 600
    color: "#303830"
    Rectangle {
        x: 40; y: 40; width: 120; height: 40; color: "#505050"
        Lenshelp { objectName: "framed"; anchors.fill: parent; caption: "Framed"; content: "Help of the button" }
    }
    Rectangle {
        x: 700; y: 300; width: 80; height: 80; color: "#505050"
        Lenshelp {
            objectName: "pointed"; anchors.fill: parent; caption: "Pointed"; content: "Help of the corner"
            triggerRect: Qt.rect(40, 40, 40, 40)
        }
    }
    Rectangle {
        x: 400; y: 40; width: 80; height: 40; color: "#505050"
        Lenshelp { objectName: "flat"; anchors.fill: parent; caption: "Flat"; content: "x"; triggerRect: Qt.rect(0, 0, 0, 30) }
    }
}
)";

// Stands for the action that the router sends for a map object, with the rectangle in scene
// coordinates.
std::shared_ptr<marok::gameactions::IGameAction> showAction(int kind, const QRectF& rect)
{
    marok::gameactions::TLenshelp help;
    help.topic = kind;
    help.triggerRect = rect;
    return std::make_shared<marok::gameactions::TGameActionShowLenshelp>(help);
}

class LenshelpView : public marok::test::QuickViewTest
{
protected:
    // The order matters: the base class sets up engine and window, then resources and types are
    // registered, and only then can QML that uses the Lenshelp type be loaded.
    void SetUp() override
    {
        QuickViewTest::SetUp();
        marok::qmlcomponents::initQmlComponentsResources();
        marok::gamewindow::registerEveryFeatureQml();
        marok::gamewindow::mouseCursorControllerInstance = std::make_shared<marok::gamewindow::TMouseCursorController>(
            nullptr, std::make_shared<marok::config::TClientOptions>());
        m_pRoot = createItemInWindow(LENSHELP_WINDOW_QML);
        // A fatal failure here skips the test body, but TearDown() still runs and then meets an
        // empty manager pointer, which reset() accepts.
        ASSERT_NE(m_pRoot, nullptr);
        // Takes the content item as the place for the panel, which the first test later finds
        // among that item's children.
        m_pManager = std::make_unique<TLenshelpManager>(&engine(), contentItem());
        showWindow();
    }
    void TearDown() override
    {
        // The manager works with the engine and the content item, so it has to be gone before the
        // base class takes them down.
        m_pManager.reset();
        marok::gamewindow::mouseCursorControllerInstance.reset();
        QuickViewTest::TearDown();
    }

    // Searches the whole tree below the root, since each Lenshelp item sits inside a button and
    // not directly under the root.
    std::vector<TLenshelpQuickItem*> lenshelpItems() const
    {
        const QList<TLenshelpQuickItem*> items = m_pRoot->findChildren<TLenshelpQuickItem*>();
        return std::vector<TLenshelpQuickItem*>(items.begin(), items.end());
    }
    // Null while the mode is off, so panelRect() may only be used while a panel exists.
    QQuickItem* panel() const { return m_pManager->controller().panelItem(); }
    QRectF panelRect() const { return QRectF(panel()->position(), panel()->size()); }

    QQuickItem* m_pRoot = nullptr;
    std::unique_ptr<TLenshelpManager> m_pManager;
};

TEST_F(LenshelpView, SwitchingOnMakesOnePanelAndAClickEndsIt)
{
    ASSERT_EQ(lenshelpItems().size(), 3U);
    // Neither property may be true: a hidden but enabled item would fail as well.
    for (TLenshelpQuickItem* pItem : lenshelpItems())
        EXPECT_FALSE(pItem->isVisible() || pItem->isEnabled()) << "off, the items take no input";
    // Sent by its bare number, as an action from outside would arrive. Handling it switches the
    // mode on and creates the panel.
    m_pManager->handleGameAction(std::make_shared<marok::gameactions::TGameActionSimple>(194));
    QQuickItem* pPanel = panel();
    ASSERT_NE(pPanel, nullptr);
    m_pManager->enableLenshelp();
    EXPECT_EQ(panel(), pPanel) << "switching on twice makes one panel";
    // Counts in the window itself, because panel() knows only the current panel and would not show
    // a second one left behind.
    const QList<QQuickItem*> windowItems = contentItem()->childItems();
    EXPECT_EQ(std::count_if(windowItems.begin(), windowItems.end(),
                            [](const QQuickItem* pItem) { return pItem->objectName() == "lenshelpPanel"; }),
              1);
    EXPECT_TRUE(marok::gamewindow::mouseCursorControllerInstance->lensHelp);
    for (TLenshelpQuickItem* pItem : lenshelpItems())
        EXPECT_TRUE(pItem->isVisible() && pItem->isEnabled()) << qPrintable(pItem->objectName());
    EXPECT_FALSE(pPanel->isVisible()) << "nothing is explained yet";

    // A QPointer becomes null when its object is deleted, so it can watch the panel without owning
    // it.
    QPointer<QQuickItem> pDeleted(pPanel);
    // This point lies over none of the three Lenshelp items, so the click ends the mode wherever
    // it lands.
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, QPoint(600, 500));
    EXPECT_FALSE(m_pManager->isLenshelpModeOn());
    EXPECT_FALSE(marok::gamewindow::mouseCursorControllerInstance->lensHelp);
    // The manager lets go of the panel at once, although the object itself is deleted only later.
    EXPECT_EQ(panel(), nullptr);
    // Deferred deletions normally wait for the event loop. Sending them by hand makes the deletion
    // happen before the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pDeleted.isNull()) << "the panel is deleted";
    for (TLenshelpQuickItem* pItem : lenshelpItems())
        EXPECT_FALSE(pItem->isVisible() || pItem->isEnabled());
}

TEST_F(LenshelpView, AMapObjectsHelpStandsBesideItsField)
{
    m_pManager->enableLenshelp();
    const QRectF field(300, 200, 36, 36);
    m_pManager->handleGameAction(showAction(1104, field));
    const marok::gamewindow::TLenshelpController& controller = m_pManager->controller();
    EXPECT_TRUE(controller.lenshelpVisible());
    // If the catalogue had no such entry and gave back the key, the two comparisons below could
    // pass with bare keys on both sides.
    EXPECT_NE(englishText("lenshelp_door_title"), QStringLiteral("lenshelp_door_title"))
        << "the catalogue has the texts";
    EXPECT_EQ(controller.caption(), englishText("lenshelp_door_title"));
    EXPECT_EQ(controller.content(), englishText("lenshelp_door_text"));
    ASSERT_TRUE(panel()->isVisible());
    // The field ends at 300 + 36 = 336, and the panel starts one gap to the right of that, level
    // with the field's top.
    EXPECT_EQ(panel()->x(), field.right() + marok::gamewindow::TLenshelpController::PANEL_GAP);
    EXPECT_EQ(panel()->y(), field.top());
    saveScreenshot(QStringLiteral("lenshelp"), QStringLiteral("door"));

    // Made after the help is shown, so any change it counts comes from the repeated or refused
    // requests.
    QSignalSpy changes(&m_pManager->controller(), &marok::gamewindow::TLenshelpController::contentChanged);
    m_pManager->handleGameAction(showAction(1104, field.translated(1e-14, 0)));
    // This place is 50 pixels off, so accepting kind 0 or 999 would show as a change.
    m_pManager->handleGameAction(showAction(0, field.translated(50, 0)));
    m_pManager->handleGameAction(showAction(999, field.translated(50, 0)));
    EXPECT_EQ(changes.count(), 0) << "the same help again, kind 0 and a kind without texts change nothing";

    m_pManager->handleGameAction(std::make_shared<marok::gameactions::TGameActionSimple>(196));
    // Hiding the help keeps the panel object, since the mode itself stays on.
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_TRUE(controller.caption().isEmpty() && controller.content().isEmpty());
}

TEST_F(LenshelpView, HoveringAnItemShowsItsTextsBesideItsBoundsOrItsTriggerRectangle)
{
    m_pManager->enableLenshelp();
    struct TCase
    {
        const char* name;
        QPoint hover;
        QRectF trigger;  // in the scene
        bool leftOfTrigger;
    };
    // "pointed" starts at 700, 300 and its rectangle at 40, 40 inside it, which makes 740, 340 in
    // the scene. "flat" names a rectangle of width 0, so the item's own bounds count instead.
    const std::vector<TCase> cases{
        {"framed", QPoint(100, 60), QRectF(40, 40, 120, 40), false},
        {"pointed", QPoint(710, 310), QRectF(740, 340, 40, 40), true},
        {"flat", QPoint(440, 60), QRectF(400, 40, 80, 40), false},
    };
    for (const TCase& c : cases) {
        // The point for "pointed" lies inside the item but outside its trigger rectangle: hovering
        // goes by the item's bounds, and the rectangle only places the panel.
        QTest::mouseMove(&window(), c.hover);
        const marok::gamewindow::TLenshelpController& controller = m_pManager->controller();
        EXPECT_TRUE(m_pManager->isLenshelpModeOn()) << c.name << ": moves keep the mode";
        // The expected caption is the object name with its first letter in upper case, so "framed"
        // gives "Framed".
        EXPECT_EQ(controller.caption(),
                  QString::fromLatin1(c.name).replace(0, 1, QChar::fromLatin1(c.name[0]).toUpper()))
            << c.name;
        EXPECT_EQ(controller.triggerRect(), c.trigger) << c.name;
        ASSERT_TRUE(panel()->isVisible()) << c.name;
        const qreal gap = marok::gamewindow::TLenshelpController::PANEL_GAP;
        // The trigger of "pointed" ends at 780 in a window 800 wide. The 20 pixels left are too
        // few, so the panel's right edge goes one gap before 740.
        if (c.leftOfTrigger)
            EXPECT_EQ(panelRect().right(), c.trigger.left() - gap) << c.name << ": no room on the right";
        else
            EXPECT_EQ(panel()->x(), c.trigger.right() + gap) << c.name;
        // Whichever side is chosen, the panel must not cover what it explains.
        EXPECT_FALSE(panelRect().intersects(c.trigger)) << c.name;
        if (c.leftOfTrigger)
            saveScreenshot(QStringLiteral("lenshelp"), QStringLiteral("item_left"));
    }
    // Moves to an empty spot of the window. The panel is hidden but still exists, because a move
    // does not end the mode.
    QTest::mouseMove(&window(), QPoint(600, 500));
    EXPECT_FALSE(panel()->isVisible()) << "leaving the item hides its help";
}

}  // namespace lenshelpview_test
