// The main road's options, inventory and locker menus, the outfit dialog, the analysers and the
// skill wheel in the running client.
#include "gamesessionroadfixture.h"

namespace gamesessionroad {

namespace {

// The menu entry of that text id, while the process-wide context menu shows it.
QObject* roadMenuEntry(const char* textId)
{
    const auto& pMenu = marok::gamewindow::contextMenuControllerInstance;
    if (!pMenu)
        return nullptr;
    for (QObject* pEntry : pMenu->entries())
        if (pEntry->property("text").toString() == qtTrId(textId))
            return pEntry;
    return nullptr;
}

// The options in the game: Ctrl+K opens them at the hotkeys, the inspection switch reaches the
// server on Apply and on OK, and the help channel applies, closes and opens channel 7.
TEST_F(GameSessionRoadTest, CtrlKOpensTheOptionsAndTheirInspectionSwitchAndHelpChannelReachTheServer)
{
    using marok::gamewindow::TOptionsMenuDialogController;
    // Ctrl+K as the built-in presets bind it, in either chat mode.
    bindRoadHotkey(*m_pOptions, QStringLiteral("Ctrl+K"), QStringLiteral("ShowOptionsHotkeys"));
    ASSERT_TRUE(startRoad(QJsonObject{{"player_creature", true}}));
    ASSERT_TRUE(enterWorld());
    TOptionsMenuDialogController* pOptions = m_pClient->getOptionsMenuDialog();
    ASSERT_NE(pOptions, nullptr);
    EXPECT_TRUE(pOptions->isInGame());
    const auto waitForItem = [this](const char* name) {
        QQuickItem* pItem = nullptr;
        static_cast<void>(QTest::qWaitFor(
            [&] { return (pItem = findRoadItem(m_window.contentItem(), QString::fromLatin1(name))) != nullptr; },
            waitLimitMilliseconds()));
        return pItem;
    };
    const auto openByCtrlK = [this, pOptions] {
        QTest::keyClick(&m_window, Qt::Key_K, Qt::ControlModifier);
        return QTest::qWaitFor([pOptions] { return pOptions->isDialogOpen(); }, waitLimitMilliseconds());
    };

    ASSERT_TRUE(openByCtrlK());
    EXPECT_EQ(pOptions->dialogCategory(), TOptionsMenuDialogController::DefaultHotkeys);
    EXPECT_NE(waitForItem("hotkeyList"), nullptr);

    pOptions->setDialogCategory(TOptionsMenuDialogController::Basic);
    QQuickItem* pInspect = waitForItem("allowAllToInspectPlayerCheckBox");
    ASSERT_NE(pInspect, nullptr);
    ASSERT_FALSE(pInspect->property("checked").toBool());
    int before = frameBodies().size();
    ASSERT_TRUE(QMetaObject::invokeMethod(pInspect, "toggle"));
    ASSERT_TRUE(QMetaObject::invokeMethod(pInspect, "clicked"));
    ASSERT_TRUE(QMetaObject::invokeMethod(waitForItem("applyButton"), "clicked"));
    EXPECT_EQ(sentAfter(before, QStringLiteral("ce")), QStringLiteral("ce06"));
    before = frameBodies().size();
    ASSERT_TRUE(QMetaObject::invokeMethod(pInspect, "toggle"));
    ASSERT_TRUE(QMetaObject::invokeMethod(pInspect, "clicked"));
    ASSERT_TRUE(QMetaObject::invokeMethod(waitForItem("okButton"), "clicked"));
    EXPECT_EQ(sentAfter(before, QStringLiteral("ce")), QStringLiteral("ce07"));
    EXPECT_FALSE(pOptions->isDialogOpen());

    ASSERT_TRUE(openByCtrlK());
    pOptions->setDialogCategory(TOptionsMenuDialogController::Help);
    before = frameBodies().size();
    ASSERT_TRUE(QMetaObject::invokeMethod(waitForItem("helpChannelButton"), "clicked"));
    EXPECT_FALSE(pOptions->isDialogOpen());
    EXPECT_EQ(sentAfter(before, QStringLiteral("98")), QStringLiteral("980700"));
}

}  // namespace

// The inventory's helmet through its slot's menu: "Inspect" asks the server and its answer opens
// the inspection dialog; the memorial the server sends unasked opens as well.
TEST_F(GameSessionRoadTest, TheInventorysInspectAndTheServersMemorialOpenTheirDialogs)
{
    const QString helmetInspection = QStringLiteral(
        "7600000000000001090049726f6e2048656c6d82000002050041726d6f720100320d003c623e5765696768743c2f623e080033352e3030"
        "206f7a");
    const QString memorial = QStringLiteral(
        "b0a0860100400d0300e093040001000300416e6e000002000300426f6203004369640100020003000400050006000000010003004465"
        "650000");
    // The helmet in slot 1, then the memorial.
    m_serverAnswers.append(QJsonObject{{"on", "1e"}, {"bodies", QJsonArray{"78018200", memorial}}, {"once", true}});
    m_serverAnswers.append(QJsonObject{{"on", "cd00ffff010000"}, {"bodies", QJsonArray{helmetInspection}}});
    ASSERT_TRUE(marok::test::installClientTranslation());
    ASSERT_TRUE(marok::test::assetkit::installKitAssets(m_baseDirectory.path()));
    ASSERT_TRUE(startRoad(QJsonObject{}));
    ASSERT_TRUE(kitGroundTypeKnown(*m_pClient));
    ASSERT_TRUE(loginAndChoose(CHARACTER_NAME));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return m_pClient->getPrimaryGameSession() != nullptr; }, waitLimitMilliseconds()));
    const std::shared_ptr<IGameSession> pSession = m_pClient->getPrimaryGameSession();
    ASSERT_TRUE(QTest::qWaitFor(
        [&pSession] {
            return pSession->isLoginRampUpFinished() && pSession->getContainerStorage()->getInventory()->getObject(1);
        },
        waitLimitMilliseconds()));
    const auto shows = [this](const char* objectName) {
        return QTest::qWaitFor(
            [&] {
                QQuickItem* pItem = findRoadItem(m_window.contentItem(), QString::fromLatin1(objectName));
                return pItem != nullptr && pItem->isVisible();
            },
            waitLimitMilliseconds());
    };
    EXPECT_TRUE(shows("outfitMemorialDialog"));

    QQuickItem* pInventory = findRoadItem(m_window.contentItem(), QStringLiteral("inventoryPanel"));
    ASSERT_NE(pInventory, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pInventory, "slotClicked", Q_ARG(int, 1), Q_ARG(int, int(Qt::RightButton)),
                                          Q_ARG(int, int(Qt::NoModifier))));
    QObject* pInspect = roadMenuEntry("context_inspect_object");
    ASSERT_NE(pInspect, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pInspect, "triggered"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return frameBodies().contains(QStringLiteral("cd00ffff010000")); },
                                waitLimitMilliseconds()))
        << frameBodies().join(' ').toStdString();
    EXPECT_TRUE(shows("inspectObjectDialog"));
}

