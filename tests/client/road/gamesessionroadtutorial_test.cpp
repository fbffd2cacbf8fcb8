// The main road's bundled tutorial, played by the real tutorial session, and the target
// selection's hold on the input.
#include "gamesessionroadfixture.h"

#include "chat/textstorage.h"

#include <QElapsedTimer>

namespace gamesessionroad {

// The type ids of every action a router published, in order.
class TPublishedActionTypes : public QObject
{
    Q_OBJECT

public:
    std::vector<int> types;

    bool contains(int type) const { return std::find(types.begin(), types.end(), type) != types.end(); }

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
    {
        types.push_back(pGameAction->getType());
    }
};

// Steps the playback over a stretch of the real clock, then once more after it, and lets that
// step run: a measurement period, not a wait, over which a playback that did not hold would have
// moved on. It starts where the case has seen the hold, and ends with a step of the playback.
bool stepPlaybackOverAStretch(IGameSession& session, qint64 milliseconds)
{
    QElapsedTimer stretch;
    stretch.start();
    const bool stretched = QTest::qWaitFor(
        [&] {
            session.processNetwork();
            return stretch.elapsed() >= milliseconds;
        },
        waitLimitMilliseconds());
    session.processNetwork();
    return stretched && marok::test::waitForEarlierEvents();
}

// The tutorial the build bundles, played by the real tutorial session: playback holds at its
// first condition with the condition's marker and text hint out, and walking where it asks lets
// it go on to the next one.
TEST_F(GameSessionRoadTest, TheBundledTutorialHoldsAtItsFirstConditionUntilThePlayerWalksThere)
{
    ASSERT_TRUE(registerGraphicsResources());
    ASSERT_TRUE(startRoad(QJsonObject{}));
    TPublishedActionTypes published;
    m_pClient->getGameActionRouter()->connectGameActionHandler(&published);
    const auto pSession = playBundledTutorial();
    ASSERT_NE(pSession, nullptr);
    const auto pPlayer = pSession->getSessiondumpPlayer();
    const auto waitFor = [&](int type) {
        return QTest::qWaitFor(
            [&] {
                pSession->processNetwork();
                return published.contains(type);
            },
            waitLimitMilliseconds());
    };

    ASSERT_TRUE(waitFor(marok::gameactions::TGameActionAddHintAtTutorialMarker::TYPE_ID));
    const auto firstMarker = std::find(published.types.begin(), published.types.end(),
                                       marok::gameactions::TGameActionAddGUITutorialMarker::TYPE_ID);
    EXPECT_LT(std::find(published.types.begin(), published.types.end(),
                        marok::gameactions::TGameActionTutorialProgress::TYPE_ID),
              firstMarker)
        << "the start is reported before the first condition shows";
    ASSERT_TRUE(stepPlaybackOverAStretch(*pSession, 300));
    EXPECT_EQ(pPlayer->getHoldTimestamp(), 1000);
    EXPECT_EQ(pPlayer->getCurrentTimestamp(), 1000);
    EXPECT_FALSE(published.contains(marok::gameactions::TGameActionRemoveAllTutorialMarkers::TYPE_ID));

    pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        marok::input::createMoveToCoordinateGameAction({101, 100, 7}, true));
    ASSERT_TRUE(waitFor(marok::gameactions::TGameActionRemoveAllTutorialMarkers::TYPE_ID));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            pSession->processNetwork();
            return pPlayer->getHoldTimestamp() == 5000;
        },
        waitLimitMilliseconds()))
        << "held at the attack next";
}

