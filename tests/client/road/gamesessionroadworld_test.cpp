// The main road's world on the virtual display: the kit's ground after world entry, the frames a
// still world asks for, the map's menu and drag, and the lens help.
#include "gamesessionroadfixture.h"

namespace gamesessionroad {

// --- the world on screen -------------------------------------------------------------------

// The 4 x 4 ground pattern of the kit's floor type (101), which the fake server's kit map lays on
// most fields, as the kit's sheets hold it.
std::vector<QImage> kitGroundSprites()
{
    const QJsonObject& manifest = marok::test::assetkit::manifest();
    const QJsonArray spriteIds =
        manifest.value("appearances")["types"]["object"]["101"]["frameGroups"][0]["spriteIds"].toArray();
    std::map<QString, QImage> sheets;
    std::vector<QImage> sprites;
    for (const QJsonValue& spriteId : spriteIds) {
        const QJsonObject sprite = manifest.value("sprites")[QString::number(spriteId.toInt())].toObject();
        const QString sheet = sprite.value("sheet").toString();
        if (sheets.find(sheet) == sheets.end())
            sheets[sheet] = QImage::fromData(marok::test::assetkit::readKitAsset(QStringLiteral("assets"), sheet))
                                .convertToFormat(QImage::Format_RGB32);
        const QJsonArray rect = sprite.value("rect").toArray();
        sprites.push_back(sheets[sheet].copy(rect[0].toInt(), rect[1].toInt(), rect[2].toInt(), rect[3].toInt()));
    }
    return sprites;
}

bool showsAt(const QImage& picture, int left, int top, const QImage& sprite)
{
    for (int y = 0; y < sprite.height(); ++y) {
        const auto* pPicture = reinterpret_cast<const QRgb*>(picture.constScanLine(top + y)) + left;
        const auto* pSprite = reinterpret_cast<const QRgb*>(sprite.constScanLine(y));
        if (!std::equal(pSprite, pSprite + sprite.width(), pPicture))
            return false;
    }
    return true;
}

// The places where the picture (RGB32) shows one of the sprites texel for texel.
int countShownSprites(const QImage& picture, const std::vector<QImage>& sprites)
{
    int shown = 0;
    for (int top = 0; top + 32 <= picture.height(); ++top) {
        for (int left = 0; left + 32 <= picture.width(); ++left) {
            const QRgb texel = picture.pixel(left, top);
            for (const QImage& sprite : sprites) {
                if (sprite.pixel(0, 0) == texel && showsAt(picture, left, top, sprite)) {
                    ++shown;
                    break;
                }
            }
        }
    }
    return shown;
}

// Grabs the window (after `eachGrab`) until at least 12 kit ground sprites show, saves the last
// grab as `name` among the screenshots and returns how many showed. The sheets decode on a
// pool, so the ground appears over a few frames. Light effects must be off: bare texels show
// only without the light over them.
int waitForKitGround(QQuickWindow& window, const QString& name, const std::function<void()>& eachGrab = {})
{
    const std::vector<QImage> ground = kitGroundSprites();
    EXPECT_EQ(ground.size(), 16u);
    QImage picture;
    int shown = 0;
    // The count tells the caller how far it got; the wait's own outcome adds nothing to it.
    static_cast<void>(QTest::qWaitFor(
        [&] {
            if (eachGrab)
                eachGrab();
            picture = window.grabWindow().convertToFormat(QImage::Format_RGB32);
            shown = countShownSprites(picture, ground);
            return shown >= 12;
        },
        waitLimitMilliseconds()));
    const QString directory = marok::test::buildPath(QStringLiteral("tests/screenshots/client"));
    QDir().mkpath(directory);
    picture.save(directory + QLatin1Char('/') + name);
    return shown;
}

// The button bar's store button in the running client: the server sees the store asked for, and
// its answer opens the store dialog over the game window.
TEST_F(GameSessionRoadTest, OnScreenTheStoreButtonAsksTheServerAndItsAnswerOpensTheStore)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    const marok::test::TStoreCatalogue& catalogue = marok::test::TStoreCatalogue::shared();
    const auto hex = [](const QByteArray& body) { return QString::fromLatin1(body.toHex()); };
    m_serverAnswers = QJsonArray{QJsonObject{{"on", "fa"}, {"bodies", QJsonArray{hex(catalogue.categoriesBody())}}},
                                 QJsonObject{{"on", "fb000000"},
                                             {"bodies",
                                              QJsonArray{hex(marok::test::storeOffersBody(catalogue.page("Home"))),
                                                         hex(catalogue.balanceBody())}}}};
    ASSERT_TRUE(marok::test::installClientTranslation());
    ASSERT_TRUE(enterKitWorldOnScreen());
    // The button bar shows with the game face.
    ASSERT_NE(waitForShownMapWindow(), nullptr);
    QQuickItem* pButton = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            pButton = findRoadItem(m_window.contentItem(), QStringLiteral("storeButton"));
            return pButton != nullptr && pButton->isVisible() && pButton->width() > 0;
        },
        waitLimitMilliseconds()));
    const QPoint centre = pButton->mapToScene(QPointF(pButton->width() / 2, pButton->height() / 2)).toPoint();
    QTest::mouseClick(&m_window, Qt::LeftButton, Qt::NoModifier, centre);
    ASSERT_TRUE(QTest::qWaitFor([this] { return frameBodies().contains("fb000000"); }, waitLimitMilliseconds()))
        << frameBodies().join(' ').toStdString();
    EXPECT_EQ(frameBodies().filter(QRegularExpression("^f[ab]")), (QStringList{"fa", "fb000000"}));
    QQuickItem* pStore = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            pStore = findRoadItem(m_window.contentItem(), QStringLiteral("storeDialog"));
            return pStore != nullptr && pStore->isVisible();
        },
        waitLimitMilliseconds()));
    EXPECT_NE(findRoadItem(pStore, "category_" + catalogue.categories().at(0).name), nullptr);
    QQuickItem* pCoins = findRoadItem(pStore, QStringLiteral("coinBalance"));
    ASSERT_NE(pCoins, nullptr);
    // Shown with the English thousands separator.
    const QString coins = QLocale(QLocale::English).toString(catalogue.coins());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return pCoins->property("amountText").toString() == coins; }, waitLimitMilliseconds()));
    EXPECT_TRUE(waitForDrawnFrame(m_window));
    widgetroad_test::saveRoadWindowScreenshot(m_window, QStringLiteral("road-store-gl.png"));
}