// The inventory's helmet through its slot's menu: the cyclopedia entry opens the item information
// with only the iron helm listed and chosen, and the tab asks the server about it.
TEST_F(GameSessionRoadTest, TheInventorysCyclopediaEntryShowsTheHelmsItemInformation)
{
    m_serverAnswers.append(QJsonObject{{"on", "1e"}, {"bodies", QJsonArray{"78018200"}}, {"once", true}});
    ASSERT_TRUE(marok::test::installClientTranslation());
    ASSERT_TRUE(marok::test::assetkit::installKitAssets(m_baseDirectory.path()));
    ASSERT_TRUE(startRoad(QJsonObject{}));
    ASSERT_TRUE(kitGroundTypeKnown(*m_pClient));
    ASSERT_TRUE(loginAndChoose(CHARACTER_NAME));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return m_pClient->getPrimaryGameSession() != nullptr; }, waitLimitMilliseconds()));
    const std::shared_ptr<IGameSession> pSession = m_pClient->getPrimaryGameSession();
    ASSERT_TRUE(QTest::qWaitFor(
        [&pSession] {
            return pSession->isLoginRampUpFinished() && pSession->getContainerStorage()->getInventory()->getObject(1);
        },
        waitLimitMilliseconds()));

    QQuickItem* pInventory = findRoadItem(m_window.contentItem(), QStringLiteral("inventoryPanel"));
    ASSERT_NE(pInventory, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pInventory, "slotClicked", Q_ARG(int, 1), Q_ARG(int, int(Qt::RightButton)),
                                          Q_ARG(int, int(Qt::NoModifier))));
    QObject* pEntry = roadMenuEntry("context_open_in_cyclopedia");
    ASSERT_NE(pEntry, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pEntry, "triggered"));
    auto* pCyclopedia = m_pClient->getCyclopediaDialog();
    ASSERT_NE(pCyclopedia, nullptr);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QQuickItem* pPage = pCyclopedia->dialogItem() != nullptr
                ? findRoadItem(pCyclopedia->dialogItem(), QStringLiteral("itemInfoPage"))
                : nullptr;
            return pPage != nullptr && pPage->isVisible();
        },
        waitLimitMilliseconds()));
    auto& items = pCyclopedia->itemInfoTab();
    EXPECT_EQ(items.selectedAppearanceTypeId(), 130);
    ASSERT_EQ(items.itemList().rowCount(), 1);
    EXPECT_EQ(items.itemList().displayTypeIdAt(0), 130);
    EXPECT_EQ(findRoadItem(pCyclopedia->dialogItem(), QStringLiteral("itemView"))->property("currentIndex").toInt(), 0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return frameBodies().contains(QStringLiteral("cd03820000")); },
                                waitLimitMilliseconds()))
        << frameBodies().join(' ').toStdString();
}