// The bundled tutorial on screen: the overlay highlights its first condition's marker (a map
// field's) with the walk hint, swallows clicks and keys everywhere else under the reject cursor,
// lets a click on the marked field walk there and so meet the condition, and leaves no item
// behind and gives the keys back when tutorial mode ends. The kit's appearances give the map
// ground a click can pick; without them every click on the map finds nothing to walk to.
TEST_F(GameSessionRoadTest, OnScreenTheTutorialOverlayLetsOnlyTheMarkedFieldTakeAClick)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    ASSERT_TRUE(marok::test::installClientTranslation());
    ASSERT_TRUE(registerGraphicsResources());
    ASSERT_TRUE(showMapSizedWindow(m_window, *m_pPlaceholder));
    ASSERT_TRUE(marok::test::assetkit::installKitAssets(m_baseDirectory.path()));
    ASSERT_TRUE(startRoad(QJsonObject{}));
    ASSERT_TRUE(kitGroundTypeKnown(*m_pClient));
    TPublishedActionTypes published;
    m_pClient->getGameActionRouter()->connectGameActionHandler(&published);
    const auto pSession = playBundledTutorial();
    ASSERT_NE(pSession, nullptr);
    const auto pPlayer = pSession->getSessiondumpPlayer();
    ASSERT_NE(m_pClient->getTutorial(), nullptr);
    const marok::gamewindow::TTutorialOverlayController& overlay = m_pClient->getTutorial()->overlay();

    // The walk condition's marker and its highlight.
    QQuickItem* pHighlight = nullptr;
    int markerId = 0;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            pSession->processNetwork();
            for (const auto& item : overlay.overlayItems()) {
                if (item.second->item()->property("textAnchor").toString() == QLatin1String("bottomLeft")) {
                    markerId = item.first;
                    pHighlight = item.second->item();
                    return true;
                }
            }
            return false;
        },
        waitLimitMilliseconds()))
        << "tutorial mode " << overlay.tutorialModeEnabled() << ", " << overlay.overlayItems().size() << " highlights, "
        << marok::qmlcomponents::findTutorialMarkerItems(m_pPlaceholder).size() << " markers";
    EXPECT_FALSE(pHighlight->property("htmlText").toString().isEmpty());
    EXPECT_EQ(pHighlight->property("caption").toString(), qtTrId("tutorial_hint_caption"));
    QQuickItem* pMarker = nullptr;
    for (auto* pFound : marok::qmlcomponents::findTutorialMarkerItems(m_pPlaceholder))
        if (pFound->getMarkerID() == markerId)
            pMarker = pFound;
    ASSERT_NE(pMarker, nullptr);
    const QPointF markerTopLeft = pMarker->mapToScene(QPointF(0, 0));
    const QPointF highlightTopLeft = pHighlight->mapToScene(QPointF(0, 0));
    EXPECT_EQ(highlightTopLeft.x(), std::floor(markerTopLeft.x()));
    EXPECT_EQ(highlightTopLeft.y(), std::floor(markerTopLeft.y()));
    EXPECT_EQ(pHighlight->width(), std::floor(pMarker->width()));
    EXPECT_TRUE(m_pClient->getEventFilterManager()->tutorialOverlayActive());
    EXPECT_TRUE(waitForDrawnFrame(m_window));
    const QString directory = marok::test::buildPath(QStringLiteral("tests/screenshots/tutorial"));
    QDir().mkpath(directory);
    m_window.grabWindow().save(directory + QStringLiteral("/road-tutorial-overlay.png"));

    // The field east of it, and the arrow keys, change nothing; the pointer there shows the
    // reject cursor.
    const QPointF markerCentre = markerTopLeft + QPointF(pMarker->width() / 2, pMarker->height() / 2);
    const QPoint eastField = (markerCentre + QPointF(pMarker->width(), 0)).toPoint();
    QTest::mouseMove(&m_window, eastField);
    EXPECT_TRUE(QTest::qWaitFor(
        [] {
            return marok::gamewindow::mouseCursorControllerInstance
                && marok::gamewindow::mouseCursorControllerInstance->enteredRegions().contains(
                    marok::gamewindow::MOUSE_CURSOR_REGION_TUTORIAL_OVERLAY);
        },
        waitLimitMilliseconds()));
    EXPECT_EQ(marok::gamewindow::mouseCursorControllerInstance->currentShape(),
              marok::gamewindow::MOUSE_CURSOR_DEFAULT_REJECT);
    QTest::mouseClick(&m_window, Qt::LeftButton, Qt::NoModifier, eastField);
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Up, Qt::Key_Down})
        QTest::keyClick(&m_window, key);
    ASSERT_TRUE(stepPlaybackOverAStretch(*pSession, 500));
    // What the map made of the click and the keys is handed on through the loop by the next frame.
    ASSERT_TRUE(waitForEarlierEventsAndFrame(m_window));
    EXPECT_FALSE(published.contains(marok::gameactions::TGameActionRemoveAllTutorialMarkers::TYPE_ID));
    EXPECT_EQ(pPlayer->getHoldTimestamp(), 1000);

    // The map took neither the click nor the keys.
    EXPECT_FALSE(published.contains(marok::gameactions::TGameActionSmartClick::TYPE_ID));
    EXPECT_FALSE(published.contains(marok::input::TGameActionPlayerMovementIntent::TYPE_ID));

    // A left click on the marked field walks there, which meets the condition: the markers go and
    // playback holds at the next one.
    const QPoint markedField = markerCentre.toPoint();
    QTest::mouseMove(&m_window, markedField);
    QTest::mouseClick(&m_window, Qt::LeftButton, Qt::NoModifier, markedField);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            pSession->processNetwork();
            return published.contains(marok::gameactions::TGameActionRemoveAllTutorialMarkers::TYPE_ID);
        },
        waitLimitMilliseconds()))
        << "the click published the smart click "
        << published.contains(marok::gameactions::TGameActionSmartClick::TYPE_ID) << ", the walk "
        << published.contains(marok::input::TGameActionPlayerMovementIntent::TYPE_ID);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            pSession->processNetwork();
            return pPlayer->getHoldTimestamp() > 1000;
        },
        waitLimitMilliseconds()))
        << "held at " << pPlayer->getHoldTimestamp();
    EXPECT_TRUE(waitForDrawnFrame(m_window));
    m_window.grabWindow().save(directory + QStringLiteral("/road-tutorial-walked.png"));

    // The end of tutorial mode takes the overlay away and gives the keys back.
    m_pClient->getGameActionRouter()->handleGameAction(
        std::make_shared<marok::gameactions::TGameActionChangeTutorialModeEnabled>(0));
    QQuickItem* pOverlayParent = m_pClient->getGameWindowController()->tutorialOverlayItem();
    ASSERT_NE(pOverlayParent, nullptr);
    EXPECT_TRUE(pOverlayParent->childItems().isEmpty());
    EXPECT_TRUE(overlay.overlayItems().empty());
    EXPECT_TRUE(overlay.mouseFilters().empty());
    EXPECT_EQ(overlay.mouseTrail(), nullptr);
    EXPECT_FALSE(m_pClient->getEventFilterManager()->tutorialOverlayActive());
}

// What the client's router saw of a tutorial's own actions, in order, one readable line each.
class TBundledTutorialLog : public QObject
{
    Q_OBJECT

public:
    QStringList lines;

