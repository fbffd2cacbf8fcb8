// The main road's features reached from the button bar and the inventory: the forge, the reward
// wall, prey, the tournament, the bottom action bar, the satchel, the chat, the stash and imbuing.
#include "gamesessionroadfixture.h"

namespace gamesessionroad {

namespace {

// Bar 1 of the test's options: a pelt used, a flask of liquid 2 used on oneself, a blade of tier
// 1 equipped, a spell sent at once and a text that is not.
marok::config::TActionBarMappings roadActionBarMappings()
{
    marok::config::TMarokHotkeyActionSetting pelt;
    pelt.objectTypeId = 140;
    pelt.useType = marok::config::EHotkeyUseObjectType::Use;
    marok::config::TMarokHotkeyActionSetting flask;
    flask.setObjectWithLiquidType(110, 2);
    flask.useType = marok::config::EHotkeyUseObjectType::UseOnYourself;
    marok::config::TMarokHotkeyActionSetting blade;
    blade.setObjectWithUpgradeTier(114, 1);
    blade.useType = marok::config::EHotkeyUseObjectType::Equip;
    marok::config::TMarokHotkeyActionSetting spell;
    spell.chatText = QStringLiteral("exura");
    spell.sendAutomatically = true;
    marok::config::TMarokHotkeyActionSetting text;
    text.chatText = QStringLiteral("hello");
    return {{1, {{1, pelt}, {2, flask}, {3, blade}, {4, spell}, {5, text}}}};
}

}  // namespace

// The button bar's forge button in the running client: the forge opens read-only on its history,
// after asking for the forge's five balances and then for the history's first page.
TEST_F(GameSessionRoadTest, TheButtonBarsForgeButtonOpensTheForgeReadOnlyOnItsHistory)
{
    ASSERT_TRUE(startRoad(QJsonObject{{"player_creature", true}}));
    ASSERT_TRUE(enterWorld());
    QObject* pButtonBar = panelController("buttonBarPanel");
    ASSERT_NE(pButtonBar, nullptr);

    ASSERT_TRUE(QMetaObject::invokeMethod(pButtonBar, "onExaltationForgeDialogButtonClicked"));
    QQuickItem* pForge = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            pForge = findRoadItem(m_window.contentItem(), QStringLiteral("exaltationForgeDialog"));
            return pForge != nullptr && pForge->isVisible();
        },
        waitLimitMilliseconds()));
    EXPECT_TRUE(QTest::qWaitFor(
        [this] {
            const QStringList bodies = frameBodies();
            const int history = bodies.indexOf(QStringLiteral("c0000009"));
            return history > 0 && bodies.indexOf(QStringLiteral("ed48")) < history
                && bodies.contains(QStringLiteral("ed00")) && bodies.contains(QStringLiteral("ed01"))
                && bodies.contains(QStringLiteral("ed46")) && bodies.contains(QStringLiteral("ed47"));
        },
        waitLimitMilliseconds()))
        << frameBodies().join(' ').toStdString();
    EXPECT_EQ(pForge->property("currentTab").toInt(), 4);
    EXPECT_TRUE(pForge->property("readOnlyMode").toBool());
    EXPECT_NE(findRoadItem(pForge, QStringLiteral("historyPage")), nullptr);
    // Off the screen the picture is drawn by the grab itself, from what the events so far made.
    ASSERT_TRUE(waitForEarlierEventsAndFrame(m_window));
    widgetroad_test::saveRoadWindowScreenshot(m_window, QStringLiteral("road-exaltation-forge.png"));
}