// After world entry a move that would stow a container's content in the supply stash brings up
// the client's question; "no" closes it without a move.
TEST_F(GameSessionRoadTest, AMoveOntoTheSupplyStashAsksFirstInTheRunningClient)
{
    ASSERT_TRUE(marok::test::installClientTranslation());
    ASSERT_TRUE(startRoad(QJsonObject{{"player_creature", true}}));
    ASSERT_TRUE(enterWorld());
    using namespace marok::gameactions;
    const auto pMove = std::make_shared<TGameActionMoveObject>(
        std::make_shared<TLocationContainerWithSlotGameActionContext>(0, 2, 0),
        std::make_shared<TLocationContainerWithSlotGameActionContext>(0, 1, 0), 1);
    m_pClient->getGameActionRouter()->handleGameAction(
        std::make_shared<TGameActionShowConfirmMoveObjectToStashDialog>(std::shared_ptr<IGameAction>(pMove)));
    QQuickItem* pDialog = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return (pDialog = findRoadItem(m_window.contentItem(), QStringLiteral("confirmMoveObjectToStashDialog")))
                != nullptr;
        },
        waitLimitMilliseconds()));
    QQuickItem* pText = findRoadItem(pDialog, QStringLiteral("confirmMoveToStashText"));
    ASSERT_NE(pText, nullptr);
    EXPECT_EQ(pText->property("text").toString(), qtTrId("confirm_move_to_stash_text"));
    QQuickItem* pNo = findRoadItem(pDialog, QStringLiteral("confirmMoveToStashNo"));
    ASSERT_NE(pNo, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pNo, "clicked"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return findRoadItem(m_window.contentItem(), QStringLiteral("confirmMoveObjectToStashDialog")) == nullptr;
        },
        waitLimitMilliseconds()));
    EXPECT_FALSE(pMove->isStashConfirmed());
}