TEST_F(GameSessionRoadTest, OnScreenTheWorldShowsTheKitsGroundAfterWorldEntry)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    ASSERT_TRUE(enterKitWorldOnScreen());

    const int shown = waitForKitGround(m_window, QStringLiteral("road-world-entry-gl.png"));
    // The game face gives the map the space above its bottom panels; of the fields in view about one
    // in five shows its ground bare, the others carry objects or creatures.
    EXPECT_GE(shown, 12) << "kit ground sprites shown";
}

// The three still-screen cases below count frames against the clock. Under the sanitizers a frame of
// the client drawn in software takes longer than a step of a walking creature or the fake
// server's patience, so there they would measure the instrumentation, not the client; the
// release suite runs them.
namespace {
// Why a still-screen case cannot count frames here; nothing where it can.
std::optional<std::string> whyFramesCannotBeCounted()
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        return std::string("drawn on a virtual display by the entry client_road.gl");
#if defined(__SANITIZE_ADDRESS__)
    return std::string("frames counted against the clock mean nothing under the sanitizers");
#else
    return std::nullopt;
#endif
}

// The light on, as a new player has it, and its first map come with drifting clouds.
bool turnOnCloudyLight(marok::client::TGameClient& client, const IGameSession& session)
{
    client.getClientOptions()->setBoolOption(marok::config::EClientOption::LightEffectsEnabled, true);
    const auto pRender = session.getWorldMapRenderProvider();
    return QTest::qWaitFor([&] { return pRender->getLightMap() != nullptr; }, waitLimitMilliseconds())
        && pRender->getLightMap()->hasClouds();
}
}  // namespace

