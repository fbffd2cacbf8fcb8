// The depot search, the loot containers and the stash's question against the fake game server:
// the depot locker's search button asks for the search, whose answer opens the widget; a
// category, a choice, the detail list and its retrievals, the level-up and the close reach the
// server as its bytes; the loot containers dialog chooses the satchel and refuses a corpse; and
// the satchel dropped onto the supply crate asks before it goes.
#include "kitappearances.h"
#include "livesession.h"
#include "widgetsmanagerfixture.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "container/containerstorage.h"
#include "game/gameactionrouter.h"
#include "game/premiumtimestorage.h"
#include "gameactions/combatactions.h"
#include "gameactions/gameactioncontext.h"
#include "gamewindow/container/containercontroller.h"
#include "gamewindow/container/selectobjectamountdialogcontroller.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/depotsearch/depotsearchwidgetcontroller.h"
#include "gamewindow/draganddrop/draganddropcontroller.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "gamewindow/quickloot/lootcontainerqmlinfo.h"
#include "gamewindow/quickloot/managelootcontainerdialogcontroller.h"
#include "gamewindow/stash/confirmmoveobjecttostashdialogcontroller.h"
#include "input/eventfiltermanager.h"
#include "main/fakeclock.h"
#include "main/testwaits.h"
#include "shared/clock/clockservice.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlContext>
#include <QTest>
#include <QTimer>