// The running client's depot locker, opened by the server: its search button asks for the depot
// search, whose answer opens the widget; "Manage loot containers" in a slot's menu opens the loot
// containers dialog; and the satchel dropped onto the supply crate asks first, then moves.
TEST_F(GameSessionRoadTest, TheLockersSearchButtonLootMenuAndStashDropReachTheirViewsInTheRunningClient)
{
    // Container 0: a locker of 20 slots with the depot search, holding pelts, the crate and the satchel.
    const QString locker = QStringLiteral("6e00"
                                          "70000000"
                                          "0600"
                                          "4c6f636b6572"
                                          "1400010100"
                                          "03000000"
                                          "03"
                                          "8c0007"
                                          "6b00"
                                          "70000000");
    m_serverAnswers.append(QJsonObject{{"on", "1e"}, {"bodies", QJsonArray{locker, "2a0100"}}, {"once", true}});
    m_serverAnswers.append(QJsonObject{{"on", "92"}, {"bodies", QJsonArray{"9402008c000c007200010100"}}});
    ASSERT_TRUE(marok::test::installClientTranslation());
    m_pOptions->setBoolOption(marok::config::EClientOption::StashAskBeforeStowContainerContent, true);
    ASSERT_TRUE(marok::test::assetkit::installKitAssets(m_baseDirectory.path()));
    ASSERT_TRUE(startRoad(QJsonObject{}));
    ASSERT_TRUE(kitGroundTypeKnown(*m_pClient));
    ASSERT_TRUE(loginAndChoose(CHARACTER_NAME));
    const auto findItem = &marok::test::findItemNamed;
    const auto anyItem = [](QQuickItem*) { return true; };
    QQuickItem* pLocker = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            pLocker = findItem(m_window.contentItem(), QStringLiteral("container"), [](QQuickItem* pItem) {
                QObject* pController = pItem->property("widgetController").value<QObject*>();
                return containerroad::isPlacedWindow(pItem) && pController->property("containerId").toInt() == 0;
            });
            return pLocker != nullptr;
        },
        waitLimitMilliseconds()));

    // The search button and the server's answer.
    int sent = frameBodies().size();
    QQuickItem* pSearch = nullptr;
    static_cast<void>(QTest::qWaitFor(
        [&] { return (pSearch = findItem(pLocker, QStringLiteral("containerSearchButton"), anyItem)) != nullptr; },
        waitLimitMilliseconds()));
    ASSERT_NE(pSearch, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pSearch, "clicked"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return frameBodies().mid(sent).contains(QStringLiteral("92")); },
                                waitLimitMilliseconds()));
    QQuickItem* pWidget = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return (pWidget = findItem(m_window.contentItem(), QStringLiteral("depotSearchWidget"), anyItem))
                != nullptr;
        },
        waitLimitMilliseconds()));
    EXPECT_EQ(pWidget->property("caption").toString(), qtTrId("depot_search_caption"));

    // "Manage loot containers" from the satchel's menu.
    const auto& pMenu = marok::gamewindow::contextMenuControllerInstance;
    ASSERT_NE(pMenu, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pLocker, "slotClicked", Q_ARG(int, 2), Q_ARG(int, int(Qt::RightButton)),
                                          Q_ARG(int, int(Qt::NoModifier))));
    QObject* pManage = nullptr;
    for (QObject* pEntry : pMenu->entries())
        if (pEntry->property("text").toString() == qtTrId("managelootcontainer_caption"))
            pManage = pEntry;
    ASSERT_NE(pManage, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pManage, "triggered"));
    QQuickItem* pLootDialog = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return (pLootDialog = findItem(m_window.contentItem(), QStringLiteral("manageLootContainerDialog"),
                                           anyItem))
                != nullptr;
        },
        waitLimitMilliseconds()));
    QQuickItem* pClose = findItem(pLootDialog, QStringLiteral("manageLootCloseButton"), anyItem);
    ASSERT_NE(pClose, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pClose, "clicked"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return findItem(m_window.contentItem(), QStringLiteral("manageLootContainerDialog"), anyItem) == nullptr;
        },
        waitLimitMilliseconds()));

    // The satchel onto the crate asks; "yes" moves it.
    QQuickItem* pSatchel = findItem(pLocker, QStringLiteral("containerSlot2"), anyItem);
    ASSERT_NE(pSatchel, nullptr);
    sent = frameBodies().size();
    ASSERT_TRUE(QMetaObject::invokeMethod(pLocker, "slotStartDrag", Q_ARG(int, 2), Q_ARG(QObject*, pSatchel)));
    ASSERT_TRUE(QMetaObject::invokeMethod(pLocker, "slotDragDropped", Q_ARG(int, 1)));
    QQuickItem* pAsk = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return (pAsk = findItem(m_window.contentItem(), QStringLiteral("confirmMoveObjectToStashDialog"), anyItem))
                != nullptr;
        },
        waitLimitMilliseconds()));
    EXPECT_FALSE(frameBodies().mid(sent).contains(QStringLiteral("78ffff400002700002ffff40000101")));
    QQuickItem* pYes = findItem(pAsk, QStringLiteral("confirmMoveToStashYes"), anyItem);
    ASSERT_NE(pYes, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pYes, "clicked"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return frameBodies().mid(sent).contains(QStringLiteral("78ffff400002700002ffff40000101")); },
        waitLimitMilliseconds()))
        << frameBodies().join(' ').toStdString();
}

// On a virtual display with OpenGL, so that a right click on the map picks the player's field: the
// own character's menu asks for the outfits with "Set outfit" (d200) and the server's answer opens
// the outfit dialog.
TEST_F(GameSessionRoadTest, OnScreenTheOwnCharactersSetOutfitOpensTheOutfitDialog)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    const QString outfits = QStringLiteral(
        "c8c900010203040300000000000000000200c900080057616e64657265720300cc000700447269667465720301090000000100cb000e00"
        "506c61696e732053747269646572000000000000");
    m_serverAnswers.append(QJsonObject{{"on", "d200"}, {"bodies", QJsonArray{outfits}}});
    ASSERT_TRUE(marok::test::installClientTranslation());
    ASSERT_TRUE(enterKitWorldOnScreen());
    const auto pSession = m_pClient->getPrimaryGameSession();
    const auto pPlayer = pSession->getCreatureStorage()->getPlayer();
    ASSERT_NE(pPlayer, nullptr);
    const marok::worldmap::TWorldMapCoordinate field = pPlayer->getPosition();
    QQuickItem* pMapWindow = waitForShownMapWindow();
    ASSERT_NE(pMapWindow, nullptr);
    const QPoint scenePoint = pMapWindow
                                  ->mapToScene(QPointF(pSession->getWorldMapCamera()->getViewMatrix().map(
                                      QPoint(32 * (field.x + field.z) + 16, 32 * (field.y + field.z) + 16))))
                                  .toPoint();
    m_pClient->getMouseInputMapper()->setControlScheme(marok::input::CONTROL_SCHEME_LEFT_SMART_CLICK);
    const auto& pMenu = marok::gamewindow::contextMenuControllerInstance;
    ASSERT_NE(pMenu, nullptr);
    const auto chooseFromOwnMenu = [&](const char* textId) {
        QCursor::setPos(m_window.mapToGlobal(scenePoint));
        QTest::mouseClick(&m_window, Qt::RightButton, Qt::NoModifier, scenePoint);
        if (!QTest::qWaitFor([&pMenu] { return pMenu->isShown(); }, waitLimitMilliseconds()))
            return false;
        QObject* pEntry = roadMenuEntry(textId);
        return pEntry != nullptr && QMetaObject::invokeMethod(pEntry, "triggered");
    };
    const auto shows = [this](const char* objectName) {
        return QTest::qWaitFor(
            [&] {
                QQuickItem* pItem = findRoadItem(m_window.contentItem(), QString::fromLatin1(objectName));
                return pItem != nullptr && pItem->isVisible();
            },
            waitLimitMilliseconds());
    };

    ASSERT_TRUE(chooseFromOwnMenu("context_select_outfit"));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return frameBodies().contains(QStringLiteral("d200")); }, waitLimitMilliseconds()));
    ASSERT_TRUE(shows("outfitDialog"));
    EXPECT_TRUE(waitForDrawnFrame(m_window));
    widgetroad_test::saveRoadWindowScreenshot(m_window, QStringLiteral("road-outfit-dialog-gl.png"));
    // Cancel closes it and sends nothing.
    const int sentBefore = frameBodies().size();
    QQuickItem* pCancel = findRoadItem(findRoadItem(m_window.contentItem(), QStringLiteral("outfitDialog")),
                                       QStringLiteral("cancelButton"));
    ASSERT_NE(pCancel, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pCancel, "clicked"));
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return findRoadItem(m_window.contentItem(), QStringLiteral("outfitDialog")) == nullptr; },
        waitLimitMilliseconds()));
    EXPECT_FALSE(frameBodies().mid(sentBefore).filter(QRegularExpression("^d3")).size() > 0);
}