    // The lines added since `from`.
    QStringList since(int from) const { return lines.mid(from); }

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
    {
        using namespace marok::gameactions;
        const IGameAction* pAction = pGameAction.get();
        if (const auto* pProgress = dynamic_cast<const TGameActionTutorialProgress*>(pAction))
            lines << QStringLiteral("progress ") + pProgress->getProgress();
        else if (const auto* pFinished = dynamic_cast<const TGameActionFinishedTutorialForCharacter*>(pAction))
            lines << QStringLiteral("finished ") + pFinished->getCharacterName();
        else if (const auto* pSkip = dynamic_cast<const TGameActionSessiondumpSkipTo*>(pAction))
            lines << QStringLiteral("skip %1").arg(sessiondumpSkipToTimestamp(*pSkip));
        else if (const auto* pMode = dynamic_cast<const TGameActionChangeTutorialModeEnabled*>(pAction))
            lines << QStringLiteral("tutorial mode %1").arg(pMode->getEnabled());
        else if (const auto* pOptions = dynamic_cast<const TGameActionSwitchClientOptions*>(pAction))
            lines << QStringLiteral("options %1").arg(pOptions->getPreset());
        else if (const auto* pMenus = dynamic_cast<const TGameActionChangeContextMenuEnabled*>(pAction))
            lines << QStringLiteral("context menus %1").arg(pMenus->isEnabled() ? "on" : "off");
        else if (pAction->getType() == TGameActionAddGUITutorialMarker::TYPE_ID)
            lines << QStringLiteral("marker");
        else if (pAction->getType() == TGameActionAddHintAtTutorialMarker::TYPE_ID)
            lines << QStringLiteral("text");
        else if (pAction->getType() == TGameActionRemoveAllTutorialMarkers::TYPE_ID)
            lines << QStringLiteral("markers removed");
        else if (pAction->getType() == TUTORIAL_CHANNEL_SWITCH_TYPE_ID)
            lines << QStringLiteral("channel");
    }

private:
    static constexpr int TUTORIAL_CHANNEL_SWITCH_TYPE_ID = 43;
};

// A condition of the bundled tutorial: where playback holds, an action that is not what it
// asks, and the one that is.
struct TBundledTutorialCondition
{
    const char* name;
    qint64 heldAt;
    std::shared_ptr<marok::gameactions::IGameAction> wrong;
    std::shared_ptr<marok::gameactions::IGameAction> right;
    QStringList shownLines;
};

std::shared_ptr<marok::gameactions::IGameAction> bundledTutorialUse(quint8 stackPosition)
{
    using namespace marok::gameactions;
    return std::make_shared<TGameActionUse>(std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(
                                                marok::worldmap::TWorldMapCoordinate(100, 98, 7), stackPosition),
                                            std::make_shared<TObjectApperanceTypeGameActionContext>(quint16(154)));
}

std::shared_ptr<marok::gameactions::IGameAction> bundledTutorialTalk(const char* text)
{
    return std::make_shared<marok::gameactions::TGameActionSendChatMessageToNpc>(QString::fromLatin1(text), QString(),
                                                                                 quint16(0));
}

