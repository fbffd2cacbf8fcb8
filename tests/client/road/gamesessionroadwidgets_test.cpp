// The main road's sidebar widgets from the button bar and the server: skills, the spell list, the
// VIP list and the trade widgets.
#include "gamesessionroadfixture.h"

namespace gamesessionroad {

TEST_F(GameSessionRoadTest, OnScreenTheButtonBarsSkillsButtonShowsTheCharactersLevelExperienceAndGain)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    ASSERT_TRUE(enterWorldOnScreen());
    QQuickItem* pButton = unfoldedButtonBarButton(m_window.contentItem(), QStringLiteral("skillsButton"));
    ASSERT_NE(pButton, nullptr);
    QQuickItem* pWidget = openWidgetByButton(pButton, QStringLiteral("skillswidget"));
    ASSERT_NE(pWidget, nullptr);
    auto* pController = pWidget->property("widgetController").value<QObject*>();
    ASSERT_NE(pController, nullptr);
    const auto row = [pController](int index) {
        return pController->property("skillsModel").value<QList<QObject*>>().value(index);
    };
    ASSERT_NE(row(36), nullptr);
    // Level, experience and gain rate lead; row 3 carries the boost button, 11 to 13 stamina and
    // the tournament play times.
    EXPECT_TRUE(QTest::qWaitFor([&] { return row(0)->property("valueString").toString() == QStringLiteral("8"); },
                                waitLimitMilliseconds()))
        << row(0)->property("valueString").toString().toStdString();
    EXPECT_EQ(row(1)->property("valueString").toString(), QStringLiteral("4,200"));
    EXPECT_EQ(row(2)->property("valueString").toString(), QStringLiteral("100%"));
    EXPECT_EQ(row(2)->property("valueStringColor").toInt(), 0);
    EXPECT_FALSE(row(3)->property("showButton").toBool());
    EXPECT_TRUE(row(10)->property("entryVisible").toBool());
    EXPECT_FALSE(row(11)->property("entryVisible").toBool());
    EXPECT_FALSE(row(12)->property("entryVisible").toBool());
    QQuickItem* pLevelValue = findRoadItem(pWidget, QStringLiteral("skillsEntryValue"));
    ASSERT_NE(pLevelValue, nullptr);
    EXPECT_EQ(pLevelValue->property("text").toString(), QStringLiteral("8"));
    // The face switches to the game window on a later frame; the picture waits for it.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return roadwidgetshown_test::shownWithContent(pWidget); }, waitLimitMilliseconds()));
    EXPECT_TRUE(waitForDrawnFrame(m_window));
    widgetroad_test::saveRoadWindowScreenshot(m_window, QStringLiteral("road-skills-widget.png"));

    ASSERT_TRUE(QMetaObject::invokeMethod(pButton, "clicked"));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return findRoadItem(m_window.contentItem(), QStringLiteral("skillswidget")) == nullptr; },
                        waitLimitMilliseconds()));
}

// The spell list opens by the button bar's button and by its hotkey: the druid of level 8 knows
// exura, which it can cast, and exura vita, which needs level 30; the details of the first spell.
TEST_F(GameSessionRoadTest, OnScreenTheButtonBarsSpellsButtonListsTheKnownSpellsWithTheirDetails)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    ASSERT_TRUE(enterWorldOnScreen());
    QQuickItem* pButton = unfoldedButtonBarButton(m_window.contentItem(), QStringLiteral("spellsButton"));
    ASSERT_NE(pButton, nullptr);
    QQuickItem* pWidget = openWidgetByButton(pButton, QStringLiteral("spelllistwidget"));
    ASSERT_NE(pWidget, nullptr);
    auto* pController = pWidget->property("widgetController").value<QObject*>();
    ASSERT_NE(pController, nullptr);
    auto* pSpells = qobject_cast<QAbstractItemModel*>(pController->property("spellListModel").value<QObject*>());
    ASSERT_NE(pSpells, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pSpells->rowCount() == 2; }, waitLimitMilliseconds()))
        << pSpells->rowCount();
    const QHash<int, QByteArray> roles = pSpells->roleNames();
    const auto value = [&](int row, const char* role) { return pSpells->index(row, 0).data(roles.key(role)); };
    // Sorted by name: exura vita ("Heal") before exura ("Minor Heal").
    EXPECT_EQ(value(0, "name").toString(), QStringLiteral("Heal"));
    EXPECT_FALSE(value(0, "castPossible").toBool()) << "level 30";
    EXPECT_EQ(value(1, "name").toString(), QStringLiteral("Minor Heal"));
    EXPECT_TRUE(value(1, "castPossible").toBool());
    EXPECT_TRUE(QTest::qWaitFor([&] { return widgetroad_test::roadItemText(pWidget, "spellDetailName") == "Heal"; },
                                waitLimitMilliseconds()));
    EXPECT_EQ(widgetroad_test::roadItemText(pWidget, "spellDetailVocations"),
              QStringLiteral("Druid, Paladin, Sorcerer"));
    EXPECT_EQ(widgetroad_test::roadItemText(pWidget, "spellDetailGroups"), QStringLiteral("Healing"));
    EXPECT_EQ(widgetroad_test::roadItemText(pWidget, "spellDetailCooldowns"), QStringLiteral("1s / 1s"));
    EXPECT_EQ(widgetroad_test::roadItemText(pWidget, "spellDetailManaSoul"), QStringLiteral("85 / 0"));
    widgetroad_test::saveRoadScreenshot(m_window, pWidget, QStringLiteral("road-spell-list-widget.png"));

    ASSERT_TRUE(QMetaObject::invokeMethod(pButton, "clicked"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return findRoadItem(m_window.contentItem(), QStringLiteral("spelllistwidget")) == nullptr; },
        waitLimitMilliseconds()));
    // The hotkey's action opens and closes it as well.
    expectHotkeyTogglesWidget(QStringLiteral("ToggleSpellListWidget"), QStringLiteral("spelllistwidget"));
}