// The reward wall in the running client: the button bar's button and the hotkey "OpenRewardWall"
// each ask the server, and the server's answer opens the wall with its row of rewards.
TEST_F(GameSessionRoadTest, OnScreenTheButtonBarsRewardWallButtonAndItsHotkeyAskTheServerWhoseAnswerOpensTheWall)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    // One slot (50 coins free, pick 3 of 2 objects premium), 2 instant accesses, a running streak.
    m_serverAnswers = QJsonArray{QJsonObject{
        {"on", "d8"},
        {"bodies",
         QJsonArray{"e40102030166000c00436f70706572205069656365320202033c000103028c000a0042656173742050656c7496000000"
                    "8d0008004261742057696e67d0070000020c00526567656e65726174696f6e021100536f756c20726567656e6572"
                    "6174696f6e0503",
                    "ee140200000000000000", "e20000000000000002d0f9836600000400"}}}};
    ASSERT_TRUE(enterWorldOnScreen());
    QObject* pButtonBar = panelController("buttonBarPanel");
    ASSERT_NE(pButtonBar, nullptr);
    const auto openWall = [this] {
        QQuickItem* pWall = nullptr;
        static_cast<void>(QTest::qWaitFor(
            [&] {
                pWall = findRoadItem(m_window.contentItem(), QStringLiteral("rewardWallDialog"));
                return pWall != nullptr && pWall->isVisible();
            },
            waitLimitMilliseconds()));
        return pWall;
    };

    ASSERT_TRUE(QMetaObject::invokeMethod(pButtonBar, "onRewardWallButtonClicked"));
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return frameBodies().count(QStringLiteral("d8")) == 1; }, waitLimitMilliseconds()));
    QQuickItem* pWall = openWall();
    ASSERT_NE(pWall, nullptr);
    EXPECT_NE(findRoadItem(pWall, QStringLiteral("rewardTile0")), nullptr);
    // Resting the pointer on the premium bonus shows its rich hover text.
    QQuickItem* pTile = findRoadItem(pWall, QStringLiteral("bonusTile1"));
    ASSERT_NE(pTile, nullptr);
    EXPECT_TRUE(restPointerUntil(m_window, pTile, [&] {
        // The tip's text lives in the window's popup layer, but stays the tile's child object.
        auto* pTip = pTile->findChild<QQuickItem*>(QStringLiteral("hoverText"));
        return pTip != nullptr && pTip->isVisible() && pTip->property("text").toString().contains("Soul regeneration");
    }));
    EXPECT_TRUE(widgetroad_test::saveRoadWindowScreenshotOnceDrawn(m_window, QStringLiteral("road-reward-wall.png")));
    ASSERT_TRUE(QMetaObject::invokeMethod(findRoadItem(pWall, QStringLiteral("closeButton")), "clicked"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return findRoadItem(m_window.contentItem(), QStringLiteral("rewardWallDialog")) == nullptr; },
        waitLimitMilliseconds()));

    m_pClient->getGameActionRouter()->handleGameAction(
        marok::input::hotkeyActionTable().at(QStringLiteral("OpenRewardWall")));
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return frameBodies().count(QStringLiteral("d8")) == 2; }, waitLimitMilliseconds()));
    EXPECT_NE(openWall(), nullptr);
}

// The button bar's prey button opens the prey dialog on its prey tab for a character in the main
// world whose slots have arrived, and the dialog asks the server for the four balances it shows;
// the prey widget's hunting-task row opens the dialog's other tab.
TEST_F(GameSessionRoadTest, OnScreenThePreyButtonAndWidgetOpenThePreyDialogOnTheirTabs)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    ASSERT_TRUE(marok::test::installClientTranslation());
    ASSERT_TRUE(registerGraphicsResources());
    for (const QByteArray& body :
         {marok::test::playerDataBasicBody(true), marok::test::preyPricesBody({2000, 1, 5, 1000, 2000, 5, 1}),
          marok::test::preyActiveBody(0, "grey rat", 0, 25, 3, 7200, 0),
          marok::test::preyGridBody(1, {"grey rat", "cave beetle", "marsh toad"}, 7260),
          marok::test::preyBestiaryBody(2, {1, 4464, 3}, 0), marok::test::huntingTaskLockedBody(0, 0),
          marok::test::huntingTaskLockedBody(1, 1), marok::test::huntingTaskLockedBody(2, 1)})
        m_serverScriptedBodies.append(QString::fromLatin1(body.toHex()));
    ASSERT_TRUE(showMapSizedWindow(m_window, *m_pPlaceholder));
    ASSERT_TRUE(startRoad(QJsonObject{{"player_creature", true}}));
    ASSERT_TRUE(enterWorld());
    const auto waitForItem = [this](const char* name) {
        QQuickItem* pItem = nullptr;
        static_cast<void>(QTest::qWaitFor(
            [&] { return (pItem = findRoadItem(m_window.contentItem(), QString::fromLatin1(name))) != nullptr; },
            waitLimitMilliseconds()));
        return pItem;
    };
    QQuickItem* pButtonBarPanel = waitForItem("buttonBarPanel");
    ASSERT_NE(pButtonBarPanel, nullptr);
    QObject* pButtonBar = pButtonBarPanel->property("panelController").value<QObject*>();
    ASSERT_NE(pButtonBar, nullptr);
    // The slots' data, which the server sent after the login, come before the round trip's Ping.
    ASSERT_TRUE(sentBeforeRoundTrip(int(frameBodies().size())).has_value());

    // The prey button: the prey tab with its three slots, and the four balances asked for.
    const int sent = frameBodies().size();
    ASSERT_TRUE(QMetaObject::invokeMethod(pButtonBar, "onPreyDialogButtonClicked"));
    QQuickItem* pDialog = waitForItem("preyDialog");
    ASSERT_NE(pDialog, nullptr);
    EXPECT_NE(waitForItem("preySlot2"), nullptr);
    const auto balanceRequests = [&] {
        QStringList requests;
        const QStringList bodies = frameBodies();
        for (int index = sent; index < bodies.size(); ++index)
            if (bodies[index].startsWith(QStringLiteral("ed")))
                requests << bodies[index];
        return requests;
    };
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return balanceRequests() == QStringList{"ed00", "ed01", "ed0a", "ed32"};
        },
        waitLimitMilliseconds()))
        << balanceRequests().join(' ').toStdString();
    const QString directory = marok::test::buildPath(QStringLiteral("tests/screenshots/client"));
    QDir().mkpath(directory);
    EXPECT_TRUE(waitForDrawnFrame(m_window));
    m_window.grabWindow().save(directory + QStringLiteral("/road-prey-dialog.png"));
    QQuickItem* pClose = findRoadItem(pDialog, QStringLiteral("closeButton"));
    ASSERT_NE(pClose, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pClose, "clicked"));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return findRoadItem(m_window.contentItem(), QStringLiteral("preyDialog")) == nullptr; },
                        waitLimitMilliseconds()));

    // The prey widget: three rows of each kind; a hunting-task row opens the hunting tasks.
    ASSERT_TRUE(QMetaObject::invokeMethod(pButtonBar, "onPreyWidgetButtonClicked"));
    QQuickItem* pWidget = waitForItem("preywidget");
    ASSERT_NE(pWidget, nullptr);
    ASSERT_NE(waitForItem("huntingTaskRow2"), nullptr);
    EXPECT_NE(findRoadItem(pWidget, QStringLiteral("preyRow2")), nullptr);
    EXPECT_TRUE(waitForDrawnFrame(m_window));
    m_window.grabWindow().save(directory + QStringLiteral("/road-prey-widget.png"));
    QObject* pWidgetController = pWidget->property("widgetController").value<QObject*>();
    ASSERT_NE(pWidgetController, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pWidgetController, "requestOpenPreyHuntingTasksDialog"));
    EXPECT_NE(waitForItem("huntingTaskSlot2"), nullptr);
}

