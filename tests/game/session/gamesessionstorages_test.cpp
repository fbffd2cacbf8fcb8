// The storages and protocol message handlers a session builds: each exists once, with the
// arguments of its row, and is replaced when its building operation runs again; the connections
// the building operations make; and the states the storages start in.
#include "sessionundertest.h"

#include "appearances/objectappearanceinstancetypeid.h"
#include "bossbestiary/bosstiarystorage.h"
#include "bossbestiary/bosstrackerstorage.h"
#include "chat/chatgameactionprovider.h"
#include "chat/clientchatentryfactory.h"
#include "chat/htmlformattinghelper.h"
#include "chat/textoverlayrenderprovider.h"
#include "config/actionbaroptions.h"
#include "config/clientoptions.h"
#include "config/sidebaroptions.h"
#include "container/containerstorage.h"
#include "container/depotsearchdetailliststorage.h"
#include "container/inventorycontainer.h"
#include "container/objectappearanceinstanceinfostorage.h"
#include "container/objectcountstorage.h"
#include "container/stashstorage.h"
#include "creatures/creature.h"
#include "creatures/creaturemovementspeedcalculator.h"
#include "creatures/creaturestorage.h"
#include "creatures/unjustifiedpointsstorage.h"
#include "creatures/vipstorage.h"
#include "cyclopedia/bestiarytrackerstorage.h"
#include "cyclopedia/characterinfostorage.h"
#include "cyclopedia/cyclopediamapcharacterconfigurationstorage.h"
#include "cyclopedia/damageinputstorage.h"
#include "cyclopedia/gainwastestorage.h"
#include "cyclopedia/housesstorage.h"
#include "cyclopedia/huntingsessionstorage.h"
#include "cyclopedia/impactstorage.h"
#include "cyclopedia/itemtrackingstorage.h"
#include "cyclopedia/monsterbonuseffectstorage.h"
#include "cyclopedia/monsterracestorage.h"
#include "cyclopedia/partyhuntstorage.h"
#include "cyclopedia/progressstorage.h"
#include "dailyreward/dailyrewardstorage.h"
#include "effects/effectstorage.h"
#include "exaltation/exaltationstorage.h"
#include "exivaoptions/exivaoptionsstorage.h"
#include "friends/friendsaccountsearchstorage.h"
#include "friends/friendsfriendliststorage.h"
#include "friends/friendsinvitestorage.h"
#include "friends/friendsstorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/cooldownstorage.h"
#include "game/gamesessionmetainfo.h"
#include "game/outfitdialogstorage.h"
#include "game/playerdata.h"
#include "game/spellinfostorage.h"
#include "game/statusbarstorage.h"
#include "highscores/highscoresstorage.h"
#include "imbuing/imbuementdurationsstorage.h"
#include "imbuing/imbuingstorage.h"
#include "market/marketstorage.h"
#include "prey/preyhuntingtaskstorage.h"
#include "prey/preystorage.h"
#include "protobuf/protocol/gameclient_reports_requests.pb.h"
#include "protobuf/protocol/shared_objects.pb.h"
#include "protocol/gameactioncontexthelper.h"
#include "questlog/questlogstorage.h"
#include "quickloot/quicklootblackwhiteliststorage.h"
#include "quickloot/quicklootstorage.h"
#include "renderer/worldmapgameactionprovider.h"
#include "shared/clock/clockservice.h"
#include "skillwheel/skillwheelstorage.h"
#include "sound/soundconfiguration.h"
#include "sound/soundcontroller.h"
#include "sound/soundstorage.h"
#include "store/storestorage.h"
#include "teamfinder/teamfinderstorage.h"
#include "tournament/tournamentinformationstorage.h"
#include "tournament/tournamentleaderboardstorage.h"
#include "tournament/tournamentleaderboardwidgetstorage.h"
#include "trade/charactertradestorage.h"
#include "trade/npctradestorage.h"
#include "trade/playertradestorage.h"
#include "worldmap/ambientlightstorage.h"
#include "worldmap/worldmapstorage.h"
#include "worldmap/worldmapviewport.h"

#include "main/messagecapture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

using marok::test::receiverLog;
using marok::test::TGameSessionServices;
using marok::test::TSessionUnderTest;

