/*
 * Supplies real client services and a session built on them that tests drive by hand. The services
 * are made first and handed to the session's constructor; initialize then builds the session up in
 * a fixed order, while starting, stopping and network processing do nothing. The setters put a
 * test's own storages and providers in place of the session's.
 */
#include "gamesessiondouble.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancesmanager.h"
#include "chat/chatgameactionprovider.h"
#include "chat/chatsessionpart.h"
#include "chat/vipwidgetgameactionprovider.h"
#include "config/clientoptions.h"
#include "cyclopedia/itempricestorage.h"
#include "dailyreward/dailyrewardsessionpart.h"
#include "dailyreward/dailyrewardstorage.h"
#include "exaltation/exaltationsessionpart.h"
#include "game/passiveabilityinfostorage.h"
#include "game/spellinfostorage.h"
#include "input/keyboardshortcuthandler.h"
#include "renderer/worldmapgameactionprovider.h"
#include "shared/files/filesystemhelper.h"
#include "shared/product/marokclipboardhelper.h"
#include "shared/product/marokfilesystemhelper.h"
#include "shared/product/marokurltools.h"
#include "sound/soundcontroller.h"
#include "worldmap/worldmapsessionpart.h"

namespace marok::test {

// Members are initialized in the order the header declares them, and two depend on that: the file
// system helper needs the temporary directory's path, and the instance factory needs the
// appearances manager. The sound controller is left out of the list and so stays null.
TGameSessionServices::TGameSessionServices()
    : pFileSystemHelper(std::make_shared<marok::shared::TMarokFileSystemHelper>(
        QDir(baseDirectory.path()), std::make_shared<::shared::TFileSystemHelper>()))
    , pAppearancesManager(std::make_shared<marok::appearances::TAppearancesManager>())
    , pAppearanceInstanceFactory(std::make_shared<marok::appearances::TAppearanceInstanceFactory>(pAppearancesManager))
    , pClientOptions(std::make_shared<marok::config::TClientOptions>())
    , pClipboardHelper(std::make_shared<marok::shared::TMarokClipboardHelper>())
    , pUrlTools(std::make_shared<marok::shared::TMarokUrlTools>())
    , pClock(std::make_shared<TFakeClock>())
    , pItemPriceStorage(std::make_shared<marok::cyclopedia::TItemPriceStorage>())
    , pKeyboardShortcutHandler(std::make_shared<marok::input::TKeyboardShortcutHandler>())
    , pSpellInfoStorage(std::make_unique<marok::game::TSpellInfoStorage>())
    , pPassiveAbilityInfoStorage(std::make_unique<marok::game::TPassiveAbilityInfoStorage>())
{
}

// Defaulted here, where the includes above make the types held by unique_ptr complete, as deleting
// them requires.
TGameSessionServices::~TGameSessionServices() = default;

void TGameSessionServices::useAppearances(std::shared_ptr<marok::appearances::TAppearancesManager> pAppearances)
{
    pAppearancesManager = std::move(pAppearances);
    // The old factory was made with the previous manager, so it is replaced as well; otherwise
    // instances and appearances would come from different sets. The member is passed because the
    // parameter has been moved from.
    pAppearanceInstanceFactory = std::make_shared<marok::appearances::TAppearanceInstanceFactory>(pAppearancesManager);
}

// The last two storages are passed as raw pointers and remain owned by the services, which is why
// the services must outlive the session.
TGameSessionDouble::TGameSessionDouble(const TGameSessionServices& services)
    : TGameSessionBase(services.pFileSystemHelper, services.pAppearancesManager, services.pAppearanceInstanceFactory,
                       services.pClientOptions, services.pClipboardHelper, services.pUrlTools, services.pClock,
                       services.pItemPriceStorage, services.pSoundController, services.pKeyboardShortcutHandler,
                       services.pSpellInfoStorage.get(), services.pPassiveAbilityInfoStorage.get())
{
}

TGameSessionDouble::~TGameSessionDouble() = default;

void TGameSessionDouble::initialize(const std::shared_ptr<marok::game::TGameSessionMetaInfo>& pMetaInfo)
{
    // The base goes first, and the steps below build on it in turn. TSendingSessionDouble runs
    // this whole sequence before it connects its senders, so a step added here also comes before
    // that connection.
    TGameSessionBase::initialize(pMetaInfo);
    createStorages(pMetaInfo);
    createProtocolMessageHandlers();
    connectProtocolMessageQueue();
    createRenderProviders();
    createSoundProviders();
    createGameActionHandlers();
    connectGameActionRouter();
}

// Empty, like the two below, so a test can call them without a connection being opened or read.
void TGameSessionDouble::start() { }

void TGameSessionDouble::stop() { }

void TGameSessionDouble::processNetwork() { }

// Only counts, so a test can tell through the getter how often the hook ran; the base's version is
// not called.
void TGameSessionDouble::prepareNextFrameHook()
{
    ++m_prepareNextFrameHookCalls;
}

// Goes through the session part, which is dereferenced unchecked, so the part has to exist by the
// time of the call. The daily reward and chat setters below work the same way.
void TGameSessionDouble::setExaltationStorage(std::shared_ptr<marok::exaltation::TExaltationStorage> pStorage)
{
    m_pExaltationPart->setExaltationStorage(std::move(pStorage));
}

void TGameSessionDouble::setDailyRewardStorage(std::shared_ptr<marok::dailyreward::TDailyRewardStorage> pStorage)
{
    m_pDailyRewardPart->setDailyRewardStorage(std::move(pStorage));
}

void TGameSessionDouble::setChatGameActionProvider(std::shared_ptr<marok::chat::TChatGameActionProvider> pProvider)
{
    m_pChatPart->setGameActionProvider(std::move(pProvider));
}

void TGameSessionDouble::setWorldMapGameActionProvider(
    std::shared_ptr<marok::worldmap::TWorldMapGameActionProvider> pProvider)
{
    // Assigned straight to the inherited member, with no session part in between; the session
    // gives up its share of the provider held before.
    m_pWorldMapGameActionProvider = std::move(pProvider);
}

void TGameSessionDouble::setVipWidgetGameActionProvider(
    std::shared_ptr<marok::creatures::TVipWidgetGameActionProvider> pProvider)
{
    m_pVipWidgetGameActionProvider = std::move(pProvider);
}

}  // namespace marok::test