// On a tournament world the button bar's tournament button opens the tournament dialog on its
// information, which asks for the balances and the tournament, and the leaderboard button opens
// the leaderboard widget, which subscribes to the own rank.
TEST_F(GameSessionRoadTest, OnScreenTheTournamentButtonsOpenTheDialogAndToggleTheLeaderboardWidget)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    ASSERT_TRUE(marok::test::installClientTranslation());
    ASSERT_TRUE(registerGraphicsResources());
    m_serverTournamentType = 1;
    ASSERT_TRUE(showMapSizedWindow(m_window, *m_pPlaceholder));
    ASSERT_TRUE(startRoad(QJsonObject{{"player_creature", true}}));
    ASSERT_TRUE(enterWorld());
    const auto itemNamed = [this](const char* name) {
        return findRoadItem(m_window.contentItem(), QString::fromLatin1(name));
    };
    QQuickItem* pButtonBarPanel = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (pButtonBarPanel = itemNamed("buttonBarPanel")) != nullptr; },
                                waitLimitMilliseconds()));
    QObject* pButtonBar = pButtonBarPanel->property("panelController").value<QObject*>();
    ASSERT_NE(pButtonBar, nullptr);
    const auto sentSince = [this](int first) { return QStringList(frameBodies().mid(first)); };
    const QString directory = marok::test::buildPath(QStringLiteral("tests/screenshots/client"));
    QDir().mkpath(directory);

    int sent = frameBodies().size();
    ASSERT_TRUE(QMetaObject::invokeMethod(pButtonBar, "onTournamentButtonClicked"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return itemNamed("tournamentInformationPage") != nullptr; }, waitLimitMilliseconds()));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QStringList bodies = sentSince(sent);
            return bodies.contains("ed00") && bodies.contains("ed01") && bodies.contains("ed28")
                && bodies.contains("c4");
        },
        waitLimitMilliseconds()))
        << sentSince(sent).join(' ').toStdString();
    EXPECT_TRUE(waitForDrawnFrame(m_window));
    m_window.grabWindow().save(directory + QStringLiteral("/road-tournament-dialog.png"));
    QQuickItem* pClose = findRoadItem(itemNamed("tournamentDialog"), QStringLiteral("closeButton"));
    ASSERT_NE(pClose, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pClose, "clicked"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return itemNamed("tournamentDialog") == nullptr; }, waitLimitMilliseconds()));

    sent = frameBodies().size();
    ASSERT_TRUE(QMetaObject::invokeMethod(pButtonBar, "onLeaderboardButtonClicked"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return itemNamed("tournamentLeaderboardWidget") != nullptr; }, waitLimitMilliseconds()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return sentSince(sent).contains("c60101"); }, waitLimitMilliseconds()))
        << sentSince(sent).join(' ').toStdString();
    EXPECT_TRUE(waitForDrawnFrame(m_window));
    m_window.grabWindow().save(directory + QStringLiteral("/road-tournament-widget.png"));

    // A second click closes the widget and ends the subscription of the range it showed (the
    // own rank, 1).
    sent = frameBodies().size();
    ASSERT_TRUE(QMetaObject::invokeMethod(pButtonBar, "onLeaderboardButtonClicked"));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return itemNamed("tournamentLeaderboardWidget") == nullptr; }, waitLimitMilliseconds()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return sentSince(sent).contains("c60001"); }, waitLimitMilliseconds()))
        << sentSince(sent).join(' ').toStdString();
}