namespace gamesessionstorages_test {

using TWorldMapMargins = marok::worldmap::TWorldMapStorage::TMargins;

// Numbers of the meta information that no component makes up by itself.
std::shared_ptr<marok::game::TGameSessionMetaInfo> metaInfo()
{
    // The three numbers differ from one another, so values swapped on their way into the storages
    // would fail. Each is looked for in one place: 777 in the effect storage, 2500 in the ambient
    // light storage and 1234 in the chat channel storage.
    auto pMetaInfo = std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>();
    pMetaInfo->maximumNumberOfEffects = 777;
    pMetaInfo->millisecondsForAmbientLightChange = 2500;
    pMetaInfo->maxChatBacklogLength = 1234;
    return pMetaInfo;
}

// Changes one setting and leaves the rest at their defaults, so a different impact delay in the
// session's sound storage can be traced to this number.
std::shared_ptr<marok::sound::TSoundController> soundControllerWithImpactDelay(quint16 delay)
{
    marok::config::TSoundSettings settings;
    settings.distanceAttackImpactDelay = delay;
    return std::make_shared<marok::sound::TSoundController>(
        std::make_shared<marok::sound::TSoundConfiguration>(settings, nullptr));
}

// One built component: its name in the tables, and the object, held so that a replaced one
// cannot leave its address to its replacement.
using TComponents = std::vector<std::pair<std::string, std::shared_ptr<const void>>>;

// The sixty storages and the forty protocol message handlers, in the order of the tables.
TComponents builtComponents(const TSessionUnderTest& s)
{
    // Eleven rows below are reached through the manager and three through the friends storage.
    // Both, and the chat channel storage, are used without a null check, so a session that failed
    // to build one of them would crash here before a test could name it.
    const auto pManager = s.getCharacterConfigurationManager();
    const auto pFriends = s.getFriendsStorage();
    // Each typed pointer is converted to a shared pointer to const void, which keeps ownership and
    // the address and lets unrelated types share one list. A null stays null, so a component that
    // was not built still has its row and is reported by name. A new storage or handler needs a
    // row here and a higher total in EveryComponentOfBothTablesExistsOnce.
    return {
        {"TWorldMapStorage", s.getWorldMapStorage()},
        {"TAmbientLightStorage", s.getAmbientLightStorage()},
        {"TCreatureStorage", s.getCreatureStorage()},
        {"TEffectStorage", s.getEffectStorage()},
        {"TTextStorage", s.getTextStorage()},
        {"TClientChatEntryFactory", s.getChatChannelStorage()->getClientChatEntryFactory()},
        {"TChatChannelStorage", s.getChatChannelStorage()},
        {"TContainerStorage", s.getContainerStorage()},
        {"TStashStorage", s.getStashStorage()},
        {"TObjectCountStorage", s.getObjectCountStorage()},
        {"TDepotSearchDetailListStorage", s.getDepotSearchDetailListStorage()},
        {"TObjectAppearanceInstanceInfoStorage", s.getObjectAppearanceInstanceInfoStorage()},
        {"TVipStorage", s.getVipStorage()},
        {"TCooldownStorage", s.getCooldownStorage()},
        {"TUnjustifiedPointsStorage", s.getUnjustifiedPointsStorage()},
        {"TPreyStorage", s.getPreyStorage()},
        {"TPreyHuntingTaskStorage", s.getPreyHuntingTaskStorage()},
        {"TProgressStorage", pManager->getProgressStorage()},
        {"TCyclopediaMapCharacterConfigurationStorage", pManager->getCyclopediaMapCharacterConfigurationStorage()},
        {"TStatusbarStorage", pManager->getStatusbarStorage()},
        {"TActionBarOptions", pManager->getActionBarOptions()},
        {"TSidebarOptions", pManager->getSidebarOptions()},
        {"TQuickLootBlackWhitelistStorage", pManager->getQuickLootBlackWhitelistStorage()},
        {"THuntingSessionStorage", pManager->getHuntingSessionStorage()},
        {"TDamageInputStorage", pManager->getDamageInputStorage()},
        {"TImpactStorage", pManager->getImpactStorage()},
        {"TGainWasteStorage", pManager->getGainWasteStorage()},
        {"TItemTrackingStorage", pManager->getItemTrackingStorage()},
        {"TCharacterConfigurationManager", pManager},
        {"TMarketStorage", s.getMarketStorage()},
        {"TNPCTradeStorage", s.getNPCTradeStorage()},
        {"TPlayerTradeStorage", s.getPlayerTradeStorage()},
        {"TFriendsInviteStorage", pFriends->getFriendsInviteStorage()},
        {"TFriendsAccountSearchStorage", pFriends->getFriendsAccountSearchStorage()},
        {"TFriendsFriendListStorage", pFriends->getFriendsFriendListStorage()},
        {"TFriendsStorage", pFriends},
        {"TStoreStorage", s.getStoreStorage()},
        {"TImbuingStorage", s.getImbuingStorage()},
        {"TImbuementDurationsStorage", s.getImbuementDurationsStorage()},
        {"TDailyRewardStorage", s.getDailyRewardStorage()},
        {"TQuickLootStorage", s.getQuickLootStorage()},
        {"TPartyHuntStorage", s.getPartyHuntStorage()},
        {"TMonsterRaceStorage", s.getMonsterRaceStorage()},
        {"TCyclopediaMapStorage", s.getCyclopediaMapStorage()},
        {"TMonsterBonusEffectStorage", s.getMonsterBonusEffectStorage()},
        {"THousesStorage", s.getHousesStorage()},
        {"TBestiaryTrackerStorage", s.getBestiaryTrackerStorage()},
        {"TExivaOptionsStorage", s.getExivaOptionsStorage()},
        {"TCharacterInfoStorage", s.getCharacterInfoStorage()},
        {"TTournamentInformationStorage", s.getTournamentInformationStorage()},
        {"TTournamentLeaderboardStorage", s.getTournamentLeaderboardStorage()},
        {"TTournamentLeaderboardWidgetStorage", s.getTournamentLeaderboardWidgetStorage()},
        {"TCharacterTradeStorage", s.getCharacterTradeStorage()},
        {"THighscoresStorage", s.getHighscoresStorage()},
        {"TTeamFinderStorage", s.getTeamFinderStorage()},
        {"TBossTrackerStorage", s.getBossTrackerStorage()},
        {"TBosstiaryStorage", s.getBosstiaryStorage()},
        {"TExaltationStorage", s.getExaltationStorage()},
        {"TSoundStorage", s.getSoundStorage()},
        {"TSkillWheelStorage", s.getSkillWheelStorage()},

        {"TCreatureProtocolMessageHandler", s.getCreatureProtocolMessageHandler()},
        {"TWorldmapProtocolMessageHandler", s.getWorldmapProtocolMessageHandler()},
        {"TEffectProtocolMessageHandler", s.getEffectProtocolMessageHandler()},
        {"TChatProtocolMessageHandler", s.getChatProtocolMessageHandler()},
        {"TPlayerProtocolMessageHandler", s.getPlayerProtocolMessageHandler()},
        {"TGameProtocolMessageHandler", s.getGameProtocolMessageHandler()},
        {"TSoundProtocolMessageHandler", s.getSoundProtocolMessageHandler()},
        {"TContainerProtocolMessageHandler", s.getContainerProtocolMessageHandler()},
        {"TMarketProtocolMessageHandler", s.getMarketProtocolMessageHandler()},
        {"TNPCTradeProtocolMessageHandler", s.getNPCTradeProtocolMessageHandler()},
        {"TPlayerTradeProtocolMessageHandler", s.getPlayerTradeProtocolMessageHandler()},
        {"TVipProtocolMessageHandler", s.getVipProtocolMessageHandler()},
        {"TQuestLogProtocolMessageHandler", s.getQuestLogProtocolMessageHandler()},
        {"TFriendsProtocolMessageHandler", s.getFriendsProtocolMessageHandler()},
        {"TServerModalDialogProtocolMessageHandler", s.getServerModalDialogProtocolMessageHandler()},
        {"TRuleViolationProtocolMessageHandler", s.getRuleViolationProtocolMessageHandler()},
        {"TBugReportProtocolMessageHandler", s.getBugReportProtocolMessageHandler()},
        {"TEditTextProtocolMessageHandler", s.getEditTextProtocolMessageHandler()},
        {"TUnjustifiedPointsProtocolMessageHandler", s.getUnjustifiedPointsProtocolMessageHandler()},
        {"TStoreProtocolMessageHandler", s.getStoreProtocolMessageHandler()},
        {"TNewsProtocolMessageHandler", s.getNewsProtocolMessageHandler()},
        {"TPremiumProtocolMessageHandler", s.getPremiumProtocolMessageHandler()},
        {"TTutorialProtocolMessageHandler", s.getTutorialProtocolMessageHandler()},
        {"TPreyProtocolMessageHandler", s.getPreyProtocolMessageHandler()},
        {"TImbuingProtocolMessageHandler", s.getImbuingProtocolMessageHandler()},
        {"TBlessingsProtocolMessageHandler", s.getBlessingsProtocolMessageHandler()},
        {"TDailyRewardProtocolMessageHandler", s.getDailyRewardProtocolMessageHandler()},
        {"TCyclopediaProtocolMessageHandler", s.getCyclopediaProtocolMessageHandler()},
        {"TBestiaryTrackerProtocolMessageHandler", s.getBestiaryTrackerProtocolMessageHandler()},
        {"TQuickLootProtocolMessageHandler", s.getQuickLootProtocolMessageHandler()},
        {"TExivaOptionsProtocolMessageHandler", s.getExivaOptionsProtocolMessageHandler()},
        {"TScreenshotProtocolMessageHandler", s.getScreenshotProtocolMessageHandler()},
        {"TTournamentProtocolMessageHandler", s.getTournamentProtocolMessageHandler()},
        {"THighscoresProtocolMessageHandler", s.getHighscoresProtocolMessageHandler()},
        {"TTeamFinderProtocolMessageHandler", s.getTeamFinderProtocolMessageHandler()},
        {"TCharacterTradeProtocolMessageHandler", s.getCharacterTradeProtocolMessageHandler()},
        {"TBossBestiaryProtocolMessageHandler", s.getBossBestiaryProtocolMessageHandler()},
        {"TExaltationProtocolMessageHandler", s.getExaltationProtocolMessageHandler()},
        {"TGatherAllProtocolMessageHandler", s.getGatherAllProtocolMessageHandler()},
        {"TSkillWheelProtocolMessageHandler", s.getSkillWheelProtocolMessageHandler()},
    };
}

// Every row's arguments, as the tables give them.
void expectTheArgumentsOfEveryRow(const TSessionUnderTest& s, const TGameSessionServices& v,
                                  const marok::game::TGameSessionMetaInfo& meta)
{
    // Objects are compared by pointer, so a second instance of the right type fails just like a
    // wrong one. Both sides are read from the session as it is now: after a rebuild, a handler
    // still holding an old storage no longer matches what the session's getter returns.
    const auto pManager = s.getCharacterConfigurationManager();
    // What the sidebar minimap reads its zoom level from.
    EXPECT_EQ(s.getSidebarOptions(), pManager->getSidebarOptions());

    // Storages.
    EXPECT_EQ(s.getWorldMapStorage()->getCreatureMovementSpeedCalculator(), s.getCreatureMovementSpeedCalculator());
    // The clock is the one from the test's services and is passed to many components. One that
    // created its own would drift from the others as soon as the test clock is moved.
    EXPECT_EQ(s.getWorldMapStorage()->getClockService(), v.pClock);
    EXPECT_EQ(s.getWorldMapStorage()->getHorizontalMargins(), TWorldMapMargins(0, 0));
    EXPECT_EQ(s.getWorldMapStorage()->getVerticalMargins(), TWorldMapMargins(0, 0));
    // The expected value is read from the meta information and not repeated as a number: 2500 in
    // these tests, and 777 for the effects below.
    EXPECT_EQ(s.getAmbientLightStorage()->getAmbientLightChangeDuration(), meta.millisecondsForAmbientLightChange);
    EXPECT_EQ(s.getEffectStorage()->getMaximumNumberOfEffects(), meta.maximumNumberOfEffects);
    EXPECT_EQ(s.getTextStorage()->getClockService(), v.pClock);
    // This limit and the queue length below are fixed numbers of the session, unlike the backlog
    // length, which comes from the meta information.
    EXPECT_EQ(s.getTextStorage()->getMaximumNumberOfSpeechBubbles(), 10);
    EXPECT_EQ(s.getTextStorage()->getTextMessageQueueLength(), 9);
    // The session offers no getter for the entry factory; it is reached through the channel
    // storage that uses it.
    EXPECT_EQ(s.getChatChannelStorage()->getClientChatEntryFactory()->getClockService(), v.pClock);
    EXPECT_EQ(s.getChatChannelStorage()->getMaxChatBacklogLength(), meta.maxChatBacklogLength);
    // The getter gives a raw pointer, hence the get() on the service's shared pointer, here and in
    // the next line.
    EXPECT_EQ(s.getCooldownStorage()->getSpellInfoStorage(), v.pSpellInfoStorage.get());
    EXPECT_EQ(s.getCooldownStorage()->getPassiveAbilityInfoStorage(), v.pPassiveAbilityInfoStorage.get());
    // The manager's storages refer to each other, so they have to come from the same build: the
    // hunting session must count on the very progress storage the manager hands out.
    EXPECT_EQ(pManager->getHuntingSessionStorage()->getProgressStorage(), pManager->getProgressStorage());
    EXPECT_EQ(pManager->getGainWasteStorage()->getItemPriceStorage(), v.pItemPriceStorage);
    // A storage of the manager that depends on one of the session itself. Replacing the session's
    // instance storage without the manager's gain and waste storage would break this pair.
    EXPECT_EQ(pManager->getGainWasteStorage()->getObjectAppearanceInstanceInfoStorage(),
              s.getObjectAppearanceInstanceInfoStorage());
    const auto pItemTracking = pManager->getItemTrackingStorage();
    EXPECT_EQ(pItemTracking->getAppearanceInstanceFactory(), v.pAppearanceInstanceFactory);
    EXPECT_EQ(pItemTracking->getItemPriceStorage(), v.pItemPriceStorage);
    // The tracker tells its drops through the session's chat and text storages.
    ASSERT_TRUE(pItemTracking->getLootDropNotification());
    // Two callables cannot be compared for equality, so the connection is shown by its effect:
    // calling the callback must put the text on the status line of this session's text storage.
    // The check before it is an ASSERT because calling an empty std::function throws.
    pItemTracking->getLootDropNotification()(QStringLiteral("a drop"));
    EXPECT_EQ(s.getTextStorage()->getStatusLineMessageText(), QStringLiteral("a drop"));
    {
        // On the map the drop reads as typed, its item name coloured, never as markup.
        marok::chat::TTextOverlayRenderProvider overlay(s.getTextStorage());
        // The text holds three things to keep apart: the braces with a colour, which are markup,
        // and the angle brackets and the ampersand, which belong to the item's name and have to
        // come out as typed.
        pItemTracking->getLootDropNotification()(
            QStringLiteral("Tracked loot: {#aaaaaa|Beast <Pelt> & Co} dropped by Grey Rat."));
        const std::vector<marok::chat::TSpeechBubbleEntry> shown = overlay.updateFixedTextEntries();
        // Guards the index below. An ASSERT leaves the whole function and not just this block, so
        // when it fails the checks of the remaining rows do not run.
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown[0].kind, marok::chat::TSpeechBubbleEntry::STATUS_LINE);
        EXPECT_TRUE(shown[0].isHtml);
        // The colour given in the braces has become a font tag around the name.
        EXPECT_TRUE(shown[0].text.contains(QStringLiteral("<font color=\"#aaaaaa\">"))) << shown[0].text.toStdString();
        // Turned back into plain text, the name must still be Beast <Pelt> & Co. Had it been put
        // into the HTML unescaped, <Pelt> would read as a tag and be lost.
        EXPECT_EQ(marok::chat::THtmlFormattingHelper::toPlainText(shown[0].text),
                  QStringLiteral("Tracked loot: Beast <Pelt> & Co dropped by Grey Rat."));
    }
    EXPECT_EQ(pItemTracking->getClientOptions(), v.pClientOptions);
    // The prices belong to the services and not to the session, so the manager, the storages and
    // the handlers that use them refer to the same object.
    EXPECT_EQ(pManager->getItemPriceStorage(), v.pItemPriceStorage);
    EXPECT_EQ(s.getMarketStorage()->getAppearancesManager(), v.pAppearancesManager);
    EXPECT_EQ(s.getMarketStorage()->getPlayerData(), s.getPlayerData());
    EXPECT_EQ(s.getNPCTradeStorage()->getPlayerData(), s.getPlayerData());
    // The trade storage looks at the inventory inside the container storage, so after a rebuild it
    // must have followed to the new container storage.
    EXPECT_EQ(s.getNPCTradeStorage()->getInventoryContainer(), s.getContainerStorage()->getInventory());
    // Needed beside the equality above, which would also hold if both sides were null.
    EXPECT_NE(s.getNPCTradeStorage()->getInventoryContainer(), nullptr);
    EXPECT_EQ(s.getNPCTradeStorage()->getSidebarOptions(), pManager->getSidebarOptions());
    EXPECT_EQ(s.getHousesStorage()->getClockService(), v.pClock);
    // The tournament runs on a clock of its own, not the session's.
    const auto pTournamentClock = s.getTournamentInformationStorage()->getClockService();
    // Inequality alone would also accept a missing clock, which is why the cast on the next line
    // follows.
    EXPECT_NE(pTournamentClock, v.pClock);
    // The cast gives null for a missing clock and for a clock of another class, so this one check
    // rules out both.
    EXPECT_NE(std::dynamic_pointer_cast<::shared::TClockService>(pTournamentClock), nullptr);

