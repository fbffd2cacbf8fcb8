// The main road's button bar in the running client: the cyclopedia, news, the social pages, the
// boss pages, the quest log, the trackers and the highscores.
#include "gamesessionroadfixture.h"

namespace gamesessionroad {

namespace {

QJsonObject serverAnswer(const char* on, const char* body)
{
    return QJsonObject{{"on", on}, {"bodies", QJsonArray{body}}};
}

}  // namespace

// On a virtual display with OpenGL, so that the button bar lays out its grid: the cyclopedia of
// the running client. The button bar's button opens it and asks for the
// balances, which the server's answers fill; its tab bar and back walk its history; new bestiary
// details light the button, whose click opens that race; the server's close keeps the history
// until the close button of the next opening.
TEST_F(GameSessionRoadTest, OnScreenTheButtonBarsCyclopediaShowsTheServersBalancesAndFollowsTheServer)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    ASSERT_TRUE(marok::test::installClientTranslation());
    ASSERT_TRUE(registerGraphicsResources());
    m_serverAnswers = QJsonArray{serverAnswer("ed1e", "ee1edc050000"), serverAnswer("ed00", "ee0087d6120000000000"),
                                 serverAnswer("ed01", "ee01fa00000000000000"),
                                 // Mounting and dismounting are this test's cues for the server.
                                 serverAnswer("d401", "d90100"), serverAnswer("d400", "280100")};
    ASSERT_TRUE(showMapSizedWindow(m_window, *m_pPlaceholder));
    ASSERT_TRUE(startRoad(QJsonObject{{"player_creature", true}}));
    ASSERT_TRUE(enterWorld());
    using TCyclopedia = marok::gamewindow::TCyclopediaDialogController;
    TCyclopedia* pCyclopedia = m_pClient->getCyclopediaDialog();
    ASSERT_NE(pCyclopedia, nullptr);
    // The button bar joins its sidebar with the game face; its grid shows the control buttons
    // once the player unfolds it.
    QQuickItem* pButton = unfoldedButtonBarButton(m_window.contentItem(), QStringLiteral("cyclopediaButton"));
    ASSERT_NE(pButton, nullptr);
    const auto balanceRequestsSince = [this](int sent) {
        QStringList requests;
        const QStringList bodies = frameBodies();
        for (int index = sent; index < bodies.size(); ++index)
            if (bodies[index].startsWith(QStringLiteral("ed")))
                requests << bodies[index];
        return requests;
    };
    const QStringList balanceRequests{"ed1e", "ed00", "ed01"};