namespace marok::gamewindow::test {

namespace depotsearchlive_view_test {

using marok::test::waitLimitMilliseconds;
namespace ga = marok::gameactions;

const QString SESSION_KEY = QStringLiteral("dep0-5earch-session");
const QString CHARACTER = QStringLiteral("Ayla");
// Container 0, a depot locker of 20 slots with the depot search: 7 pelts, the supply crate and
// the satchel.
const QString LOCKER = QStringLiteral("6e00"
                                      "70000000"
                                      "0600"
                                      "4c6f636b6572"
                                      "1400010100"
                                      "03000000"
                                      "03"
                                      "8c0007"
                                      "6b00"
                                      "70000000");
// The answer to the search request 92. Step 2 reads the pelt's count of 12 from it.
const QString SEARCH_COUNTS = QStringLiteral("9402008c000c007200010100");
// The answer to the pelt's request. Steps 3 and 4 expect 12 in the depot, 3 in the inbox, and a
// stash entry that offers 500.
const QString PELT_DETAILS = QStringLiteral("998c000c000000018c000c03000000018c0003018c00f4010000");
// The answer to the request for the blade of tier 1. Step 4 retrieves that blade from the depot.
const QString BLADE_DETAILS = QStringLiteral("997200010100000001720001000000000000");

// Runs the widgets, the dialogs and a real session against a fake server on the loopback. The
// widgets' router is linked to the session's, so a click becomes an action and then a frame that
// the test reads back from the server as hex. Server answers take the opposite way into the
// widgets. Whatever SetUp connects or links, TearDown has to undo while both ends still exist.
class DepotSearchLiveViewTest : public WidgetsManagerTest
{
protected:
    // The order matters: the views and dialog parts come first, then the server, then the session,
    // which is connected to all of them before it starts. The locker that arrives with the login
    // therefore finds its listeners in place.
    void SetUp() override
    {
        WidgetsManagerTest::SetUp();
        ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        marok::test::appearances::loadKitAppearances(*m_services.pAppearancesManager);
        // Step 7 needs the question to be on. Its last "yes", with the box ticked, switches this
        // option off again.
        m_services.pClientOptions->setBoolOption(config::EClientOption::StashAskBeforeStowContainerContent, true);
        createSharedContextMenu();
        m_gameWindowItem.setParentItem(contentItem());
        m_gameWindowItem.setSize(QSizeF(WINDOW_WIDTH, WINDOW_HEIGHT));
        createWidgetsManager();
        m_pDragAndDrop = std::make_unique<TDragAndDropController>(contentItem(), nullptr, nullptr);
        // The QML context takes no ownership of the object, so TearDown clears the property before
        // it destroys the controller.
        engine().rootContext()->setContextProperty(TDragAndDropController::CONTEXT_PROPERTY_NAME, m_pDragAndDrop.get());
        // The parts get the same router that is linked to the session below.
        const TFeaturePartContext context{&engine(), contentItem(), contentItem(), m_pRouter.get()};
        m_pAmountPart = createSelectObjectAmountDialogPart(context);
        m_pConfirmPart = createConfirmMoveObjectToStashPart(context, m_services.pClientOptions);
        m_pPremium = std::make_shared<game::TPremiumTimeStorage>(std::make_shared<marok::test::TFakeClock>());
        // Premium is set before the loot container part receives the storage, and the fake clock
        // keeps real time out of it.
        m_pPremium->setPremiumData(true, 0);
        m_pLootPart = createManageLootContainerPart(context, m_services.pClientOptions, m_pPremium);

        // The modulus goes into the client's login information further down, so client and server
        // work with the same key. An empty string ends the setup here.
        const QString modulus = m_server.makeKeyPair();
        ASSERT_FALSE(modulus.isEmpty());
        QJsonArray answers;
        // Adds one scripted reply: a message matching `on` is answered with `bodies`, and `once`
        // tells whether the entry serves a single time.
        const auto answer = [&answers](const char* on, QStringList bodies, bool once) {
            answers.append(QJsonObject{{"on", on}, {"bodies", QJsonArray::fromStringList(bodies)}, {"once", once}});
        };
        // The fake server answers a message by the first entry it matches.
        answer("92", {SEARCH_COUNTS}, false);
        // The server closes the depot search on its own while the loot containers change.
        answer("90011f", {QStringLiteral("9a")}, true);
        answer("948c00", {PELT_DETAILS}, false);
        answer("94720001", {BLADE_DETAILS}, false);
        // Matches by the beginning: the request that step 6 expects starts with 9000 and goes on
        // with the chosen object.
        answer("9000", {QStringLiteral("c000011f7000")}, true);
        // The session key and character name expected here must be the ones given to
        // loopbackMetaInfo below, otherwise the login does not match.
        ASSERT_TRUE(m_server.start(
            QJsonObject{{"outcome", "success"},
                        {"scripted_bodies", QJsonArray{LOCKER, QStringLiteral("2a0100")}},
                        {"answers", answers},
                        {"expect", QJsonObject{{"session_key", SESSION_KEY}, {"character_name", CHARACTER}}}}));
        m_pLive = std::make_shared<marok::test::TLiveSession>(m_services, std::make_shared<::shared::TClockService>());
        m_pLive->initialize(marok::test::loopbackMetaInfo(m_server, modulus, SESSION_KEY, CHARACTER));
        // Without this link the actions of the widgets and dialogs would stay in the test's own
        // router and no frame would reach the server.
        game::linkGameActionRouters(*m_pRouter->getInternalRouter(),
                                    *m_pLive->getGameActionRouter()->getInternalRouter());
        m_pContainers->connectToGameSession(m_pLive);
        m_pWidgets->connectToGameSession(m_pLive);
        m_pAmountPart->connectToGameSession(m_pLive);
        m_pConfirmPart->connectToGameSession(m_pLive);
        m_pLootPart->connectToGameSession(m_pLive);
        // From here on m_tick drives the session, so TearDown stops it before it takes anything
        // apart.
        marok::test::connectAndStartLiveSession(*m_pLive, m_tick);
    }

    // Undoes SetUp from the end: the timer, the connections, the router link, the session, and
    // then the parts. The parts go before the base fixture's teardown because they were built on
    // its engine and content item.
    void TearDown() override
    {
        m_tick.stop();
        // A failed assertion in SetUp leaves that method early, and GoogleTest still calls
        // TearDown, so there may be no session yet. The resets below do nothing on empty pointers.
        if (m_pLive) {
            m_pLootPart->connectToGameSession(nullptr);
            m_pConfirmPart->connectToGameSession(nullptr);
            m_pAmountPart->connectToGameSession(nullptr);
            m_pWidgets->connectToGameSession(nullptr);
            m_pContainers->connectToGameSession(nullptr);
            game::unlinkGameActionRouters(*m_pRouter->getInternalRouter(),
                                          *m_pLive->getGameActionRouter()->getInternalRouter());
            m_pLive->stop();
        }
        m_pLootPart.reset();
        m_pConfirmPart.reset();
        m_pAmountPart.reset();
        // The property is cleared first so that no binding can reach the controller once it is
        // destroyed.
        engine().rootContext()->setContextProperty(TDragAndDropController::CONTEXT_PROPERTY_NAME, nullptr);
        m_pDragAndDrop.reset();
        m_gameWindowItem.setParentItem(nullptr);
        WidgetsManagerTest::TearDown();
    }