    // Protocol message handlers.
    const auto pCreature = s.getCreatureProtocolMessageHandler();
    // From here on the same question is asked of each handler: does it write into the storages
    // that the session hands out to its readers? A handler with a storage of its own would take in
    // messages whose effect nobody sees.
    EXPECT_EQ(pCreature->getWorldMapStorage(), s.getWorldMapStorage());
    EXPECT_EQ(pCreature->getCreatureStorage(), s.getCreatureStorage());
    EXPECT_EQ(pCreature->getAppearanceInstanceFactory(), v.pAppearanceInstanceFactory);
    EXPECT_EQ(pCreature->getClockService(), v.pClock);
    const auto pWorldmap = s.getWorldmapProtocolMessageHandler();
    EXPECT_EQ(pWorldmap->getWorldMapStorage(), s.getWorldMapStorage());
    EXPECT_EQ(pWorldmap->getAmbientLightStorage(), s.getAmbientLightStorage());
    EXPECT_EQ(pWorldmap->getCreatureStorage(), s.getCreatureStorage());
    EXPECT_EQ(pWorldmap->getEffectStorage(), s.getEffectStorage());
    EXPECT_EQ(pWorldmap->getAppearanceInstanceFactory(), v.pAppearanceInstanceFactory);
    EXPECT_EQ(pWorldmap->getClockService(), v.pClock);
    // The viewport is not among the components that are rebuilt in these tests, but the handler
    // still has to share the session's.
    EXPECT_EQ(pWorldmap->getWorldMapViewport(), s.getWorldMapViewport());
    // One handler holds another here. Replacing the creature handler alone would leave the world
    // map handler with the old one, so the two must be rebuilt together.
    EXPECT_EQ(pWorldmap->getCreatureProtocolMessageHandler(), pCreature);
    const auto pEffect = s.getEffectProtocolMessageHandler();
    EXPECT_EQ(pEffect->getEffectStorage(), s.getEffectStorage());
    EXPECT_EQ(pEffect->getWorldMapStorage(), s.getWorldMapStorage());
    // Effects can carry sounds, so this handler needs the sound storage, which exists even in a
    // session without a sound controller.
    EXPECT_EQ(pEffect->getSoundStorage(), s.getSoundStorage());
    EXPECT_EQ(pEffect->getAppearanceInstanceFactory(), v.pAppearanceInstanceFactory);
    EXPECT_EQ(pEffect->getClockService(), v.pClock);
    const auto pChat = s.getChatProtocolMessageHandler();
    EXPECT_EQ(pChat->getEffectStorage(), s.getEffectStorage());
    EXPECT_EQ(pChat->getTextStorage(), s.getTextStorage());
    EXPECT_EQ(pChat->getChatChannelStorage(), s.getChatChannelStorage());
    EXPECT_EQ(pChat->getItemPriceStorage(), v.pItemPriceStorage);
    EXPECT_EQ(pChat->getClockService(), v.pClock);
    EXPECT_EQ(pChat->getClientOptions(), v.pClientOptions);
    EXPECT_EQ(pChat->getUrlTools(), v.pUrlTools);
    // The handler refers to the player creature weakly and starts without one. It is told about
    // the creature when the creature storage announces it, as the test of the player creature's
    // arrival shows.
    EXPECT_TRUE(pChat->getPlayerCreature().expired()) << "no player creature while the session builds";
    const auto pPlayer = s.getPlayerProtocolMessageHandler();
    EXPECT_EQ(pPlayer->getPlayerData(), s.getPlayerData());
    EXPECT_EQ(pPlayer->getCreatureStorage(), s.getCreatureStorage());
    EXPECT_EQ(pPlayer->getCooldownStorage(), s.getCooldownStorage());
    EXPECT_EQ(pPlayer->getOutfitDialogStorage(), s.getOutfitDialogStorage());
    EXPECT_EQ(pPlayer->getClockService(), v.pClock);
    const auto pGame = s.getGameProtocolMessageHandler();
    EXPECT_EQ(pGame->getCreatureMovementSpeedCalculator(), s.getCreatureMovementSpeedCalculator());
    EXPECT_EQ(pGame->getAppearanceInstanceFactory(), v.pAppearanceInstanceFactory);
    EXPECT_EQ(pGame->getClockService(), v.pClock);
    // A raw pointer again, compared with the object the service's shared pointer owns.
    EXPECT_EQ(pGame->getSpellInfoStorage(), v.pSpellInfoStorage.get());
    // Without a sound controller the session has no sound handler, and asking a null handler for
    // its controller would crash. The tests that call this function set a controller first, so the
    // branch does run in them.
    if (v.pSoundController) {
        EXPECT_EQ(s.getSoundProtocolMessageHandler()->getSoundController(), v.pSoundController);
    }
    // This handler fills five storages of the session. They are built one by one, so each is
    // checked separately and a swapped or stale one is named by the line that fails.
    const auto pContainer = s.getContainerProtocolMessageHandler();
    EXPECT_EQ(pContainer->getContainerStorage(), s.getContainerStorage());
    EXPECT_EQ(pContainer->getStashStorage(), s.getStashStorage());
    EXPECT_EQ(pContainer->getObjectCountStorage(), s.getObjectCountStorage());
    EXPECT_EQ(pContainer->getDepotSearchDetailListStorage(), s.getDepotSearchDetailListStorage());
    EXPECT_EQ(pContainer->getObjectAppearanceInstanceInfoStorage(), s.getObjectAppearanceInstanceInfoStorage());
    EXPECT_EQ(pContainer->getAppearanceInstanceFactory(), v.pAppearanceInstanceFactory);
    EXPECT_EQ(pContainer->getClockService(), v.pClock);
    EXPECT_EQ(s.getNPCTradeProtocolMessageHandler()->getNPCTradeStorage(), s.getNPCTradeStorage());
    EXPECT_EQ(s.getNPCTradeProtocolMessageHandler()->getAppearanceInstanceFactory(), v.pAppearanceInstanceFactory);
    EXPECT_EQ(s.getNPCTradeProtocolMessageHandler()->getClockService(), v.pClock);
    EXPECT_EQ(s.getPlayerTradeProtocolMessageHandler()->getPlayerTradeStorage(), s.getPlayerTradeStorage());
    EXPECT_EQ(s.getPlayerTradeProtocolMessageHandler()->getAppearanceInstanceFactory(), v.pAppearanceInstanceFactory);
    EXPECT_EQ(s.getPlayerTradeProtocolMessageHandler()->getClockService(), v.pClock);
    EXPECT_EQ(s.getVipProtocolMessageHandler()->getVipStorage(), s.getVipStorage());
    EXPECT_EQ(s.getQuestLogProtocolMessageHandler()->getQuestLogStorage(), s.getQuestLogStorage());
    EXPECT_EQ(s.getQuestLogProtocolMessageHandler()->getClockService(), v.pClock);
    EXPECT_EQ(s.getFriendsProtocolMessageHandler()->getFriendsStorage(), s.getFriendsStorage());
    EXPECT_EQ(s.getEditTextProtocolMessageHandler()->getAppearanceInstanceFactory(), v.pAppearanceInstanceFactory);
    EXPECT_EQ(s.getEditTextProtocolMessageHandler()->getClockService(), v.pClock);
    EXPECT_EQ(s.getUnjustifiedPointsProtocolMessageHandler()->getUnjustifiedPointsStorage(),
              s.getUnjustifiedPointsStorage());
    EXPECT_EQ(s.getStoreProtocolMessageHandler()->getStoreStorage(), s.getStoreStorage());
    // The store handler also writes to the market storage, so it has to be the one the market
    // handler's dialogs read.
    EXPECT_EQ(s.getStoreProtocolMessageHandler()->getMarketStorage(), s.getMarketStorage());
    EXPECT_EQ(s.getPreyProtocolMessageHandler()->getPreyStorage(), s.getPreyStorage());
    EXPECT_EQ(s.getPreyProtocolMessageHandler()->getPreyHuntingTaskStorage(), s.getPreyHuntingTaskStorage());
    EXPECT_EQ(s.getPreyProtocolMessageHandler()->getAppearanceInstanceFactory(), v.pAppearanceInstanceFactory);
    EXPECT_EQ(s.getImbuingProtocolMessageHandler()->getImbuingStorage(), s.getImbuingStorage());
    EXPECT_EQ(s.getImbuingProtocolMessageHandler()->getImbuementDurationsStorage(), s.getImbuementDurationsStorage());
    EXPECT_EQ(s.getImbuingProtocolMessageHandler()->getAppearanceInstanceFactory(), v.pAppearanceInstanceFactory);
    EXPECT_EQ(s.getImbuingProtocolMessageHandler()->getClockService(), v.pClock);
    EXPECT_EQ(s.getDailyRewardProtocolMessageHandler()->getDailyRewardStorage(), s.getDailyRewardStorage());
    EXPECT_EQ(s.getDailyRewardProtocolMessageHandler()->getAppearanceInstanceFactory(), v.pAppearanceInstanceFactory);
    // The instance information is shared with the container handler and with the manager's gain
    // and waste storage, which is why the same getter appears on the expected side in several
    // rows.
    EXPECT_EQ(s.getDailyRewardProtocolMessageHandler()->getObjectAppearanceInstanceInfoStorage(),
              s.getObjectAppearanceInstanceInfoStorage());
    // The handler with the most arguments here. Six of its storages belong to the character
    // configuration manager and six to the session itself, so it depends on both halves having
    // been built before it.
    const auto pCyclopedia = s.getCyclopediaProtocolMessageHandler();
    EXPECT_EQ(pCyclopedia->getAppearanceInstanceFactory(), v.pAppearanceInstanceFactory);
    EXPECT_EQ(pCyclopedia->getClockService(), v.pClock);
    EXPECT_EQ(pCyclopedia->getItemTrackingStorage(), pManager->getItemTrackingStorage());
    EXPECT_EQ(pCyclopedia->getItemPriceStorage(), v.pItemPriceStorage);
    EXPECT_EQ(pCyclopedia->getGainWasteStorage(), pManager->getGainWasteStorage());
    EXPECT_EQ(pCyclopedia->getImpactStorage(), pManager->getImpactStorage());
    EXPECT_EQ(pCyclopedia->getDamageInputStorage(), pManager->getDamageInputStorage());
    EXPECT_EQ(pCyclopedia->getProgressStorage(), pManager->getProgressStorage());
    EXPECT_EQ(pCyclopedia->getHuntingSessionStorage(), pManager->getHuntingSessionStorage());
    EXPECT_EQ(pCyclopedia->getPartyHuntStorage(), s.getPartyHuntStorage());
    EXPECT_EQ(pCyclopedia->getMonsterRaceStorage(), s.getMonsterRaceStorage());
    EXPECT_EQ(pCyclopedia->getMonsterBonusEffectStorage(), s.getMonsterBonusEffectStorage());
    EXPECT_EQ(pCyclopedia->getCyclopediaMapStorage(), s.getCyclopediaMapStorage());
    EXPECT_EQ(pCyclopedia->getCharacterInfoStorage(), s.getCharacterInfoStorage());
    EXPECT_EQ(pCyclopedia->getHousesStorage(), s.getHousesStorage());
    EXPECT_EQ(pCyclopedia->getAppearancesManager(), v.pAppearancesManager);
    EXPECT_EQ(s.getBestiaryTrackerProtocolMessageHandler()->getBestiaryTrackerStorage(), s.getBestiaryTrackerStorage());
    const auto pQuickLoot = s.getQuickLootProtocolMessageHandler();
    EXPECT_EQ(pQuickLoot->getQuickLootStorage(), s.getQuickLootStorage());
    // Holds the manager itself, not one of its storages, so whatever it asks of it later comes
    // from the manager's current state.
    EXPECT_EQ(pQuickLoot->getCharacterConfigurationManager(), pManager);
    EXPECT_EQ(pQuickLoot->getAppearanceInstanceFactory(), v.pAppearanceInstanceFactory);
    EXPECT_EQ(s.getExivaOptionsProtocolMessageHandler()->getExivaOptionsStorage(), s.getExivaOptionsStorage());
    const auto pTournament = s.getTournamentProtocolMessageHandler();
    EXPECT_EQ(pTournament->getTournamentInformationStorage(), s.getTournamentInformationStorage());
    EXPECT_EQ(pTournament->getTournamentLeaderboardStorage(), s.getTournamentLeaderboardStorage());
    EXPECT_EQ(pTournament->getTournamentLeaderboardWidgetStorage(), s.getTournamentLeaderboardWidgetStorage());
    EXPECT_EQ(s.getHighscoresProtocolMessageHandler()->getHighscoresStorage(), s.getHighscoresStorage());
    EXPECT_EQ(s.getTeamFinderProtocolMessageHandler()->getTeamFinderStorage(), s.getTeamFinderStorage());
    EXPECT_EQ(s.getCharacterTradeProtocolMessageHandler()->getCharacterTradeStorage(), s.getCharacterTradeStorage());
    const auto pBossBestiary = s.getBossBestiaryProtocolMessageHandler();
    // The same monster race storage as the cyclopedia handler's, so what one of the two handlers
    // records there is seen by the other.
    EXPECT_EQ(pBossBestiary->getMonsterRaceStorage(), s.getMonsterRaceStorage());
    EXPECT_EQ(pBossBestiary->getBossTrackerStorage(), s.getBossTrackerStorage());
    EXPECT_EQ(pBossBestiary->getBosstiaryStorage(), s.getBosstiaryStorage());
    EXPECT_EQ(s.getExaltationProtocolMessageHandler()->getExaltationStorage(), s.getExaltationStorage());
    EXPECT_EQ(s.getSkillWheelProtocolMessageHandler()->getSkillWheelStorage(), s.getSkillWheelStorage());

