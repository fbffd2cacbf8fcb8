// The composition root: its init phases and their order, the guarded accessors, the window
// phases with the game-action wiring, the minimap connections, the frame update and the order
// in which the services go.

#include "client/gameclientbase.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearanceinstancegenericstoragesmanager.h"
#include "appearances/appearancesmanager.h"
#include "appearances/traderstorage.h"
#include "assets/assetmanager.h"
#include "config/clientoptions.h"
#include "config/marokconfig.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/minimapmanager.h"
#include "game/gameactionrouter.h"
#include "game/passiveabilityinfostorage.h"
#include "game/spellinfostorage.h"
#include "gameactions/gameaction.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/framework/mousecursorcontroller.h"
#include "gamewindow/framework/textcopycontroller.h"
#include "gamewindow/store/storeandresourcebalancehelpercontroller.h"
#include "main/casenames.h"
#include "main/messagecapture.h"
#include "main/testfiles.h"
#include "main/testwaits.h"
#include "minimap/minimapdiskioasync.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimap/minimaptilemanager.h"
#include "minimap/minimaptilestorage.h"
#include "qmlcomponents/appearancetypehelperqmlservice.h"
#include "renderer/spritetextureprovider.h"
#include "shared/files/filesystemhelper.h"
#include "shared/highlightpulse.h"
#include "shared/product/marokfilesystemhelper.h"
#include "shared/survey/systemsurveyvalueretriever.h"
#include "sound/soundconfiguration.h"
#include "sound/soundcontroller.h"
#include "sound/soundplayermanager.h"
#include "sprites/spriteresolver.h"
#include "sprites/spritesheetcache.h"
#include "sprites/spritesheetmanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using marok::client::TGameClientBase;
using marok::test::thrownText;

// Records the virtual phases in the order they run, and lets a test run a phase on its own.
class TRecordingGameClient : public TGameClientBase
{
public:
    using TGameClientBase::TGameClientBase;

    // The overrides append their tag before they call the base phase, so a phase that throws is
    // still listed and one phase starting another would show up as outer first, inner second.
    // Tests that care about later phases empty the list after initialize().
    std::vector<std::string> phases;

    void initializeUiHelperControllers() override
    {
        phases.emplace_back("uihelper");
        TGameClientBase::initializeUiHelperControllers();
    }
    void initializeCoreServices() override
    {
        phases.emplace_back("core");
        TGameClientBase::initializeCoreServices();
    }
    void initializeMinimap() override
    {
        phases.emplace_back("minimap");
        TGameClientBase::initializeMinimap();
    }
    void initializeSpriteResolver() override
    {
        phases.emplace_back("sprite");
        TGameClientBase::initializeSpriteResolver();
    }
    void initializeSpriteTextureProvider() override
    {
        phases.emplace_back("texture");
        TGameClientBase::initializeSpriteTextureProvider();
    }
    void initializeAssets() override
    {
        phases.emplace_back("assets");
        TGameClientBase::initializeAssets();
    }
    void initializeAppearanceInstances() override
    {
        phases.emplace_back("appearanceinstance");
        TGameClientBase::initializeAppearanceInstances();
    }
    void initializeSound() override
    {
        phases.emplace_back("sound");
        TGameClientBase::initializeSound();
    }
    // Runs from setMainWindow() and not from initialize(): the tests expect "wiring" after
    // "texture" once a window is set, and expect it to be absent before that.
    void initializeGameActionWiring() override
    {
        phases.emplace_back("wiring");
        TGameClientBase::initializeGameActionWiring();
    }
};

// The smallest action that can travel through the router. The tests look at which consumers it
// reaches and, in one case, at whether the same object arrives; the returned type plays no part in
// them.
class TTestGameAction : public marok::gameactions::IGameAction
{
public:
    int getType() const override { return 4242; }
};

// Gives the tests an engine, a file system helper, options and a configuration, but no client.
// Tests make the client themselves, because many of them check its state before initialize() or
// destroy it halfway.
class GameClientBaseTest : public ::testing::Test
{
protected:
    // Both directories are temporary, which keeps the tests away from the real user's files. The
    // helper is pointed at the user data directory before loadConfigIni() is called, so the load
    // already runs with the temporary location.
    void SetUp() override
    {
        ASSERT_TRUE(m_baseDirectory.isValid());
        ASSERT_TRUE(m_userDataDirectory.isValid());
        marok::config::initConfigResources();
        m_pFileSystemHelper = std::make_shared<marok::shared::TMarokFileSystemHelper>(
            QDir(m_baseDirectory.path()), std::make_shared<::shared::TFileSystemHelper>());
        m_pFileSystemHelper->setUserDataDirectory(QDir(m_userDataDirectory.path()));
        m_pOptions = std::make_shared<marok::config::TClientOptions>();
        m_pConfiguration = std::make_shared<marok::config::TMarokConfig>(m_pFileSystemHelper->loadConfigIni());
    }

    // Clients made in one test share the engine, helper, options and configuration. A second
    // client therefore publishes into the same root context as the first, which the replacement
    // test relies on. Making a client runs no phase.
    std::unique_ptr<TRecordingGameClient> makeClient()
    {
        return std::make_unique<TRecordingGameClient>(&m_engine, m_pFileSystemHelper, m_pOptions, m_pConfiguration);
    }

