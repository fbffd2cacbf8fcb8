// The imbuement tracker from the widgets manager with its real view: the server's durations fill
// it, the frames count its times down, its options menu filters it, and an object's click offers
// the object's menu.
#include "kitappearances.h"
#include "widgetsmanagerfixture.h"

#include "appearances/animationinfo.h"
#include "appearances/appearanceinstancefactory.h"
#include "config/sidebaroptions.h"
#include "container/containergameactionprovider.h"
#include "container/containerstorage.h"
#include "container/inventorycontainer.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/imbuing/imbuedobjectsmodel.h"
#include "gamewindow/imbuing/imbuementtrackerwidgetcontroller.h"
#include "imbuing/imbuingprotocolmessagehandler.h"
#include "input/eventfiltermanager.h"
#include "main/checkoutpaths.h"
#include "protobuf/protocol/gameserver_npctrade.pb.h"
#include "protobuf/protocol/shared_spell_imbuement_updates.pb.h"
#include "qmlcomponents/marokenumsqmltype.h"
#include "shared/product/imageproviders.h"

#include <QResource>
#include <QSignalSpy>
#include <QTest>

namespace marok::gamewindow::test {

namespace imbuementtracker_view_test {

namespace pp = marok::protobuf::protocol;
using EVisualization = qmlcomponents::TMarokEnumsQmlType::EVisualizationType;

constexpr quint16 TEMPERED_BLADE = 114;
constexpr quint16 IRON_HELM = 130;
// Positions as the message carries them. The view puts the position into the row's object name, so
// the blade's row is found as "imbuedObject6".
constexpr int LEFT_HAND = 6;
constexpr int HEAD = 1;

struct TEntry
{
    // When this is false the other three fields are ignored and never reach the message.
    bool used;
    const char* name;
    quint32 remainingSeconds;
    bool running;
};

// Appends one item whose imbuements keep the order of the entries, so an entry's index here is the
// slot index later passed to the model's imbuementRole.
void addObject(pp::GameserverMessageImbuementDurations& message, int position, quint16 type,
               const std::vector<TEntry>& entries)
{
    auto* pItem = message.add_imbueable_items();
    pItem->set_inventory_position(pp::INVENTORY_POSITION(position));
    pItem->mutable_object()->set_type_id(type);
    for (const TEntry& entry : entries) {
        auto* pInfo = pItem->add_imbuements();
        pInfo->set_slot_used(entry.used);
        // An empty slot sends its unused flag alone. Name, icon, time and running state stay
        // unset, and the model has to show such a slot with an empty name.
        if (!entry.used)
            continue;
        pInfo->set_name(entry.name);
        pInfo->set_icon_id(17);
        // The message counts in seconds while the model holds milliseconds: 7200 here is read back
        // as 7200000.
        pInfo->set_remaining_seconds(entry.remainingSeconds);
        pInfo->set_is_running(entry.running);
    }
}

// A row of the model with one entry per given remaining time (0 an empty slot).
imbuing::TImbuedObjectInformation row(std::vector<qint64> remainingMilliseconds, bool running = true)
{
    // Built in the model's own unit, so a test can place a time one millisecond below a bound,
    // which the whole seconds of the message could not express.
    imbuing::TImbuedObjectInformation object;
    object.inventorySlot = LEFT_HAND;
    for (const qint64 remaining : remainingMilliseconds)
        object.imbuements.push_back(imbuing::TImbuementDurationEntry{remaining != 0, QStringLiteral("Strike"), 17,
                                                                     quint64(remaining), running});
    return object;
}

}  // namespace imbuementtracker_view_test

class ImbuementTrackerView : public WidgetsManagerTest
{
protected:
    // The appearances are in the services before the session is made, and the resources and image
    // providers are registered before the widgets manager exists, so a widget's view finds its
    // icons from its first load.
    void SetUp() override
    {
        WidgetsManagerTest::SetUp();
        m_services.pAppearancesManager = marok::test::appearances::sharedKitAppearances();
        m_services.pAppearanceInstanceFactory = std::make_shared<appearances::TAppearanceInstanceFactory>(
            m_services.pAppearancesManager);
        m_pSession = makeSession();
        // The imbuement icons come from the graphics resources.
        ASSERT_TRUE(QResource::registerResource(marok::test::graphicsResourcesFile()));
        marok::shared::registerImageProviders(&engine());
        createWidgetsManager();
        m_pContextMenu = std::make_shared<TContextMenuController>(
            &engine(), contentItem(), std::make_shared<input::TEventFilterManager>(nullptr, nullptr, nullptr));
        // The shared instance and the member refer to the same controller, which lets the tests
        // read the entries of a menu the tracker opened by itself.
        contextMenuControllerInstance = m_pContextMenu;
    }