    // The rule-violation, quick-loot and gather-all handlers each have a context helper of
    // their own.
    const std::set<const void*> helpers = {
        s.getRuleViolationProtocolMessageHandler()->getGameActionContextHelper().get(),
        pQuickLoot->getGameActionContextHelper().get(),
        s.getGatherAllProtocolMessageHandler()->getGameActionContextHelper().get()};
    // A set keeps equal pointers once: if two of the handlers shared a helper, the size would be
    // 2.
    EXPECT_EQ(helpers.size(), 3u);
    // One missing helper would still leave three different entries, null among them, so null has
    // to be ruled out separately.
    EXPECT_EQ(helpers.count(nullptr), 0u);
}

// Base of the tests that build real sessions. A test may change the services first, for instance
// by setting a sound controller or an option, and then calls makeSession; the order matters,
// because the session picks them up while it is being built.
class SessionBuilding : public ::testing::Test
{
protected:
    // The log is reached through a free function and is no member of the fixture, so it would
    // otherwise still hold what an earlier test left in it.
    void SetUp() override { receiverLog().clear(); }

    // Recording is off unless a test asks for it. The session comes back initialized, with its
    // storages, handlers and connections in place.
    std::shared_ptr<TSessionUnderTest> makeSession(bool recordReceivers = false)
    {
        auto pSession = std::make_shared<TSessionUnderTest>(m_services, recordReceivers);
        pSession->initialize(m_pMetaInfo);
        return pSession;
    }