    // An unknown name yields an invalid QVariant, which converts to a null pointer. Null can thus
    // mean "not published" as well as "published but gone"; a test that must know the name was not
    // set at all checks isValid() on the property itself.
    QObject* rootContextObject(const QString& name) const
    {
        return m_engine.rootContext()->contextProperty(name).value<QObject*>();
    }

    // The fixture does not create this file. A test that wants user settings writes it first.
    QString userConfigIniPath() const { return m_userDataDirectory.filePath(QStringLiteral("conf/config.ini")); }

    // Members are destroyed in reverse order, so the engine and the QObject children it owns go
    // while both temporary directories still exist.
    QTemporaryDir m_baseDirectory;
    QTemporaryDir m_userDataDirectory;
    QQmlEngine m_engine;
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<marok::config::TClientOptions> m_pOptions;
    std::shared_ptr<marok::config::TMarokConfig> m_pConfiguration;
};

TEST_F(GameClientBaseTest, InitializeRunsThePhasesInOrderAndEmitsInitializedOnce)
{
    const auto client = makeClient();
    // The spies are attached before initialize() because the signals are emitted during the call;
    // the counts are read right after it without running an event loop.
    QSignalSpy initialized(client.get(), &TGameClientBase::initialized);
    QSignalSpy mainWindowInitialized(client.get(), &TGameClientBase::mainWindowInitialized);

    client->initialize();

    // The order follows what the phases need from each other, as the phase-order cases below show:
    // core comes before uihelper, assets and appearanceinstance, which use members it makes, and
    // assets comes before sprite and minimap. The two window phases must not appear here.
    EXPECT_EQ(
        client->phases,
        (std::vector<std::string>{"core", "sound", "uihelper", "assets", "sprite", "appearanceinstance", "minimap"}));
    EXPECT_EQ(initialized.count(), 1);
    EXPECT_EQ(mainWindowInitialized.count(), 0);
    // The texture provider waits for the main window.
    EXPECT_FALSE(m_engine.rootContext()->contextProperty(QStringLiteral("SpriteTextureProvider")).isValid());
    EXPECT_EQ(client->getMainWindow(), nullptr);
}

TEST_F(GameClientBaseTest, ConstructorMakesTheInfoStoragesAndNoService)
{
    const auto client = makeClient();
    ASSERT_NE(client->getSpellInfoStorage(), nullptr);
    ASSERT_NE(client->getPassiveAbilityInfoStorage(), nullptr);
    // Without a QObject parent the storages belong to the client and not to the engine. The
    // destruction test at the end relies on this: both go when the client releases them.
    EXPECT_EQ(client->getSpellInfoStorage()->parent(), nullptr);
    EXPECT_EQ(client->getPassiveAbilityInfoStorage()->parent(), nullptr);
    EXPECT_EQ(client->getMarokFileSystemHelper(), m_pFileSystemHelper);
    EXPECT_EQ(client->getClientOptions(), m_pOptions);
    EXPECT_EQ(client->getConfiguration(), m_pConfiguration);
    // There is no sound controller yet, and this accessor answers null in that state, where the
    // guarded accessors throw.
    EXPECT_EQ(client->getSoundConfiguration(), nullptr);
    EXPECT_TRUE(client->phases.empty());
}

TEST_F(GameClientBaseTest, WithoutAnEngineNothingIsBuilt)
{
    // The helper compares exception type and message in one go. The engine is checked in the
    // constructor, so a client without one never comes into being and later phases need no check
    // of their own for it.
    EXPECT_EQ(thrownText<std::invalid_argument>(
                  [&] { TGameClientBase client(nullptr, m_pFileSystemHelper, m_pOptions, m_pConfiguration); }),
              "TGameClientBase needs a QML engine");
}

TEST_F(GameClientBaseTest, OptionalMembersAnswerEmptyInsteadOfThrowing)
{
    // Null is accepted for the helper, options and configuration at construction. Options and
    // configuration are handed back as null, while a missing helper is reported at its first use,
    // which makes initialize() fail in the core phase and not earlier.
    TGameClientBase client(&m_engine, nullptr, nullptr, nullptr);
    EXPECT_EQ(client.getClientOptions(), nullptr);
    EXPECT_EQ(client.getConfiguration(), nullptr);
    EXPECT_EQ(client.getSoundConfiguration(), nullptr);
    EXPECT_EQ(thrownText<std::logic_error>([&] { client.getMarokFileSystemHelper(); }),
              "m_pMarokFileSystemHelper was not initialized yet");
    // The core phase needs the helper for the tile manager's disk I/O.
    EXPECT_EQ(thrownText<std::logic_error>([&] { client.initialize(); }),
              "m_pMarokFileSystemHelper was not initialized yet");
}

// Pairs the member name printed in the exception with a call of the accessor that returns it. The
// bool matters after initialize(); before that the accessor throws, so the comparison with null is
// not reached.
struct AccessorCase
{
    std::string member;
    std::function<bool(const TGameClientBase&)> returnsMember;
};

class GameClientBaseAccessorTest
    : public GameClientBaseTest
    , public ::testing::WithParamInterface<AccessorCase>
{
};

// The same client is used for both halves, so a refused access must leave it able to initialize.
// For the trader storage the first half expects the text "m_pTraderStorage was not initialized
// yet", built from the member name and the fixed ending.
TEST_P(GameClientBaseAccessorTest, ThrowsBeforeItsPhaseAndAnswersAfterwards)
{
    const auto client = makeClient();
    EXPECT_EQ(thrownText<std::logic_error>([&] { GetParam().returnsMember(*client); }),
              GetParam().member + " was not initialized yet");
    client->initialize();
    EXPECT_TRUE(GetParam().returnsMember(*client));
}