// A world where nothing moves asks for no new picture: once the world of the player on plain
// ground has settled, the map window asks for none for two seconds while the frame's work still
// runs on the watchdog; a creature that starts a step makes it ask again, at every frame until the
// step is done. (The kit's map has animated objects, which ask at each of their phases.)
TEST_F(GameSessionRoadTest, OnScreenAStillWorldAsksForNoPictureUntilACreatureWalks)
{
    if (const std::optional<std::string> why = whyFramesCannotBeCounted())
        GTEST_SKIP() << *why;
    const marok::gamewindow::TMapWindowController* pMap = enterPlayerWorldOnScreen();
    ASSERT_NE(pMap, nullptr);
    const std::shared_ptr<IGameSession> pSession = m_pClient->getPrimaryGameSession();
    // The sheets decode and the face lays itself out over the first frames.
    int quietFrameWork = -1;
    int pictures = -1;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const int picturesBefore = pMap->getNewPictureCount();
            const int frameWorkBefore = pSession->getRenderedFrameCount();
            // A measurement period, not a wait: the pictures asked for over two seconds, looked at
            // again until they are none.
            QTest::qWait(2000);
            quietFrameWork = pSession->getRenderedFrameCount() - frameWorkBefore;
            pictures = pMap->getNewPictureCount() - picturesBefore;
            return pictures == 0;
        },
        3 * waitLimitMilliseconds()))
        << pictures << " new pictures in the last two seconds";
    // The watchdog ran the frame's work about every half second.
    EXPECT_GE(quietFrameWork, 2);
    EXPECT_TRUE(m_pClient->getFrameWatchdogTimer().isActive());

    const auto pPlayer = pSession->getCreatureStorage()->getPlayer();
    ASSERT_NE(pPlayer, nullptr);
    const marok::worldmap::TWorldMapCoordinate at = pPlayer->getPosition();
    const int picturesBefore = pMap->getNewPictureCount();
    pSession->getWorldMapStorage()->startCreatureMovement(*pPlayer, {at.x - 1, at.y, at.z}, at, 0, 0);
    ASSERT_TRUE(pPlayer->isMoving());
    // How many frames fall into one step depends on how busy the machine is; two pictures already
    // show that the resting world asks again.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return pMap->getNewPictureCount() - picturesBefore >= 2; }, waitLimitMilliseconds()))
        << pMap->getNewPictureCount() - picturesBefore << " new pictures while the player walks";
    // Once the step is done the world rests again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pPlayer->isMoving(); }, waitLimitMilliseconds()));
    // The step's last picture is asked for at a frame's work after it ended: the measurement
    // starts once a frame's work has run without asking for one.
    int frameWorkSeen = pSession->getRenderedFrameCount();
    int picturesSeen = pMap->getNewPictureCount();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (pSession->getRenderedFrameCount() == frameWorkSeen)
                return false;
            const bool rested = pMap->getNewPictureCount() == picturesSeen;
            frameWorkSeen = pSession->getRenderedFrameCount();
            picturesSeen = pMap->getNewPictureCount();
            return rested;
        },
        waitLimitMilliseconds()))
        << pMap->getNewPictureCount() - picturesBefore << " new pictures since the step began";
    const int afterStep = pMap->getNewPictureCount();
    // A measurement period, not a wait: a second of the resting world, which the watchdog's
    // frame work runs through, asks for no picture.
    const int frameWorkAfterStep = pSession->getRenderedFrameCount();
    QTest::qWait(1000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pSession->getRenderedFrameCount() > frameWorkAfterStep; },
                                waitLimitMilliseconds()))
        << "no frame's work ran over the period";
    EXPECT_EQ(pMap->getNewPictureCount(), afterStep);
}