// The VIP list of the running client from the server's bytes after the login: two groups with
// three more allowed, Ann offline in both, Bren online in none. Adding, editing, renaming,
// creating and removing reach the server as its bytes, and Cid's answer lists him and lights Ann
// with the login sound.
TEST_F(GameSessionRoadTest, OnScreenTheButtonBarsVipButtonListsTheServersVipsAndItsEditsReachTheServer)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    m_serverScriptedBodies = QJsonArray{"d402010500616c70686101020400426574610103",
                                        "d2650000000300416e6e0000020000000000020102",
                                        "d26600000004004272656e000000000000000100"};
    m_serverAnswers = QJsonArray{
        QJsonObject{{"on", "dc"}, {"bodies", QJsonArray{"d2670000000300436964000000000000000100", "d36500000004"}}}};
    ASSERT_TRUE(enterWorldOnScreen());
    QQuickItem* pButton = unfoldedButtonBarButton(m_window.contentItem(), QStringLiteral("vipButton"));
    ASSERT_NE(pButton, nullptr);
    QQuickItem* pWidget = openWidgetByButton(pButton, QStringLiteral("vipwidget"));
    ASSERT_NE(pWidget, nullptr);
    auto* pVip = qobject_cast<marok::gamewindow::TVipWidgetController*>(
        pWidget->property("widgetController").value<QObject*>());
    ASSERT_NE(pVip, nullptr);
    const auto listed = [pVip] {
        QStringList rows;
        const auto& proxy = pVip->vipProxy();
        for (int row = 0; row < proxy.rowCount(); ++row)
            rows << proxy.index(row, 0).data(257).toString() + "/" + proxy.index(row, 0).data(261).toString();
        return rows;
    };
    const QString ungrouped = qtTrId("vip_ungrouped_group_name");
    ASSERT_TRUE(QTest::qWaitFor([&] { return listed().size() == 2; }, waitLimitMilliseconds()))
        << listed().join(' ').toStdString();
    EXPECT_EQ(listed(), (QStringList{"Ann/alpha", "Bren/" + ungrouped}));
    const auto route = [this](std::shared_ptr<marok::gameactions::IGameAction> pAction) {
        m_pClient->getGameActionRouter()->handleGameAction(std::move(pAction));
    };
    route(std::make_shared<marok::gameactions::TGameActionSortFilterVipList>(137));
    EXPECT_EQ(listed(), (QStringList{"Ann/alpha", "Ann/Beta", "Bren/" + ungrouped}));
    widgetroad_test::saveRoadScreenshot(m_window, pWidget, QStringLiteral("road-vip-widget.png"));

    // Adding Cid: the server lists him and Ann logs in.
    std::vector<int> sounds;
    QObject::connect(
        marok::qmlcomponents::TSoundHelperService::instance().get(),
        &marok::qmlcomponents::TSoundHelperService::publishGameAction, pVip,
        [&sounds](const std::shared_ptr<marok::gameactions::IGameAction>& pAction) {
            const auto* pTrigger = dynamic_cast<const marok::sound::TGameActionSoundTrigger*>(pAction.get());
            const auto* pSound = pTrigger != nullptr ? std::get_if<marok::sound::TNumericSound>(&pTrigger->getSound())
                                                     : nullptr;
            if (pSound != nullptr)
                sounds.push_back(int(pSound->numericSoundEffectId));
        });
    // Whether Ann's row was lit at any time, whichever way the answer's two bodies arrive.
    bool annLit = false;
    const auto noteAnnLit = [&] {
        for (const auto& pRow : pVip->vipModel().rows())
            annLit = annLit || (pRow->getName() == QStringLiteral("Ann") && pRow->isHighlighted());
    };
    QObject::connect(&pVip->vipModel(), &QAbstractItemModel::rowsInserted, pVip, noteAnnLit);
    QObject::connect(&pVip->vipModel(), &QAbstractItemModel::dataChanged, pVip, noteAnnLit);
    route(std::make_shared<marok::gameactions::TGameActionOpenAddVipDialog>());
    ASSERT_TRUE(pVip->addVipDialog().isDialogOpen());
    pVip->addVipDialog().onOkClicked(QStringLiteral("Cid"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return frameBodies().contains("dc0300436964"); }, waitLimitMilliseconds()))
        << frameBodies().join(' ').toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return listed().contains("Cid/" + ungrouped); }, waitLimitMilliseconds()))
        << listed().join(' ').toStdString();
    // The dialog's own opening sound aside, the login's.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return std::count(sounds.begin(), sounds.end(), 2807) == 1; }, waitLimitMilliseconds()));
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 2806), 0);
    EXPECT_TRUE(annLit);
    widgetroad_test::saveRoadScreenshot(m_window, pWidget, QStringLiteral("road-vip-widget-login.png"));

    // Editing Ann, renaming alpha, adding a group and removing Bren.
    route(std::make_shared<marok::gameactions::TGameActionOpenEditVipDialog>(QStringLiteral("Ann")));
    ASSERT_TRUE(pVip->editVipDialog().isDialogOpen());
    pVip->editVipDialog().onOkClicked(3, QStringLiteral("tank"), true);
    route(std::make_shared<marok::gameactions::TGameActionOpenEditVipGroupDialog>(QStringLiteral("alpha")));
    ASSERT_TRUE(pVip->editGroupDialog().isDialogOpen());
    pVip->editGroupDialog().onOkClicked(QStringLiteral("Hunters"));
    route(std::make_shared<marok::gameactions::TGameActionOpenAddVipGroupDialog>());
    ASSERT_TRUE(pVip->addGroupDialog().isDialogOpen());
    EXPECT_TRUE(pVip->addGroupDialog().caption().contains(QLatin1Char('3')))
        << pVip->addGroupDialog().caption().toStdString();
    pVip->addGroupDialog().onOkClicked(QStringLiteral("Crew"));
    route(std::make_shared<marok::gameactions::TGameActionRemoveVip>(QStringLiteral("Bren")));
    for (const char* body :
         {"de65000000040074616e6b0300000001020102", "df0201070048756e74657273", "df01040043726577", "dd66000000"})
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return frameBodies().contains(QString::fromLatin1(body)); }, waitLimitMilliseconds()))
            << body << " in " << frameBodies().join(' ').toStdString();

    ASSERT_TRUE(QMetaObject::invokeMethod(pButton, "clicked"));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return findRoadItem(m_window.contentItem(), QStringLiteral("vipwidget")) == nullptr; },
                        waitLimitMilliseconds()));
    expectHotkeyTogglesWidget(QStringLiteral("ToggleVipWidget"), QStringLiteral("vipwidget"));
}