// The bottom bar after the login: the carried objects' names in one request after the login, a
// click, the button's hotkey and its menu reaching the server and the options.
TEST_F(GameSessionRoadTest, TheBottomActionBarUsesItsButtonsAgainstTheServer)
{
    using marok::gamewindow::TActionButtonController;
    // The tooltip's texts with their templates.
    ASSERT_TRUE(marok::test::installClientTranslation());
    // A store that saves into the test's user-data directory, as the client's does.
    m_pOptions = std::make_shared<marok::config::TClientOptions>(m_pFileSystemHelper);
    m_pOptions->setActionBarMappings(roadActionBarMappings());
    m_serverScriptedBodies = QJsonArray{QStringLiteral("f503008c00002c016e000201007200010100")};
    m_serverAnswers = QJsonArray{
        QJsonObject{{"on", "f3"},
                    {"bodies",
                     QJsonArray{QStringLiteral("f4036e00020b00476c61737320466c61736b7200010e0054656d70657265"
                                               "6420426c6164658c00000a0042656173742050656c74")}}}};
    // F2 triggers button 2 in either chat mode.
    marok::config::THotkeyOptions roadHotkeys = m_pOptions->getHotkeyOptions();
    marok::config::TMarokHotkeyActionSetting triggerButton2;
    triggerButton2.gameActionName = marok::input::actionButtonTriggerActionName(1, 2);
    for (const uint8_t chatMode : {marok::config::CHAT_MODE_OFF, marok::config::CHAT_MODE_ON})
        roadHotkeys.addHotkey(roadHotkeys.currentHotkeySetName(), chatMode, QKeySequence(Qt::Key_F2), triggerButton2);
    m_pOptions->setHotkeyOptions(roadHotkeys);
    ASSERT_TRUE(marok::test::assetkit::installKitAssets(m_baseDirectory.path()));
    ASSERT_TRUE(startRoad(QJsonObject{{"kit_map", true}}));
    ASSERT_TRUE(kitGroundTypeKnown(*m_pClient));
    ASSERT_TRUE(loginAndChoose(CHARACTER_NAME));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return m_pClient->getPrimaryGameSession() != nullptr; }, waitLimitMilliseconds()));
    QSignalSpy rampUpFinished(m_pClient->getPrimaryGameSession().get(), &IGameSession::loginRampUpFinished);
    ASSERT_TRUE(rampUpFinished.count() > 0 || rampUpFinished.wait(waitLimitMilliseconds()));

    QQuickItem* pBottom = m_window.contentItem()->findChild<QQuickItem*>(QStringLiteral("bottomActionBars"));
    ASSERT_NE(pBottom, nullptr);
    auto* pManager = qobject_cast<marok::gamewindow::TActionBarManager*>(
        pBottom->property("controller").value<QObject*>());
    ASSERT_NE(pManager, nullptr);
    marok::gamewindow::TActionBarController* pBar = pManager->actionBar(1);
    ASSERT_NE(pBar, nullptr) << "bar 1 shows from the first login";

    // One request for the names, after the login only.
    const auto getInfos = [this] { return frameBodies().filter(QRegularExpression(QStringLiteral("^f3"))); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !getInfos().isEmpty(); }, waitLimitMilliseconds()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pBar->button(1)->getRawText() == QStringLiteral("Beast Pelt"); },
                                waitLimitMilliseconds()));
    EXPECT_EQ(getInfos(), QStringList{QStringLiteral("f3036e00027200018c0000")});
    EXPECT_EQ(pBar->button(1)->getObjectCount(), 300U);
    EXPECT_EQ(marok::appearances::TObjectAppearanceInstanceTypeID(pBar->button(1)->getObject()).count, 255);
    EXPECT_TRUE(pBar->button(3)->getTooltip().contains(
        qtTrId("actionbar_tooltip_object_name_with_tier").arg(QStringLiteral("Tempered Blade"), QStringLiteral("1"))));
    EXPECT_EQ(pBar->button(4)->getType(), TActionButtonController::SPELL);
    EXPECT_EQ(pBar->button(5)->getType(), TActionButtonController::TEXT);

    int before = frameBodies().size();
    pBar->button(1)->onTriggered();
    EXPECT_EQ(sentAfter(before, QStringLiteral("82")), QStringLiteral("82ffff0000008c0000ff"));
    before = frameBodies().size();
    QTest::keyClick(&m_window, Qt::Key_F2);
    EXPECT_EQ(sentAfter(before, QStringLiteral("84")), QStringLiteral("84ffff0000006e000201000010"));
    before = frameBodies().size();
    pBar->button(3)->onTriggered();
    EXPECT_EQ(sentAfter(before, QStringLiteral("77")), QStringLiteral("77720001"));

    // A key bound to "ToggleLeftActionBar1" shows bar 4.
    const auto pOptions = m_pClient->getClientOptions();
    marok::config::THotkeyOptions hotkeys = pOptions->getHotkeyOptions();
    marok::config::TMarokHotkeyActionSetting toggleBar4;
    toggleBar4.gameActionName = QStringLiteral("ToggleLeftActionBar1");
    for (const uint8_t chatMode : {marok::config::CHAT_MODE_OFF, marok::config::CHAT_MODE_ON})
        hotkeys.addHotkey(hotkeys.currentHotkeySetName(), chatMode, QKeySequence(Qt::Key_F11), toggleBar4);
    pOptions->setHotkeyOptions(hotkeys);
    QQuickItem* pLeft = m_window.contentItem()->findChild<QQuickItem*>(QStringLiteral("leftActionBars"));
    ASSERT_NE(pLeft, nullptr);
    auto* pLeftManager = qobject_cast<marok::gamewindow::TActionBarManager*>(
        pLeft->property("controller").value<QObject*>());
    ASSERT_NE(pLeftManager, nullptr);
    EXPECT_EQ(pLeftManager->actionBar(4), nullptr);
    QTest::keyClick(&m_window, Qt::Key_F11);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pLeftManager->actionBar(4) != nullptr; }, waitLimitMilliseconds()));

    // Button 6's menu assigns a text; every bar shows it once the slot returns.
    const auto& pMenu = marok::gamewindow::contextMenuControllerInstance;
    ASSERT_NE(pMenu, nullptr);
    // What the button's view calls on a right click; off screen the bar lays out no delegates.
    pBar->button(6)->contextMenuRequested();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pMenu->entries().isEmpty(); }, waitLimitMilliseconds()));
    QObject* pAssignText = nullptr;
    for (QObject* pEntry : pMenu->entries())
        if (pEntry->property("text").toString()
            == qtTrId("actionbar_contextmenu_assign").arg(qtTrId("actionbar_contextmenu_text")))
            pAssignText = pEntry;
    ASSERT_NE(pAssignText, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pAssignText, "triggered"));
    ASSERT_TRUE(pBar->assignTextDialog().isDialogOpen());
    pBar->assignTextDialog().onOkClicked(QStringLiteral("hi all"), false);
    EXPECT_EQ(pBar->button(6)->getType(), TActionButtonController::TEXT);
    EXPECT_EQ(pBar->button(6)->getRawText(), QStringLiteral("hi all"));
    EXPECT_EQ(m_pClient->getClientOptions()->getActionBarMappings().at(1).at(6).chatText, QStringLiteral("hi all"));
    // The saved clientoptions.json holds it.
    marok::config::TClientOptions saved(m_pFileSystemHelper);
    saved.loadFromFile();
    const marok::config::TActionBarMappings savedMappings = saved.getActionBarMappings();
    ASSERT_EQ(savedMappings.count(1), 1U);
    ASSERT_EQ(savedMappings.at(1).count(6), 1U);
    EXPECT_EQ(savedMappings.at(1).at(6).chatText, QStringLiteral("hi all"));
    EXPECT_FALSE(savedMappings.at(1).at(6).sendAutomatically);
}