    // 1. The click shows the item information and asks for the three balances in order.
    int sent = frameBodies().size();
    ASSERT_TRUE(QMetaObject::invokeMethod(pButton, "clicked"));
    EXPECT_EQ(pCyclopedia->dialogTab(), TCyclopedia::ItemInfo);
    ASSERT_NE(pCyclopedia->dialogItem(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return balanceRequestsSince(sent) == balanceRequests; }, waitLimitMilliseconds()))
        << balanceRequestsSince(sent).join(' ').toStdString();

    // 2. The answers fill the balances.
    const QString separator(QChar(0x9C));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return pCyclopedia->monsterBonusPointsString() == QStringList({"1,500", "1 k", "1k"}).join(separator)
                && pCyclopedia->inventoryGoldBalanceString() == QStringLiteral("250");
        },
        waitLimitMilliseconds()))
        << pCyclopedia->monsterBonusPointsString().toStdString();
    EXPECT_EQ(pCyclopedia->bankGoldBalanceString(), QStringLiteral("1,234,567"));
    EXPECT_EQ(pCyclopedia->totalGoldBalance(), 1234817);
    EXPECT_EQ(pCyclopedia->totalGoldBalanceString(),
              QStringList({"1,234,817", "1,234 k", "1,234k", "1 kk", "1kk"}).join(separator));
    widgetroad_test::saveRoadWindowScreenshot(m_window, QStringLiteral("road-cyclopedia.png"));

    // 3. The tab bar's bestiary asks for nothing; back returns to the item information.
    sent = frameBodies().size();
    QQuickItem* pTabBar = findRoadItem(pCyclopedia->dialogItem(), QStringLiteral("cyclopediaTabBar"));
    ASSERT_NE(pTabBar, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pTabBar, "tabRequested", Q_ARG(int, TCyclopedia::Monsters)));
    EXPECT_EQ(pCyclopedia->dialogTab(), TCyclopedia::Monsters);
    pCyclopedia->requestBack();
    EXPECT_EQ(pCyclopedia->dialogTab(), TCyclopedia::ItemInfo);
    EXPECT_FALSE(pCyclopedia->backPossible());
    const std::optional<QStringList> sentByTheTabs = sentBeforeRoundTrip(sent);
    ASSERT_TRUE(sentByTheTabs.has_value());
    EXPECT_TRUE(sentByTheTabs->filter(QRegularExpression(QStringLiteral("^ed"))).isEmpty())
        << sentByTheTabs->join(' ').toStdString();

    // 4. New details of race 1 light the button; its click opens the race and ends the light.
    m_pClient->getGameActionRouter()->handleGameAction(std::make_shared<marok::gameactions::TGameActionMountPlayer>());
    ASSERT_TRUE(QTest::qWaitFor([&] { return pButton->property("highlighted").toBool(); }, waitLimitMilliseconds()));
    sent = frameBodies().size();
    ASSERT_TRUE(QMetaObject::invokeMethod(pButton, "clicked"));
    EXPECT_EQ(pCyclopedia->dialogTab(), TCyclopedia::Monsters);
    EXPECT_EQ(pCyclopedia->monstersTab().context().selectedRaceId, 1);
    EXPECT_FALSE(pButton->property("highlighted").toBool());
    EXPECT_TRUE(QTest::qWaitFor([&] { return balanceRequestsSince(sent) == balanceRequests; }, waitLimitMilliseconds()))
        << balanceRequestsSince(sent).join(' ').toStdString();
    ASSERT_TRUE(pCyclopedia->backPossible());

    // 5. The server's close keeps the history; the next opening's close button empties it.
    m_pClient->getGameActionRouter()->handleGameAction(
        std::make_shared<marok::gameactions::TGameActionUnmountPlayer>());
    ASSERT_TRUE(QTest::qWaitFor([&] { return pCyclopedia->dialogItem() == nullptr; }, waitLimitMilliseconds()));
    EXPECT_TRUE(pCyclopedia->backPossible());
    ASSERT_TRUE(QMetaObject::invokeMethod(pButton, "clicked"));
    EXPECT_TRUE(pCyclopedia->backPossible());
    QQuickItem* pClose = findRoadItem(pCyclopedia->dialogItem(), QStringLiteral("closeButton"));
    ASSERT_NE(pClose, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pClose, "clicked"));
    EXPECT_EQ(pCyclopedia->dialogItem(), nullptr);
    EXPECT_FALSE(pCyclopedia->backPossible());
}