    QStringList frameBodies() { return m_server.frameBodies(); }
    // True once the client sent `body` after its first `after` frames.
    bool sentAfter(const QString& body, int after)
    {
        // Compares whole bodies, not beginnings, and ignores the order of the frames. With `after`
        // at 5, the frames 0 to 4 are skipped, so an earlier request with the same bytes does not
        // count. qWaitFor keeps the event loop running, which lets the session send meanwhile.
        const bool sent = QTest::qWaitFor([&] { return frameBodies().mid(after).contains(body); },
                                          waitLimitMilliseconds());
        // Lists every frame so far, since the caller's ASSERT_TRUE alone would only say that the
        // result was false.
        if (!sent)
            ADD_FAILURE() << "not sent: " << body.toStdString() << " in " << frameBodies().join(' ').toStdString();
        return sent;
    }
    // Has to be read before the step that sends. Read afterwards, it could already count the
    // awaited frame, and sentAfter would skip it.
    int framesSeen() { return int(frameBodies().size()); }
    // Clicks the middle of the item, in window coordinates: an item of 40 by 20 is hit at its own
    // point (20, 10). A null item fails the test but returns only from this helper, so the
    // caller's next assertion is still reached.
    void click(QQuickItem* pItem)
    {
        ASSERT_NE(pItem, nullptr);
        QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier,
                          pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint());
    }
    // Null while the widget is closed, so the test also uses it to wait for opening and closing.
    // It is looked up anew each time because the widget comes and goes.
    TDepotSearchWidgetController* depotSearch() const
    {
        return dynamic_cast<TDepotSearchWidgetController*>(m_pWidgets->serverWidget(SERVER_WIDGET_DEPOT_SEARCH));
    }
    QQuickItem* widgetItem(const QString& name) const
    {
        // Null both when the widget is closed and when it has no item of that name.
        return depotSearch() != nullptr ? findItem(depotSearch()->getWidgetQuickItem(), name) : nullptr;
    }
    // The locker's window once it is placed in a sidebar.
    TContainerController* lockerWindow() const
    {
        // The locker is container 0. A window that has no sidebar yet is reported as null, because
        // its view cannot be clicked before it is placed.
        TContainerController* pWindow = m_pContainers->containerController(0);
        return pWindow != nullptr && pWindow->getParentSidebarId() != NO_SIDEBAR_ID ? pWindow : nullptr;
    }
    // The controller is reached through the dialog's QML property and used by property and method
    // names. Null means that the dialog is not there yet.
    QObject* amountDialog()
    {
        QQuickItem* pDialog = findItem(contentItem(), QStringLiteral("selectObjectAmountDialog"));
        return pDialog != nullptr ? pDialog->property("controller").value<QObject*>() : nullptr;
    }
    // This reference and the next point into the parts, so they hold only between SetUp and the
    // resets in TearDown.
    TManageLootContainerDialogController& loot() const { return m_pLootPart->controller(); }
    TConfirmMoveObjectToStashDialogController& confirm() const { return m_pConfirmPart->controller(); }
    // Drags the satchel (slot 2) of the locker onto the crate (slot 1).
    void dropSatchelOntoCrate()
    {
        // Needs the locker's window to be in a sidebar already, as the pointer is used unchecked.
        QQuickItem* pView = lockerWindow()->getWidgetQuickItem();
        QQuickItem* pSatchel = findItem(pView, QStringLiteral("containerSlot2"));
        ASSERT_NE(pSatchel, nullptr);
        // Calls the view's own drag functions instead of moving the mouse. invokeMethod returns
        // false when the name or the argument types do not fit, hence the assertions.
        ASSERT_TRUE(QMetaObject::invokeMethod(pView, "slotStartDrag", Q_ARG(int, 2), Q_ARG(QObject*, pSatchel)));
        ASSERT_TRUE(QMetaObject::invokeMethod(pView, "slotDragDropped", Q_ARG(int, 1)));
    }