// With the light on (as a new player has it) the clouds drift over a still world, but the map
// window asks for a new picture only once they have moved by a pixel of the map at its scale, and
// no closer than the clouds' own frame interval, not at every frame: over two seconds no more
// pictures than the drift needs.
TEST_F(GameSessionRoadTest, OnScreenDriftingCloudsOverAStillWorldAskForAPictureOnlyAtTheirPixelRate)
{
    if (const std::optional<std::string> why = whyFramesCannotBeCounted())
        GTEST_SKIP() << *why;
    const marok::gamewindow::TMapWindowController* pMap = enterPlayerWorldOnScreen();
    ASSERT_NE(pMap, nullptr);
    const std::shared_ptr<IGameSession> pSession = m_pClient->getPrimaryGameSession();
    ASSERT_TRUE(turnOnCloudyLight(*m_pClient, *pSession));
    constexpr qint64 WINDOW_MSEC = 2000;
    // The sheets decode and the face lays itself out over the first frames; the clouds' speed
    // turns over minutes, so the drift's time at the start holds for the whole window.
    int pictures = -1;
    qint64 cloudFrameMsec = 0;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const double scale = double(pSession->getWorldMapCamera()->getScaleFactor());
            cloudFrameMsec = std::max(
                marok::worldmap::TLightMap::msecUntilCloudsDrift(
                    1.0 / (32.0 * scale), pSession->getClockService()->currentTimestampMilliseconds()),
                marok::worldmap::TLightMap::cloudsOnlyFrameIntervalMsec());
            const int picturesBefore = pMap->getNewPictureCount();
            // A measurement period, not a wait: the pictures over the window, looked at again
            // until they are as few as the drift needs.
            QTest::qWait(int(WINDOW_MSEC));
            pictures = pMap->getNewPictureCount() - picturesBefore;
            return pictures <= WINDOW_MSEC / cloudFrameMsec + 1;
        },
        3 * waitLimitMilliseconds()))
        << pictures << " new pictures in two seconds, a cloud frame due every " << cloudFrameMsec << " ms";
    EXPECT_GE(pictures, 1) << "the clouds still move";
}

// On screen with the world still and the frame's work run at a frame's pace (as while anything
// in the world is due), the window swaps frames only for the text cursor of the focused chat
// field, one a blink, and none once no text field has the focus: nothing the frame's work
// touches, no timer and no cursor re-applied asks for a picture that looks like the last.
TEST_F(GameSessionRoadTest, OnScreenAStillGameScreenSwapsFramesOnlyForTheBlinkingTextCursor)
{
    if (const std::optional<std::string> why = whyFramesCannotBeCounted())
        GTEST_SKIP() << *why;
    const marok::gamewindow::TMapWindowController* pMap = enterPlayerWorldOnScreen();
    ASSERT_NE(pMap, nullptr);
    const std::shared_ptr<IGameSession> pSession = m_pClient->getPrimaryGameSession();
    // The sheets decode and the face lays itself out over the first frames.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const int picturesBefore = pMap->getNewPictureCount();
            // A measurement period, not a wait: a second without a new picture, looked for until
            // it comes.
            QTest::qWait(1000);
            return pMap->getNewPictureCount() == picturesBefore;
        },
        3 * waitLimitMilliseconds()));

    QTimer frameWork;
    QObject::connect(&frameWork, &QTimer::timeout, m_pClient.get(),
                     &marok::client::TGameClient::onBeforeRenderFrameMainThread);
    frameWork.start(16);
    constexpr int WINDOW_MSEC = 3000;
    // Swaps and runs of the frame's work over the window.
    const auto countOverWindow = [&] {
        QSignalSpy swapped(&m_window, &QQuickWindow::frameSwapped);
        const int frameWorkBefore = pSession->getRenderedFrameCount();
        // A measurement period, not a wait: it starts with the world at rest and the focus as
        // the case set it, and the frame's work counted over it shows that it ran throughout.
        QTest::qWait(WINDOW_MSEC);
        return std::make_pair(swapped.count(), pSession->getRenderedFrameCount() - frameWorkBefore);
    };
    // Besides the blinks, at most this many pictures change by themselves in a window: the
    // minimap's compass turning with the time of day, a speech bubble ending.
    constexpr int ONE_OFF_CHANGES = 2;

    QQuickItem* pFocused = m_window.activeFocusItem();
    ASSERT_NE(pFocused, nullptr);
    ASSERT_TRUE(pFocused->inherits("QQuickTextInput")) << pFocused->metaObject()->className();
    // The cursor shows and hides once per half of the flash time.
    const int flashMsec = QGuiApplication::styleHints()->cursorFlashTime();
    const int blinks = flashMsec >= 2 ? WINDOW_MSEC / (flashMsec / 2) + 1 : 0;
    const auto [swapsWithCursor, frameWorkWithCursor] = countOverWindow();
    EXPECT_GE(frameWorkWithCursor, WINDOW_MSEC / 100) << "the frame's work ran over the window";
    EXPECT_LE(swapsWithCursor, blinks + ONE_OFF_CHANGES) << "frames swapped with the text cursor blinking";

    pFocused->setFocus(false);
    ASSERT_FALSE(m_window.activeFocusItem() != nullptr && m_window.activeFocusItem()->inherits("QQuickTextInput"));
    // The field drawn without its cursor.
    ASSERT_TRUE(waitForDrawnFrame(m_window));
    const auto [swapsWithoutCursor, frameWorkWithoutCursor] = countOverWindow();
    EXPECT_GE(frameWorkWithoutCursor, WINDOW_MSEC / 100) << "the frame's work ran over the window";
    EXPECT_LE(swapsWithoutCursor, ONE_OFF_CHANGES) << "frames swapped with nothing on screen changing";
}