    // Both references to the menu controller are dropped before the base teardown, because it was
    // built on the fixture's engine and content item. The shared instance would otherwise carry it
    // into the next test.
    void TearDown() override
    {
        contextMenuControllerInstance.reset();
        m_pContextMenu.reset();
        WidgetsManagerTest::TearDown();
        QResource::unregisterResource(marok::test::graphicsResourcesFile());
    }

    // Gives null when the toggle left no tracker open or the open widget has another type, so the
    // tests assert on the result before they use it.
    TImbuementTrackerWidgetController* openTracker()
    {
        toggle(WIDGET_IMBUEMENT_TRACKER);
        return dynamic_cast<TImbuementTrackerWidgetController*>(m_pWidgets->openWidget(WIDGET_IMBUEMENT_TRACKER));
    }

    // Hands the message straight to the session's handler, without a connection or any bytes to
    // parse.
    void receive(const protobuf::protocol::GameserverMessageImbuementDurations& message)
    {
        m_pSession->getImbuingProtocolMessageHandler()->handleImbuementDurationsMessage(message);
    }

    // Slot 0 has two hours left and is running, which puts it in the used band; slot 1 is empty.
    // Filter results for this message depend on those two flags only.
    protobuf::protocol::GameserverMessageImbuementDurations bladeDurations()
    {
        protobuf::protocol::GameserverMessageImbuementDurations message;
        imbuementtracker_view_test::addObject(message, imbuementtracker_view_test::LEFT_HAND,
                                              imbuementtracker_view_test::TEMPERED_BLADE,
                                              {{true, "Strike", 7200, true}, {false, "", 0, false}});
        return message;
    }

    void setFlags(bool almostGone, bool used, bool almostNew, bool empty)
    {
        // The current options are read first and written back whole, so just the four flags change
        // and the other settings of the widget survive.
        config::TImbuementTrackerWidgetOptions options = sidebarOptions()->getImbuementTrackerWidgetOptions();
        options.showAlmostGone = almostGone;
        options.showUsed = used;
        options.showAlmostNew = almostNew;
        options.showEmptySlots = empty;
        sidebarOptions()->setImbuementTrackerWidgetOptions(options);
    }

