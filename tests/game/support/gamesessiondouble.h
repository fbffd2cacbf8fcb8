#pragma once

#include "game/gamesessionbase.h"
#include "main/fakeclock.h"

#include <QTemporaryDir>

#include <memory>

namespace marok::test {

// The twelve client-wide services of a game session, each made fresh; the sound controller
// is empty, as on a machine without sound. Keep it alive as long as the sessions made with it.
struct TGameSessionServices
{
    TGameSessionServices();
    ~TGameSessionServices();
    // Sessions made from now on read these appearances (an asset kit's) and make their instances.
    void useAppearances(std::shared_ptr<marok::appearances::TAppearancesManager> pAppearances);

    QTemporaryDir baseDirectory;
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper;
    std::shared_ptr<marok::appearances::TAppearancesManager> pAppearancesManager;
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory;
    std::shared_ptr<marok::config::TClientOptions> pClientOptions;
    std::shared_ptr<marok::shared::TMarokClipboardHelper> pClipboardHelper;
    std::shared_ptr<marok::shared::TMarokUrlTools> pUrlTools;
    std::shared_ptr<TFakeClock> pClock;
    std::shared_ptr<marok::cyclopedia::TItemPriceStorage> pItemPriceStorage;
    std::shared_ptr<marok::sound::TSoundController> pSoundController;
    std::shared_ptr<marok::input::TKeyboardShortcutHandler> pKeyboardShortcutHandler;
    std::unique_ptr<marok::game::TSpellInfoStorage> pSpellInfoStorage;
    std::unique_ptr<marok::game::TPassiveAbilityInfoStorage> pPassiveAbilityInfoStorage;
};

// A session of no particular kind: it initializes like a playback (the queue, the storages and
// handlers, the queue's connections, then the providers, game-action handlers and the router's
// connections) and opens the base's slots and the members its later
// building operations would fill.
class TGameSessionDouble : public marok::game::TGameSessionBase
{
    Q_OBJECT

public:
    explicit TGameSessionDouble(const TGameSessionServices& services);
    ~TGameSessionDouble() override;

    void initialize(const std::shared_ptr<marok::game::TGameSessionMetaInfo>& pMetaInfo) override;
    void start() override;
    void stop() override;
    void processNetwork() override;
    void prepareNextFrameHook() override;

    using TGameSessionBase::onCanReportBugsSettingReceived;
    using TGameSessionBase::onMessageAtEndOfLoginRampUpReceived;
    using TGameSessionBase::onPlayerCreatureAddedToCreatureStorage;
    using TGameSessionBase::onSettingHintsFromServerChanged;
    using TGameSessionBase::onWorldTournamentTypeReceived;
    using TGameSessionBase::onWorldTypeReceived;

    void setExaltationStorage(std::shared_ptr<marok::exaltation::TExaltationStorage> pStorage);
    void setDailyRewardStorage(std::shared_ptr<marok::dailyreward::TDailyRewardStorage> pStorage);
    void setChatGameActionProvider(std::shared_ptr<marok::chat::TChatGameActionProvider> pProvider);
    void setWorldMapGameActionProvider(std::shared_ptr<marok::worldmap::TWorldMapGameActionProvider> pProvider);
    void setVipWidgetGameActionProvider(std::shared_ptr<marok::creatures::TVipWidgetGameActionProvider> pProvider);

    int getPrepareNextFrameHookCalls() const { return m_prepareNextFrameHookCalls; }

private:
    int m_prepareNextFrameHookCalls = 0;
};

// A session double whose handlers' messages reach its queue, as a live session's do.
class TSendingSessionDouble : public TGameSessionDouble
{
public:
    using TGameSessionDouble::TGameSessionDouble;
    void initialize(const std::shared_ptr<marok::game::TGameSessionMetaInfo>& pMetaInfo) override
    {
        TGameSessionDouble::initialize(pMetaInfo);
        connectClientMessageSenders();
    }
};

}  // namespace marok::test