// A recorded session played with no server: the sample that `scripts/run-client --sessiondump`
// plays draws its world in the map window as a live one does.
TEST_F(GameSessionRoadTest, OnScreenAPlayedDumpShowsItsRecordedWorld)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    // The client always has its graphics: the map's hover highlight under the pointer draws with
    // their shaders.
    ASSERT_TRUE(registerGraphicsResources());
    ASSERT_TRUE(marok::test::assetkit::installKitAssets(m_baseDirectory.path()));
    ASSERT_TRUE(showMapSizedWindow(m_window, *m_pPlaceholder));
    ASSERT_TRUE(startRoad(QJsonObject{}));
    ASSERT_TRUE(kitGroundTypeKnown(*m_pClient));
    m_pClient->getClientOptions()->setBoolOption(marok::config::EClientOption::LightEffectsEnabled, false);
    const auto pSession = playKitDump(QStringLiteral("sample"));
    ASSERT_NE(pSession, nullptr);
    QSignalSpy connectionError(pSession.get(), &IGameSession::connectionError);

    const int shown = waitForKitGround(m_window, QStringLiteral("road-sessiondump-gl.png"),
                                       [&pSession] { pSession->processNetwork(); });
    EXPECT_GE(shown, 12) << "kit ground sprites shown";
    EXPECT_EQ(connectionError.count(), 0);
}