// The tutorial the build bundles, from the character choice of a character that asks for it to
// its end, on the client's clock that only the test moves: playback holds exactly at every
// condition until the player does what it asks, the skip leaves out what lies before its target,
// the progress service hears every report in order, and tutorial mode goes off once.
TEST_F(GameSessionRoadTest, TheBundledTutorialPlaysThroughItsHintsReportsItsProgressAndEnds)
{
    ASSERT_TRUE(registerGraphicsResources());
    marok::test::TFakeHttpServer progressService;
    ASSERT_TRUE(progressService.listen());
    progressService.setResponse("/progress", marok::test::TFakeHttpResponse{200, R"({"errorCode": 0})", {}, 0, false});
    m_extraUrlLines = QStringLiteral("%1=%2\n").arg(marok::config::TUTORIAL_PROGRESS_WEB_SERVICE_KEY,
                                                    progressService.url(QStringLiteral("/progress")).toString());
    QFile catalogue(QStringLiteral(":/tutorial/tutorial-catalog.json"));
    ASSERT_TRUE(catalogue.open(QIODevice::ReadOnly));
    m_pFileSystemHelper->tutorialCatalog = QJsonDocument::fromJson(catalogue.readAll());
    const auto pClock = std::make_shared<marok::test::TFakeClock>(1000000);
    m_pClock = pClock;
    // With the kit's appearances the client stacks what the recording moves as its server did.
    ASSERT_TRUE(marok::test::assetkit::installKitAssets(m_baseDirectory.path()));
    ASSERT_TRUE(startRoad(QJsonObject{}, QStringLiteral("success"), TUTORIAL_CHARACTER_NAME));
    ASSERT_TRUE(kitGroundTypeKnown(*m_pClient));
    TBundledTutorialLog log;
    m_pClient->getGameActionRouter()->connectGameActionHandler(&log);
    ASSERT_TRUE(loginAndChoose(TUTORIAL_CHARACTER_NAME));
    const auto pSession = waitForTutorialSession();
    ASSERT_NE(pSession, nullptr);
    const auto pPlayer = pSession->getSessiondumpPlayer();
    QSignalSpy disconnected(pSession.get(), &IGameSession::disconnected);
    const auto tick = [&](qint64 milliseconds) {
        pClock->advanceMilliseconds(milliseconds);
        pSession->processNetwork();
        // The step the playback's zero-time timer takes for that time.
        EXPECT_TRUE(marok::test::waitForEarlierEvents());
    };
    const auto playUntil = [&](const std::function<bool()>& done) {
        return QTest::qWaitFor(
            [&] {
                tick(250);
                return done();
            },
            waitLimitMilliseconds());
    };
    const auto progressReports = [&progressService] {
        QList<marok::test::TFakeHttpRequest> reports;
        for (const auto& request : progressService.requests())
            if (request.path == "/progress")
                reports << request;
        return reports;
    };
    const auto waitForReports = [&](int count) {
        return QTest::qWaitFor([&] { return progressReports().size() >= count; }, waitLimitMilliseconds());
    };

    using namespace marok::gameactions;
    const std::vector<TBundledTutorialCondition> conditions{
        {"walk",
         1000,
         marok::input::createMoveToCoordinateGameAction({102, 100, 7}, true),
         marok::input::createMoveToCoordinateGameAction({101, 100, 7}, true),
         {"marker", "text"}},
        {"attack",
         5000,
         std::make_shared<TGameActionCreature>(33, 0x40000011u),
         std::make_shared<TGameActionCreature>(33, 0x40000010u),
         // The creature's own handler marks the field the recorded creature stands on.
         {"marker", "marker", "marker", "text", "text", "text"}},
        {"use", 8000, bundledTutorialUse(2), bundledTutorialUse(1), {"marker", "text"}},
        {"talk", 11000, bundledTutorialTalk("Hi"), bundledTutorialTalk("hi"), {"marker", "text"}},
    };
    // Tutorial mode is on as the session starts: the options and the context menus follow it.
    // The tutorial's handler answers while the router hands the switch on, so the client's
    // receivers hear the answers first.
    const QStringList switchedOn{"options 1", "context menus off", "tutorial mode 1"};
    ASSERT_EQ(log.lines.mid(0, switchedOn.size()), switchedOn);
    int start = switchedOn.size();
    QStringList before{"progress Start"};
    for (const TBundledTutorialCondition& condition : conditions) {
        SCOPED_TRACE(condition.name);
        ASSERT_TRUE(playUntil([&] { return pPlayer->getCurrentTimestamp() >= condition.heldAt; }));
        EXPECT_EQ(pPlayer->getHoldTimestamp(), condition.heldAt);
        EXPECT_EQ(log.since(start), before + condition.shownLines);

        marok::game::TInternalGameActionRouter* pRouter = pSession->getGameActionRouter()->getInternalRouter();
        pRouter->handleGameActionInternal(condition.wrong);
        for (int step = 0; step < 8; ++step)
            tick(1000);
        EXPECT_EQ(pPlayer->getCurrentTimestamp(), condition.heldAt) << "held exactly there";
        EXPECT_EQ(log.since(start), before + condition.shownLines) << "another action changes nothing";

        pRouter->handleGameActionInternal(condition.right);
        EXPECT_EQ(log.since(start), before + condition.shownLines) << "released only at the next tick";
        tick(0);
        const int released = start + before.size() + condition.shownLines.size();
        ASSERT_TRUE(QTest::qWaitFor([&] { return log.lines.size() > released; }, waitLimitMilliseconds()))
            << log.lines.join(", ").toStdString();
        EXPECT_EQ(log.lines.at(released), "markers removed") << "the markers go first";
        start = released;
        before = QStringList{"markers removed"};
        if (condition.heldAt == 1000) {
            ASSERT_TRUE(waitForReports(1));
            before << "channel";
        }
    }

    // Meanwhile the recording walked where the first hint asked, and its creature stepped away
    // and back to its own field south of the start.
    const auto pCreatures = pSession->getCreatureStorage();
    ASSERT_TRUE(pCreatures->getPlayer());
    EXPECT_EQ(pCreatures->getPlayer()->getPosition(), marok::worldmap::TWorldMapCoordinate(101, 100, 7));
    const auto pCreature = pCreatures->getCreature(0x40000010u);
    ASSERT_TRUE(pCreature);
    EXPECT_EQ(pCreature->getPosition(), marok::worldmap::TWorldMapCoordinate(100, 101, 7));
    // The trainer whose words carry the keyword stands on a field of his own beside the lever.
    const auto pTrainer = pCreatures->getCreature(0x40000020u);
    ASSERT_TRUE(pTrainer);
    EXPECT_EQ(pTrainer->getName(), QStringLiteral("Trainer Osric"));
    EXPECT_EQ(pTrainer->getPosition(), marok::worldmap::TWorldMapCoordinate(101, 98, 7));

    // At 12000 the tutorial reports its basics done and skips the recording's idle stretch.
    ASSERT_TRUE(playUntil([&] { return log.lines.contains("skip 16000"); }));
    EXPECT_GE(pPlayer->getCurrentTimestamp(), 16000);
    ASSERT_TRUE(waitForReports(2));
    // Then its closing words show beneath the middle of the map, seconds before the end.
    qint64 closingShown = -1;
    const auto pTexts = pSession->getTextStorage();
    ASSERT_TRUE(playUntil([&] {
        if (closingShown < 0 && pTexts->isBeneathMiddleMessageVisible()
            && pTexts->getBeneathMiddleMessageText().startsWith(QStringLiteral("Tutorial complete")))
            closingShown = pPlayer->getCurrentTimestamp();
        return disconnected.count() > 0;
    }));
    ASSERT_GE(closingShown, 16000) << "the closing words never showed";
    EXPECT_GE(pPlayer->getCurrentTimestamp() - closingShown, 3000)
        << "shown at " << closingShown << ", the end at " << pPlayer->getCurrentTimestamp();
    // A second end would come through the event loop.
    ASSERT_TRUE(waitForEarlierEventsAndFrame(m_window));
    EXPECT_EQ(disconnected.count(), 1);
    const int ending = log.lines.indexOf("skip 16000");
    ASSERT_GE(ending, 0);
    EXPECT_EQ(log.lines.count("tutorial mode 0"), 1);
    EXPECT_EQ(
        log.lines.mid(ending - 2, 8),
        (QStringList{"markers removed", "progress BasicsDone", "skip 16000", "finished " + TUTORIAL_CHARACTER_NAME,
                     "progress TutorialEnd", "context menus on", "options 0", "tutorial mode 0"}))
        << "the report skipped over never comes, the end names the character (answered while the report "
           "is handed on), and tutorial mode goes off once, after the end";

    ASSERT_TRUE(waitForReports(3));
    QStringList reported;
    for (const auto& report : progressReports()) {
        const QJsonObject body = QJsonDocument::fromJson(report.body).object();
        EXPECT_EQ(body.keys(), (QStringList{"charactername", "clientsessionid", "progress"}));
        EXPECT_EQ(body.value("clientsessionid").toString(), SESSION_KEY);
        EXPECT_EQ(body.value("charactername").toString(), TUTORIAL_CHARACTER_NAME);
        reported << body.value("progress").toString();
    }
    EXPECT_EQ(reported, (QStringList{"Start", "BasicsDone", "TutorialEnd"}));
}