// The member string serves twice: as the start of the expected message and as the source of the
// case name. It has to match the text the accessor throws, and it has to be distinct, since gtest
// refuses duplicate test names. A new guarded accessor needs a line here.
INSTANTIATE_TEST_SUITE_P(
    Members, GameClientBaseAccessorTest,
    ::testing::Values(
        AccessorCase{"m_pAssetManager", [](const TGameClientBase& c) { return c.getAssetManager() != nullptr; }},
        AccessorCase{"m_pAppearancesManager",
                     [](const TGameClientBase& c) { return c.getAppearancesManager() != nullptr; }},
        AccessorCase{"m_pAppearanceInstanceFactory",
                     [](const TGameClientBase& c) { return c.getAppearanceInstanceFactory() != nullptr; }},
        AccessorCase{"m_pTraderStorage", [](const TGameClientBase& c) { return c.getTraderStorage() != nullptr; }},
        AccessorCase{"m_pMinimapTileDiskIO",
                     [](const TGameClientBase& c) { return c.getMinimapTileDiskIO() != nullptr; }},
        AccessorCase{"m_pMinimapTileStorage",
                     [](const TGameClientBase& c) { return c.getMinimapTileStorage() != nullptr; }},
        AccessorCase{"m_pMinimapMarkerStorage",
                     [](const TGameClientBase& c) { return c.getMinimapMarkerStorage() != nullptr; }},
        AccessorCase{"m_pCyclopediaMapStaticDataStorage",
                     [](const TGameClientBase& c) { return c.getCyclopediaMapStaticDataStorage() != nullptr; }},
        AccessorCase{"m_pGameActionRouter",
                     [](const TGameClientBase& c) { return c.getGameActionRouter() != nullptr; }},
        AccessorCase{"m_pSoundController", [](const TGameClientBase& c) { return c.getSoundController() != nullptr; }},
        AccessorCase{
            "m_pStoreAndResourceBalanceHelperController",
            [](const TGameClientBase& c) { return c.getStoreAndResourceBalanceHelperController() != nullptr; }}),
    [](const ::testing::TestParamInfo<AccessorCase>& info) { return marok::test::caseName(info.param.member); });

TEST_F(GameClientBaseTest, AccessorsHandOutTheMembersTheServicesShare)
{
    const auto client = makeClient();
    client->initialize();
    // Two calls must give the same object; an accessor that built a new storage per call would
    // pass the null checks above and fail here.
    EXPECT_EQ(client->getTraderStorage(), client->getTraderStorage());
    EXPECT_EQ(client->getSoundConfiguration(), client->getSoundController()->getSoundConfiguration());
    const auto* minimapManager = qobject_cast<marok::minimap::TMinimapManager*>(
        rootContextObject(QStringLiteral("MinimapManager")));
    ASSERT_NE(minimapManager, nullptr);
    // The manager that QML sees has to work on the client's own storage. With a second instance,
    // data loaded through the client would not show up in the minimap.
    EXPECT_EQ(minimapManager->getCyclopediaMapStaticDataStorage(), client->getCyclopediaMapStaticDataStorage());
    const auto* typeHelper = qobject_cast<marok::qmlcomponents::TAppearanceTypeHelperQmlService*>(
        rootContextObject(QStringLiteral("AppearanceTypeHelper")));
    ASSERT_NE(typeHelper, nullptr);
    EXPECT_EQ(typeHelper->getAppearancesManager(), client->getAppearancesManager());
    EXPECT_EQ(client->getSoundController()->getSoundPlayerManager()->getPlayerCount(), 64);
}

// One broken start-up order: earlierPhases brings the client to the state just before the gap,
// phase is the call that must fail, and expected is the full exception text.
struct PhaseOrderCase
{
    std::string name;
    std::function<void(TRecordingGameClient&)> earlierPhases;
    std::function<void(TRecordingGameClient&)> phase;
    std::string expected;
};

class GameClientBasePhaseOrderTest
    : public GameClientBaseTest
    , public ::testing::WithParamInterface<PhaseOrderCase>
{
};

// The exception is caught around the tested phase alone, so a failure in the earlier phases ends
// the test with an error instead of passing as the expected one.
TEST_P(GameClientBasePhaseOrderTest, APhaseBeforeTheOneItNeedsFailsWithTheMemberItMisses)
{
    const auto client = makeClient();
    GetParam().earlierPhases(*client);
    EXPECT_EQ(thrownText<std::logic_error>([&] { GetParam().phase(*client); }), GetParam().expected);
}