// On a virtual display with OpenGL: in the kit's world a right click on the pebble east of the
// player opens the field's context menu, whose look goes to the server as a look at that field;
// a drag of the pebble onto the player's field goes to it as a move; the quit dialog shows over
// the game face and its logout returns to the start face.
TEST_F(GameSessionRoadTest, OnScreenTheMapsMenuAndDragReachTheServerAndTheQuitDialogLogsOut)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    ASSERT_TRUE(marok::test::installClientTranslation());
    ASSERT_TRUE(enterKitWorldOnScreen());
    const auto pSession = m_pClient->getPrimaryGameSession();
    const auto pPlayer = pSession->getCreatureStorage()->getPlayer();
    ASSERT_NE(pPlayer, nullptr);
    const marok::worldmap::TWorldMapCoordinate player = pPlayer->getPosition();
    const marok::worldmap::TWorldMapCoordinate pebble(player.x + 1, player.y, player.z);
    // Clicks go to the game face once it shows.
    const auto pGameWindow = m_pClient->getGameWindowController();
    QQuickItem* pMapWindow = waitForShownMapWindow();
    ASSERT_NE(pMapWindow, nullptr);
    // The middle of a field in the "mapWindow" item and in the window.
    const auto viewPoint = [&](const marok::worldmap::TWorldMapCoordinate& c) {
        return pSession->getWorldMapCamera()->getViewMatrix().map(QPoint(32 * (c.x + c.z) + 16, 32 * (c.y + c.z) + 16));
    };
    const auto scenePoint = [&](const marok::worldmap::TWorldMapCoordinate& c) {
        return pMapWindow->mapToScene(QPointF(viewPoint(c))).toPoint();
    };
    // The fake server answers every message with its bytes, in order.
    const auto waitForOpcode = [this](const QString& opcode, int after) {
        QString found;
        static_cast<void>(QTest::qWaitFor(
            [&] {
                const QStringList bodies = frameBodies();
                for (int index = after; index < bodies.size() && found.isEmpty(); ++index)
                    if (bodies[index].startsWith(opcode))
                        found = bodies[index];
                return !found.isEmpty();
            },
            waitLimitMilliseconds()));
        return found;
    };
    const auto fieldHex = [](const marok::worldmap::TWorldMapCoordinate& c) {
        QByteArray bytes;
        bytes.append(char(c.x & 0xFF)).append(char(c.x >> 8)).append(char(c.y & 0xFF)).append(char(c.y >> 8));
        return QString::fromLatin1(bytes.append(char(c.z)).toHex());
    };

    m_pClient->getMouseInputMapper()->setControlScheme(marok::input::CONTROL_SCHEME_LEFT_SMART_CLICK);
    // The menu opens where the pointer is.
    QCursor::setPos(m_window.mapToGlobal(scenePoint(pebble)));
    QTest::mouseClick(&m_window, Qt::RightButton, Qt::NoModifier, scenePoint(pebble));
    const auto& pMenu = marok::gamewindow::contextMenuControllerInstance;
    ASSERT_NE(pMenu, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&pMenu] { return pMenu->isShown(); }, waitLimitMilliseconds()));
    EXPECT_TRUE(waitForDrawnFrame(m_window));
    widgetroad_test::saveRoadWindowScreenshot(m_window, QStringLiteral("road-context-menu-gl.png"));
    QObject* pLook = nullptr;
    for (QObject* pEntry : pMenu->entries())
        if (pLook == nullptr && pEntry->property("text").toString() == qtTrId("context_look"))
            pLook = pEntry;
    ASSERT_NE(pLook, nullptr);
    const int sentBeforeLook = frameBodies().size();
    ASSERT_TRUE(QMetaObject::invokeMethod(pLook, "triggered"));
    // Look (140) at the pebble's field, the pebble (100) at stack position 1.
    EXPECT_EQ(waitForOpcode(QStringLiteral("8c"), sentBeforeLook), QStringLiteral("8c") + fieldHex(pebble) + "640001");
    EXPECT_FALSE(pMenu->isShown());

    // The pane's drag start and drop, as its mouse area and drop area send them.
    const int sentBeforeMove = frameBodies().size();
    const QPoint from = viewPoint(pebble);
    ASSERT_TRUE(QMetaObject::invokeMethod(pMapWindow, "mapWindowStartDrag", Q_ARG(int, from.x()), Q_ARG(int, from.y()),
                                          Q_ARG(QObject*, pMapWindow)));
    const QPoint to = viewPoint(player);
    ASSERT_TRUE(QMetaObject::invokeMethod(pMapWindow, "mapWindowDragDropped", Q_ARG(int, to.x()), Q_ARG(int, to.y())));
    // MoveObject (120): from the pebble's field and stack position to the player's field.
    const QString move = waitForOpcode(QStringLiteral("78"), sentBeforeMove);
    EXPECT_TRUE(move.startsWith(QStringLiteral("78") + fieldHex(pebble) + "6400")) << move.toStdString();
    EXPECT_TRUE(move.contains(fieldHex(player))) << move.toStdString();

    // The quit dialog over the game face; its logout returns to the start face.
    QSignalSpy startScreen(pGameWindow.get(), &marok::gamewindow::TGameWindowController::startScreenNowDisplayed);
    m_pClient->onExitClientRequested();
    QQuickItem* pQuit = m_pClient->getQuitDialog()->dialogItem();
    ASSERT_NE(pQuit, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([pQuit] { return pQuit->isVisible(); }, waitLimitMilliseconds()));
    EXPECT_TRUE(waitForDrawnFrame(m_window));
    widgetroad_test::saveRoadWindowScreenshot(m_window, QStringLiteral("road-quit-dialog-gl.png"));
    EXPECT_EQ(pGameWindow->gameWindowState(), marok::gamewindow::TGameWindowController::IN_GAME_STATE);
    m_pClient->getQuitDialog()->onDialogButtonClicked(
        int(marok::gamewindow::EMessageDialogButtonIdentifier::USER_DEFINED), false);
    // The server closes the link after the quit.
    pSession->disconnectFromGameserver();
    ASSERT_TRUE(startScreen.count() > 0 || startScreen.wait(waitLimitMilliseconds()));
    EXPECT_TRUE(pGameWindow->gameWindowState().isEmpty());
}