// The live container road against the fake server: the satchel the server put into the
// inventory opens from the slot's menu and its window shows in a sidebar with its objects; a
// stack dragged with and without the amount dialog, the slot's menu, the stash's stow with its
// dialog that the stash's end closes, a paged child container's buttons, and the close.
TEST_F(GameSessionRoadTest, TheSatchelOpensFromTheInventoryAndItsDragsMenuStashAndPagesReachTheServer)
{
    const QString satchel = QStringLiteral(
        "6e00700000000f004c656174686572205361746368656c140000010003000000038c0007640097005802000000");
    // Container 1: a child of 20 slots on the first of two pages, with 36 pebbles in all.
    QString pagedChild = QStringLiteral("6e01700000000f004c656174686572205361746368656c14010001012400000014");
    for (int pebble = 0; pebble < 20; ++pebble)
        pagedChild += QStringLiteral("6400");
    m_serverAnswers.append(QJsonObject{{"on", "1e"}, {"bodies", QJsonArray{"780370000000"}}, {"once", true}});
    m_serverAnswers.append(QJsonObject{{"on", "82ffff0300"}, {"bodies", QJsonArray{satchel}}, {"once", true}});
    // The look opens the child and makes the stash available; going up ends the stash.
    m_serverAnswers.append(
        QJsonObject{{"on", "8cffff4000"}, {"bodies", QJsonArray{pagedChild, "2a0100"}}, {"once", true}});
    m_serverAnswers.append(QJsonObject{{"on", "8801"}, {"bodies", QJsonArray{"2a0000"}}, {"once", true}});
    m_pOptions->setBoolOption(marok::config::EClientOption::ShowExpireInContainers, true);
    m_pOptions->setBoolOption(marok::config::EClientOption::DragAndDropDefaultActionIsMoveAll, false);
    ASSERT_TRUE(marok::test::assetkit::installKitAssets(m_baseDirectory.path()));
    ASSERT_TRUE(startRoad(QJsonObject{}));
    ASSERT_TRUE(kitGroundTypeKnown(*m_pClient));
    ASSERT_TRUE(loginAndChoose(CHARACTER_NAME));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return m_pClient->getPrimaryGameSession() != nullptr; }, waitLimitMilliseconds()));
    const std::shared_ptr<IGameSession> pSession = m_pClient->getPrimaryGameSession();
    ASSERT_TRUE(QTest::qWaitFor(
        [&pSession] {
            return pSession->isLoginRampUpFinished() && pSession->getContainerStorage()->getInventory()->getObject(3);
        },
        waitLimitMilliseconds()));
    const auto& pMenu = marok::gamewindow::contextMenuControllerInstance;
    ASSERT_NE(pMenu, nullptr);
    const auto menuEntry = [&pMenu](const char* textId) -> QObject* {
        for (QObject* pEntry : pMenu->entries())
            if (pEntry->property("text").toString() == qtTrId(textId))
                return pEntry;
        return nullptr;
    };
    const auto sentAfter = [this](const QString& body, int after) {
        return QTest::qWaitFor([&] { return frameBodies().mid(after).contains(body); }, waitLimitMilliseconds());
    };
    const auto findItem = &marok::test::findItemNamed;
    const auto containerView = [&](int containerId) {
        return findItem(m_window.contentItem(), QStringLiteral("container"), [containerId](QQuickItem* pItem) {
            QObject* pController = pItem->property("widgetController").value<QObject*>();
            return containerroad::isPlacedWindow(pItem) && pController->property("containerId").toInt() == containerId;
        });
    };
    const auto anyItem = [](QQuickItem*) { return true; };
    const auto amountDialog = [&]() -> QObject* {
        // The dialog's item lives while it is open.
        QQuickItem* pDialog = findItem(m_window.contentItem(), QStringLiteral("selectObjectAmountDialog"), anyItem);
        return pDialog != nullptr ? pDialog->property("controller").value<QObject*>() : nullptr;
    };

    m_pClient->getMouseInputMapper()->setControlScheme(marok::input::CONTROL_SCHEME_LEFT_SMART_CLICK);
    QQuickItem* pInventory = findItem(m_window.contentItem(), QStringLiteral("inventoryPanel"), anyItem);
    ASSERT_NE(pInventory, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pInventory, "slotClicked", Q_ARG(int, 3), Q_ARG(int, int(Qt::RightButton)),
                                          Q_ARG(int, int(Qt::NoModifier))));
    QObject* pOpen = menuEntry("context_open") != nullptr ? menuEntry("context_open")
                                                          : menuEntry("context_open_new_window");
    ASSERT_NE(pOpen, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pOpen, "triggered"));
    ASSERT_TRUE(sentAfter(QStringLiteral("82ffff03000070000300"), 0)) << frameBodies().join(' ').toStdString();

    // 1. One window with 20 cells, three of them filled, 7 pelts and the torch's time.
    QQuickItem* pSatchel = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (pSatchel = containerView(0)) != nullptr; }, waitLimitMilliseconds()));
    QObject* pSatchelController = pSatchel->property("widgetController").value<QObject*>();
    static_cast<void>(QTest::qWaitFor(
        [&] {
            return pSatchel->property("caption").toString() == QStringLiteral("Leather Satchel")
                && pSatchelController != nullptr
                && pSatchelController->property("numberOfFilledContainerSlots").toUInt() == 3u;
        },
        waitLimitMilliseconds()));
    EXPECT_EQ(pSatchel->property("caption").toString(), QStringLiteral("Leather Satchel"));
    EXPECT_EQ(pSatchelController->property("numberOfContainerSlots").toUInt(), 20u);
    EXPECT_EQ(pSatchelController->property("numberOfFilledContainerSlots").toUInt(), 3u);
    QQuickItem* pPeltText = findItem(pSatchel, QStringLiteral("containerSlot0"), anyItem);
    ASSERT_NE(pPeltText, nullptr);
    pPeltText = findItem(pPeltText, QStringLiteral("slotText"), anyItem);
    ASSERT_NE(pPeltText, nullptr);
    EXPECT_EQ(pPeltText->property("text").toString().split(QChar(0x9c)).first(), QStringLiteral("7"));
    QQuickItem* pTorch = findItem(pSatchel, QStringLiteral("containerSlot2"), anyItem);
    ASSERT_NE(pTorch, nullptr);
    EXPECT_FALSE(findItem(pTorch, QStringLiteral("slotText"), anyItem)->property("text").toString().isEmpty());

    // 2. Dragging the pelts onto slot 5 asks how many; 3 and OK move 3.
    QQuickItem* pPelt = findItem(pSatchel, QStringLiteral("containerSlot0"), anyItem);
    const auto dragPelt = [&](int toSlot) {
        return QMetaObject::invokeMethod(pSatchel, "slotStartDrag", Q_ARG(int, 0), Q_ARG(QObject*, pPelt))
            && QMetaObject::invokeMethod(pSatchel, "slotDragDropped", Q_ARG(int, toSlot));
    };
    int sent = frameBodies().size();
    ASSERT_TRUE(dragPelt(5));
    QObject* pAmount = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (pAmount = amountDialog()) != nullptr; }, waitLimitMilliseconds()));
    EXPECT_EQ(pAmount->property("maxAmount").toUInt(), 7u);
    ASSERT_TRUE(QMetaObject::invokeMethod(pAmount, "setCurrentAmount", Q_ARG(uint, 3u)));
    ASSERT_TRUE(QMetaObject::invokeMethod(pAmount, "okButtonClicked"));
    EXPECT_TRUE(sentAfter(QStringLiteral("78ffff4000008c0000ffff40000503"), sent))
        << frameBodies().join(' ').toStdString();
    // With moving everything the default, a plain drop moves all 7, beside the slots as well.
    m_pOptions->setBoolOption(marok::config::EClientOption::DragAndDropDefaultActionIsMoveAll, true);
    sent = frameBodies().size();
    ASSERT_TRUE(dragPelt(5));
    EXPECT_TRUE(sentAfter(QStringLiteral("78ffff4000008c0000ffff40000507"), sent));
    sent = frameBodies().size();
    ASSERT_TRUE(dragPelt(-1));
    EXPECT_TRUE(sentAfter(QStringLiteral("78ffff4000008c0000ffff4000ff07"), sent));

    // 3. The slot's menu; its look reaches the server, whose answer opens the child and the stash.
    ASSERT_TRUE(QMetaObject::invokeMethod(pSatchel, "slotClicked", Q_ARG(int, 0), Q_ARG(int, int(Qt::RightButton)),
                                          Q_ARG(int, int(Qt::NoModifier))));
    QObject* pLook = menuEntry("context_look");
    ASSERT_NE(pLook, nullptr);
    sent = frameBodies().size();
    ASSERT_TRUE(QMetaObject::invokeMethod(pLook, "triggered"));
    EXPECT_TRUE(sentAfter(QStringLiteral("8cffff4000008c0000"), sent));
    QQuickItem* pChild = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (pChild = containerView(1)) != nullptr; }, waitLimitMilliseconds()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pSession->getContainerStorage()->isStashAvailable() != 0; },
                                waitLimitMilliseconds()));

    // 6. The stow of the pelts asks how many; 4 and OK stow 4.
    const auto openStowDialog = [&] {
        if (!QMetaObject::invokeMethod(pSatchel, "slotClicked", Q_ARG(int, 0), Q_ARG(int, int(Qt::RightButton)),
                                       Q_ARG(int, int(Qt::NoModifier))))
            return false;
        QObject* pStow = menuEntry("context_stash_open_stow_stack_dialog");
        return pStow != nullptr && QMetaObject::invokeMethod(pStow, "triggered")
            && QTest::qWaitFor([&] { return (pAmount = amountDialog()) != nullptr; }, waitLimitMilliseconds());
    };
    ASSERT_TRUE(openStowDialog());
    EXPECT_EQ(pAmount->property("maxAmount").toUInt(), 7u);
    ASSERT_TRUE(QMetaObject::invokeMethod(pAmount, "setCurrentAmount", Q_ARG(uint, 4u)));
    sent = frameBodies().size();
    ASSERT_TRUE(QMetaObject::invokeMethod(pAmount, "okButtonClicked"));
    EXPECT_TRUE(sentAfter(QStringLiteral("2800ffff4000008c000004"), sent)) << frameBodies().join(' ').toStdString();

    // 4. The child's up button; the server's end of the stash closes a stow dialog.
    ASSERT_TRUE(openStowDialog());
    sent = frameBodies().size();
    QQuickItem* pUp = findItem(pChild, QStringLiteral("containerUpButton"), anyItem);
    ASSERT_NE(pUp, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pUp, "clicked"));
    EXPECT_TRUE(sentAfter(QStringLiteral("8801"), sent));
    EXPECT_TRUE(QTest::qWaitFor([&] { return amountDialog() == nullptr; }, waitLimitMilliseconds()));
    sent = frameBodies().size();
    QQuickItem* pNext = findItem(pChild, QStringLiteral("containerNextPageButton"), anyItem);
    ASSERT_NE(pNext, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pNext, "clicked"));
    EXPECT_TRUE(sentAfter(QStringLiteral("cc011400"), sent));
    sent = frameBodies().size();
    QQuickItem* pClose = findItem(pSatchel, QStringLiteral("sidebarWidgetCloseButton"), anyItem);
    ASSERT_NE(pClose, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pClose, "clicked"));
    EXPECT_TRUE(sentAfter(QStringLiteral("8700"), sent));
}