// The analytics selector opens by the button bar's button, and its buttons open the loot, waste
// and damage input analysers in the running client, which show what the server sent: 30 beast
// pelts looted and 120 fire taken from a wolf.
TEST_F(GameSessionRoadTest, OnScreenTheAnalyticsSelectorOpensTheAnalysersWithTheServersHunt)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    m_serverScriptedBodies = QJsonArray{QStringLiteral("cf8c001e0a0042656173742050656c74"),
                                        QStringLiteral("cc02780000000106006120776f6c66")};
    // The kit's assets know the pelt as a stack, as the server's loot message takes it.
    ASSERT_TRUE(marok::test::installClientTranslation());
    ASSERT_TRUE(enterKitWorldOnScreen());
    QQuickItem* pButton = unfoldedButtonBarButton(m_window.contentItem(), QStringLiteral("analyticsButton"));
    ASSERT_NE(pButton, nullptr);
    QQuickItem* pSelector = openWidgetByButton(pButton, QStringLiteral("analyticsSelectorWidget"));
    ASSERT_NE(pSelector, nullptr);
    const std::pair<const char*, const char*> analysers[] = {{"lootAnalyser", "lootAndWasteWidget"},
                                                             {"damageInputAnalyser", "damageInputWidget"}};
    QQuickItem* pLoot = nullptr;
    QQuickItem* pDamage = nullptr;
    for (const auto& [button, widget] : analysers) {
        QQuickItem* pOpened = openWidgetByButton(
            findRoadItem(pSelector, "analyticsSelector_" + QString::fromLatin1(button)), QString::fromLatin1(widget));
        ASSERT_NE(pOpened, nullptr) << button;
        (pLoot == nullptr ? pLoot : pDamage) = pOpened;
    }
    auto* pLootController = pLoot->property("widgetController").value<QObject*>();
    auto* pDamageController = pDamage->property("widgetController").value<QObject*>();
    ASSERT_NE(pLootController, nullptr);
    ASSERT_NE(pDamageController, nullptr);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return pLootController->property("gainWasteValueString").toString() == QStringLiteral("300"); },
        waitLimitMilliseconds()))
        << pLootController->property("gainWasteValueString").toString().toStdString();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return pDamageController->property("totalDamageString").toString() == QStringLiteral("120"); },
        waitLimitMilliseconds()))
        << pDamageController->property("totalDamageString").toString().toStdString();
    widgetroad_test::saveRoadScreenshot(m_window, pDamage, QStringLiteral("road-analysers.png"));
}