// The message names a single member, the first one the phase misses. That is why the first two
// cases run the core phase beforehand: its members then exist, and the text points at what the
// assets phase would have made. Reordering the lookups inside a phase can change the expected
// text.
INSTANTIATE_TEST_SUITE_P(
    Phases, GameClientBasePhaseOrderTest,
    ::testing::Values(PhaseOrderCase{"minimap without assets",
                                     [](TRecordingGameClient& c) { c.initializeCoreServices(); },
                                     [](TRecordingGameClient& c) { c.initializeMinimap(); },
                                     "m_pCyclopediaMapStaticDataStorage was not initialized yet"},
                      PhaseOrderCase{"sprite without assets",
                                     [](TRecordingGameClient& c) { c.initializeCoreServices(); },
                                     [](TRecordingGameClient& c) { c.initializeSpriteResolver(); },
                                     "m_pAssetManager was not initialized yet"},
                      PhaseOrderCase{"ui helper without core", [](TRecordingGameClient&) {},
                                     [](TRecordingGameClient& c) { c.initializeUiHelperControllers(); },
                                     "m_pAppearancesManager was not initialized yet"},
                      PhaseOrderCase{"assets without core", [](TRecordingGameClient&) {},
                                     [](TRecordingGameClient& c) { c.initializeAssets(); },
                                     "m_pSpritesheetManager was not initialized yet"},
                      PhaseOrderCase{"appearance instances without core", [](TRecordingGameClient&) {},
                                     [](TRecordingGameClient& c) { c.initializeAppearanceInstances(); },
                                     "m_pSpritesheetManager was not initialized yet"},
                      PhaseOrderCase{"main window before initialize", [](TRecordingGameClient&) {},
                                     [](TRecordingGameClient& c) {
                                         QQuickWindow window;
                                         // A window starts the remaining phases at once, and these
                                         // need the sprite resolver that initialize() makes. A
                                         // window can therefore not be set ahead of initialize().
                                         c.setMainWindow(&window);
                                     },
                                     "m_pSpriteResolver was not initialized yet"}),
    marok::test::TCaseNameMember(marok::test::caseName));

TEST_F(GameClientBaseTest, SetMainWindowWithNullOnlyStores)
{
    const auto client = makeClient();
    client->initialize();
    // Drops the phases of initialize(), so that the emptiness check below speaks about
    // setMainWindow() alone.
    client->phases.clear();
    QSignalSpy mainWindowInitialized(client.get(), &TGameClientBase::mainWindowInitialized);

    // Null must not start the window phases, emit the signal or mark the static data storage as
    // ready, since code that reacts to these expects a real window.
    client->setMainWindow(nullptr);

    EXPECT_TRUE(client->phases.empty());
    EXPECT_EQ(mainWindowInitialized.count(), 0);
    EXPECT_EQ(client->getMainWindow(), nullptr);
    EXPECT_FALSE(client->getCyclopediaMapStaticDataStorage()->isMainWindowInitialized());
}

// The five consumers of the client router, each telling the shared log when an action
// reached it.
struct RouterConsumers
{
    // Held through shared pointers except for the texture provider, which is found through the
    // root context and stays owned elsewhere. The struct must therefore not be used for the
    // provider once the client has gone.
    std::shared_ptr<marok::minimap::TMinimapTileManager> pTileManager;
    marok::renderer::TSpriteTextureProvider* pTextureProvider = nullptr;
    std::shared_ptr<marok::sprites::TSpriteResolver> pResolver;
    std::shared_ptr<marok::cyclopedia::TCyclopediaMapStaticDataStorage> pStaticDataStorage;
    std::shared_ptr<marok::sound::TSoundController> pSoundController;
    // The connected lambdas keep a reference to this vector, so the struct has to stay in place
    // for as long as actions are sent. Its order is the order of delivery, because the entries are
    // added during the emit.
    std::vector<std::string> log;
};

// Starts the tests from an initialized client with an empty phase list, so what they find in the
// list comes from setting the window. The tests set the window themselves.
class GameClientBaseWindowTest : public GameClientBaseTest
{
protected:
    void SetUp() override
    {
        GameClientBaseTest::SetUp();
        m_pClient = makeClient();
        m_pClient->initialize();
        m_pClient->phases.clear();
    }

    // Call it after setMainWindow(): the texture provider is published to the root context by the
    // window phases, and the resolver and the tile manager are reached through it. The result
    // comes back through the parameter because gtest's ASSERT macros need a function that returns
    // void.
    void listenToConsumers(RouterConsumers& consumers)
    {
        consumers.pTextureProvider = qobject_cast<marok::renderer::TSpriteTextureProvider*>(
            rootContextObject(QStringLiteral("SpriteTextureProvider")));
        ASSERT_NE(consumers.pTextureProvider, nullptr);
        consumers.pResolver = consumers.pTextureProvider->getSpriteResolver();
        ASSERT_NE(consumers.pResolver, nullptr);
        // The resolver hands out the tile manager as the source of its minimap images, a more
        // general type, so a cast is needed to get at the manager's signals.
        consumers.pTileManager = std::dynamic_pointer_cast<marok::minimap::TMinimapTileManager>(
            consumers.pResolver->getMinimapTileImages());
        ASSERT_NE(consumers.pTileManager, nullptr);
        consumers.pStaticDataStorage = m_pClient->getCyclopediaMapStaticDataStorage();
        consumers.pSoundController = m_pClient->getSoundController();
        auto& log = consumers.log;
        // A lambda connected without a context object runs directly inside the emit. The log can
        // thus be compared right after publishing, without an event loop pass.
        QObject::connect(consumers.pTileManager.get(), &marok::minimap::TMinimapTileManager::gameActionHandled,
                         [&log] { log.emplace_back("tile manager"); });
        QObject::connect(consumers.pTextureProvider, &marok::renderer::TSpriteTextureProvider::gameActionHandled,
                         [&log] { log.emplace_back("texture provider"); });
        QObject::connect(consumers.pResolver.get(), &marok::sprites::TSpriteResolver::gameActionHandled,
                         [&log] { log.emplace_back("sprite resolver"); });
        QObject::connect(consumers.pStaticDataStorage.get(),
                         &marok::cyclopedia::TCyclopediaMapStaticDataStorage::gameActionHandled,
                         [&log] { log.emplace_back("static data storage"); });
        QObject::connect(consumers.pSoundController.get(), &marok::sound::TSoundController::gameActionHandled,
                         [&log] { log.emplace_back("sound controller"); });
    }