// On a virtual display, so that the button bar lays out its grid: friend and team news from the
// server light the social button while the dialog is closed, and its click opens the page of the
// news; the join page's refresh asks for the teams again; the
// friend system's errors show as plain text; the server's picture hints show their dialog.
TEST_F(GameSessionRoadTest, OnScreenNewsLightTheSocialButtonWhoseClickOpensTheirPageAndHintsShowTheirPicture)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    ASSERT_TRUE(marok::test::installClientTranslation());
    ASSERT_TRUE(registerGraphicsResources());
    ASSERT_TRUE(showMapSizedWindow(m_window, *m_pPlaceholder));
    const auto cueAnswer = [](quint16 x, QJsonArray bodies) {
        return QJsonObject{{"on", roadLookCuePrefix(x)}, {"bodies", bodies}};
    };
    m_serverAnswers = QJsonArray{serverAnswer("d401", "7401"),
                                 serverAnswer("8101", "7407"),
                                 cueAnswer(101, {"2d01"}),
                                 cueAnswer(102, {"2c01"}),
                                 cueAnswer(103, {"7400010b003c623e627573793c2f623e"}),
                                 cueAnswer(104, {"740000"}),
                                 cueAnswer(105, {"dc04"}),
                                 cueAnswer(106, {"dc07", "dc00"})};
    ASSERT_TRUE(startRoad(QJsonObject{{"player_creature", true}}));
    ASSERT_TRUE(enterWorld());
    using TSocial = marok::gamewindow::TSocialDialogController;
    TSocial* pSocial = m_pClient->getSocialDialog();
    ASSERT_NE(pSocial, nullptr);
    QQuickItem* pButton = unfoldedButtonBarButton(m_window.contentItem(), QStringLiteral("socialButton"));
    ASSERT_NE(pButton, nullptr);
    QObject* pButtonBar = findRoadItem(m_window.contentItem(), QStringLiteral("buttonBarPanel"))
                              ->property("panelController")
                              .value<QObject*>();
    QObject* pSocialButton = pButtonBar->property("socialButtonController").value<QObject*>();
    ASSERT_NE(pSocialButton, nullptr);
    const auto lit = [pSocialButton] { return pSocialButton->property("highlighted").toBool(); };
    const auto cue = [this](quint16 x) {
        const int sent = frameBodies().size();
        m_pClient->getGameActionRouter()->handleGameAction(roadLookCue(x));
        return QTest::qWaitFor([&] { return frameBodies().mid(sent).join(' ').contains(roadLookCuePrefix(x)); },
                               waitLimitMilliseconds());
    };
    const auto click = [](QQuickItem* pItem) { return QMetaObject::invokeMethod(pItem, "clicked"); };

    // An invitation lights the button, whose click opens the invitations; another one while the
    // dialog is open lights nothing.
    m_pClient->getGameActionRouter()->handleGameAction(std::make_shared<marok::gameactions::TGameActionMountPlayer>());
    ASSERT_TRUE(QTest::qWaitFor(lit, waitLimitMilliseconds()));
    int sent = frameBodies().size();
    ASSERT_TRUE(click(pButton));
    EXPECT_EQ(pSocial->dialogTab(), TSocial::Invites);
    EXPECT_FALSE(lit());
    ASSERT_TRUE(QTest::qWaitFor([&] { return frameBodies().mid(sent).contains("8101"); }, waitLimitMilliseconds()));
    // The server's second invitation comes before the round trip's Ping.
    ASSERT_TRUE(sentBeforeRoundTrip(sent).has_value());
    EXPECT_FALSE(lit());

    // The join page's refresh, with the account's premium time.
    ASSERT_TRUE(QMetaObject::invokeMethod(findRoadItem(pSocial->dialogItem(), QStringLiteral("socialTabBar")),
                                          "tabRequested", Q_ARG(int, TSocial::JoinTeam)));
    QQuickItem* pRefresh = findRoadItem(pSocial->dialogItem(), QStringLiteral("refreshButton"));
    ASSERT_NE(pRefresh, nullptr);
    EXPECT_TRUE(pRefresh->isVisible());
    EXPECT_TRUE(pRefresh->isEnabled());
    EXPECT_TRUE(waitForDrawnFrame(m_window));
    sent = frameBodies().size();
    ASSERT_TRUE(click(pRefresh));
    EXPECT_TRUE(QTest::qWaitFor([&] { return frameBodies().mid(sent).contains("2d00"); }, waitLimitMilliseconds()));
    ASSERT_TRUE(click(findRoadItem(pSocial->dialogItem(), QStringLiteral("closeButton"))));

    // Closed: the team list's news leads to the join page, the own team's to the assemble page.
    ASSERT_TRUE(cue(101));
    ASSERT_TRUE(QTest::qWaitFor(lit, waitLimitMilliseconds()));
    ASSERT_TRUE(click(pButton));
    EXPECT_EQ(pSocial->dialogTab(), TSocial::JoinTeam);
    pSocial->closeDialog();
    ASSERT_TRUE(cue(102));
    ASSERT_TRUE(QTest::qWaitFor(lit, waitLimitMilliseconds()));
    ASSERT_TRUE(click(pButton));
    EXPECT_EQ(pSocial->dialogTab(), TSocial::AssembleTeam);

    // The friend system's errors.
    ASSERT_TRUE(cue(103));
    const auto messageText = [pSocial] {
        QQuickItem* pText = findRoadItem(pSocial->messageDialog().dialogItem(), QStringLiteral("messageText"));
        return pText != nullptr ? pText->property("text").toString() : QString();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messageText().isEmpty(); }, waitLimitMilliseconds()));
    EXPECT_EQ(messageText(), QStringLiteral("<b>busy</b>"));
    EXPECT_EQ(findRoadItem(pSocial->messageDialog().dialogItem(), QStringLiteral("captionText"))->property("text"),
              qtTrId("error"));
    EXPECT_NE(pSocial->dialogItem(), nullptr);
    ASSERT_TRUE(click(findRoadItem(pSocial->messageDialog().dialogItem(), QStringLiteral("button0"))));
    ASSERT_TRUE(cue(104));
    ASSERT_TRUE(QTest::qWaitFor([&] { return messageText() == qtTrId("friends_function_not_available"); },
                                waitLimitMilliseconds()));
    EXPECT_EQ(pSocial->dialogItem(), nullptr);
    ASSERT_TRUE(click(findRoadItem(pSocial->messageDialog().dialogItem(), QStringLiteral("button0"))));

    // The server's picture hint.
    ASSERT_NE(m_pClient->getTutorial(), nullptr);
    marok::gamewindow::TTutorialHintDialogController& hint = m_pClient->getTutorial()->hintDialog();
    ASSERT_TRUE(cue(105));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hint.dialogItem() != nullptr; }, waitLimitMilliseconds()));
    EXPECT_EQ(hint.caption(), qtTrId("tutorialhintdialog_caption_vocation_change"));
    EXPECT_EQ(hint.imagePath(), QStringLiteral("/images/tutorialhints/hint_04_vocationpaladin.png"));
    ASSERT_TRUE(click(findRoadItem(hint.dialogItem(), QStringLiteral("okButton"))));
    EXPECT_EQ(hint.dialogItem(), nullptr);
    ASSERT_TRUE(cue(106));
    // The cue's hints come before the round trip's Ping.
    ASSERT_TRUE(sentBeforeRoundTrip(int(frameBodies().size())).has_value());
    EXPECT_EQ(hint.dialogItem(), nullptr);
}