    std::shared_ptr<TContextMenuController> m_pContextMenu;
};

TEST_F(ImbuementTrackerView, TheServersDurationsFillTheRowsAndTheFramesCountThemDownBySeconds)
{
    using namespace imbuementtracker_view_test;
    TImbuementTrackerWidgetController* pTracker = openTracker();
    ASSERT_NE(pTracker, nullptr);
    receive(bladeDurations());
    // The view reads this proxy, which filters rows by the options. The unfiltered rows are
    // reached through imbuedObjects() instead.
    auto* pProxy = qobject_cast<QAbstractItemModel*>(pTracker->imbuedObjectsModel());
    ASSERT_EQ(pProxy->rowCount(), 1);
    const QModelIndex first = pProxy->index(0, 0);
    // An imbuement's fields are spread over roles, one group for each slot, so a role is computed
    // from the slot index and the field.
    const int msRole = TImbuedObjectsModel::imbuementRole(0, TImbuedObjectsModel::REMAINING_TIME_MS);
    EXPECT_EQ(first.data(TImbuedObjectsModel::FIRST_OBJECT_ROLE).toInt(), TEMPERED_BLADE);
    EXPECT_EQ(first.data(TImbuedObjectsModel::SLOT_COUNT_ROLE).toInt(), 2);
    EXPECT_EQ(first.data(TImbuedObjectsModel::INVENTORY_POSITION_ROLE).toInt(), LEFT_HAND);
    EXPECT_EQ(first.data(TImbuedObjectsModel::imbuementRole(0, TImbuedObjectsModel::NAME)).toString(), "Strike");
    EXPECT_EQ(first.data(msRole).toLongLong(), 7200000);
    EXPECT_EQ(first.data(TImbuedObjectsModel::imbuementRole(1, TImbuedObjectsModel::NAME)).toString(), QString());
    // An empty slot has no time left and falls into the lowest band, although the filter does not
    // treat it as almost gone.
    EXPECT_EQ(first.data(TImbuedObjectsModel::imbuementRole(1, TImbuedObjectsModel::VISUALIZATION)).toInt(),
              int(EVisualization::AlmostGone));
    QQuickItem* pItem = pTracker->getWidgetQuickItem();
    // The row's item is created by the view some time after the model changes, so the test lets
    // the event loop run for up to two seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(pItem, QStringLiteral("imbuedObject6")) != nullptr; }, 2000));
    EXPECT_FALSE(findItem(pItem, QStringLiteral("imbuementTrackerEmptyText"))->isVisible());
    saveScreenshot(QStringLiteral("imbuing"), QStringLiteral("imbuement_tracker"));

    // The spy sits on the source model and starts after the message, so it counts the changes of
    // the countdown and not the filling of the rows.
    QSignalSpy changed(&pTracker->imbuedObjects(), &QAbstractItemModel::dataChanged);
    // The first frame only sets the starting point, whatever its timestamp. The second comes 400
    // ms later, less than a second, so neither may change the model.
    m_pWidgets->updateWithTimestamp(50000);
    m_pWidgets->updateWithTimestamp(50400);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(first.data(msRole).toLongLong(), 7200000);
    // 1000 ms after the starting point a step is counted: 7200000 - 1000 = 7199000.
    m_pWidgets->updateWithTimestamp(51000);
    ASSERT_EQ(changed.count(), 1);
    // The third argument of dataChanged is the list of changed roles. It has to be named, since an
    // empty list would tell the view that everything may have changed.
    EXPECT_EQ(changed.at(0).at(2).value<QVector<int>>().size(), 9);
    EXPECT_EQ(first.data(msRole).toLongLong(), 7199000);
    // The whole time since the last counted step, not whole seconds.
    m_pWidgets->updateWithTimestamp(52700);
    // 52700 - 51000 = 1700 ms since the last step, so 7199000 becomes 7197300 and no remainder is
    // lost.
    EXPECT_EQ(first.data(msRole).toLongLong(), 7197300);
}

TEST_F(ImbuementTrackerView, TheRemainingTimeBandsAndTheFourFlagsDecideWhatShows)
{
    using namespace imbuementtracker_view_test;
    TImbuementTrackerWidgetController* pTracker = openTracker();
    ASSERT_NE(pTracker, nullptr);
    struct TBand
    {
        qint64 milliseconds;
        EVisualization visualization;
    };
    // The pairs stand on both sides of the bounds at one hour and three hours. Each bound belongs
    // to the band above it: 3600000 is already used, 10800000 already almost new.
    const TBand bands[] = {{3599999, EVisualization::AlmostGone},
                           {3600000, EVisualization::Used},
                           {10799999, EVisualization::Used},
                           {10800000, EVisualization::AlmostNew}};
    for (const TBand& band : bands) {
        // Setting the entries replaces the earlier ones, so row 0 is the band under test in each
        // pass.
        pTracker->imbuedObjects().setEntries({row({band.milliseconds})});
        EXPECT_EQ(pTracker->imbuedObjects()
                      .index(0)
                      .data(TImbuedObjectsModel::imbuementRole(0, TImbuedObjectsModel::VISUALIZATION))
                      .toInt(),
                  int(band.visualization))
            << band.milliseconds;
    }

    // Two slots: one used with two hours left, one empty.
    pTracker->imbuedObjects().setEntries({row({7200000, 0})});
    auto* pProxy = qobject_cast<QAbstractItemModel*>(pTracker->imbuedObjectsModel());
    struct TFlags
    {
        const char* name;
        bool almostGone, used, almostNew, empty;
        int rows;
    };
    // A row shows when at least one of its slots matches a flag that is on. Two hours left match
    // "used" and the empty slot matches its own flag, so either alone keeps the row. "Almost gone"
    // alone hides it, as the empty slot does not count there.
    const TFlags cases[] = {
        {"used only", false, true, false, false, 1},        {"without imbuements only", false, false, false, true, 1},
        {"almost gone only", true, false, false, false, 0}, {"almost new only", false, false, true, false, 0},
        {"all off", false, false, false, false, 0},         {"all on", true, true, true, true, 1},
    };
    for (const TFlags& flags : cases) {
        // Storing the options is enough to filter again; the entries are not set anew between the
        // cases.
        setFlags(flags.almostGone, flags.used, flags.almostNew, flags.empty);
        EXPECT_EQ(pProxy->rowCount(), flags.rows) << flags.name;
    }
    // A row without slots never shows.
    pTracker->imbuedObjects().setEntries({row({})});
    // All four flags are still on from the last case, so the missing row comes from its lack of
    // slots and not from the filter's settings.
    EXPECT_EQ(pProxy->rowCount(), 0);
}

TEST_F(ImbuementTrackerView, AStoppedCountdownKeepsItsTime)
{
    using namespace imbuementtracker_view_test;
    TImbuementTrackerWidgetController* pTracker = openTracker();
    ASSERT_NE(pTracker, nullptr);
    pTracker->imbuedObjects().setEntries({row({7200000}, false)});
    QSignalSpy changed(&pTracker->imbuedObjects(), &QAbstractItemModel::dataChanged);
    // The frames go to the tracker itself. The gaps of 2000 and 6000 ms would each count a step
    // for a running imbuement.
    for (qint64 now : {1000, 3000, 9000})
        pTracker->updateWithTimestamp(now);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(pTracker->imbuedObjects()
                  .index(0)
                  .data(TImbuedObjectsModel::imbuementRole(0, TImbuedObjectsModel::REMAINING_TIME_MS))
                  .toLongLong(),
              7200000);
}

TEST_F(ImbuementTrackerView, TheOptionsMenuTogglesAFlagAndTheObjectMenuOffersItsFourActionsInOrder)
{
    using namespace imbuementtracker_view_test;
    TImbuementTrackerWidgetController* pTracker = openTracker();
    ASSERT_NE(pTracker, nullptr);
    receive(bladeDurations());
    QQuickItem* pItem = pTracker->getWidgetQuickItem();
    QQuickItem* pMenuButton = findItem(pItem, QStringLiteral("imbuementTrackerMenuButton"));
    ASSERT_NE(pMenuButton, nullptr);
    // A real click on the button opens the menu, which also covers the way from the view to the
    // controller.
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, pMenuButton->mapToScene(QPointF(8, 8)).toPoint());
    ASSERT_EQ(m_pContextMenu->entries().size(), 4);
    // The used band's bounds in hours, 1 and 3, fill the text, in line with the limits at 3600000
    // and 10800000 ms.
    EXPECT_EQ(m_pContextMenu->entries().at(1)->property("text").toString(),
              englishText("imbuementtrackerwidget_show_used").arg(1).arg(3));
    EXPECT_TRUE(m_pContextMenu->entries().at(1)->property("checked").toBool());
    // The entry's signal is raised directly, without a click on the menu. The flag flips from its
    // starting value of true, and the change is read from the sidebar options, not from the menu.
    QMetaObject::invokeMethod(m_pContextMenu->entries().at(1), "triggered");
    EXPECT_FALSE(sidebarOptions()->getImbuementTrackerWidgetOptions().showUsed);
    // The blade still shows by its empty slot.
    EXPECT_EQ(qobject_cast<QAbstractItemModel*>(pTracker->imbuedObjectsModel())->rowCount(), 1);
    saveScreenshot(QStringLiteral("imbuing"), QStringLiteral("imbuement_tracker_options"));