    TGameSessionServices m_services;
    // Made anew for each test and kept, because the argument checks compare against it and a
    // rebuild has to be given the same meta information again.
    std::shared_ptr<marok::game::TGameSessionMetaInfo> m_pMetaInfo = metaInfo();
};

// Checks both halves of the name: a component is missing if its pointer is null, and it does not
// exist once if two rows give the same object.
TEST_F(SessionBuilding, EveryComponentOfBothTablesExistsOnce)
{
    // Without a controller no sound handler is built, and its row would fail the null check below.
    m_services.pSoundController = soundControllerWithImpactDelay(180);
    const auto pSession = makeSession();
    const TComponents components = builtComponents(*pSession);
    // Sixty storages and forty handlers. The total guards the list itself: a row dropped from it
    // would otherwise go unnoticed, since the loop checks just the rows that are there.
    ASSERT_EQ(components.size(), 100u);
    std::set<const void*> distinct;
    for (const auto& [name, pComponent] : components) {
        EXPECT_NE(pComponent, nullptr) << name;
        // insert reports false in its second value when the address is already in the set, so the
        // message names the later of two rows that share an object.
        EXPECT_TRUE(distinct.insert(pComponent.get()).second) << name << " is another row's component";
    }
}

TEST_F(SessionBuilding, EveryComponentHasTheArgumentsOfItsRow)
{
    m_services.pSoundController = soundControllerWithImpactDelay(180);
    const auto pSession = makeSession();
    // The services passed here are the same object the session was built from, so a pointer that
    // differs comes from the session.
    expectTheArgumentsOfEveryRow(*pSession, m_services, *m_pMetaInfo);
}