// The visible marker the player is to click for the current hint: the one in the battle list when
// the hint points there too (the attack "from the list"), else the only one.
marok::qmlcomponents::TTutorialMarkerQuickItem* markerToClick(QQuickItem* pRoot)
{
    marok::qmlcomponents::TTutorialMarkerQuickItem* pChosen = nullptr;
    for (auto* pMarker : marok::qmlcomponents::findTutorialMarkerItems(pRoot)) {
        if (!pMarker->isVisible() || pMarker->width() <= 0)
            continue;
        for (QQuickItem* pAbove = pMarker->parentItem(); pAbove != nullptr; pAbove = pAbove->parentItem())
            if (pAbove->property("creatureID").isValid())
                return pMarker;
        if (pChosen == nullptr)
            pChosen = pMarker;
    }
    return pChosen;
}

// The bundled tutorial as `--tutorial` plays it, on screen and by the player's own clicks: each
// hint's marker shows, a left click on it does what the hint asks (walk to the field, attack the
// creature from the battle list, use the lever, say the trainer's keyword), and the next hint
// follows; the progress service hears the tutorial's reports in order, and once it ends the
// start screen shows, once, with one round of its web requests.
TEST_F(GameSessionRoadTest, OnScreenTheBundledTutorialPlaysToItsEndByTheHintsClicks)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    marok::test::TFakeHttpServer progressService;
    ASSERT_TRUE(progressService.listen());
    progressService.setResponse("/progress", marok::test::TFakeHttpResponse{200, R"({"errorCode": 0})", {}, 0, false});
    // The start screen's web service fails every request, so that every round asks again.
    marok::test::TFakeHttpServer webService;
    ASSERT_TRUE(webService.listen());
    webService.setDefaultResponse(marok::test::TFakeHttpResponse{503, "unavailable", {}, 0, false});
    m_extraUrlLines = QStringLiteral("%1=%2\n%3=%4\n")
                          .arg(marok::config::TUTORIAL_PROGRESS_WEB_SERVICE_KEY,
                               progressService.url(QStringLiteral("/progress")).toString(),
                               marok::config::CLIENT_WEB_SERVICE_KEY,
                               webService.url(QStringLiteral("/clientservices")).toString());
    const auto startScreenRounds = [&webService] {
        int count = 0;
        for (const auto& request : webService.requests())
            count += QJsonDocument::fromJson(request.body).object().value("type").toString() == "cacheinfo";
        return count;
    };
    const auto progressReports = [&progressService] {
        QStringList reports;
        for (const auto& request : progressService.requests())
            if (request.path == "/progress")
                reports << QJsonDocument::fromJson(request.body).object().value("progress").toString();
        return reports;
    };
    ASSERT_TRUE(marok::test::installClientTranslation());
    ASSERT_TRUE(registerGraphicsResources());
    ASSERT_TRUE(showMapSizedWindow(m_window, *m_pPlaceholder));
    m_window.requestActivate();
    ASSERT_TRUE(marok::test::assetkit::installKitAssets(m_baseDirectory.path()));
    m_tutorialCatalogToPlay = QUrl(QString::fromLatin1(marok::client::BUNDLED_TUTORIAL_CATALOG_URL));
    ASSERT_TRUE(startRoad(QJsonObject{}));
    ASSERT_TRUE(kitGroundTypeKnown(*m_pClient));
    const auto& ended = recordEndedSessions();
    const auto pSession = waitForTutorialSession();
    ASSERT_NE(pSession, nullptr);
    const auto pPlayer = pSession->getSessiondumpPlayer();
    const auto pGameWindow = m_pClient->getGameWindowController();
    QSignalSpy startScreen(pGameWindow.get(), &marok::gamewindow::TGameWindowController::startScreenNowDisplayed);
    // The client's start asks once, before the tutorial takes the screen.
    ASSERT_TRUE(QTest::qWaitFor([&] { return startScreenRounds() == 1; }, waitLimitMilliseconds()));
    const int roundsBefore = startScreenRounds();
    const QString directory = marok::test::buildPath(QStringLiteral("tests/screenshots/tutorial"));
    ASSERT_TRUE(QDir().mkpath(directory));
    const marok::gamewindow::TTutorialOverlayController& overlay = m_pClient->getTutorial()->overlay();

    struct TStep
    {
        const char* name;
        qint64 heldAt;
    };
    const std::vector<TStep> steps{{"walk", 1000}, {"attack", 5000}, {"use", 8000}, {"talk", 11000}};
    for (std::size_t index = 0; index < steps.size(); ++index) {
        const TStep& step = steps[index];
        SCOPED_TRACE(step.name);
        // The hint is current: playback holds at it and its marker and text show.
        marok::qmlcomponents::TTutorialMarkerQuickItem* pMarker = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                pSession->processNetwork();
                pMarker = pPlayer->getHoldTimestamp() == step.heldAt && !overlay.overlayItems().empty()
                    ? markerToClick(m_window.contentItem())
                    : nullptr;
                return pMarker != nullptr;
            },
            waitLimitMilliseconds()))
            << "held at " << pPlayer->getHoldTimestamp() << ", " << overlay.overlayItems().size() << " highlights";
        // The view settles where the recording put the player and the creature: the marker stands
        // where it stood a drawn frame before.
        QPoint centre;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const QPoint before = centre;
                if (!waitForDrawnFrame(m_window) || (pMarker = markerToClick(m_window.contentItem())) == nullptr)
                    return false;
                centre = pMarker->mapToScene(QPointF(pMarker->width() / 2, pMarker->height() / 2)).toPoint();
                return centre == before;
            },
            waitLimitMilliseconds()));
        m_window.grabWindow().save(
            directory + QStringLiteral("/play-%1-%2.png").arg(index + 1).arg(QString::fromLatin1(step.name)));

        QTest::mouseMove(&m_window, centre);
        QTest::mouseClick(&m_window, Qt::LeftButton, Qt::NoModifier, centre);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                pSession->processNetwork();
                return pPlayer->getHoldTimestamp() != step.heldAt;
            },
            waitLimitMilliseconds()))
            << "the click at " << centre.x() << "," << centre.y() << " did not meet the hint";
    }

    // Its closing words show beneath the middle of the map before the end.
    const auto pTexts = pSession->getTextStorage();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            pSession->processNetwork();
            return pTexts->isBeneathMiddleMessageVisible()
                && pTexts->getBeneathMiddleMessageText().startsWith(QStringLiteral("Tutorial complete"));
        },
        waitLimitMilliseconds()))
        << "playback at " << pPlayer->getCurrentTimestamp();
    EXPECT_TRUE(waitForDrawnFrame(m_window));
    m_window.grabWindow().save(directory + QStringLiteral("/play-4b-complete.png"));

    // The tutorial ends by itself, and the client returns to its start screen.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (m_pClient->getPrimaryGameSession())
                pSession->processNetwork();
            return !ended.empty() && startScreen.count() > 0;
        },
        waitLimitMilliseconds()))
        << "playback at " << pPlayer->getCurrentTimestamp();
    ASSERT_TRUE(QTest::qWaitFor([&] { return progressReports().size() >= 3; }, waitLimitMilliseconds()));
    EXPECT_EQ(progressReports(), (QStringList{"Start", "BasicsDone", "TutorialEnd"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return startScreenRounds() > roundsBefore; }, waitLimitMilliseconds()));
    EXPECT_TRUE(waitForDrawnFrame(m_window));
    m_window.grabWindow().save(directory + QStringLiteral("/play-5-end.png"));
    EXPECT_EQ(m_pClient->getPrimaryGameSession(), nullptr);
    EXPECT_EQ(startScreen.count(), 1);
    EXPECT_EQ(startScreenRounds(), roundsBefore + 1);
    EXPECT_TRUE(pGameWindow->gameWindowState().isEmpty());
    EXPECT_FALSE(m_pClient->getEventFilterManager()->tutorialOverlayActive());
}