// On a virtual display with OpenGL, so that the sidebars lay out their widgets: after world
// entry the player asks the NPC for trade, and the server's NPC offer opens the NPC trade widget
// in a sidebar with the NPC's goods, its own trade offer the player trade widget with the offered
// objects.
TEST_F(GameSessionRoadTest, OnScreenTheServersTradeOffersOpenBothTradeWidgetsInTheSidebar)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    using namespace marok::test::tradebodies;
    ASSERT_TRUE(marok::test::installClientTranslation());
    ASSERT_TRUE(registerGraphicsResources());
    ASSERT_TRUE(showMapSizedWindow(m_window, *m_pPlaceholder));
    const QByteArray npcOffer = npcOfferBody(
        QStringLiteral("Dara"), 0, QString(),
        {{HELM, 0, QStringLiteral("Iron Helm"), 3500, 50, 20}, {FLASK, 2, QStringLiteral("Glass Flask"), 0, 5, 0}});
    // Any talk after the login is answered with the offers.
    m_serverAnswers = QJsonArray{
        QJsonObject{{"on", "96"},
                    {"bodies",
                     QJsonArray{QString::fromLatin1(npcOffer.toHex()),
                                QString::fromLatin1(tradeOfferBody(0x7d, CHARACTER_NAME, 1).toHex())}},
                    {"once", true}}};
    ASSERT_TRUE(marok::test::assetkit::installKitAssets(m_baseDirectory.path()));
    ASSERT_TRUE(startRoad(QJsonObject{{"kit_map", true}}));
    ASSERT_TRUE(kitGroundTypeKnown(*m_pClient));
    ASSERT_TRUE(enterWorld());
    m_pClient->getGameActionRouter()->handleGameAction(
        std::make_shared<marok::gameactions::TGameActionSendChatMessageToNpc>(QStringLiteral("trade"), QString(),
                                                                              quint16(0)));

    QQuickItem* pNpcTrade = nullptr;
    QQuickItem* pPlayerTrade = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            pNpcTrade = findRoadItem(m_window.contentItem(), QStringLiteral("npctrade"));
            pPlayerTrade = findRoadItem(m_window.contentItem(), QStringLiteral("playertrade"));
            return pNpcTrade != nullptr && pPlayerTrade != nullptr;
        },
        waitLimitMilliseconds()))
        << frameBodies().join(' ').toStdString();
    auto* pNpcController = pNpcTrade->property("widgetController").value<QObject*>();
    ASSERT_NE(pNpcController, nullptr);
    auto* pGoods = qobject_cast<QAbstractItemModel*>(
        pNpcController->property("traderInventoryModel").value<QObject*>());
    ASSERT_NE(pGoods, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pGoods->rowCount() == 2; }, waitLimitMilliseconds()));
    EXPECT_EQ(pNpcController->property("currencyName").toString(), QStringLiteral("Copper Piece"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return findRoadItem(pNpcTrade, QStringLiteral("npcTradeGood_130")) != nullptr; },
                                waitLimitMilliseconds()));
    auto* pPlayerController = pPlayerTrade->property("widgetController").value<QObject*>();
    ASSERT_NE(pPlayerController, nullptr);
    EXPECT_EQ(pPlayerController->property("ownName").toString(), CHARACTER_NAME);
    EXPECT_EQ(pPlayerController->property("ownOffer").value<QList<QObject*>>().size(), 2);
    EXPECT_NE(findRoadItem(pPlayerTrade, QStringLiteral("playerTradeSlot_0_1")), nullptr);
    // The face switches to the game window on a later frame; the picture waits for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pPlayerTrade->isVisible(); }, waitLimitMilliseconds()));
    widgetroad_test::saveRoadScreenshot(m_window, pNpcTrade, QStringLiteral("road-trade-widgets.png"));
}