// Runs the two building operations a second time on a finished session. Everything must be new
// afterwards, and the new parts must refer to each other and not to the old ones.
TEST_F(SessionBuilding, BuildingAgainReplacesEveryComponent)
{
    m_services.pSoundController = soundControllerWithImpactDelay(180);
    const auto pSession = makeSession();
    // Held, so that no replacement can take an old address.
    const TComponents before = builtComponents(*pSession);

    // The storages go first, because the handlers take them as arguments. In the other order the
    // new handlers would hold the storages that are about to be replaced.
    pSession->createStorages(m_pMetaInfo);
    pSession->createProtocolMessageHandlers();

    const TComponents after = builtComponents(*pSession);
    // The rows are not compared in pairs below, so the sizes are checked here to show that both
    // lists cover the same components.
    ASSERT_EQ(after.size(), before.size());
    std::set<const void*> old;
    for (const auto& [name, pComponent] : before)
        old.insert(pComponent.get());
    // Each new object is looked up among all the old ones and not just in its own row, so an old
    // component that turned up under another name would be found as well.
    for (const auto& [name, pComponent] : after) {
        EXPECT_NE(pComponent, nullptr) << name;
        EXPECT_EQ(old.count(pComponent.get()), 0u) << name << " was not replaced";
    }
    // The new handlers hold the new storages.
    expectTheArgumentsOfEveryRow(*pSession, m_services, *m_pMetaInfo);
}

TEST_F(SessionBuilding, TheSoundComponentsFollowTheSoundController)
{
    // The expected delay is stored as 64 bits, the type it is compared in, although the setting
    // behind it has 16.
    struct TCase
    {
        const char* name;
        std::shared_ptr<marok::sound::TSoundController> pController;
        qint64 impactDelay;
    };
    // Three sources of the delay: a session without a controller falls back to 100, a controller
    // with default settings gives 250, and a configured one gives its own 180. The three numbers
    // differ, so a session that ignored its controller could not pass the last two cases.
    for (const TCase& testCase : {TCase{"no sound controller", nullptr, 100},
                                  TCase{"default settings", std::make_shared<marok::sound::TSoundController>(), 250},
                                  TCase{"configured delay", soundControllerWithImpactDelay(180), 180}}) {
        SCOPED_TRACE(testCase.name);
        // Has to happen before the session is made, which is when the controller decides whether a
        // sound handler is built.
        m_services.pSoundController = testCase.pController;
        // Set up before the session, because the connections are made while the session is being
        // built. QObject::connect with a null receiver prints a warning, which would be captured
        // here.
        marok::test::TMessageCapture capture;
        const auto pSession = makeSession();
        // The storage is used without a null check in all three cases: unlike the handler, it is
        // built with or without a controller.
        EXPECT_EQ(pSession->getSoundStorage()->getImpactDelay(), testCase.impactDelay);
        // Both sides are reduced to whether they exist, so the handler must be there exactly when
        // the controller is.
        EXPECT_EQ(pSession->getSoundProtocolMessageHandler() != nullptr, testCase.pController != nullptr);
        // A missing handler is left out of the wiring, not connected as a null receiver.
        EXPECT_EQ(capture.warnings(), QStringList());
    }
}

// The building steps depend on one another, and this test calls them too early on purpose. Each
// must end in an exception that tells what is missing, and not in a null pointer that is used
// later.
TEST_F(SessionBuilding, BuildingOutOfOrderIsAClearError)
{
    // Built directly and not by makeSession, which would run the whole initialization and leave
    // nothing out of order.
    TSessionUnderTest session(m_services);
    // The storages take their limits from the meta information, so a null one is refused.
    EXPECT_THROW(session.createStorages(nullptr), std::invalid_argument);
    // The queue exists, the handlers do not: the wiring names what is missing.
    session.marok::game::TGameSessionBase::initialize(m_pMetaInfo);
    // Written out with try because EXPECT_THROW checks the type of an exception but not its text.
    try {
        session.connectProtocolMessageQueue();
        // Reached when nothing was thrown; without this line the test would pass silently in that
        // case.
        ADD_FAILURE() << "wired without handlers";
    } catch (const std::logic_error& error) {
        // No handler exists at this point, so the text names the first one the wiring asks for.
        // Changing the order of the connections, or renaming that member, changes the expected
        // text.
        EXPECT_STREQ(error.what(), "m_pEffectProtocolMessageHandler was not initialized yet");
    }
}

TEST_F(SessionBuilding, ThePlayerHandlerKeepsTheInspectionOptionOfItsBuildingTime)
{
    const auto option = marok::config::EClientOption::InspectPlayerAllowAllEnabled;
    // Both values are tried, so a handler that ignored the option and used a fixed value would
    // fail one of the two rounds.
    for (const bool enabled : {false, true}) {
        SCOPED_TRACE(enabled);
        m_services.pClientOptions->setBoolOption(option, enabled);
        const auto pSession = makeSession();
        // Flipped after the build to tell a stored value from one read on demand. In the first
        // round the session is built with false and the option then becomes true: a handler that
        // looked it up again would answer true, but false is expected.
        m_services.pClientOptions->setBoolOption(option, !enabled);
        EXPECT_EQ(pSession->getPlayerProtocolMessageHandler()->getInspectPlayerAllowAllEnabled(), enabled);
    }
}