TEST_F(GameSessionRoadTest, TheQuitDialogOfTheTutorialOffersOnlyExitAndCancel)
{
    ASSERT_TRUE(startRoad(QJsonObject{}));
    QSignalSpy readyToClose(m_pClient.get(), &marok::client::TGameClient::clientReadyToClose);
    m_pClient->getGameActionRouter()->handleGameAction(
        std::make_shared<marok::gameactions::TGameActionSessiondumpStart>(
            marok::gameactions::TGameActionSessiondumpStart::TEntry{},
            marok::gameactions::TGameActionSessiondumpStart::TUTORIAL));
    ASSERT_NE(m_pClient->getPrimaryGameSession(), nullptr);

    m_pClient->onExitClientRequested();

    QQuickItem* pDialog = m_pClient->getQuitDialog()->dialogItem();
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(pDialog->property("message").toString(), qtTrId("quit_game_end_tutorial_warning"));
    const auto& buttons = m_pClient->getQuitDialog()->buttons();
    ASSERT_EQ(buttons.size(), 2U);
    EXPECT_EQ(buttons.at(0)->identifier(), marok::gamewindow::EMessageDialogButtonIdentifier::OK);
    EXPECT_EQ(buttons.at(0)->label(), qtTrId("quit_game_exit_button"));
    EXPECT_TRUE(buttons.at(0)->keys().empty());
    EXPECT_EQ(buttons.at(1)->identifier(), marok::gamewindow::EMessageDialogButtonIdentifier::CANCEL);
    EXPECT_EQ(buttons.at(1)->keys(), std::vector<QKeySequence>{QKeySequence(QStringLiteral("Esc"))});
    EXPECT_EQ(pDialog->property("buttons").toList().size(), 2);

    m_pClient->getQuitDialog()->onDialogButtonClicked(int(marok::gamewindow::EMessageDialogButtonIdentifier::OK),
                                                      false);
    EXPECT_EQ(readyToClose.count(), 1);
    EXPECT_EQ(m_pClient->getPrimaryGameSession(), nullptr);
}