// The button bar's social button opens the social dialog on the team finder's join page, whose
// tabs ask the server for their lists; the cyclopedia's character tab, from its tab bar and from the inspect-player dialog, asks
// for the own character's head and inspection.
TEST_F(GameSessionRoadTest, OnScreenTheSocialButtonOpensTheFriendPagesAndTheCyclopediaAndInspectionTheCharacterTab)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    ASSERT_TRUE(marok::test::installClientTranslation());
    ASSERT_TRUE(registerGraphicsResources());
    // Mounting is this test's cue for the server's inspection of the own character: no objects,
    // then the character's outfit (201, both add-ons) and no details.
    const QByteArray name = CHARACTER_NAME.toUtf8();
    const QByteArray nameText = QByteArray(1, char(name.size())) + QByteArray(1, '\0') + name;
    const QByteArray inspection = "76010001000010"
                                  "00"
        + nameText.toHex()
        + "c900"
          "01020304"
          "03"
          "00";
    // The character tab's head and its inspection page: an iron helm on the head, the outfit.
    const QByteArray head = "da0000" + nameText.toHex()
        + "06004b6e69676874"
          "5000"
          "c900"
          "01020304"
          "03"
          "00"
          "01"
          "0000";
    const QByteArray equipment = "da0900"
                                 "01"
                                 "01"
                                 "090049726f6e2048656c6d"
                                 "8200"
                                 "00"
                                 "00"
        + nameText.toHex()
        + "c900"
          "01020304"
          "03"
          "00";
    m_serverAnswers = QJsonArray{serverAnswer("d401", inspection.constData()),
                                 serverAnswer("e50000000000", head.constData()),
                                 serverAnswer("e50000000009", equipment.constData())};
    // The kit knows the outfit.
    ASSERT_TRUE(marok::test::assetkit::installKitAssets(m_baseDirectory.path()));
    ASSERT_TRUE(showMapSizedWindow(m_window, *m_pPlaceholder));
    ASSERT_TRUE(startRoad(QJsonObject{{"player_creature", true}}));
    ASSERT_TRUE(enterWorld());
    using TSocial = marok::gamewindow::TSocialDialogController;
    TSocial* pSocial = m_pClient->getSocialDialog();
    ASSERT_NE(pSocial, nullptr);
    const auto sentSince = [this](int sent, const char* prefix) {
        QStringList bodies;
        const QStringList all = frameBodies();
        for (int index = sent; index < all.size(); ++index)
            if (all[index].startsWith(QString::fromLatin1(prefix)))
                bodies << all[index];
        return bodies;
    };

    // The button's page is the team finder's join page, which asks for the listed teams.
    QQuickItem* pButton = unfoldedButtonBarButton(m_window.contentItem(), QStringLiteral("socialButton"));
    ASSERT_NE(pButton, nullptr);
    int sent = frameBodies().size();
    ASSERT_TRUE(QMetaObject::invokeMethod(pButton, "clicked"));
    ASSERT_NE(pSocial->dialogItem(), nullptr);
    EXPECT_EQ(pSocial->dialogTab(), TSocial::JoinTeam);
    EXPECT_TRUE(QTest::qWaitFor([&] { return sentSince(sent, "2d") == QStringList{"2d00"}; }, waitLimitMilliseconds()));
    EXPECT_NE(findRoadItem(pSocial->dialogItem(), QStringLiteral("joinPage")), nullptr);
    EXPECT_TRUE(waitForDrawnFrame(m_window));
    const QString teamFinderDirectory = marok::test::buildPath(QStringLiteral("tests/screenshots/teamfinder"));
    QDir().mkpath(teamFinderDirectory);
    m_window.grabWindow().save(teamFinderDirectory + QStringLiteral("/road-join.png"));
    QQuickItem* pTabBar = findRoadItem(pSocial->dialogItem(), QStringLiteral("socialTabBar"));
    ASSERT_NE(pTabBar, nullptr);
    sent = frameBodies().size();
    ASSERT_TRUE(QMetaObject::invokeMethod(pTabBar, "tabRequested", Q_ARG(int, TSocial::AssembleTeam)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return sentSince(sent, "2c") == QStringList{"2c00"}; }, waitLimitMilliseconds()));
    EXPECT_NE(findRoadItem(pSocial->dialogItem(), QStringLiteral("assemblePage")), nullptr);
    sent = frameBodies().size();
    ASSERT_TRUE(QMetaObject::invokeMethod(pTabBar, "tabRequested", Q_ARG(int, TSocial::FriendList)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return sentSince(sent, "81") == QStringList{"8100"}; }, waitLimitMilliseconds()));
    sent = frameBodies().size();
    ASSERT_TRUE(QMetaObject::invokeMethod(pTabBar, "tabRequested", Q_ARG(int, TSocial::Invites)));
    EXPECT_EQ(pSocial->dialogTab(), TSocial::Invites);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return sentSince(sent, "81") == QStringList({"8101", "8102"});
        },
        waitLimitMilliseconds()));
    EXPECT_NE(findRoadItem(pSocial->dialogItem(), QStringLiteral("invitesPage")), nullptr);
    EXPECT_TRUE(waitForDrawnFrame(m_window));
    widgetroad_test::saveRoadWindowScreenshot(m_window, QStringLiteral("road-social.png"));
    QQuickItem* pClose = findRoadItem(pSocial->dialogItem(), QStringLiteral("closeButton"));
    ASSERT_NE(pClose, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pClose, "clicked"));
    EXPECT_EQ(pSocial->dialogItem(), nullptr);

    // The cyclopedia's character tab.
    using TCyclopedia = marok::gamewindow::TCyclopediaDialogController;
    TCyclopedia* pCyclopedia = m_pClient->getCyclopediaDialog();
    ASSERT_NE(pCyclopedia, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(
        unfoldedButtonBarButton(m_window.contentItem(), QStringLiteral("cyclopediaButton")), "clicked"));
    QQuickItem* pCyclopediaTabs = findRoadItem(pCyclopedia->dialogItem(), QStringLiteral("cyclopediaTabBar"));
    ASSERT_NE(pCyclopediaTabs, nullptr);
    sent = frameBodies().size();
    ASSERT_TRUE(QMetaObject::invokeMethod(pCyclopediaTabs, "tabRequested", Q_ARG(int, TCyclopedia::CharacterInfo)));
    EXPECT_EQ(pCyclopedia->dialogTab(), TCyclopedia::CharacterInfo);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return sentSince(sent, "e5") == QStringList({"e50000000000", "e50000000009"});
        },
        waitLimitMilliseconds()))
        << sentSince(sent, "e5").join(' ').toStdString();
    EXPECT_NE(findRoadItem(pCyclopedia->dialogItem(), QStringLiteral("characterInfoPage")), nullptr);
    // The inspection page with its ten slots around the outfit, as the running client draws it.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            QQuickItem* pInspection = findRoadItem(pCyclopedia->dialogItem(), QStringLiteral("inspectionPage"));
            return pInspection != nullptr && pInspection->isVisible();
        },
        waitLimitMilliseconds()));
    EXPECT_TRUE(waitForDrawnFrame(m_window));
    widgetroad_test::saveRoadWindowScreenshot(m_window, QStringLiteral("road-characterinfo.png"));
    ASSERT_TRUE(
        QMetaObject::invokeMethod(findRoadItem(pCyclopedia->dialogItem(), QStringLiteral("closeButton")), "clicked"));

    // The inspect-player dialog's character button opens the same tab.
    m_pClient->getGameActionRouter()->handleGameAction(std::make_shared<marok::gameactions::TGameActionMountPlayer>());
    QQuickItem* pCharacterButton = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            pCharacterButton = findRoadItem(m_window.contentItem(), QStringLiteral("characterInfoButton"));
            return pCharacterButton != nullptr && pCharacterButton->isVisible();
        },
        waitLimitMilliseconds()))
        << frameBodies().join(' ').toStdString();
    sent = frameBodies().size();
    ASSERT_TRUE(QMetaObject::invokeMethod(pCharacterButton, "clicked"));
    EXPECT_EQ(pCyclopedia->dialogTab(), TCyclopedia::CharacterInfo);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return sentSince(sent, "e5") == QStringList({"e50000000000", "e50000000009"});
        },
        waitLimitMilliseconds()))
        << sentSince(sent, "e5").join(' ').toStdString();

    // The store's sell-character action opens the auction, which asks for its data.
    sent = frameBodies().size();
    m_pClient->getGameActionRouter()->handleGameAction(
        std::make_shared<marok::gameactions::TGameActionOpenTradeCharacterDialog>());
    QQuickItem* pAuction = nullptr;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return (pAuction = findRoadItem(m_window.contentItem(), QStringLiteral("characterTradeDialog"))) != nullptr;
        },
        waitLimitMilliseconds()));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return sentSince(sent, "76") == QStringList({"7600", "7601"});
        },
        waitLimitMilliseconds()))
        << sentSince(sent, "76").join(' ').toStdString();
    EXPECT_TRUE(waitForDrawnFrame(m_window));
    widgetroad_test::saveRoadWindowScreenshot(m_window, QStringLiteral("road-charactertrade.png"));
}