// The spell information is a service and outlives a session, so modifications left by one
// character would carry over to the next if building a session did not clear them.
TEST_F(SessionBuilding, ANewSessionStartsWithoutThePreviousSpellDataModifications)
{
    marok::game::TSpellDataModifications modifications;
    // Any entry would do; it just has to make the map non-empty, so that finding it empty later
    // means that it was cleared.
    modifications[3].push_back({marok::game::ESpellModification::ManaCost, 40});
    m_services.pSpellInfoStorage->setSpellDataModifications(modifications);
    // Created after the modifications have been set, so what it counts comes from building the
    // session and not from the preparation above.
    QSignalSpy applied(m_services.pSpellInfoStorage.get(), &marok::game::TSpellInfoStorage::spellModificationsApplied);

    // Not used further: building it is the step under test, and the variable keeps the session
    // alive during the checks.
    const auto pSession = makeSession();

    EXPECT_TRUE(m_services.pSpellInfoStorage->getSpellDataModifications().empty());
    EXPECT_EQ(applied.count(), 0) << "clearing announces nothing";
}

// Fixes the values that can be seen before the server has sent anything. Many differ from zero or
// false, so a storage that merely cleared its members would not pass.
TEST_F(SessionBuilding, StoragesStartInTheStatesTheTablesFix)
{
    const auto pSession = makeSession();

    const auto pQuickLoot = pSession->getQuickLootStorage();
    EXPECT_TRUE(pQuickLoot->getLootContainers().empty());
    // With no loot containers assigned, the main backpack takes the loot from the start.
    EXPECT_TRUE(pQuickLoot->useMainBackpackAsFallback());

    const auto pExiva = pSession->getExivaOptionsStorage();
    // Six flags compared in one go, by position: everyone, guild, party, VIPs, character
    // whitelist, guild whitelist. Guild and party, the second and the third, are allowed at the
    // start.
    EXPECT_EQ(std::vector<bool>({pExiva->getAllowEveryone(), pExiva->getAllowGuild(), pExiva->getAllowParty(),
                                 pExiva->getAllowVIPs(), pExiva->getAllowCharacterWhitelist(),
                                 pExiva->getAllowGuildWhitelist()}),
              std::vector<bool>({false, true, true, false, false, false}));
    EXPECT_TRUE(pExiva->getCharacterWhitelist().empty());
    EXPECT_TRUE(pExiva->getGuildWhitelist().empty());

    const auto pForge = pSession->getExaltationStorage();
    // Eleven numbers compared by position, so a failure prints both lists and the place tells
    // which getter is off. The fifth and sixth, for example, are the current dust limit of 100 and
    // the maximum of 225. A new getter has to be added at the same place in both lists.
    EXPECT_EQ(
        std::vector<int>({pForge->getDustPerSliver(), pForge->getSliversPerConversion(), pForge->getSliversPerCore(),
                          pForge->getDustLimitCostBase(), pForge->getCurrentDustLimit(), pForge->getMaximumDustLimit(),
                          pForge->getFusionDustCost(), pForge->getTransferDustCost(), pForge->getFusionSuccessChance(),
                          pForge->getFusionSuccessChanceBonus(), pForge->getImprovedTierLoss()}),
        std::vector<int>({20, 3, 50, 75, 100, 225, 100, 100, 50, 15, 50}));
    EXPECT_TRUE(pForge->getGoldCosts().empty());
    EXPECT_TRUE(pForge->getFusionGroups().empty());
    EXPECT_TRUE(pForge->getTransferGroups().empty());
    EXPECT_TRUE(pForge->getHistoryEntries().empty());
    EXPECT_EQ(pForge->getHistoryCurrentPage(), 0);
    // An empty history still counts as one page, while the current page starts at 0.
    EXPECT_EQ(pForge->getHistoryPageCount(), 1);
    EXPECT_EQ(pForge->getExaltedDust(), 0);
    EXPECT_EQ(pForge->getExaltedSlivers(), 0);
    EXPECT_EQ(pForge->getExaltedCores(), 0);

    const auto pMap = pSession->getCharacterConfigurationManager()->getCyclopediaMapCharacterConfigurationStorage();
    EXPECT_TRUE(pMap->getSelectedMarkers().isEmpty());
    // Again by position: the surface view, the navigation, the area information and the display
    // are on, and the three kinds of markers are off.
    EXPECT_EQ(std::vector<bool>({pMap->isSurfaceView(), pMap->showNPCMarker(), pMap->showPassageMarker(),
                                 pMap->showHouseMarker(), pMap->showNavigation(), pMap->showAreaAndSubAreaInfo(),
                                 pMap->showDisplay()}),
              std::vector<bool>({true, false, false, false, true, true, true}));
    EXPECT_EQ(pMap->getShadingValue(), 0.0f);
    // The position is a variant. The ASSERT comes first because std::get throws when another
    // alternative is held.
    ASSERT_TRUE(std::holds_alternative<quint16>(pMap->getMapPosition()));
    EXPECT_EQ(std::get<quint16>(pMap->getMapPosition()), 0);

    const auto pHighscores = pSession->getHighscoresStorage();
    EXPECT_TRUE(pHighscores->getWorld().isEmpty());
    // This and the vocation start at -1, whereas the status and the page start at 0.
    EXPECT_EQ(pHighscores->getWorldProtectionType(), -1);
    EXPECT_EQ(pHighscores->getVocation(), -1);
    EXPECT_EQ(pHighscores->getStatus(), 0);
    EXPECT_EQ(pHighscores->getPage(), 0u);

    const auto pTeamFinder = pSession->getTeamFinderStorage();
    // 0xFFFF is 65535, the largest 16-bit value. Team size and free slots start there and not at
    // 0, unlike the minimum level.
    EXPECT_EQ(pTeamFinder->getTeamParameters().TeamSize, 0xFFFF);
    EXPECT_EQ(pTeamFinder->getTeamParameters().FreeSlots, 0xFFFF);
    EXPECT_EQ(pTeamFinder->getTeamParameters().MinLevel, 0);
    EXPECT_TRUE(pTeamFinder->getMembers().empty());
    EXPECT_TRUE(pTeamFinder->getTeams().empty());

    // The world map storage and the game handler hold this same calculator, so both start from the
    // values checked here.
    const auto pSpeed = pSession->getCreatureMovementSpeedCalculator();
    EXPECT_EQ(pSpeed->getA(), 0.0);
    EXPECT_EQ(pSpeed->getB(), 0.0);
    EXPECT_EQ(pSpeed->getC(), 0.0);
    EXPECT_EQ(pSpeed->getBeatDuration(), 1);
}