    // The object menu: the blade in the left hand.
    m_pSession->getContainerStorage()->getInventory()->setObject(
        LEFT_HAND,
        m_services.pAppearanceInstanceFactory->createObject(TEMPERED_BLADE, worldmap::TWorldMapCoordinate(),
                                                            appearances::TAnimationInfo{}));
    // The four options entries have to go first, or they would be counted with those of the object
    // menu.
    m_pContextMenu->clearEntries();
    pTracker->onObjectClicked(LEFT_HAND, Qt::RightButton, 0);
    std::vector<int> offered;
    // The expected actions come from the same provider for the same slot, so the test follows what
    // the blade really allows instead of a fixed number.
    const auto candidates = m_pSession->getContainerGameActionProvider()->getInventorySlotGameActions(LEFT_HAND);
    for (const auto& pAction : gameactions::filterGameActionsByTypes(candidates, {9, 11, 246, 253}))
        offered.push_back(pAction->getType());
    // An empty list would pass both checks below without showing anything.
    ASSERT_FALSE(offered.empty());
    EXPECT_EQ(m_pContextMenu->entries().size(), int(offered.size()));
    // An action's rank is its place in OBJECT_MENU_TYPES, so 9 ranks before 11 and 246 before 253.
    // A type outside the list would rank last.
    EXPECT_TRUE(std::is_sorted(offered.begin(), offered.end(), [](int first, int second) {
        const std::vector<int>& order = TImbuementTrackerWidgetController::OBJECT_MENU_TYPES;
        return std::find(order.begin(), order.end(), first) < std::find(order.begin(), order.end(), second);
    }));
    EXPECT_EQ(TImbuementTrackerWidgetController::OBJECT_MENU_TYPES, (std::vector<int>{9, 11, 246, 253}));
}

}  // namespace marok::gamewindow::test