// The skill wheel in the running client: for the level 8 druid, the button bar's button and the
// hotkey both ask for the own wheel, which offers a preview; its OK opens the empty druid wheel
// read only, without a word to the server.
TEST_F(GameSessionRoadTest, OnScreenOrOffTheSkillWheelButtonAndHotkeyOfferTheDruidsPreview)
{
    ASSERT_TRUE(marok::test::installClientTranslation());
    ASSERT_TRUE(registerGraphicsResources());
    // On the virtual display the client's window shows, for the picture at the end.
    const bool onScreen = qgetenv("MAROK_TEST_SCENEGRAPH") == "gl";
    if (onScreen) {
        ASSERT_TRUE(showMapSizedWindow(m_window, *m_pPlaceholder));
    }
    ASSERT_TRUE(startRoad(QJsonObject{{"player_creature", true}}));
    ASSERT_TRUE(enterWorld());
    const auto waitForItem = [this](const QString& name, const std::function<bool(QQuickItem*)>& test) {
        QQuickItem* pItem = nullptr;
        static_cast<void>(QTest::qWaitFor(
            [&] { return (pItem = findRoadItem(m_window.contentItem(), name)) != nullptr && test(pItem); },
            waitLimitMilliseconds()));
        return pItem;
    };
    const auto isNotice = [](QQuickItem* pText) {
        return pText->isVisible() && pText->property("text").toString().contains(QStringLiteral("51"));
    };
    QQuickItem* pButtonBarPanel = waitForItem(QStringLiteral("buttonBarPanel"), [](QQuickItem*) { return true; });
    ASSERT_NE(pButtonBarPanel, nullptr);
    QObject* pButtonBar = pButtonBarPanel->property("panelController").value<QObject*>();
    ASSERT_NE(pButtonBar, nullptr);

    // The notice's first button: the single "ok" of a notice, the OK of an offer.
    const auto pressFirstButton = [](QQuickItem* pText) {
        QQuickItem* pButton = pText != nullptr ? findRoadItem(pText->parentItem(), QStringLiteral("button0")) : nullptr;
        return pButton != nullptr && QMetaObject::invokeMethod(pButton, "clicked");
    };

    // The hotkey's notice is dismissed; the button's notice is taken up.
    m_pClient->getGameActionRouter()->handleGameAction(
        marok::input::hotkeyActionTable().at(QStringLiteral("OpenOwnSkillWheel")));
    QQuickItem* pNotice = waitForItem(QStringLiteral("messageText"), isNotice);
    ASSERT_TRUE(pressFirstButton(pNotice));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QQuickItem* pText = findRoadItem(m_window.contentItem(), QStringLiteral("messageText"));
            return pText == nullptr || !isNotice(pText);
        },
        waitLimitMilliseconds()));
    ASSERT_TRUE(QMetaObject::invokeMethod(pButtonBar, "onSkillWheelDialogButtonClicked"));
    ASSERT_TRUE(pressFirstButton(waitForItem(QStringLiteral("messageText"), isNotice)));

    QQuickItem* pWheel = waitForItem(QStringLiteral("skillWheelDialog"),
                                     [](QQuickItem* pItem) { return pItem->isVisible(); });
    ASSERT_NE(pWheel, nullptr);
    EXPECT_EQ(findRoadItem(pWheel, QStringLiteral("promotionPoints"))->property("text").toString(),
              QStringLiteral("0 / 0"));
    QObject* pController = pWheel->property("controller").value<QObject*>();
    ASSERT_NE(pController, nullptr);
    EXPECT_TRUE(pController->property("isLocalPlayer").toBool());
    EXPECT_FALSE(pController->property("canBeIncreased").toBool());
    EXPECT_EQ(pController->property("vocation").toInt(), 4);
    EXPECT_EQ(pController->property("skillParameters").value<QList<QObject*>>().size(), 36);
    const std::optional<QStringList> sent = sentBeforeRoundTrip(0);
    ASSERT_TRUE(sent.has_value());
    for (const QString& body : *sent)
        EXPECT_FALSE(body.startsWith(QStringLiteral("61")) || body.startsWith(QStringLiteral("62")))
            << body.toStdString();
    if (!onScreen)
        return;
    widgetroad_test::saveRoadWindowScreenshot(m_window, QStringLiteral("road-skillwheel-preview.png"));
}