namespace npctradetyping_test {

struct TTypedAmountCase
{
    std::string name;
    bool chatModeOn;
    // Whether Return commits the typed amount before Ok is clicked.
    bool pressReturn;
};

class NpcTradeTypedAmountRoadTest
    : public GameSessionRoadTest
    , public ::testing::WithParamInterface<TTypedAmountCase>
{
protected:
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&m_window, key, modifiers);
    }
    void click(QQuickItem* pItem)
    {
        ASSERT_NE(pItem, nullptr);
        QTest::mouseClick(&m_window, Qt::LeftButton, Qt::NoModifier,
                          pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint());
    }
    static bool inside(const QQuickItem* pItem, const QQuickItem* pAncestor)
    {
        for (; pItem != nullptr; pItem = pItem->parentItem()) {
            if (pItem == pAncestor)
                return true;
        }
        return false;
    }
};

// The amount a player types into the NPC trade is what Ok buys, in either chat mode, although
// both bind Return and Tab and the chat-on mode Ctrl+A: the focused field takes its keys before
// the hotkeys, the price follows each digit, Tab stays in the widget and switches no chat tab.
// The widget has lost the keyboard to a click elsewhere first, as it does in play.
TEST_P(NpcTradeTypedAmountRoadTest, OnScreenTheTypedAmountIsWhatOkTrades)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    using namespace marok::test::tradebodies;
    const TTypedAmountCase& c = GetParam();
    auto chatOptions = m_pOptions->getChatOptions();
    chatOptions.chatModeOn = c.chatModeOn;
    m_pOptions->setChatOptions(chatOptions);
    ASSERT_TRUE(marok::test::installClientTranslation());
    ASSERT_TRUE(registerGraphicsResources());
    ASSERT_TRUE(showMapSizedWindow(m_window, *m_pPlaceholder));
    const QByteArray npcOffer = npcOfferBody(QStringLiteral("Dara"), 0, QString(),
                                             {{FLASK, 2, QStringLiteral("Glass Flask"), 0, 5, 0}});
    m_serverScriptedBodies = QJsonArray{QString::fromLatin1(resourceBalanceBody(0, 1000).toHex())};
    m_serverAnswers = QJsonArray{
        QJsonObject{{"on", "96"}, {"bodies", QJsonArray{QString::fromLatin1(npcOffer.toHex())}}, {"once", true}}};
    ASSERT_TRUE(marok::test::assetkit::installKitAssets(m_baseDirectory.path()));
    ASSERT_TRUE(startRoad(QJsonObject{{"kit_map", true}}));
    ASSERT_TRUE(kitGroundTypeKnown(*m_pClient));
    ASSERT_TRUE(enterWorld());
    QQuickItem* pMap = waitForShownMapWindow();
    ASSERT_NE(pMap, nullptr);
    m_window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    std::vector<int> published;
    QObject::connect(m_pClient->getGameActionRouter()->getInternalRouter(),
                     &marok::game::TInternalGameActionRouter::publishGameActionInternal, &m_window,
                     [&published](const std::shared_ptr<marok::gameactions::IGameAction>& pAction) {
                         published.push_back(pAction->getType());
                     });
    m_pClient->getGameActionRouter()->handleGameAction(
        std::make_shared<marok::gameactions::TGameActionSendChatMessageToNpc>(QStringLiteral("trade"), QString(),
                                                                              quint16(0)));
    QQuickItem* pTrade = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            pTrade = findRoadItem(m_window.contentItem(), QStringLiteral("npctrade"));
            return pTrade != nullptr && findRoadItem(pTrade, QStringLiteral("npcTradeGood_110")) != nullptr
                && pTrade->isVisible();
        },
        waitLimitMilliseconds()));
    auto* pController = pTrade->property("widgetController").value<QObject*>();
    ASSERT_NE(pController, nullptr);
    QQuickItem* pAmount = findRoadItem(pTrade, QStringLiteral("npcTradeAmountField"));
    ASSERT_NE(pAmount, nullptr);

    // A click on the map takes the keyboard from the widget; the row and the field are clicked.
    click(pMap);
    click(findRoadItem(pTrade, QStringLiteral("npcTradeGood_110")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pController->property("amountPreselected").toInt() == 1; },
                                waitLimitMilliseconds()));
    click(pAmount);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pAmount->hasActiveFocus(); }, waitLimitMilliseconds()));
    pressKey(Qt::Key_A, Qt::ControlModifier);
    pressKey(Qt::Key_7);
    EXPECT_EQ(pAmount->property("text").toString(), QStringLiteral("7"));
    EXPECT_EQ(pController->property("amountPreselected").toInt(), 7) << "the price follows the digit";
    EXPECT_TRUE(pController->property("buyOrSellPrice").toString().startsWith(QStringLiteral("35")))
        << pController->property("buyOrSellPrice").toString().toStdString();

    const std::size_t publishedBeforeTab = published.size();
    pressKey(Qt::Key_Tab);
    EXPECT_TRUE(inside(m_window.activeFocusItem(), pTrade)) << "Tab moves within the widget";
    EXPECT_EQ(std::count(published.begin() + long(publishedBeforeTab), published.end(), 107), 0)
        << "Tab switched the chat tab";
    if (c.pressReturn) {
        click(pAmount);
        pressKey(Qt::Key_Return);
        EXPECT_EQ(pController->property("amountPreselected").toInt(), 7);
    }
    const int framesBefore = int(frameBodies().size());
    click(findRoadItem(pTrade, QStringLiteral("npcTradeOkButton")));
    // Buy: the flask, liquid 2, seven of them.
    EXPECT_TRUE(sentAfter(framesBefore, QStringLiteral("7a6e00020700")).startsWith(QStringLiteral("7a6e00020700")))
        << frameBodies().join(' ').toStdString();
    widgetroad_test::saveRoadScreenshot(
        m_window, pTrade, QStringLiteral("road-npctrade-typed-%1.png").arg(QString::fromStdString(c.name)));
}

INSTANTIATE_TEST_SUITE_P(ChatModes, NpcTradeTypedAmountRoadTest,
                         ::testing::Values(TTypedAmountCase{"ChatOnOkOnly", true, false},
                                           TTypedAmountCase{"ChatOnReturnThenOk", true, true},
                                           TTypedAmountCase{"ChatOffReturnThenOk", false, true}),
                         marok::test::TCaseNameMember());

}  // namespace npctradetyping_test

}  // namespace gamesessionroad