// On a virtual display with OpenGL: with lens help on, the pointer resting on the player's field
// shows the player's help beside that field, and a click ends the mode and takes the panel away.
TEST_F(GameSessionRoadTest, OnScreenLensHelpExplainsTheFieldUnderThePointer)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    ASSERT_TRUE(marok::test::installClientTranslation());
    // The pointer highlights the object under it: the highlight's shaders ship with the graphics.
    ASSERT_TRUE(registerGraphicsResources());
    ASSERT_TRUE(enterKitWorldOnScreen());
    const auto pSession = m_pClient->getPrimaryGameSession();
    const auto pPlayer = pSession->getCreatureStorage()->getPlayer();
    ASSERT_NE(pPlayer, nullptr);
    QQuickItem* pMapWindow = waitForShownMapWindow();
    ASSERT_NE(pMapWindow, nullptr);
    marok::gamewindow::TLenshelpManager* pManager = marok::gamewindow::TLenshelpManager::instance();
    ASSERT_NE(pManager, nullptr);

    m_pClient->getGameActionRouter()->handleGameAction(std::make_shared<marok::gameactions::TGameActionSimple>(
        marok::gamewindow::TLenshelpManager::ENABLE_LENSHELP_TYPE));
    ASSERT_TRUE(pManager->isLenshelpModeOn());
    const marok::worldmap::TWorldMapCoordinate player = pPlayer->getPosition();
    const QPoint view = pSession->getWorldMapCamera()->getViewMatrix().map(
        QPoint(32 * (player.x + player.z) + 16, 32 * (player.y + player.z) + 16));
    const QPoint scene = pMapWindow->mapToScene(QPointF(view)).toPoint();
    QCursor::setPos(m_window.mapToGlobal(scene));
    QTest::mouseMove(&m_window, scene);
    const marok::gamewindow::TLenshelpController& controller = pManager->controller();
    ASSERT_TRUE(QTest::qWaitFor([&] { return controller.lenshelpVisible(); }, waitLimitMilliseconds()));
    EXPECT_EQ(controller.caption(), qtTrId("lenshelp_player_title"));
    EXPECT_TRUE(controller.triggerRect().contains(scene));
    QQuickItem* pPanel = controller.panelItem();
    ASSERT_NE(pPanel, nullptr);
    EXPECT_TRUE(pPanel->isVisible());
    EXPECT_FALSE(QRectF(pPanel->position(), pPanel->size()).contains(scene)) << "the panel stands beside the field";
    EXPECT_TRUE(waitForDrawnFrame(m_window));
    widgetroad_test::saveRoadWindowScreenshot(m_window, QStringLiteral("road-lenshelp-gl.png"));

    QTest::mouseClick(&m_window, Qt::LeftButton, Qt::NoModifier, scene);
    EXPECT_FALSE(pManager->isLenshelpModeOn());
    EXPECT_EQ(controller.panelItem(), nullptr);
}

}  // namespace gamesessionroad