namespace charactertutorial_test {

enum class ELeaveRoad { CtrlQ, QuitDialogLogout, ButtonBarLogout, CtrlG };

struct TLeaveCase
{
    std::string name;
    ELeaveRoad road;
};

// On screen, the tutorial of a character chosen from the list, with Ctrl+G and Ctrl+Q bound.
class CharacterTutorialTest : public GameSessionRoadTest
{
protected:
    // Plays the tutorial character's tutorial until its overlay takes the window's keys; the game
    // server expects `serverCharacter` to log in.
    void enterTheTutorial(const QString& serverCharacter)
    {
        bindRoadHotkey(*m_pOptions, QStringLiteral("Ctrl+G"), QStringLiteral("ChangeCharacter"));
        bindRoadHotkey(*m_pOptions, QStringLiteral("Ctrl+Q"), QStringLiteral("Logout"));
        ASSERT_TRUE(marok::test::installClientTranslation());
        ASSERT_TRUE(registerGraphicsResources());
        // The product's own catalogue: the bundled tutorial.
        m_pFileSystemHelper->tutorialCatalog = m_pFileSystemHelper->TMarokFileSystemHelper::readTutorialCatalog();
        ASSERT_TRUE(showMapSizedWindow(m_window, *m_pPlaceholder));
        ASSERT_TRUE(startRoad(QJsonObject{}, QStringLiteral("success"), serverCharacter));
        ASSERT_TRUE(loginAndChoose(TUTORIAL_CHARACTER_NAME));
        m_pTutorial = waitForTutorialSession();
        ASSERT_NE(m_pTutorial, nullptr);
        ASSERT_NE(waitForShownMapWindow(), nullptr);
        ASSERT_TRUE(QTest::qWaitFor([this] { return m_pClient->getEventFilterManager()->tutorialOverlayActive(); },
                                    waitLimitMilliseconds()));
        m_window.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    }

    std::shared_ptr<marok::game::TTutorialSessiondumpGameSession> m_pTutorial;
};

class CharacterTutorialRoadTest
    : public CharacterTutorialTest
    , public ::testing::WithParamInterface<TLeaveCase>
{
};

// The tutorial of a character entered from the character list is left as the world is: Ctrl+Q,
// the close dialog's Logout and the button bar's Logout (a click the tutorial's overlay lets
// through) return to the list, and the game server waiting behind the tutorial is not logged in;
// Ctrl+G shows the list over the tutorial, which plays on.
TEST_P(CharacterTutorialRoadTest, OnScreenTheTutorialIsLeftForTheCharacterListAsTheWorldIs)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    const TLeaveCase& c = GetParam();
    enterTheTutorial(TUTORIAL_CHARACTER_NAME);
    if (HasFatalFailure())
        return;
    const auto& ended = recordEndedSessions();
    const int shownBefore = m_pCharacterSelection->shown;

    switch (c.road) {
    case ELeaveRoad::CtrlG:
        QTest::keyClick(&m_window, Qt::Key_G, Qt::ControlModifier);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return m_pCharacterSelection->shown == shownBefore + 1; }, waitLimitMilliseconds()));
        EXPECT_EQ(m_pClient->getPrimaryGameSession(), m_pTutorial);
        EXPECT_TRUE(ended.empty());
        return;
    case ELeaveRoad::CtrlQ:
        QTest::keyClick(&m_window, Qt::Key_Q, Qt::ControlModifier);
        break;
    case ELeaveRoad::ButtonBarLogout:
        ASSERT_TRUE(clickRoadItem(QStringLiteral("logoutButton")));
        break;
    case ELeaveRoad::QuitDialogLogout: {
        m_pClient->onExitClientRequested();
        QQuickItem* pDialog = m_pClient->getQuitDialog()->dialogItem();
        ASSERT_NE(pDialog, nullptr);
        EXPECT_EQ(pDialog->property("message").toString(), qtTrId("quit_game_logout_warning"));
        const auto& buttons = m_pClient->getQuitDialog()->buttons();
        ASSERT_EQ(buttons.size(), 3U) << "Exit, Logout and Cancel";
        EXPECT_EQ(buttons.at(1)->identifier(), marok::gamewindow::EMessageDialogButtonIdentifier::USER_DEFINED);
        EXPECT_EQ(buttons.at(1)->label(), qtTrId("quit_game_logout_button"));
        m_pClient->getQuitDialog()->onDialogButtonClicked(
            int(marok::gamewindow::EMessageDialogButtonIdentifier::USER_DEFINED), false);
        break;
    }
    }
    ASSERT_TRUE(QTest::qWaitFor([&ended] { return !ended.empty(); }, waitLimitMilliseconds()));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return m_pCharacterSelection->shown == shownBefore + 1; }, waitLimitMilliseconds()))
        << "the logout did not return to the character list";
    EXPECT_EQ(m_pClient->getPrimaryGameSession(), nullptr);
    EXPECT_TRUE(m_server.events("name").empty()) << "the game server behind the tutorial was logged in";
    EXPECT_FALSE(m_pClient->getEventFilterManager()->tutorialOverlayActive());
}