// On a virtual display with OpenGL: the button bar's bosstiary and boss-slots buttons, the
// cyclopedia's tab bar and a row of the bestiary tracker in the running client each open their
// page and ask the server for it.
TEST_F(GameSessionRoadTest, OnScreenTheBossButtonsTheTabBarAndATrackerRowAskTheServerForTheirPages)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    ASSERT_TRUE(marok::test::installClientTranslation());
    ASSERT_TRUE(registerGraphicsResources());
    // The bestiary tracker holds the grey rat (race 1, 5 of 100 kills) from the login on.
    m_serverScriptedBodies = QJsonArray{QStringLiteral("b9010100050000000a003200640000")};
    ASSERT_TRUE(enterKitWorldOnScreen());
    using TCyclopedia = marok::gamewindow::TCyclopediaDialogController;
    TCyclopedia* pCyclopedia = m_pClient->getCyclopediaDialog();
    ASSERT_NE(pCyclopedia, nullptr);
    const auto sentSince = [this](int since, const char* body) {
        return QTest::qWaitFor([&] { return frameBodies().mid(since).contains(QString::fromLatin1(body)); },
                               waitLimitMilliseconds());
    };

    const std::tuple<const char*, TCyclopedia::DialogTab, const char*> buttons[] = {
        {"bosstiaryButton", TCyclopedia::Bosstiary, "ae"}, {"bossslotsButton", TCyclopedia::BossSlots, "af"}};
    for (const auto& [name, tab, body] : buttons) {
        QQuickItem* pButton = unfoldedButtonBarButton(m_window.contentItem(), QString::fromLatin1(name));
        ASSERT_NE(pButton, nullptr) << name;
        const int since = frameBodies().size();
        ASSERT_TRUE(QMetaObject::invokeMethod(pButton, "clicked"));
        EXPECT_EQ(pCyclopedia->dialogTab(), tab) << name;
        EXPECT_TRUE(sentSince(since, body)) << name << ": " << frameBodies().mid(since).join(' ').toStdString();
    }
    QQuickItem* pTabBar = findRoadItem(pCyclopedia->dialogItem(), QStringLiteral("cyclopediaTabBar"));
    ASSERT_NE(pTabBar, nullptr);
    for (const TCyclopedia::DialogTab tab : {TCyclopedia::Monsters, TCyclopedia::BonusEffects}) {
        const int since = frameBodies().size();
        ASSERT_TRUE(QMetaObject::invokeMethod(pTabBar, "tabRequested", Q_ARG(int, tab)));
        EXPECT_EQ(pCyclopedia->dialogTab(), tab);
        EXPECT_TRUE(sentSince(since, "e1")) << int(tab);
    }
    pCyclopedia->requestClose();

    m_pClient->getGameActionRouter()->handleGameAction(
        std::make_shared<marok::gameactions::TGameActionToggleWidget>(marok::gamewindow::WIDGET_BESTIARY_TRACKER));
    QQuickItem* pRow = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return (pRow = findRoadItem(m_window.contentItem(), QStringLiteral("bestiaryTrackerRow_1"))) != nullptr
                && pRow->isVisible() && pRow->width() > 0;
        },
        waitLimitMilliseconds()));
    EXPECT_TRUE(waitForDrawnFrame(m_window));
    const int since = frameBodies().size();
    QTest::mouseClick(&m_window, Qt::LeftButton, Qt::NoModifier,
                      pRow->mapToScene(QPointF(pRow->width() / 2, pRow->height() / 2)).toPoint());
    EXPECT_EQ(pCyclopedia->dialogTab(), TCyclopedia::Monsters);
    EXPECT_TRUE(sentSince(since, "e30100")) << frameBodies().mid(since).join(' ').toStdString();
    widgetroad_test::saveRoadWindowScreenshot(m_window, QStringLiteral("road-bestiary-from-tracker.png"));

    // The minimap panel's map button, clicked where the running client shows it, opens the map
    // on the player.
    pCyclopedia->requestClose();
    QQuickItem* pMapButton = findRoadItem(m_window.contentItem(), QStringLiteral("minimapCyclopediaMapButton"));
    ASSERT_NE(pMapButton, nullptr);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return pMapButton->isVisible() && pMapButton->width() > 0; }, waitLimitMilliseconds()));
    QTest::mouseClick(&m_window, Qt::LeftButton, Qt::NoModifier,
                      pMapButton->mapToScene(QPointF(pMapButton->width() / 2, pMapButton->height() / 2)).toPoint());
    EXPECT_TRUE(QTest::qWaitFor([&] { return pCyclopedia->dialogItem() != nullptr; }, waitLimitMilliseconds()));
    EXPECT_EQ(pCyclopedia->dialogTab(), TCyclopedia::Map);
    const auto pPlayer = m_pClient->getPrimaryGameSession()->getCreatureStorage()->getPlayer();
    ASSERT_NE(pPlayer, nullptr);
    EXPECT_EQ(pCyclopedia->mapTab().centre(), pPlayer->getPosition());
    EXPECT_TRUE(waitForDrawnFrame(m_window));
    widgetroad_test::saveRoadWindowScreenshot(m_window, QStringLiteral("road-cyclopedia-map-from-minimap.png"));
}