    // Declared before the client and so destroyed after it: the client keeps a pointer to the
    // window, which must stay valid until the client has gone.
    QQuickWindow m_window;
    std::unique_ptr<TRecordingGameClient> m_pClient;
};

TEST_F(GameClientBaseWindowTest, AWindowBuildsTheTextureProviderWiresTheRouterAndIsAnnounced)
{
    QSignalSpy mainWindowInitialized(m_pClient.get(), &TGameClientBase::mainWindowInitialized);

    m_pClient->setMainWindow(&m_window);

    // The texture provider has to exist before the wiring runs, because it is one of the consumers
    // the wiring connects.
    EXPECT_EQ(m_pClient->phases, (std::vector<std::string>{"texture", "wiring"}));
    EXPECT_EQ(mainWindowInitialized.count(), 1);
    EXPECT_EQ(m_pClient->getMainWindow(), &m_window);
    const auto* textureProvider = qobject_cast<marok::renderer::TSpriteTextureProvider*>(
        rootContextObject(QStringLiteral("SpriteTextureProvider")));
    ASSERT_NE(textureProvider, nullptr);
    EXPECT_EQ(textureProvider->getMainWindow(), &m_window);
    EXPECT_TRUE(m_pClient->getCyclopediaMapStaticDataStorage()->isMainWindowInitialized());
}

// Three of the five consumers also publish. An action from one of them goes to all five in the
// fixed order, including back to its publisher, so a consumer must cope with receiving what it
// sent itself.
TEST_F(GameClientBaseWindowTest, EachPublisherReachesTheFiveConsumersInOrder)
{
    m_pClient->setMainWindow(&m_window);
    RouterConsumers consumers;
    listenToConsumers(consumers);
    const std::vector<std::string> inOrder{"tile manager", "texture provider", "sprite resolver", "static data storage",
                                           "sound controller"};
    // The signals are emitted from outside, which Qt allows because signals are public. This
    // stands in for the service publishing on its own and needs no real trigger such as a click.
    const std::vector<std::pair<std::string, std::function<void(std::shared_ptr<marok::gameactions::IGameAction>)>>>
        publishers{
            {"tile manager", [&](auto action) { Q_EMIT consumers.pTileManager->publishGameAction(action); }},
            {"sprite resolver", [&](auto action) { Q_EMIT consumers.pResolver->publishGameAction(action); }},
            {"static data storage",
             [&](auto action) { Q_EMIT consumers.pStaticDataStorage->publishGameAction(action); }},
        };
    for (const auto& [publisher, publish] : publishers) {
        SCOPED_TRACE(publisher);
        // Without this the second publisher would be compared with ten entries, its own five and
        // those of the first.
        consumers.log.clear();
        publish(std::make_shared<TTestGameAction>());
        EXPECT_EQ(consumers.log, inOrder);
    }
}

TEST_F(GameClientBaseWindowTest, TheRouterReachesTheConsumersThroughItsInternalRouter)
{
    m_pClient->setMainWindow(&m_window);
    RouterConsumers consumers;
    listenToConsumers(consumers);
    std::shared_ptr<marok::gameactions::IGameAction> received;
    // A second listener beside the one that writes the log. It adds no entry, so the count below
    // stays at five.
    QObject::connect(consumers.pSoundController.get(), &marok::sound::TSoundController::gameActionHandled,
                     [&received](std::shared_ptr<marok::gameactions::IGameAction> action) { received = action; });
    const auto action = std::make_shared<TTestGameAction>();

    // This is the entry from outside the services. The count shows that it reaches the same five
    // consumers; their order is checked in the test above.
    m_pClient->getGameActionRouter()->handleGameAction(action);

    EXPECT_EQ(consumers.log.size(), 5u);
    // Compares the pointers: the consumer gets the very object that was passed in, not a copy of
    // it.
    EXPECT_EQ(received, action);
}