    // Declared before the session, so it is destroyed after it.
    marok::test::TFakeLoginGameServer m_server;
    std::shared_ptr<marok::test::TLiveSession> m_pLive;
    QTimer m_tick;
    std::unique_ptr<TDragAndDropController> m_pDragAndDrop;
    std::unique_ptr<TSelectObjectAmountDialogPart> m_pAmountPart;
    std::unique_ptr<TConfirmMoveObjectToStashPart> m_pConfirmPart;
    std::unique_ptr<TManageLootContainerPart> m_pLootPart;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremium;
};

// One login carries all seven steps, and they build on each other: step 5 leaves the search open
// so that step 6 can see the server close it, and step 7 counts frames from a mark set in step 6.
TEST_F(DepotSearchLiveViewTest, FromTheLockersSearchButtonThroughTheDetailListsRetrievalsLootContainersAndTheStash)
{
    // The login ends with the locker open; its window goes into a sidebar.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pLive->getContainerStorage()->getContainer(0) != nullptr; },
                                waitLimitMilliseconds()));
    // Called by the test itself once the container is stored. The window's place in a sidebar is
    // awaited after it.
    m_pLive->onMessageAtEndOfLoginRampUpReceived();
    ASSERT_TRUE(QTest::qWaitFor([&] { return lockerWindow() != nullptr; }, waitLimitMilliseconds()));
    // Kept for step 5, which clicks the same search button again. The locker stays open
    // throughout.
    QQuickItem* pLocker = lockerWindow()->getWidgetQuickItem();

    // 1. The locker's search button asks; the answer opens the widget on a focused, empty search.
    int sent = framesSeen();
    QQuickItem* pSearchButton = findItem(pLocker, QStringLiteral("containerSearchButton"));
    ASSERT_NE(pSearchButton, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pSearchButton->isVisible(); }, waitLimitMilliseconds()));
    click(pSearchButton);
    ASSERT_TRUE(sentAfter(QStringLiteral("92"), sent));
    ASSERT_TRUE(QTest::qWaitFor([&] { return depotSearch() != nullptr; }, waitLimitMilliseconds()));
    // Valid only until the widget is closed in step 5. After that the test asks depotSearch()
    // again.
    TDepotSearchWidgetController& search = *depotSearch();
    QQuickItem* pNameField = widgetItem(QStringLiteral("depotSearchNameField"));
    ASSERT_NE(pNameField, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pNameField->hasActiveFocus(); }, waitLimitMilliseconds()));
    // The counts have arrived, but nothing is listed until a category is selected.
    EXPECT_EQ(search.searchList().rowCount(), 0);

    // 2. The creature products: ten, the pelt with 12.
    search.requestCategorySelect(24, false, false, false, false, false);
    ASSERT_EQ(search.searchList().rowCount(), 10);
    QQuickItem* pPeltRow = nullptr;
    // The model has its rows at once, but the view creates their items later. The 140 in the name
    // is the pelt's type, 0x8c, which returns in the request 948c00.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return (pPeltRow = widgetItem(QStringLiteral("depotSearchResult_140_0"))) != nullptr; }));
    EXPECT_EQ(findItem(pPeltRow, QStringLiteral("resultCount"))->property("text").toString(), QStringLiteral("12"));

    // 3. Choosing the pelt searches; the answer shows the three places.
    sent = framesSeen();
    click(pPeltRow);
    ASSERT_TRUE(sentAfter(QStringLiteral("948c00"), sent));
    ASSERT_TRUE(QTest::qWaitFor([&] { return search.showDetailList(); }, waitLimitMilliseconds()));
    EXPECT_EQ(widgetItem(QStringLiteral("depotSearchDetailName"))->property("text").toString(),
              QStringLiteral("Beast Pelt"));
    EXPECT_EQ(search.totalCountDepot(), 12u);
    EXPECT_EQ(search.totalCountInbox(), 3u);
    // This total does not count pieces: it is 1, while the retrieval in step 4 offers 500.
    EXPECT_EQ(search.totalCountStash(), 1u);
    // Lets pending events run so that the picture shows the new state.
    QTest::qWait(0);
    saveScreenshot(QStringLiteral("depotsearch"), QStringLiteral("depotsearchlive_detail"));

    // 4. The stash's retrieval asks how many of the 500; 20 go. Then the depot and the inbox.
    sent = framesSeen();
    click(widgetItem(QStringLiteral("depotSearchRetrieveStash")));
    QObject* pAmount = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (pAmount = amountDialog()) != nullptr; }, waitLimitMilliseconds()));
    EXPECT_EQ(pAmount->property("maxAmount").toUInt(), 500u);
    // 20 is 0x14, which appears as 14000000 in the request, lowest byte first.
    ASSERT_TRUE(QMetaObject::invokeMethod(pAmount, "setCurrentAmount", Q_ARG(uint, 20u)));
    ASSERT_TRUE(QMetaObject::invokeMethod(pAmount, "okButtonClicked"));
    ASSERT_TRUE(sentAfter(QStringLiteral("28038c001400000001"), sent));
    // Depot and inbox retrievals go out without a question about the amount, and their requests
    // differ only in the last byte, 01 against 02.
    click(widgetItem(QStringLiteral("depotSearchRetrieveDepot")));
    ASSERT_TRUE(sentAfter(QStringLiteral("298c0001"), sent));
    click(widgetItem(QStringLiteral("depotSearchRetrieveInbox")));
    ASSERT_TRUE(sentAfter(QStringLiteral("298c0002"), sent));
    // The blade of tier 1, and its depot.
    search.requestItemChosen(114, 1);
    ASSERT_TRUE(sentAfter(QStringLiteral("94720001"), sent));
    // Until the answer arrives the list may still show the pelt, and a click on the depot button
    // would then concern the wrong object.
    ASSERT_TRUE(QTest::qWaitFor([&] { return search.detailListObjectName() == QStringLiteral("Tempered Blade"); },
                                waitLimitMilliseconds()));
    click(widgetItem(QStringLiteral("depotSearchRetrieveDepot")));
    ASSERT_TRUE(sentAfter(QStringLiteral("2972000101"), sent));

    // 5. Up to the search again, the close, and the server's own close.
    sent = framesSeen();
    click(widgetItem(QStringLiteral("depotSearchLevelUpButton")));
    ASSERT_TRUE(sentAfter(QStringLiteral("92"), sent));
    EXPECT_FALSE(search.showDetailList());
    EXPECT_TRUE(widgetItem(QStringLiteral("depotSearchSearchView"))->isVisible());
    sent = framesSeen();
    click(widgetItem(QStringLiteral("sidebarWidgetCloseButton")));
    ASSERT_TRUE(sentAfter(QStringLiteral("93"), sent));
    ASSERT_TRUE(QTest::qWaitFor([&] { return depotSearch() == nullptr; }, waitLimitMilliseconds()));
    sent = framesSeen();
    // Opens the search once more, so that there is a widget for the server to close in step 6.
    click(findItem(pLocker, QStringLiteral("containerSearchButton")));
    ASSERT_TRUE(sentAfter(QStringLiteral("92"), sent));
    ASSERT_TRUE(QTest::qWaitFor([&] { return depotSearch() != nullptr; }, waitLimitMilliseconds()));

    // 6. The default loot container: the dialog hides while the satchel is chosen.
    loot().handleGameAction(std::make_shared<ga::TGameActionSimple>(253));
    ASSERT_NE(loot().dialogItem(), nullptr);
    // The default container is the first entry. The cast gives null if the entry is of another
    // type.
    auto* pDefault = qobject_cast<TLootContainerQMLInfo*>(loot().lootContainers().at(0));
    ASSERT_NE(pDefault, nullptr);
    pDefault->onSelectClicked();
    EXPECT_FALSE(loot().dialogItem()->isVisible());
    sent = framesSeen();
    QQuickItem* pLockerView = lockerWindow()->getWidgetQuickItem();
    // Slot 2 holds the satchel. The view's function is called in place of a click on the slot.
    ASSERT_TRUE(QMetaObject::invokeMethod(pLockerView, "slotTargetSelected", Q_ARG(int, 2)));
    m_pRouter->handleGameAction(std::make_shared<ga::TGameActionSimple>(79));
    ASSERT_TRUE(sentAfter(QStringLiteral("90001fffff400002700002"), sent));
    // The satchel's type 112 is waited for, since it is set only after the request has gone to the
    // server and been answered.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pDefault->appearanceTypeID() == 112; }, waitLimitMilliseconds()));
    EXPECT_TRUE(loot().dialogItem()->isVisible());
    QTest::qWait(0);
    saveScreenshot(QStringLiteral("quickloot"), QStringLiteral("manage_loot_live"));
    pDefault->onClearClicked();
    ASSERT_TRUE(sentAfter(QStringLiteral("90011f"), sent));
    // The server's close of the depot search, which it sends with its answer to the clear.
    ASSERT_TRUE(QTest::qWaitFor([&] { return depotSearch() == nullptr; }, waitLimitMilliseconds()));
    // No scripted answer matches this request or the next one, so only their bytes are checked.
    pDefault->onOpenClicked();
    ASSERT_TRUE(sentAfter(QStringLiteral("90021f"), sent));
    ASSERT_FALSE(loot().useMainBackpackAsFallback()) << "the server's answer switched it off";
    loot().setUseMainBackpackAsFallback(true);
    ASSERT_TRUE(sentAfter(QStringLiteral("900301"), sent));
    // The corpse on the map is no loot container; the dialog returns after the message.
    pDefault->onSelectClicked();
    ASSERT_TRUE(loot().isAwaitingTargetSelection());
    // Also the starting point for step 7, which checks that neither the corpse nor the "no" led to
    // a request.
    const int beforeCorpse = framesSeen();
    // The target is given as an action with two contexts, a place on the world map and the object
    // type 163, and goes through the router like the satchel's choice.
    m_pRouter->handleGameAction(std::make_shared<ga::TGameActionTargetSelected>(
        std::make_shared<ga::TLocationWorldMapGameActionContext>(),
        std::make_shared<ga::TObjectApperanceTypeGameActionContext>(163)));
    ASSERT_NE(loot().invalidContainerMessage().dialogItem(), nullptr);
    EXPECT_TRUE(loot().invalidContainerMessage().dialogItem()->isVisible());
    // The same action followed the satchel's choice, after which the dialog came back. Here the
    // dialog stays hidden until the message is answered with OK.
    m_pRouter->handleGameAction(std::make_shared<ga::TGameActionSimple>(79));
    EXPECT_FALSE(loot().dialogItem()->isVisible());
    loot().invalidContainerMessage().onDialogButtonClicked(int(TMessageDialogButton::OK), false);
    EXPECT_TRUE(loot().dialogItem()->isVisible());
    loot().closeDialog();

    // 7. The satchel onto the crate asks first: "no" sends nothing, "yes" the move, and "yes"
    // with the box ticked the same move and no question any more.
    dropSatchelOntoCrate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return confirm().dialogItem() != nullptr; }, waitLimitMilliseconds()));
    confirm().onNoClicked();
    // The satchel's move from slot 2 to slot 1. Both "yes" answers below must send exactly these
    // bytes.
    const QString move = QStringLiteral("78ffff400002700002ffff40000101");
    // That something is not sent cannot be waited for, so a fixed time is given in which a wrong
    // frame would arrive.
    QTest::qWait(200);
    EXPECT_FALSE(frameBodies().mid(beforeCorpse).contains(move)) << "neither the corpse nor the \"no\" sent anything";
    // Searches inside the bodies, because a container choice starts with 9000 and its remaining
    // bytes depend on the object. The space in the join keeps a match from spanning two frames.
    EXPECT_FALSE(frameBodies().mid(beforeCorpse).join(' ').contains(QStringLiteral("9000")));
    sent = framesSeen();
    dropSatchelOntoCrate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return confirm().dialogItem() != nullptr; }, waitLimitMilliseconds()));
    saveScreenshot(QStringLiteral("stash"), QStringLiteral("confirm_move_to_stash_live"));
    QQuickItem* pYes = findItem(confirm().dialogItem(), QStringLiteral("confirmMoveToStashYes"));
    click(pYes);
    ASSERT_TRUE(sentAfter(move, sent));
    // A plain "yes" leaves the question switched on, which the third drop depends on.
    EXPECT_TRUE(m_services.pClientOptions->getBoolOption(config::EClientOption::StashAskBeforeStowContainerContent));
    // The second "yes" sends the same bytes as the first, so only a new mark tells them apart.
    sent = framesSeen();
    dropSatchelOntoCrate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return confirm().dialogItem() != nullptr; }, waitLimitMilliseconds()));
    // Sets the box through its property, before the click that reads it.
    findItem(confirm().dialogItem(), QStringLiteral("confirmMoveToStashDoNotAskAgain"))->setProperty("checked", true);
    click(findItem(confirm().dialogItem(), QStringLiteral("confirmMoveToStashYes")));
    ASSERT_TRUE(sentAfter(move, sent));
    EXPECT_FALSE(m_services.pClientOptions->getBoolOption(config::EClientOption::StashAskBeforeStowContainerContent));
}

}  // namespace depotsearchlive_view_test

}  // namespace marok::gamewindow::test