// The cyclopedia of the running client opens from its hotkeys, the button bar's bosstiary and
// boss-slots buttons and the minimap's map button, each at its own tab.
TEST_F(GameSessionRoadTest, TheCyclopediaOpensFromTheHotkeysTheBossButtonsAndTheMinimap)
{
    ASSERT_TRUE(startRoad(QJsonObject{{"player_creature", true}}));
    ASSERT_TRUE(enterWorld());
    using TCyclopedia = marok::gamewindow::TCyclopediaDialogController;
    TCyclopedia* pCyclopedia = m_pClient->getCyclopediaDialog();
    ASSERT_NE(pCyclopedia, nullptr);
    const std::pair<const char*, TCyclopedia::DialogTab> hotkeys[] = {{"ShowItemInformation", TCyclopedia::ItemInfo},
                                                                      {"ShowBestiary", TCyclopedia::Monsters},
                                                                      {"ShowCharacterInfo", TCyclopedia::CharacterInfo},
                                                                      {"ShowCharms", TCyclopedia::BonusEffects},
                                                                      {"ShowCyclopediaMap", TCyclopedia::Map}};
    for (const auto& [hotkey, tab] : hotkeys) {
        m_pClient->getGameActionRouter()->handleGameAction(
            marok::input::hotkeyActionTable().at(QString::fromLatin1(hotkey)));
        EXPECT_EQ(pCyclopedia->dialogTab(), tab) << hotkey;
        EXPECT_NE(pCyclopedia->dialogItem(), nullptr) << hotkey;
    }

    QObject* pButtonBar = panelController("buttonBarPanel");
    ASSERT_NE(pButtonBar, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pButtonBar, "onBossSlotsDialogButtonClicked"));
    EXPECT_EQ(pCyclopedia->dialogTab(), TCyclopedia::BossSlots);
    auto* pBosstiaryButton = pButtonBar->property("bosstiaryButtonController").value<QObject*>();
    ASSERT_NE(pBosstiaryButton, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pBosstiaryButton, "onOpenBosstiaryButtonClicked"));
    EXPECT_EQ(pCyclopedia->dialogTab(), TCyclopedia::Bosstiary);

    // The minimap panel's map button of the panel's view (clicked on screen in the entry
    // client_road.gl).
    ASSERT_NE(panelController("minimapPanel"), nullptr);
    QQuickItem* pMapButton = findRoadItem(m_window.contentItem(), QStringLiteral("minimapCyclopediaMapButton"));
    ASSERT_NE(pMapButton, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pMapButton, "clicked"));
    EXPECT_EQ(pCyclopedia->dialogTab(), TCyclopedia::Map);
    const auto pPlayer = m_pClient->getPrimaryGameSession()->getCreatureStorage()->getPlayer();
    ASSERT_NE(pPlayer, nullptr);
    EXPECT_EQ(pCyclopedia->mapTab().centre(), pPlayer->getPosition());
    EXPECT_EQ(pCyclopedia->mapTab().context().scaleFactor, 0.0625f);
    // Every page left on the way is kept for the back button.
    EXPECT_EQ(pCyclopedia->navigationBacklog().size(), 7U);
}