TEST_F(GameClientBaseTest, PhasesPublishTheirServicesToQml)
{
    const auto client = makeClient();
    client->initialize();
    for (const char* name :
         {"marokTextCopyController", "storeAndResourceBalanceHelper", "AppearanceTypeHelper", "ResourceSpritesManager",
          "AppearanceInstanceGenericStorageManager", "MinimapManager", "marokMouseCursorController"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(rootContextObject(QString::fromLatin1(name)), nullptr);
    }
    // QML and C++ must share one controller. If the property held another object than the
    // process-wide instance, a change made on one side would not be seen on the other.
    EXPECT_EQ(rootContextObject(QStringLiteral("marokTextCopyController")),
              marok::gamewindow::textCopyControllerInstance.get());
    EXPECT_EQ(rootContextObject(QStringLiteral("marokMouseCursorController")),
              marok::gamewindow::mouseCursorControllerInstance.get());
    EXPECT_EQ(rootContextObject(QStringLiteral("storeAndResourceBalanceHelper")),
              client->getStoreAndResourceBalanceHelperController());
    // As children of the engine these two do not depend on the client's lifetime; the test about
    // leaving QML checks that the store helper is still there after the client has gone.
    EXPECT_EQ(client->getStoreAndResourceBalanceHelperController()->parent(), &m_engine);
    EXPECT_EQ(rootContextObject(QStringLiteral("AppearanceTypeHelper"))->parent(), &m_engine);
}

TEST_F(GameClientBaseTest, TheFirstPhaseRegistersTheImageProviders)
{
    const auto client = makeClient();
    // The constructor must leave the engine without this provider; it arrives with the phases. The
    // engine takes ownership of a provider once it is added.
    EXPECT_EQ(m_engine.imageProvider(QStringLiteral("store-button-animation")), nullptr);
    client->initialize();
    EXPECT_NE(m_engine.imageProvider(QStringLiteral("store-button-animation")), nullptr);
    EXPECT_NE(m_engine.imageProvider(QStringLiteral("optimized1pixelborderimage")), nullptr);
}

TEST_F(GameClientBaseTest, ASecondClientReplacesTheProcessWideControllers)
{
    const auto first = makeClient();
    first->initialize();
    // A QPointer turns null when its object is destroyed. The checks below thus prove that the old
    // controllers were deleted, not just replaced in the global pointer.
    const QPointer<marok::gamewindow::TMouseCursorController> firstCursor =
        marok::gamewindow::mouseCursorControllerInstance.get();
    const QPointer<marok::gamewindow::TTextCopyController> firstTextCopy =
        marok::gamewindow::textCopyControllerInstance.get();
    const auto second = makeClient();
    // The first client is still alive here, yet its two controllers go. Code must read the global
    // instance afresh and not keep a raw pointer to it across the start of another client.
    second->initialize();
    EXPECT_TRUE(firstCursor.isNull());
    EXPECT_TRUE(firstTextCopy.isNull());
    // The root context has to follow the replacement, or QML would go on using the name of a
    // deleted object.
    EXPECT_EQ(rootContextObject(QStringLiteral("marokTextCopyController")),
              marok::gamewindow::textCopyControllerInstance.get());
}

TEST_F(GameClientBaseTest, ServicesLeaveQmlWithTheClientWhileTheEngineChildrenStay)
{
    auto client = makeClient();
    client->initialize();
    QQuickWindow window;
    client->setMainWindow(&window);
    const QPointer<QObject> storeHelper = rootContextObject(QStringLiteral("storeAndResourceBalanceHelper"));

    // Destroys the client by hand while engine and window still exist, since the checks need a
    // living root context to look into.
    client.reset();

    for (const char* name : {"ResourceSpritesManager", "AppearanceInstanceGenericStorageManager", "MinimapManager",
                             "SpriteTextureProvider"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(rootContextObject(QString::fromLatin1(name)), nullptr);
    }
    EXPECT_FALSE(storeHelper.isNull());
}

// Saving is deferred to the event loop and bundled: a burst of changes costs one write, and a
// later change must still lead to another.
TEST_F(GameClientBaseTest, MarkerSaveRequestsOfOneEventLoopPassLeadToOneSave)
{
    const auto client = makeClient();
    client->initialize();
    const auto markerStorage = client->getMinimapMarkerStorage();
    QSignalSpy saves(markerStorage.get(),
                     &marok::minimap::TMinimapMarkerStorage::startSavingMinimapMarkerFileContentToDisk);

    // The x coordinates run from 100 to 104, so these are five separate markers and not one that
    // is overwritten.
    for (int change = 0; change < 5; ++change)
        markerStorage->setMarker(marok::minimap::TMinimapMarker{{100 + change, 100, 7}, 1, QString(), QDateTime()});
    // Still zero, because control has not returned to the event loop. A save at every change would
    // show five here.
    EXPECT_EQ(saves.count(), 0);
    ASSERT_TRUE(saves.wait(marok::test::waitLimitMilliseconds()));
    // wait() returns at the first save. This extra pass gives a wrongly queued second one the
    // chance to arrive before the count is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(saves.count(), 1);

    // After the first save the storage has to accept a new request. If the pending state were not
    // cleared, this wait would time out and later changes would be lost.
    markerStorage->removeMarker({100, 100, 7});
    ASSERT_TRUE(saves.wait(marok::test::waitLimitMilliseconds()));
    EXPECT_EQ(saves.count(), 2);
}

TEST_F(GameClientBaseTest, ATileReadFromDiskReachesTheTileStorageOneEventLoopPassLater)
{
    const auto client = makeClient();
    client->initialize();
    const auto tileStorage = client->getMinimapTileStorage();
    tileStorage->ensureTile({0, 0, 7});
    // Taken before the load and kept. The test asks this old object for the new colour, so the
    // loaded data has to be written into the existing tile; putting a new tile into the map would
    // leave holders like this one with the old picture.
    const auto pHeld = tileStorage->getTiles().at({0, 0, 7});

    marok::minimap::TMinimapTile fromDisk({0, 0, 7});
    fromDisk.setColor({3, 4, 7}, QColor(255, 0, 0));

    // Takes the place of a finished disk read, so no tile file is needed.
    Q_EMIT client->getMinimapTileDiskIO()->loadingMinimapTileSucceeded(fromDisk);

    // Delivery is queued: right after the emit the pixel is still black, and the red value arrives
    // with processEvents(). Code that needs the loaded tile must wait for that pass.
    EXPECT_EQ(pHeld->getColor({3, 4, 7}), QColor(0, 0, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(pHeld->getColor({3, 4, 7}), QColor(255, 0, 0));
}

TEST_F(GameClientBaseTest, TheAssetManagersSpritesheetMetadataReachesTheAssetHandler)
{
    const auto client = makeClient();
    client->initialize();
    const auto metadata = std::make_shared<marok::sprites::TSpritesheetsMetadataManager>();

    Q_EMIT client->getAssetManager()->spritesheetMetadataComplete(metadata);

    // The handler keeps it; nothing else does.
    EXPECT_EQ(metadata.use_count(), 2);
}

struct CacheSizeCase
{
    std::string name;
    QByteArray configIni;
    // Zero is free to serve as a marker because the smallest size used is 2.
    quint32 expectedSize;  // 0: the automatic size of this machine
    // What the file holds after the run, as text because an ini file stores strings. An invalid
    // QVariant means that the key must still be missing, so the automatic size is not written
    // back.
    QVariant storedAfterwards;
};

class GameClientBaseCacheSizeTest
    : public GameClientBaseTest
    , public ::testing::WithParamInterface<CacheSizeCase>
{
};

TEST_P(GameClientBaseCacheSizeTest, SpritesheetCacheHoldsTheConfiguredOrAutomaticNumberOfSheets)
{
    const QString path = m_baseDirectory.filePath(QStringLiteral("cachesize.ini"));
    marok::test::writeBytes(path, GetParam().configIni);
    // The automatic size depends on the memory of the machine, so it is computed with the same
    // function and survey value instead of being written down as a fixed number.
    const quint32 expected = GetParam().expectedSize != 0
        ? GetParam().expectedSize
        : marok::config::defaultSpritesheetCacheSize(
            systemsurvey::TSystemSurveyValueRetriever().getTotalPhysicalMemory());
    // No phase has run: createSpritesheetManager() works on the configuration it is given and
    // needs none of the members that the phases make.
    const auto client = makeClient();
    {
        // The inner scope ends the configuration and its QSettings before the file is examined.
        // QSettings writes pending changes when it is destroyed, so an unwanted write-back would
        // be in the file by then.
        const marok::config::TMarokConfig configuration(std::make_unique<QSettings>(path, QSettings::IniFormat));
        const auto manager = client->createSpritesheetManager(configuration);
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(manager->getSpritesheetCache()->getCapacity(), expected);
    }
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value(QStringLiteral("GRAPHICS/spritesheetCacheSize")),
              GetParam().storedAfterwards);
}

// The cases surround the lower limit: 0 and 1 are raised to 2, 2 is kept as it is, and 5000 shows
// that a large value is not cut. The stored text stays what was written, even where the size in
// use differs.
INSTANTIATE_TEST_SUITE_P(
    Configurations, GameClientBaseCacheSizeTest,
    ::testing::Values(
        CacheSizeCase{"no value", "[GRAPHICS]\n", 0, QVariant()},
        CacheSizeCase{"one becomes two and the file keeps one", "[GRAPHICS]\nspritesheetCacheSize=1\n", 2,
                      QVariant(QStringLiteral("1"))},
        CacheSizeCase{"zero becomes two", "[GRAPHICS]\nspritesheetCacheSize=0\n", 2, QVariant(QStringLiteral("0"))},
        CacheSizeCase{"two stays", "[GRAPHICS]\nspritesheetCacheSize=2\n", 2, QVariant(QStringLiteral("2"))},
        CacheSizeCase{"a large value stays", "[GRAPHICS]\nspritesheetCacheSize=5000\n", 5000,
                      QVariant(QStringLiteral("5000"))}),
    marok::test::TCaseNameMember(marok::test::caseName));

TEST_F(GameClientBaseTest, TheCorePhaseReadsTheConfigurationTheApplicationReads)
{
    // Written after SetUp() has already built the fixture's configuration, so the value has to
    // come from a configuration made later by the client.
    marok::test::writeBytes(userConfigIniPath(), "[GRAPHICS]\nspritesheetCacheSize=1\n");
    const auto client = makeClient();
    EXPECT_EQ(client->makeMarokFileSystemHelper(m_baseDirectory.path())->getUserDataDirectory(),
              m_pFileSystemHelper->getUserDataDirectory());
    // The fallback is 0, so a result of 1 proves that the file was read. It also shows that
    // getUInt() gives the raw value; the raise to 2 happens later, when the core phase runs.
    EXPECT_EQ(
        client->makeConfiguration()->getUInt(QStringLiteral("GRAPHICS"), QStringLiteral("spritesheetCacheSize"), 0),
        1u);

    // Started just before the phase, so that messages from the set-up above are not captured.
    marok::test::TMessageCapture capture;
    client->initializeCoreServices();

    // The configuration read afresh is the user's file: its value is raised for the run, and the
    // file keeps what the user wrote.
    const QString raised = QStringLiteral("The configuration value GRAPHICS/spritesheetCacheSize=1 in '%1' is outside "
                                          "its limits: 2 is used in this run, and the file is left as it is")
                               .arg(userConfigIniPath());
    EXPECT_TRUE(capture.warnings().contains(raised)) << capture.warnings().join('\n').toStdString();
    // A fresh QSettings reads the key back as the text "1", although the run uses 2.
    EXPECT_EQ(
        QSettings(userConfigIniPath(), QSettings::IniFormat).value(QStringLiteral("GRAPHICS/spritesheetCacheSize")),
        QVariant(QStringLiteral("1")));
}

TEST_F(GameClientBaseTest, HighlightPulseFollowsTheFrameTime)
{
    // The expected curve is worked out in double and narrowed at the end. The two long constants
    // are the exact values of 0.65f and 0.15f. With the sine between -1 and 1 the result lies
    // between 0.75 * 0.5 = 0.375 and 0.75 * 0.8 = 0.6, and the limits below leave a little room
    // for rounding.
    const auto pulse = [](double t) {
        return static_cast<float>(0.75 * (0.6499999761581421 + 0.15000000596046448 * std::sin(t / 100.0)));
    };
    const auto client = makeClient();
    // The steps of 157 are close to quarter turns: sin(1.57) is about 1, sin(3.14) about 0 and
    // sin(4.71) about -1. The negative time and the very large one check the sign and the
    // precision; at 1000000000000 a phase kept as float would be too coarse.
    for (const ::shared::TMilliseconds t :
         std::vector<::shared::TMilliseconds>{0, 157, 314, 471, -157, 1000000000000}) {
        SCOPED_TRACE(t);
        // Works on a client that has run no phase, because the pulse is a process-wide value and
        // needs no service.
        client->onUpdateWithTimestamp(t);
        EXPECT_FLOAT_EQ(marok::shared::highlightPulseOpacity.load(), pulse(double(t)));
        EXPECT_GE(marok::shared::highlightPulseOpacity.load(), 0.374f);
        EXPECT_LE(marok::shared::highlightPulseOpacity.load(), 0.601f);
    }
    // At time 0 the sine is 0, which leaves 0.75 * 0.65 = 0.4875. These fixed numbers check the
    // result independently of the formula above.
    client->onUpdateWithTimestamp(0);
    EXPECT_FLOAT_EQ(marok::shared::highlightPulseOpacity.load(), 0.4875f);
    client->onUpdateWithTimestamp(157);
    EXPECT_NEAR(marok::shared::highlightPulseOpacity.load(), 0.6f, 1e-5);
}

TEST_F(GameClientBaseTest, TheFrameUpdateReachesTheStoragesAndTheSoundOnceTheyExist)
{
    const auto client = makeClient();
    // The update must skip services that do not exist yet instead of throwing as the guarded
    // accessors do, since a frame may come before initialize().
    client->onUpdateWithTimestamp(10);  // nothing to update yet
    client->initialize();

    client->onUpdateWithTimestamp(1234);

    const auto* storages = qobject_cast<marok::appearances::TAppearanceInstanceGenericStoragesManager*>(
        rootContextObject(QStringLiteral("AppearanceInstanceGenericStorageManager")));
    ASSERT_NE(storages, nullptr);
    // Both services must get the frame's own timestamp, unchanged, so that animations and sound
    // run on the same time.
    EXPECT_EQ(storages->getLastAnimationTimestamp(), 1234);
    EXPECT_EQ(client->getSoundController()->getLastUpdateTimestamp(), 1234);
}

TEST_F(GameClientBaseTest, DestructionReleasesTheSoundFirstAndTheRestInReverseOrder)
{
    auto client = makeClient();
    client->initialize();
    QQuickWindow window;
    // Needed for the texture provider, which is made by the window phases and is watched below.
    client->setMainWindow(&window);

    std::vector<std::string> destroyed;
    // Records a name when the object is destroyed. The pointers passed in come from temporary
    // shared pointers that end with the statement; keeping one in the test would hold the service
    // alive and change the order.
    const auto watch = [&destroyed](QObject* object, const char* name) {
        ASSERT_NE(object, nullptr) << name;
        QObject::connect(object, &QObject::destroyed, [&destroyed, name] { destroyed.emplace_back(name); });
    };
    // Only services that no other service holds: each goes exactly when its member is released.
    watch(client->getAssetManager().get(), "asset manager");
    watch(client->getMinimapTileDiskIO().get(), "minimap disk I/O");
    watch(rootContextObject(QStringLiteral("MinimapManager")), "minimap manager");
    watch(rootContextObject(QStringLiteral("SpriteTextureProvider")), "texture provider");
    watch(rootContextObject(QStringLiteral("AppearanceInstanceGenericStorageManager")), "instance storages");
    watch(rootContextObject(QStringLiteral("ResourceSpritesManager")), "resource sprites");
    watch(client->getSpellInfoStorage(), "spell info");
    watch(client->getPassiveAbilityInfoStorage(), "passive ability info");
    watch(client->getGameActionRouter().get(), "router");
    watch(client->getSoundController().get(), "sound controller");
    // QObject emits destroyed from its base destructor, after the members of the derived class
    // have gone. The player manager is listed after the controller, so it is not held by the
    // controller alone: another reference keeps it until the controller has been destroyed.
    watch(client->getSoundController()->getSoundPlayerManager().get(), "sound player manager");

    // An explicit reset, because the lambdas write into the vector declared after the client: at
    // the end of the scope the vector would go first.
    client.reset();

    // The sound controller leads although its phase ran second, and the asset manager closes the
    // list. A new member changes this order according to where it is released, so its place among
    // the members has to be chosen with the services that use it in mind.
    EXPECT_EQ(destroyed,
              (std::vector<std::string>{"sound controller", "sound player manager", "router", "passive ability info",
                                        "spell info", "resource sprites", "instance storages", "texture provider",
                                        "minimap manager", "minimap disk I/O", "asset manager"}));
}

}  // namespace