INSTANTIATE_TEST_SUITE_P(Roads, CharacterTutorialRoadTest,
                         ::testing::Values(TLeaveCase{"CtrlQ", ELeaveRoad::CtrlQ},
                                           TLeaveCase{"QuitDialogLogout", ELeaveRoad::QuitDialogLogout},
                                           TLeaveCase{"ButtonBarLogout", ELeaveRoad::ButtonBarLogout},
                                           TLeaveCase{"CtrlG", ELeaveRoad::CtrlG}),
                         marok::test::TCaseNameMember());

// Ctrl+G over a character's tutorial and another character chosen in the list: the tutorial ends
// as a world's session does for a change of character, and the chosen character logs in to the
// game server instead of the tutorial's own, which waited behind the tutorial.
TEST_F(CharacterTutorialTest, OnScreenAnotherCharacterChosenOverTheTutorialLogsInInsteadOfIt)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    // The game server takes the character chosen over the tutorial, not the tutorial's.
    enterTheTutorial(CHARACTER_NAME);
    if (HasFatalFailure())
        return;
    const auto& ended = recordEndedSessions();
    const int shownBefore = m_pCharacterSelection->shown;

    QTest::keyClick(&m_window, Qt::Key_G, Qt::ControlModifier);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return m_pCharacterSelection->shown == shownBefore + 1; }, waitLimitMilliseconds()));
    m_pCharacterSelection->choose({CHARACTER_NAME});
    ASSERT_TRUE(QTest::qWaitFor([&ended] { return !ended.empty(); }, waitLimitMilliseconds()))
        << "the tutorial plays on after another character was chosen";
    ASSERT_TRUE(m_server.waitForEvents(QStringLiteral("login"), 1)) << "the chosen character does not log in";
    const QJsonObject login = m_server.events(QStringLiteral("login")).at(0).toObject();
    EXPECT_TRUE(login.value(QStringLiteral("ok")).toBool())
        << QJsonDocument(login.value(QStringLiteral("problems")).toArray()).toJson().toStdString();
    EXPECT_FALSE(m_pClient->getEventFilterManager()->tutorialOverlayActive());
}

}  // namespace charactertutorial_test

// Started by the session's signal, or by action 77 as the use-with handler publishes it (a
// session's router hands it on to the client's).
TEST_F(GameSessionRoadTest, ATargetSelectionTakesTheInputUntilEscape)
{
    ASSERT_TRUE(startRoad(QJsonObject{}));
    auto* pController = m_pClient->getTargetSelectionController();
    ASSERT_NE(pController, nullptr);
    EXPECT_EQ(
        m_engine.rootContext()->contextProperty(QStringLiteral("marokTargetSelectionController")).value<QObject*>(),
        pController);
    TTutorialModeConsumer consumer;
    m_pClient->getGameActionRouter()->connectGameActionHandler(&consumer);

    const std::vector<std::pair<const char*, std::function<void()>>> starts{
        {"session signal", [this] { m_pClient->onStartTargetSelection(); }},
        {"action 77",
         [this] {
             m_pClient->getGameActionRouter()->handleGameAction(
                 std::make_shared<marok::gameactions::TGameActionStartTargetSelection>());
         }},
    };
    for (const auto& [name, start] : starts) {
        SCOPED_TRACE(name);
        const int finishedBefore = consumer.finishedTargetSelections;
        start();

        ASSERT_NE(marok::gamewindow::mouseCursorControllerInstance, nullptr);
        EXPECT_TRUE(marok::gamewindow::mouseCursorControllerInstance->dragOrTargetSelection);
        // Keys as the window gets them: a letter and Escape's press go by, its release ends.
        QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(&m_window, &letter);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&m_window, &escape);
        ASSERT_TRUE(waitForEarlierEventsAndFrame(m_window));
        EXPECT_EQ(consumer.finishedTargetSelections, finishedBefore);

        QKeyEvent escapeReleased(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&m_window, &escapeReleased);
        ASSERT_TRUE(
            QTest::qWaitFor([&consumer, finishedBefore] { return consumer.finishedTargetSelections > finishedBefore; },
                            waitLimitMilliseconds()));
        EXPECT_EQ(consumer.finishedTargetSelections, finishedBefore + 1);
        EXPECT_FALSE(marok::gamewindow::mouseCursorControllerInstance->dragOrTargetSelection);

        // The filter is gone: a second Escape ends nothing.
        QCoreApplication::sendEvent(&m_window, &escape);
        QCoreApplication::sendEvent(&m_window, &escapeReleased);
        ASSERT_TRUE(waitForEarlierEventsAndFrame(m_window));
        EXPECT_EQ(consumer.finishedTargetSelections, finishedBefore + 1);
    }
}

}  // namespace gamesessionroad

#include "gamesessionroadtutorial_test.moc"