// In the world the console shows Local Chat with the input line focused: a typed line goes to the
// server; the account's password is refused with a warning, never sent and never kept for Up.
TEST_F(GameSessionRoadTest, TheChatTalksAfterTheLoginAndKeepsThePasswordBack)
{
    const marok::test::TScopedClientTranslation translation;
    ASSERT_TRUE(startRoad(QJsonObject{{"player_creature", true}}));
    const auto pGameWindow = m_pClient->getGameWindowController();
    QSignalSpy gameScreen(pGameWindow.get(), &marok::gamewindow::TGameWindowController::gameScreenNowDisplayed);
    ASSERT_TRUE(loginAndChoose(CHARACTER_NAME));
    ASSERT_TRUE(gameScreen.count() > 0 || gameScreen.wait(waitLimitMilliseconds()));
    QQuickItem* pChat = pGameWindow->gameWindowItem()->findChild<QQuickItem*>(QStringLiteral("chat"));
    ASSERT_NE(pChat, nullptr);
    auto* pController = qobject_cast<marok::gamewindow::TChatController*>(
        pChat->property("chatController").value<QObject*>());
    ASSERT_NE(pController, nullptr);
    EXPECT_EQ(pController->mainChatChannelController().channelName(), QStringLiteral("Local Chat"));
    EXPECT_EQ(pController->chatChannelTabController().currentRowId(), 0);
    QQuickItem* pInput = nullptr;
    std::function<void(QQuickItem*)> find = [&](QQuickItem* pItem) {
        for (QQuickItem* pChild : pItem->childItems()) {
            if (pChild->objectName() == QStringLiteral("chatInput"))
                pInput = pChild;
            find(pChild);
        }
    };
    find(pChat);
    ASSERT_NE(pInput, nullptr);
    // The input holds the focus in every scope up to the window, so it has the keyboard
    // whenever the window has.
    const auto focusedUpToTheWindow = [pInput] {
        for (QQuickItem* pItem = pInput; pItem != nullptr; pItem = pItem->parentItem()) {
            if ((pItem == pInput || pItem->isFocusScope()) && pItem->parentItem() != nullptr && !pItem->hasFocus())
                return false;
        }
        return true;
    };
    ASSERT_TRUE(QTest::qWaitFor(focusedUpToTheWindow, waitLimitMilliseconds()));

    const auto type = [this](const char* text) {
        for (const char* pCharacter = text; *pCharacter != '\0'; ++pCharacter)
            QTest::keyClick(&m_window, *pCharacter);
    };
    type("hello");
    QTest::keyClick(&m_window, Qt::Key_Return);
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return frameBodies().contains("9601050068656c6c6f"); }, waitLimitMilliseconds()))
        << frameBodies().join(' ').toStdString();

    type("correct horse");
    QTest::keyClick(&m_window, Qt::Key_Return);
    EXPECT_TRUE(pController->messageDialogController().isDialogOpen());
    EXPECT_EQ(pInput->property("text").toString(), QString());
    const std::optional<QStringList> sentWithTheSecret = sentBeforeRoundTrip(0);
    ASSERT_TRUE(sentWithTheSecret.has_value());
    EXPECT_FALSE(sentWithTheSecret->join(' ').contains(QString::fromLatin1(QByteArray("correct horse").toHex())));
    pController->messageDialogController().onDialogReturnKeyPressed();
    pInput->forceActiveFocus();
    QTest::keyClick(&m_window, Qt::Key_Up);
    EXPECT_EQ(pInput->property("text").toString(), QStringLiteral("hello"));
}