// The analytics selector's buttons open the impact analyser, the loot tracker, the party hunt
// analyser and the progress analyser in the running client, which show what the server sent
// once they are open and the character tracks the beast pelt: fire and agony dealt and healing,
// experience, a grey rat dropping five pelts and a party hunt of two members.
TEST_F(GameSessionRoadTest, OnScreenTheAnalyticsSelectorOpensTheImpactLootTrackerPartyHuntAndProgressAnalysers)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    // Answered to the bestiary request the test sends once the analysers are open.
    m_serverAnswers = QJsonArray{QJsonObject{
        {"on", "e1"},
        {"bodies",
         QJsonArray{QStringLiteral("cc01f401000001"),  // 500 fire dealt, twice
                    QStringLiteral("cc01f401000001"),
                    QStringLiteral("cc01c80000000b"),                          // 200 agony dealt
                    QStringLiteral("cc002c010000"),                            // 300 healed
                    QStringLiteral("afb80b000000000000100e000000000000"),      // 3000 base, 3600 experience
                    QStringLiteral("d10800477265792052617400000000018c0005"),  // a grey rat drops 5 pelts
                    // The player leads a party whose hunt has two members.
                    QStringLiteral("910100001004"),
                    QStringLiteral("2b441600000100001000020100001001e803000000000000fa00000000000000f401000000"
                                   "0000002c0100000000000002000010016400000000000000000000000000000000000000"
                                   "000000000000000000000000010201000010040041796c610200001004006272656e")}},
        {"once", true}}};
    ASSERT_TRUE(marok::test::installClientTranslation());
    ASSERT_TRUE(enterKitWorldOnScreen());
    const std::shared_ptr<IGameSession> pSession = m_pClient->getPrimaryGameSession();
    ASSERT_TRUE(
        pSession->getCharacterConfigurationManager()->getItemTrackingStorage()->addTrackedItem(140, false, true));

    // A second sidebar on the right, into which the analysers are dragged: the first one's panels
    // leave no room for four of them.
    const auto lowerPanes = [this] {
        std::vector<QQuickItem*> panes;
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* pItem) {
            if (pItem->objectName() == QLatin1String("sidebarLowerPane"))
                panes.push_back(pItem);
            for (QQuickItem* pChild : pItem->childItems())
                visit(pChild);
        };
        visit(m_window.contentItem());
        return panes;
    };
    const std::vector<QQuickItem*> panesBefore = lowerPanes();
    QQuickItem* pAddSidebar = findRoadItem(findRoadItem(m_window.contentItem(), QStringLiteral("rightSidebarManager")),
                                           QStringLiteral("sidebarManagerAddButton"));
    ASSERT_NE(pAddSidebar, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pAddSidebar, "clicked"));
    QQuickItem* pNewPane = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QQuickItem* pPane : lowerPanes())
                if (std::find(panesBefore.begin(), panesBefore.end(), pPane) == panesBefore.end())
                    pNewPane = pPane;
            return pNewPane != nullptr;
        },
        waitLimitMilliseconds()));
    // The pane lies in the sidebar's scroll area; the sidebar item that holds it has the controller.
    QObject* pNewSidebar = nullptr;
    for (QQuickItem* pItem = pNewPane->parentItem(); pItem != nullptr && pNewSidebar == nullptr;
         pItem = pItem->parentItem())
        pNewSidebar = pItem->property("controller").value<QObject*>();
    ASSERT_NE(pNewSidebar, nullptr);
    const QVariant newSidebarId = pNewSidebar->property("sidebarId");
    ASSERT_TRUE(newSidebarId.isValid());

    QQuickItem* pButton = unfoldedButtonBarButton(m_window.contentItem(), QStringLiteral("analyticsButton"));
    ASSERT_NE(pButton, nullptr);
    QQuickItem* pSelector = openWidgetByButton(pButton, QStringLiteral("analyticsSelectorWidget"));
    ASSERT_NE(pSelector, nullptr);
    const std::pair<const char*, const char*> analysers[] = {{"impactAnalyser", "impactWidget"},
                                                             {"lootTracker", "lootTrackingWidget"},
                                                             {"partyHuntAnalyser", "partyHuntWidget"},
                                                             {"progressAnalyser", "progressWidget"}};
    std::map<QString, QQuickItem*> widgets;
    std::map<QString, QObject*> controllers;
    for (const auto& [button, widget] : analysers) {
        QQuickItem* pSelectorButton = findRoadItem(pSelector, "analyticsSelector_" + QString::fromLatin1(button));
        QQuickItem* pOpened = openWidgetByButton(pSelectorButton, QString::fromLatin1(widget));
        ASSERT_NE(pOpened, nullptr) << button;
        widgets[QString::fromLatin1(widget)] = pOpened;
        controllers[QString::fromLatin1(widget)] = pOpened->property("widgetController").value<QObject*>();
        ASSERT_NE(controllers[QString::fromLatin1(widget)], nullptr) << widget;
        EXPECT_TRUE(pSelectorButton->property("checked").toBool()) << button;
        // The widget just opened shows, whatever the others had to give for it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return roadwidgetshown_test::usable(pOpened); }, waitLimitMilliseconds()))
            << widget << " content height " << pOpened->property("contentHeight").toInt();
    }
    const int sentBefore = frameBodies().size();
    pSession->getCyclopediaProtocolMessageHandler()->requestMonsterCyclopedia();
    ASSERT_FALSE(sentAfter(sentBefore, QStringLiteral("e1")).isEmpty());

    // Damage and healing dealt, with the one fire row; agony is not listed.
    QObject* pImpact = controllers["impactWidget"];
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return pImpact->property("healingSumString").toString() == QStringLiteral("300")
                && pImpact->property("damageSumString").toString().startsWith(QStringLiteral("1,200"));
        },
        waitLimitMilliseconds()))
        << pImpact->property("damageSumString").toString().toStdString();
    const QString typeValue = widgetroad_test::roadItemText(widgets["impactWidget"], "impactTypeValue");
    EXPECT_TRUE(typeValue.contains(QStringLiteral("1,000")) && typeValue.contains(QStringLiteral("83.3")))
        << typeValue.toStdString();

    // The experience against the world entry's player data.
    QObject* pProgress = controllers["progressWidget"];
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return pProgress->property("experiencePointsNeededForNextLevel").toString() == QStringLiteral("2,200"); },
        waitLimitMilliseconds()))
        << pProgress->property("experiencePointsNeededForNextLevel").toString().toStdString();
    EXPECT_DOUBLE_EQ(pProgress->property("playerLevelProgress").toDouble(), 0.4);

    // The tracked pelt's row with the rat's drop under it.
    QQuickItem* pTracker = widgets["lootTrackingWidget"];
    roadwidgetshown_test::giveBackItsHeight(pTracker);
    EXPECT_TRUE(QTest::qWaitFor([&] { return findRoadItem(pTracker, QStringLiteral("lootTrackerDrop0")) != nullptr; },
                                waitLimitMilliseconds()));
    const QString dropLine = widgetroad_test::roadItemText(pTracker, "lootTrackerDropMonster");
    EXPECT_TRUE(dropLine.contains(QStringLiteral("Grey Rat")) && dropLine.contains(QStringLiteral("(5)")))
        << dropLine.toStdString();
    EXPECT_TRUE(widgetroad_test::roadItemText(pTracker, "lootTrackerItemValueAndDrops").endsWith(QStringLiteral(": 5")))
        << widgetroad_test::roadItemText(pTracker, "lootTrackerItemValueAndDrops").toStdString();

    // The party's hunt: the leader first, then the member, and the totals.
    QObject* pParty = controllers["partyHuntWidget"];
    roadwidgetshown_test::giveBackItsHeight(widgets["partyHuntWidget"]);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return findRoadItem(widgets["partyHuntWidget"], QStringLiteral("partyHuntMemberName")) != nullptr; },
        waitLimitMilliseconds()));
    auto* pMembers = qvariant_cast<QAbstractItemModel*>(pParty->property("partyMemberModel"));
    ASSERT_NE(pMembers, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pMembers->rowCount() == 2; }, waitLimitMilliseconds()));
    // The rows' delegates and their names come a frame or more after the model's rows.
    const QStringList expectedNames{QStringLiteral("Ayla"), QStringLiteral("bren")};
    QStringList shownNames;
    static_cast<void>(QTest::qWaitFor(
        [&] {
            shownNames.clear();
            for (int row = 0; row < pMembers->rowCount(); ++row) {
                const QString id = pMembers->index(row, 0).data(pMembers->roleNames().key("characterID")).toString();
                QQuickItem* pMember = findRoadItem(widgets["partyHuntWidget"], QStringLiteral("partyHuntMember") + id);
                shownNames << (pMember != nullptr ? widgetroad_test::roadItemText(pMember, "partyHuntMemberName")
                                                  : QString());
            }
            return shownNames == expectedNames;
        },
        waitLimitMilliseconds()));
    EXPECT_EQ(shownNames, expectedNames);
    EXPECT_EQ(pParty->property("totalGain").toULongLong(), 1100u);
    EXPECT_EQ(pParty->property("totalBalance").toLongLong(), 850);

    // Dragged into the second sidebar, every analyser lies inside the window.
    for (const auto& [name, pWidget] : widgets)
        ASSERT_TRUE(QMetaObject::invokeMethod(pWidget, "moveToSidebar", Q_ARG(QVariant, newSidebarId)))
            << name.toStdString();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return std::all_of(widgets.begin(), widgets.end(),
                               [&](const auto& widget) { return widget.second->parentItem() == pNewPane; });
        },
        waitLimitMilliseconds()));
    EXPECT_TRUE(waitForDrawnFrame(m_window));
    const QRectF windowRect(QPointF(0, 0), QSizeF(m_window.size()));
    for (const auto& [name, pWidget] : widgets) {
        EXPECT_TRUE(windowRect.contains(pWidget->mapRectToScene(pWidget->boundingRect())))
            << name.toStdString() << " at " << pWidget->mapToScene(QPointF(0, 0)).x() << ","
            << pWidget->mapToScene(QPointF(0, 0)).y() << " height " << pWidget->height();
        EXPECT_TRUE(roadwidgetshown_test::usable(pWidget))
            << name.toStdString() << " content height " << pWidget->property("contentHeight").toInt()
            << (pWidget->property("maximized").toBool() ? "" : ", minimised");
    }
    widgetroad_test::saveRoadScreenshot(m_window, widgets["progressWidget"],
                                        QStringLiteral("road-analysers-dealt.png"));
}

}  // namespace gamesessionroad