// The quest log by its hotkey's action, then the button bar's quest tracker, news and highscores
// buttons in the running client: each opens its dialog or widget, and the dialogs that ask the
// server send their first request.
TEST_F(GameSessionRoadTest, TheQuestLogHotkeyAndTheButtonBarsTrackerNewsAndHighscoresButtonsOpenTheirViews)
{
    ASSERT_TRUE(startRoad(QJsonObject{{"player_creature", true}}));
    ASSERT_TRUE(enterWorld());
    const auto waitForItem = [this](const char* name) {
        QQuickItem* pItem = nullptr;
        static_cast<void>(QTest::qWaitFor(
            [&] { return (pItem = findRoadItem(m_window.contentItem(), QString::fromLatin1(name))) != nullptr; },
            waitLimitMilliseconds()));
        return pItem;
    };
    const auto closeDialog = [this](QQuickItem* pDialog, const char* name) {
        QQuickItem* pClose = findRoadItem(pDialog, QStringLiteral("closeButton"));
        ASSERT_NE(pClose, nullptr) << name;
        ASSERT_TRUE(QMetaObject::invokeMethod(pClose, "clicked")) << name;
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return findRoadItem(m_window.contentItem(), QString::fromLatin1(name)) == nullptr; },
                            waitLimitMilliseconds()))
            << name;
    };

    // The hotkey action of Ctrl+U: the quest log, which asks for the quest lines.
    m_pClient->getGameActionRouter()->handleGameAction(
        marok::input::hotkeyActionTable().at(QStringLiteral("ShowQuestlog")));
    QQuickItem* pQuestLog = waitForItem("questlogDialog");
    ASSERT_NE(pQuestLog, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([this] { return frameBodies().contains("f0"); }, waitLimitMilliseconds()));
    closeDialog(pQuestLog, "questlogDialog");

    // The button bar's buttons, through the slots its view calls.
    QQuickItem* pButtonBarPanel = waitForItem("buttonBarPanel");
    ASSERT_NE(pButtonBarPanel, nullptr);
    QObject* pButtonBar = pButtonBarPanel->property("panelController").value<QObject*>();
    ASSERT_NE(pButtonBar, nullptr);

    // The quest tracker comes and goes with its button.
    ASSERT_TRUE(QMetaObject::invokeMethod(pButtonBar, "onQuestTrackerButtonClicked"));
    EXPECT_NE(waitForItem("questtrackerwidget"), nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pButtonBar, "onQuestTrackerButtonClicked"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return findRoadItem(m_window.contentItem(), QStringLiteral("questtrackerwidget")) == nullptr; },
        waitLimitMilliseconds()));

    // The news dialog.
    auto* pNewsButton = pButtonBar->property("newsButtonController").value<QObject*>();
    ASSERT_NE(pNewsButton, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pNewsButton, "onOpenNewsButtonClicked"));
    QQuickItem* pNews = waitForItem("newsDialog");
    ASSERT_NE(pNews, nullptr);
    closeDialog(pNews, "newsDialog");

    // The highscores, which ask for the own world's list.
    ASSERT_TRUE(QMetaObject::invokeMethod(pButtonBar, "onHighscoresDialogButtonClicked"));
    QQuickItem* pHighscores = waitForItem("highscoresDialog");
    ASSERT_NE(pHighscores, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([this] { return frameBodies().contains("b10000ffffffff03004f574e00ff010014"); },
                                waitLimitMilliseconds()));
    closeDialog(pHighscores, "highscoresDialog");
}

}  // namespace gamesessionroad
