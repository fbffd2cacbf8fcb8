// The link between a sidebar panel's controller and its item made from MarokSidebarPanel: how
// it attaches, relays, and lets go on each of the three roads to the end.
#include "gamewindow/sidebar/sidebarpanelcontrollerbase.h"
#include "qmlcomponents/quickitemfactory.h"
#include "qmlcomponents/registerqmltypes.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace marok::gamewindow::test {
namespace {

// A derived panel controller as the fixed panels write them.
class TCountingPanelController : public TSidebarPanelControllerBase
{
public:
    // Overrides the virtual clean-up as a concrete panel would, then hands on to the base, which
    // destroys the item. Without the base call the item would outlive the clean-up.
    void destroyPanelQuickItem() override
    {
        ++ownCleanUps;
        TSidebarPanelControllerBase::destroyPanelQuickItem();
    }
    // Counts calls, not destroyed items: a call that finds no item left raises it too, so a test
    // compares it with a value read beforehand.
    int ownCleanUps = 0;
};

// What the panel's QML sees of its controller and its end, in order.
class TPanelItemLog : public QObject
{
    Q_OBJECT

public:
    std::vector<std::string> seen;

public Q_SLOTS:
    void onPanelControllerChanged()
    {
        // sender() is the item whose signal is running this slot. The property is read at that
        // moment, so "controller cleared" means it was already null when the item announced the
        // change.
        seen.emplace_back(sender()->property("panelController").value<QObject*>() == nullptr ? "controller cleared"
                                                                                             : "controller set");
    }
};

// The engine is declared first and therefore destroyed last, after the controller and whatever
// item it still holds. The item and the sidebar are held by QPointer, which turns null when the
// object dies, so the tests can ask who is still alive.
class SidebarPanelControllerBaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        marok::qmlcomponents::initQmlComponentsResources();
        // As the panels manager does: no parent item, no QObject parent; then placed in the sidebar.
        m_pItem = marok::qmlcomponents::createQuickItem(
            QUrl(QStringLiteral("qrc:/qmlcomponents/MarokSidebarPanel.qml")), &m_engine, nullptr, nullptr);
        // A fatal failure here skips the test body but not TearDown, which copes with a controller
        // and a sidebar that are still null.
        ASSERT_NE(m_pItem, nullptr);
        m_pController = std::make_unique<TCountingPanelController>();
        m_pController->setPanelQuickItem(m_pItem);
        m_pSidebar = new QQuickItem;
        // The parent item only places the panel in the scene; the QObject parent set next makes
        // the sidebar own it. Without the second call, deleting the sidebar would leave the item
        // alive.
        m_pItem->setParentItem(m_pSidebar);
        m_pItem->setParent(m_pSidebar);
        m_pItem->setProperty("identifier", 2);
    }

    void TearDown() override
    {
        // The controller goes first, while the sidebar still exists. Both lines do nothing when
        // the test has already destroyed the object.
        m_pController.reset();
        delete m_pSidebar;
    }

    QQmlEngine m_engine;
    QPointer<QQuickItem> m_pItem;
    QPointer<QQuickItem> m_pSidebar;
    std::unique_ptr<TCountingPanelController> m_pController;
};

TEST_F(SidebarPanelControllerBaseTest, PublishesItselfRelaysThePositionAndShowsAndHides)
{
    EXPECT_EQ(m_pItem->property("panelController").value<QObject*>(), m_pController.get());
    EXPECT_EQ(m_pController->getPanelIdentifier(), 2);
    QSignalSpy moved(m_pController.get(), &TSidebarPanelControllerBase::positionInSidebarChanged);
    // The signal is raised on the item and counted on the controller, so the count of 1 shows the
    // relay between them.
    QMetaObject::invokeMethod(m_pItem, "positionInSidebarChanged");
    EXPECT_EQ(moved.count(), 1);
    m_pController->hidePanel();
    EXPECT_FALSE(m_pItem->isVisible());
    m_pController->showPanel();
    EXPECT_TRUE(m_pItem->property("visible").toBool());
}

TEST_F(SidebarPanelControllerBaseTest, TheSidebarGoingTakesTheItemAndAsksOnceToClose)
{
    TPanelItemLog log;
    // The signal is looked up by name because a QQuickItem pointer offers no C++ member for what
    // the QML type declares; this is why the log needs a real slot.
    QObject::connect(m_pItem, SIGNAL(panelControllerChanged()), &log, SLOT(onPanelControllerChanged()));
    QObject::connect(m_pItem, &QObject::destroyed, &log, [&log] { log.seen.emplace_back("item destroyed"); });
    QSignalSpy closing(m_pController.get(), &TSidebarPanelControllerBase::requestClose);
    const int cleanUpsBefore = m_pController->ownCleanUps;
    // QObject emits destroyed before it deletes its children, so the controller still finds its
    // item and can clear the link and destroy it itself, in the order the log expects.
    QObject::connect(m_pSidebar, &QObject::destroyed, m_pController.get(),
                     &TSidebarPanelControllerBase::onSidebarDestroyed);
    delete m_pSidebar;

    EXPECT_TRUE(m_pItem.isNull());
    EXPECT_EQ(log.seen, (std::vector<std::string>{"controller cleared", "item destroyed"}));
    EXPECT_EQ(closing.count(), 1);
    EXPECT_EQ(m_pController->ownCleanUps, cleanUpsBefore + 1) << "the derived clean-up ran";
    EXPECT_EQ(m_pController->getPanelIdentifier(), -1);
    EXPECT_EQ(m_pController->panelQuickItem(), nullptr);
    // Once the item is gone, showing and destroying again must neither crash nor ask a second time
    // to close.
    m_pController->showPanel();
    m_pController->destroyPanelQuickItem();
    EXPECT_EQ(closing.count(), 1);
}

TEST_F(SidebarPanelControllerBaseTest, ASecondDestroyDoesNothing)
{
    QSignalSpy destroyed(m_pItem.data(), &QObject::destroyed);
    m_pController->destroyPanelQuickItem();
    EXPECT_TRUE(m_pItem.isNull());
    EXPECT_EQ(destroyed.count(), 1);
    m_pController->destroyPanelQuickItem();
    EXPECT_EQ(m_pController->getPanelIdentifier(), -1);
    EXPECT_NE(m_pSidebar, nullptr) << "the sidebar stays";
}

TEST_F(SidebarPanelControllerBaseTest, AnItemDeletedByItsParentIsOnlyForgotten)
{
    QSignalSpy closing(m_pController.get(), &TSidebarPanelControllerBase::requestClose);
    // A sidebar the controller does not follow takes its children with it.
    delete m_pSidebar;
    EXPECT_TRUE(m_pItem.isNull());
    EXPECT_EQ(m_pController->panelQuickItem(), nullptr);
    EXPECT_EQ(m_pController->getPanelIdentifier(), -1);
    m_pController->hidePanel();
    m_pController->showPanel();
    m_pController->destroyPanelQuickItem();
    // Destroyed inside the test, so that a close request from the destructor would still be
    // counted below; the spy keeps its count after its sender has gone.
    m_pController.reset();
    EXPECT_EQ(closing.count(), 0);
}

TEST_F(SidebarPanelControllerBaseTest, TheControllerGoingTakesTheItem)
{
    m_pController.reset();
    // Checked without a turn of the event loop, so the item has to be deleted at once and not by
    // deleteLater.
    EXPECT_TRUE(m_pItem.isNull());
    EXPECT_NE(m_pSidebar, nullptr);
}

}  // namespace
}  // namespace marok::gamewindow::test

#include "sidebarpanelcontrollerbase_test.moc"