// One signal of the creature storage has several receivers, and the order in which they run is
// part of the behaviour: the session must already know its player creature when the others are
// told.
TEST_F(SessionBuilding, ThePlayerCreaturesArrivalReachesTheSessionFirstThenTheStoragesAndTheChat)
{
    // Builds the session with receivers that write their names into the log when they are called.
    const auto pSession = makeSession(true);
    // The test keeps the creature alive itself, since the session and the storages are asked for
    // it through weak pointers.
    const auto pPlayer = std::make_shared<marok::creatures::TCreature>();
    // Drops what the receivers may have logged while the session was being built.
    receiverLog().clear();

    // Emitted directly on the storage, so no creature has to be added first. Qt calls the slots in
    // the order in which they were connected, which makes the log a record of the connection
    // order: moving one connection in the building code changes the list below.
    Q_EMIT pSession->getCreatureStorage()->playerAdded(pPlayer);

    EXPECT_EQ(
        receiverLog(),
        QStringList({"session.onPlayerCreatureAddedToCreatureStorage", "textStorage.onPlayerCreatureAddedToGameSession",
                     "cyclopediaMapStorage.onPlayerCreatureAddedToGameSession",
                     "chat.onPlayerCreatureAddedToCreatureStorage",
                     "chatChannelStorage.onPlayerCreatureAddedToCreatureStorage"}));
    // The log shows that the receivers were called; this and the next two lines show that they
    // also kept the creature.
    EXPECT_EQ(pSession->getPlayerCreature().lock(), pPlayer);
    EXPECT_EQ(pSession->getTextStorage()->getPlayerCreature().lock(), pPlayer);
    EXPECT_EQ(pSession->getChatChannelStorage()->getPlayerCreature().lock(), pPlayer);
}

// What the handlers announce has to leave the session in two forms: as its own signals, which the
// spies count, and as values that can be asked for afterwards. The test emits each handler signal
// once and then checks both.
TEST_F(SessionBuilding, TheHandlersNewsBecomesTheSessionsSignalsAndState)
{
    const auto pSession = makeSession();
    // The two providers are handed to the session before anything is emitted, since the bug-report
    // setting is passed on to whichever providers it knows at that moment.
    const auto pChatProvider = std::make_shared<marok::chat::TChatGameActionProvider>();
    // Built with two nulls, because the test does nothing with it but read its bug-report flag.
    const auto pWorldMapProvider = std::make_shared<marok::worldmap::TWorldMapGameActionProvider>(nullptr, nullptr);
    pSession->setChatGameActionProvider(pChatProvider);
    pSession->setWorldMapGameActionProvider(pWorldMapProvider);
    using marok::game::IGameSession;
    // The spies watch the session and not the handlers, so they count just what is passed on.
    QSignalSpy worldEntered(pSession.get(), &IGameSession::worldEntered);
    QSignalSpy loginSuccessful(pSession.get(), &IGameSession::gameLoginSuccessful);
    QSignalSpy dead(pSession.get(), &IGameSession::deadMessage);
    QSignalSpy sessionEnd(pSession.get(), &IGameSession::sessionEndInformation);
    QSignalSpy worldTypeSet(pSession.get(), &IGameSession::worldTypeSet);
    QSignalSpy tournamentTypeSet(pSession.get(), &IGameSession::worldTournamentTypeSet);
    const auto pGame = pSession->getGameProtocolMessageHandler();

    // This one comes from the player handler; the signals after it come from the game handler.
    Q_EMIT pSession->getPlayerProtocolMessageHandler()->worldEntered();
    Q_EMIT pGame->loginSuccess();
    Q_EMIT pGame->deadMessage();
    Q_EMIT pGame->sessionEndInformation(marok::game::SessionEndInformationCharacterTrade);
    // The hint is a plain bool without a name of its own: false must end up as the session's
    // answer that the PvP frame setting cannot be changed.
    Q_EMIT pGame->settingHintsFromServer(false);
    Q_EMIT pGame->canReportBugsSettingReceived(true);
    Q_EMIT pGame->worldTypeReceived(marok::game::WorldTypeRetroHardcorePvP);
    Q_EMIT pGame->worldTournamentTypeRecieved(marok::game::WorldTournamentTypeRegular);

    // A count of exactly one also shows that no connection was made twice.
    EXPECT_EQ(worldEntered.count(), 1);
    EXPECT_EQ(loginSuccessful.count(), 1);
    EXPECT_EQ(dead.count(), 1);
    // An ASSERT, because first() on an empty spy is not allowed. The spy keeps the arguments as
    // QVariant, hence the value call to get the enumeration back.
    ASSERT_EQ(sessionEnd.count(), 1);
    EXPECT_EQ(sessionEnd.first().at(0).value<marok::game::ESessionEndInformation>(),
              marok::game::SessionEndInformationCharacterTrade);
    EXPECT_FALSE(pSession->canChangePvPFrameSetting());
    // One signal, two receivers: the chat and the world map each keep the flag, and a missing
    // connection to either would fail its own line.
    EXPECT_TRUE(pChatProvider->getCanReportBugs());
    EXPECT_TRUE(pWorldMapProvider->getCanReportBugs());
    EXPECT_EQ(worldTypeSet.count(), 1);
    // The signal says that the type has been set, and the getter must then return the new type.
    EXPECT_EQ(pSession->getWorldType(), marok::game::WorldTypeRetroHardcorePvP);
    ASSERT_EQ(tournamentTypeSet.count(), 1);
    EXPECT_EQ(pSession->getWorldTournamentType(), marok::game::WorldTournamentTypeRegular);
    // The session passes the tournament type on to the chat.
    EXPECT_EQ(pSession->getChatProtocolMessageHandler()->getWorldTournamentType(),
              marok::game::WorldTournamentTypeRegular);
}

// The gain and waste storage cannot send anything itself. It asks for an object's name with a
// signal, and the container handler must turn that into the message that goes to the server.
TEST_F(SessionBuilding, TheAnalysersObjectNameRequestsLeaveThroughTheContainerHandler)
{
    const auto pSession = makeSession();
    std::vector<marok::protobuf::protocol::GameclientMessageGetObjectInfo> sent;
    // Listens at the handler's sender signal, one step before the queue, so the request can be
    // read as a typed message without opening an envelope.
    QObject::connect(
        pSession->getContainerProtocolMessageHandler().get(),
        &marok::container::TContainerProtocolMessageHandler::sendGetObjectInfoMessage, pSession.get(),
        [&sent](const marok::protobuf::protocol::GameclientMessageGetObjectInfo& message) { sent.push_back(message); });
    // A liquid is chosen because its kind carries an extra value, the liquid type, which has to
    // survive the conversion along with the type id.
    marok::appearances::TObjectAppearanceInstanceTypeID potion;
    potion.typeId = 2874;
    potion.kind = marok::appearances::TObjectAppearanceInstanceTypeID::Liquid;
    potion.liquidType = 7;

    // Emitted on the storage that belongs to the manager, so the connection under test runs from
    // the manager's storages to a handler of the session.
    Q_EMIT pSession->getCharacterConfigurationManager()->getGainWasteStorage()->requestGetObjectInfo(potion);

    ASSERT_EQ(sent.size(), 1u);
    // One requested object gives one entry. The ASSERT protects the two accesses by index below.
    ASSERT_EQ(sent.front().objects_size(), 1);
    EXPECT_EQ(sent.front().objects(0).type_id(), 2874u);
    // For a liquid the generic data field carries the liquid type, so the 7 set above arrives here
    // while 2874 stays the type id.
    EXPECT_EQ(sent.front().objects(0).data(), 7u);
}

}  // namespace gamesessionstorages_test