// On a virtual display with OpenGL, so that the button bar lays out its grid: after world entry
// the button bar's skills button opens the skills widget in the sidebar, which shows the level,
// the experience and the gain rate the server sent, without the tournament rows or the boost
// button; a second click closes it.
TEST_F(GameSessionRoadTest, OnScreenTheServerOpensTheStashAndImbuingAndTheButtonBarTheImbuementTracker)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    const auto hex = [](const QByteArray& body) { return QString::fromLatin1(body.toHex()); };
    m_serverScriptedBodies = QJsonArray{hex(marok::test::catalogueStashBody()),
                                        hex(marok::test::bladeImbuingRefreshBody())};
    m_serverAnswers = QJsonArray{
        QJsonObject{{"on", "6001"}, {"bodies", QJsonArray{hex(marok::test::bladeDurationsBody())}}}};
    ASSERT_TRUE(marok::test::installClientTranslation());
    ASSERT_TRUE(registerGraphicsResources());
    ASSERT_TRUE(enterKitWorldOnScreen());
    ASSERT_NE(waitForShownMapWindow(), nullptr);

    // The server's stash and imbuing refresh open their dialogs; the later one is on top.
    QQuickItem* pStash = nullptr;
    QQuickItem* pImbuing = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            pStash = findRoadItem(m_window.contentItem(), QStringLiteral("stashDialog"));
            pImbuing = findRoadItem(m_window.contentItem(), QStringLiteral("imbuingDialog"));
            return pStash != nullptr && pImbuing != nullptr && pImbuing->isVisible();
        },
        waitLimitMilliseconds()));
    for (const char* slot : {"stashSlot140", "stashSlot141", "stashSlot130"})
        EXPECT_NE(findRoadItem(pStash, QString::fromLatin1(slot)), nullptr) << slot;
    QQuickItem* pCaption = findRoadItem(pImbuing, QStringLiteral("slotCaption"));
    ASSERT_NE(pCaption, nullptr);
    EXPECT_TRUE(pCaption->property("text").toString().contains(QStringLiteral("Leech")));

    // The button bar's tracker button asks the server to track, and the durations fill the tracker.
    QQuickItem* pButton = unfoldedButtonBarButton(m_window.contentItem(), QStringLiteral("imbuementtrackerButton"));
    ASSERT_NE(pButton, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pButton, "clicked"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return frameBodies().contains("6001"); }, waitLimitMilliseconds()))
        << frameBodies().join(' ').toStdString();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return findRoadItem(m_window.contentItem(), QStringLiteral("imbuedObject6")) != nullptr; },
        waitLimitMilliseconds()));
    EXPECT_TRUE(waitForDrawnFrame(m_window));
    widgetroad_test::saveRoadWindowScreenshot(m_window, QStringLiteral("road-imbuing-gl.png"));

    // Closing the tracker ends the tracking.
    ASSERT_TRUE(QMetaObject::invokeMethod(pButton, "clicked"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return frameBodies().contains("6000"); }, waitLimitMilliseconds()))
        << frameBodies().join(' ').toStdString();
}

}  // namespace gamesessionroad
