#pragma once

// Recording twins of the session's receivers: each records the operation it was called with,
// so that a test sees which receivers a signal reaches, and in which order, through the
// connections a session makes itself.
// Each twin's destructor is defined in recordingreceivers.cpp: that makes it the class's key
// function, so that its vtable and its many recording overrides are compiled there once rather
// than in every test source that makes a session with them.
#include "bossbestiary/bossbestiaryprotocolmessagehandler.h"
#include "chat/chatchannelstorage.h"
#include "chat/chatprotocolmessagehandler.h"
#include "chat/textstorage.h"
#include "container/containerprotocolmessagehandler.h"
#include "creatures/creatureprotocolmessagehandler.h"
#include "creatures/unjustifiedpointsprotocolmessagehandler.h"
#include "creatures/vipprotocolmessagehandler.h"
#include "cyclopedia/bestiarytrackerprotocolmessagehandler.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "dailyreward/dailyrewardprotocolmessagehandler.h"
#include "effects/effectprotocolmessagehandler.h"
#include "exaltation/exaltationprotocolmessagehandler.h"
#include "exivaoptions/exivaoptionsprotocolmessagehandler.h"
#include "friends/friendsprotocolmessagehandler.h"
#include "game/blessingsprotocolmessagehandler.h"
#include "game/edittextprotocolmessagehandler.h"
#include "game/gameprotocolmessagehandler.h"
#include "game/gatherallprotocolmessagehandler.h"
#include "game/playerprotocolmessagehandler.h"
#include "game/premiumprotocolmessagehandler.h"
#include "game/servermodaldialogprotocolmessagehandler.h"
#include "highscores/highscoresprotocolmessagehandler.h"
#include "imbuing/imbuingprotocolmessagehandler.h"
#include "market/marketprotocolmessagehandler.h"
#include "minimap/minimapprotocolmessagehandler.h"
#include "news/newsprotocolmessagehandler.h"
#include "prey/preyprotocolmessagehandler.h"
#include "questlog/questlogprotocolmessagehandler.h"
#include "quickloot/quicklootprotocolmessagehandler.h"
#include "reporting/ruleviolationprotocolmessagehandler.h"
#include "screenshot/screenshotprotocolmessagehandler.h"
#include "skillwheel/skillwheelprotocolmessagehandler.h"
#include "sound/soundprotocolmessagehandler.h"
#include "store/storeprotocolmessagehandler.h"
#include "teamfinder/teamfinderprotocolmessagehandler.h"
#include "tournament/tournamentprotocolmessagehandler.h"
#include "trade/charactertradeprotocolmessagehandler.h"
#include "trade/npctradeprotocolmessagehandler.h"
#include "trade/playertradeprotocolmessagehandler.h"
#include "tutorial/tutorialprotocolmessagehandler.h"
#include "worldmap/worldmapprotocolmessagehandler.h"

#include <QStringList>

#include <memory>

namespace marok::test {

// What the recording receivers saw, as "<receiver>.<operation>", in order.
inline QStringList& receiverLog()
{
    static QStringList log;
    return log;
}

// Records the operation and nothing else: a receiver's own work cannot cut a delivery short.
#define MAROK_RECORD(Label, Operation, Message)                                                                        \
    void Operation(const marok::protobuf::protocol::Message&) override                                                 \
    {                                                                                                                  \
        receiverLog() << QStringLiteral(Label "." #Operation);                                                         \
    }

class TRecordingCreature : public marok::creatures::TCreatureProtocolMessageHandler
{
public:
    ~TRecordingCreature() override;
    TRecordingCreature()
        : marok::creatures::TCreatureProtocolMessageHandler({}, {}, {}, {})
    {
    }
    MAROK_RECORD("creature", handleMoveCreatureMessage, GameserverMessageMoveCreature)
    MAROK_RECORD("creature", handleLoginSuccessMessage, GameserverMessageLoginSuccess)
    MAROK_RECORD("creature", handleSessionDumpStartMessage, GameserverMessageSessionDumpStart)
    MAROK_RECORD("creature", handleCreatureUpdateMessage, GameserverMessageCreatureUpdate)
    MAROK_RECORD("creature", handleCreatureOutfitMessage, GameserverMessageCreatureOutfit)
    MAROK_RECORD("creature", handleCreatureHealthMessage, GameserverMessageCreatureHealth)
    MAROK_RECORD("creature", handleCreatureSpeedMessage, GameserverMessageCreatureSpeed)
    MAROK_RECORD("creature", handleCreatureSkullMessage, GameserverMessageCreatureSkull)
    MAROK_RECORD("creature", handleCreaturePartyMessage, GameserverMessageCreatureParty)
    MAROK_RECORD("creature", handleInspectionStateMessage, GameserverMessageInspectionState)
    MAROK_RECORD("creature", handleCreatureUnpassMessage, GameserverMessageCreatureUnpass)
    MAROK_RECORD("creature", handleCreatureMarksMessage, GameserverMessageCreatureMarks)
    MAROK_RECORD("creature", handleCreatureDataMessage, GameserverMessageCreatureData)
    MAROK_RECORD("creature", handleCreatureLightMessage, GameserverMessageCreatureLight)
    MAROK_RECORD("creature", handleClearTargetMessage, GameserverMessageClearTarget)
};

class TRecordingWorldmap : public marok::worldmap::TWorldmapProtocolMessageHandler
{
public:
    ~TRecordingWorldmap() override;
    TRecordingWorldmap()
        : marok::worldmap::TWorldmapProtocolMessageHandler({}, {}, {}, {}, {}, {}, {}, {})
    {
    }
    MAROK_RECORD("worldmap", handleCreateOnMapMessage, GameserverMessageCreateOnMap)
    MAROK_RECORD("worldmap", handleChangeOnMapMessage, GameserverMessageChangeOnMap)
    MAROK_RECORD("worldmap", handleDeleteOnMapMessage, GameserverMessageDeleteOnMap)
    MAROK_RECORD("worldmap", handleFullMapMessage, GameserverMessageFullMap)
    MAROK_RECORD("worldmap", handleLeftColumnMessage, GameserverMessageLeftColumn)
    MAROK_RECORD("worldmap", handleRightColumnMessage, GameserverMessageRightColumn)
    MAROK_RECORD("worldmap", handleTopRowMessage, GameserverMessageTopRow)
    MAROK_RECORD("worldmap", handleBottomRowMessage, GameserverMessageBottomRow)
    MAROK_RECORD("worldmap", handleTopFloorMessage, GameserverMessageTopFloor)
    MAROK_RECORD("worldmap", handleBottomFloorMessage, GameserverMessageBottomFloor)
    MAROK_RECORD("worldmap", handleFieldDataMessage, GameserverMessageFieldData)
    MAROK_RECORD("worldmap", handleAmbientLightMessage, GameserverMessageAmbientLight)
    MAROK_RECORD("worldmap", handleMarokTimeMessage, GameserverMessageMarokTime)
};

class TRecordingEffect : public marok::effects::TEffectProtocolMessageHandler
{
public:
    ~TRecordingEffect() override;
    TRecordingEffect()
        : marok::effects::TEffectProtocolMessageHandler({}, {}, {}, {}, {})
    {
    }
    MAROK_RECORD("effect", handleGraphicalEffectsMessage, GameserverMessageGraphicalEffects)
    MAROK_RECORD("effect", handleRemoveGraphicalEffectMessage, GameserverMessageRemoveGraphicalEffect)
};

class TRecordingChat : public marok::chat::TChatProtocolMessageHandler
{
public:
    ~TRecordingChat() override;
    TRecordingChat()
        : marok::chat::TChatProtocolMessageHandler({}, {}, {}, {}, {}, {}, {}, {})
    {
    }
    MAROK_RECORD("chat", handleTalkMessage, GameserverMessageTalk)
    MAROK_RECORD("chat", handleMessageMessage, GameserverMessageMessage)
    MAROK_RECORD("chat", handleOpenChannelMessage, GameserverMessageOpenChannel)
    MAROK_RECORD("chat", handleOpenOwnChannelMessage, GameserverMessageOpenOwnChannel)
    MAROK_RECORD("chat", handleCloseChannelMessage, GameserverMessageCloseChannel)
    MAROK_RECORD("chat", handleChannelsMessage, GameserverMessageChannels)
    MAROK_RECORD("chat", handlePrivateChannelMessage, GameserverMessagePrivateChannel)
    MAROK_RECORD("chat", handleChannelEventMessage, GameserverMessageChannelEvent)
    void onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<marok::creatures::TCreature> pPlayer) override
    {
        receiverLog() << QStringLiteral("chat.onPlayerCreatureAddedToCreatureStorage");
        TChatProtocolMessageHandler::onPlayerCreatureAddedToCreatureStorage(std::move(pPlayer));
    }
};

class TRecordingPlayer : public marok::game::TPlayerProtocolMessageHandler
{
public:
    ~TRecordingPlayer() override;
    TRecordingPlayer()
        : marok::game::TPlayerProtocolMessageHandler({}, {}, {}, {}, {}, {})
    {
    }
    MAROK_RECORD("player", handlePlayerDataBasicMessage, GameserverMessagePlayerDataBasic)
    MAROK_RECORD("player", handlePlayerDataCurrentMessage, GameserverMessagePlayerDataCurrent)
    MAROK_RECORD("player", handlePlayerSkillsMessage, GameserverMessagePlayerSkills)
    MAROK_RECORD("player", handlePlayerStateMessage, GameserverMessagePlayerState)
    MAROK_RECORD("player", handleCreatureSpeedMessage, GameserverMessageCreatureSpeed)
    MAROK_RECORD("player", handleSnapBackMessage, GameserverMessageSnapBack)
    MAROK_RECORD("player", handleStopMessage, GameserverMessageStop)
    MAROK_RECORD("player", handleSetTacticsMessage, GameserverMessageSetTactics)
    MAROK_RECORD("player", handleOutfitMessage, GameserverMessageOutfit)
    MAROK_RECORD("player", handleConfigureBossPodiumMessage, GameserverMessageConfigureBossPodium)
    MAROK_RECORD("player", handleSpellDelayMessage, GameserverMessageSpellDelay)
    MAROK_RECORD("player", handleSpellGroupDelayMessage, GameserverMessageSpellGroupDelay)
    MAROK_RECORD("player", handleMultiUseDelayMessage, GameserverMessageMultiUseDelay)
    MAROK_RECORD("player", handleBlessingsMessage, GameserverMessageBlessings)
    MAROK_RECORD("player", handleSwitchPresetMessage, GameserverMessageSwitchPreset)
    MAROK_RECORD("player", handleLoginSuccessMessage, GameserverMessageLoginSuccess)
    MAROK_RECORD("player", handleResourceBalanceMessage, GameserverMessageResourceBalance)
    MAROK_RECORD("player", handleHirelingNameChangeMessage, GameserverMessageHirelingNameChange)
    MAROK_RECORD("player", handlePlayerDataTournamentMessage, GameserverMessagePlayerDataTournament)
    MAROK_RECORD("player", handleTournamentInformationMessage, GameserverMessageTournamentInformation)
    MAROK_RECORD("player", handlePassiveAbilityDataMessage, GameserverMessagePassiveAbilityData)
    MAROK_RECORD("player", handleWorldEnteredMessage, GameserverMessageWorldEntered)
};

class TRecordingGame : public marok::game::TGameProtocolMessageHandler
{
public:
    ~TRecordingGame() override;
    TRecordingGame()
        : marok::game::TGameProtocolMessageHandler({}, {}, {}, {})
    {
    }
    MAROK_RECORD("game", handleLoginSuccessMessage, GameserverMessageLoginSuccess)
    MAROK_RECORD("game", handleSessionEndInformationMessage, GameserverMessageSessionEndInformation)
    MAROK_RECORD("game", handleSessionDumpStartMessage, GameserverMessageSessionDumpStart)
    MAROK_RECORD("game", handleInspectionListMessage, GameserverMessageInspectionList)
    MAROK_RECORD("game", handleSpellDataModificationMessage, GameserverMessageSpellDataModification)
    MAROK_RECORD("game", handleOutfitMemorialMessage, GameserverMessageOutfitMemorial)
    MAROK_RECORD("game", handlePendingStateEnteredMessage, GameserverMessagePendingStateEntered)
    MAROK_RECORD("game", handleDeadMessage, GameserverMessageDead)
};

class TRecordingSound : public marok::sound::TSoundProtocolMessageHandler
{
public:
    ~TRecordingSound() override;
    TRecordingSound()
        : marok::sound::TSoundProtocolMessageHandler({})
    {
    }
    MAROK_RECORD("sound", handleSoundTriggerMessage, GameserverMessageSoundTrigger)
};

class TRecordingMarket : public marok::market::TMarketProtocolMessageHandler
{
public:
    ~TRecordingMarket() override;
    TRecordingMarket()
        : marok::market::TMarketProtocolMessageHandler({})
    {
    }
    MAROK_RECORD("market", handleMarketEnterMessage, GameserverMessageMarketEnter)
    MAROK_RECORD("market", handleMarketLeaveMessage, GameserverMessageMarketLeave)
    MAROK_RECORD("market", handleMarketDetailMessage, GameserverMessageMarketDetail)
    MAROK_RECORD("market", handleMarketBrowseMessage, GameserverMessageMarketBrowse)
    MAROK_RECORD("market", handleMessageMessage, GameserverMessageMessage)
};

class TRecordingNPCTrade : public marok::trade::TNPCTradeProtocolMessageHandler
{
public:
    ~TRecordingNPCTrade() override;
    TRecordingNPCTrade()
        : marok::trade::TNPCTradeProtocolMessageHandler({}, {}, {})
    {
    }
    MAROK_RECORD("npcTrade", handleNPCOfferMessage, GameserverMessageNPCOffer)
    MAROK_RECORD("npcTrade", handlePlayerGoodsMessage, GameserverMessagePlayerGoods)
    MAROK_RECORD("npcTrade", handleResourceBalanceMessage, GameserverMessageResourceBalance)
    MAROK_RECORD("npcTrade", handleCloseNPCTradeMessage, GameserverMessageCloseNPCTrade)
    MAROK_RECORD("npcTrade", handleDeadMessage, GameserverMessageDead)
};

class TRecordingPlayerTrade : public marok::trade::TPlayerTradeProtocolMessageHandler
{
public:
    ~TRecordingPlayerTrade() override;
    TRecordingPlayerTrade()
        : marok::trade::TPlayerTradeProtocolMessageHandler({}, {}, {})
    {
    }
    MAROK_RECORD("playerTrade", handleOwnOfferMessage, GameserverMessageOwnOffer)
    MAROK_RECORD("playerTrade", handleCounterOfferMessage, GameserverMessageCounterOffer)
    MAROK_RECORD("playerTrade", handleCloseTradeMessage, GameserverMessageCloseTrade)
};

class TRecordingVip : public marok::creatures::TVipProtocolMessageHandler
{
public:
    ~TRecordingVip() override;
    TRecordingVip()
        : marok::creatures::TVipProtocolMessageHandler({})
    {
    }
    MAROK_RECORD("vip", handleBuddyData, GameserverMessageBuddyData)
    MAROK_RECORD("vip", handleBuddyStatusChange, GameserverMessageBuddyStatusChange)
    MAROK_RECORD("vip", handleBuddyGroupData, GameserverMessageBuddyGroupData)
};

class TRecordingQuestLog : public marok::questlog::TQuestLogProtocolMessageHandler
{
public:
    ~TRecordingQuestLog() override;
    TRecordingQuestLog()
        : marok::questlog::TQuestLogProtocolMessageHandler({}, {})
    {
    }
    MAROK_RECORD("questLog", handleQuestLogMessage, GameserverMessageQuestLog)
    MAROK_RECORD("questLog", handleQuestLineMessage, GameserverMessageQuestLine)
    MAROK_RECORD("questLog", handleTrackedQuestflagsMessage, GameserverMessageTrackQuestflags)
};

class TRecordingFriends : public marok::friends::TFriendsProtocolMessageHandler
{
public:
    ~TRecordingFriends() override;
    TRecordingFriends()
        : marok::friends::TFriendsProtocolMessageHandler({})
    {
    }
    MAROK_RECORD("friends", handleFriendSystemDataMessage, GameserverMessageFriendSystemData)
};

class TRecordingServerModalDialog : public marok::game::TServerModalDialogProtocolMessageHandler
{
public:
    ~TRecordingServerModalDialog() override;
    TRecordingServerModalDialog()
        : marok::game::TServerModalDialogProtocolMessageHandler()
    {
    }
    MAROK_RECORD("serverModalDialog", handleShowModalDialogMessage, GameserverMessageShowModalDialog)
};

class TRecordingRuleViolation : public marok::reporting::TRuleViolationProtocolMessageHandler
{
public:
    ~TRecordingRuleViolation() override;
    TRecordingRuleViolation()
        : marok::reporting::TRuleViolationProtocolMessageHandler({})
    {
    }
    MAROK_RECORD("ruleViolation", handleMessageMessage, GameserverMessageMessage)
    MAROK_RECORD("ruleViolation", handleTextForReportMessage, GameserverMessageTextForReport)
};

class TRecordingEditText : public marok::game::TEditTextProtocolMessageHandler
{
public:
    ~TRecordingEditText() override;
    TRecordingEditText()
        : marok::game::TEditTextProtocolMessageHandler({}, {})
    {
    }
    MAROK_RECORD("editText", handleEditTextMessage, GameserverMessageEditText)
    MAROK_RECORD("editText", handleEditListMessage, GameserverMessageEditList)
    MAROK_RECORD("editText", handleEditGuildMessageMessage, GameserverMessageEditGuildMessage)
};

class TRecordingUnjustifiedPoints : public marok::creatures::TUnjustifiedPointsProtocolMessageHandler
{
public:
    ~TRecordingUnjustifiedPoints() override;
    TRecordingUnjustifiedPoints()
        : marok::creatures::TUnjustifiedPointsProtocolMessageHandler({})
    {
    }
    MAROK_RECORD("unjustifiedPoints", handleUnjustifiedPoints, GameserverMessageUnjustifiedPoints)
    MAROK_RECORD("unjustifiedPoints", handlePvpSituations, GameserverMessagePvpSituations)
};

class TRecordingStore : public marok::store::TStoreProtocolMessageHandler
{
public:
    ~TRecordingStore() override;
    TRecordingStore()
        : marok::store::TStoreProtocolMessageHandler({}, {})
    {
    }
    MAROK_RECORD("store", handleLoginSuccessMessage, GameserverMessageLoginSuccess)
    MAROK_RECORD("store", handleStoreCategoriesMessage, GameserverMessageStoreCategories)
    MAROK_RECORD("store", handleStoreOffersMessage, GameserverMessageStoreOffers)
    MAROK_RECORD("store", handleRequestPurchaseDataMessage, GameserverMessageRequestPurchaseData)
    MAROK_RECORD("store", handleCreditBalanceMessage, GameserverMessageCreditBalance)
    MAROK_RECORD("store", handleUpdatingShopBalanceMessage, GameserverMessageUpdatingShopBalance)
    MAROK_RECORD("store", handleTransactionHistoryMessage, GameserverMessageTransactionHistory)
    MAROK_RECORD("store", handleStoreSuccessMessage, GameserverMessageStoreSuccess)
    MAROK_RECORD("store", handleStoreErrorMessage, GameserverMessageStoreError)
    MAROK_RECORD("store", handleSetStoreButtonDeeplinkMessage, GameserverMessageSetStoreButtonDeeplink)
    MAROK_RECORD("store", handleStoreButtonIndicatorsMessage, GameserverMessageStoreButtonIndicators)
    MAROK_RECORD("store", handleOfferDescriptionMessage, GameserverMessageOfferDescription)
    MAROK_RECORD("store", handleTransactionDetailsMessage, GameserverMessageTransactionDetails)
};

class TRecordingNews : public marok::news::TNewsProtocolMessageHandler
{
public:
    ~TRecordingNews() override;
    TRecordingNews()
        : marok::news::TNewsProtocolMessageHandler()
    {
    }
    MAROK_RECORD("news", handleLoginSuccessMessage, GameserverMessageLoginSuccess)
    MAROK_RECORD("news", handleShowGameNewsMessage, GameserverMessageShowGameNews)
};

class TRecordingPremium : public marok::game::TPremiumProtocolMessageHandler
{
public:
    ~TRecordingPremium() override;
    TRecordingPremium()
        : marok::game::TPremiumProtocolMessageHandler()
    {
    }
    MAROK_RECORD("premium", handlePlayerDataBasicMessage, GameserverMessagePlayerDataBasic)
    MAROK_RECORD("premium", handlePremiumTriggerMessage, GameserverMessagePremiumTrigger)
};

class TRecordingTutorial : public marok::tutorial::TTutorialProtocolMessageHandler
{
public:
    ~TRecordingTutorial() override;
    TRecordingTutorial()
        : marok::tutorial::TTutorialProtocolMessageHandler()
    {
    }
    MAROK_RECORD("tutorial", handleTutorialHintMessage, GameserverMessageTutorialHint)
};

class TRecordingPrey : public marok::prey::TPreyProtocolMessageHandler
{
public:
    ~TRecordingPrey() override;
    TRecordingPrey()
        : marok::prey::TPreyProtocolMessageHandler({}, {}, {})
    {
    }
    MAROK_RECORD("prey", handlePreyTimeLeftMessage, GameserverMessagePreyTimeLeft)
    MAROK_RECORD("prey", handlePreyDataMessage, GameserverMessagePreyData)
    MAROK_RECORD("prey", handlePreyPricesMessage, GameserverMessagePreyPrices)
    MAROK_RECORD("prey", handleResourceBalanceMessage, GameserverMessageResourceBalance)
    MAROK_RECORD("prey", handleShowMessageDialogMessage, GameserverMessageShowMessageDialog)
    MAROK_RECORD("prey", handlePreyHuntingTaskBaseDataMessage, GameserverMessagePreyHuntingTaskBaseData)
    MAROK_RECORD("prey", handlePreyHuntingTaskDataMessage, GameserverMessagePreyHuntingTaskData)
};

class TRecordingImbuing : public marok::imbuing::TImbuingProtocolMessageHandler
{
public:
    ~TRecordingImbuing() override;
    TRecordingImbuing()
        : marok::imbuing::TImbuingProtocolMessageHandler({}, {}, {}, {})
    {
    }
    MAROK_RECORD("imbuing", handleImbuingDialogRefreshMessage, GameserverMessageImbuingDialogRefresh)
    MAROK_RECORD("imbuing", handleShowMessageDialogMessage, GameserverMessageShowMessageDialog)
    MAROK_RECORD("imbuing", handleCloseImbuingDialogMessage, GameserverMessageCloseImbuingDialog)
    MAROK_RECORD("imbuing", handleDeadMessage, GameserverMessageDead)
    MAROK_RECORD("imbuing", handleImbuementDurationsMessage, GameserverMessageImbuementDurations)
};

class TRecordingBlessings : public marok::game::TBlessingsProtocolMessageHandler
{
public:
    ~TRecordingBlessings() override;
    TRecordingBlessings()
        : marok::game::TBlessingsProtocolMessageHandler()
    {
    }
    MAROK_RECORD("blessings", handleBlessingsDialogMessage, GameserverMessageBlessingsDialog)
};

class TRecordingDailyReward : public marok::dailyreward::TDailyRewardProtocolMessageHandler
{
public:
    ~TRecordingDailyReward() override;
    TRecordingDailyReward()
        : marok::dailyreward::TDailyRewardProtocolMessageHandler({}, {}, {})
    {
    }
    MAROK_RECORD("dailyReward", handleRestingAreaStateMessage, GameserverMessageRestingAreaState)
    MAROK_RECORD("dailyReward", handleOpenRewardWallMessage, GameserverMessageOpenRewardWall)
    MAROK_RECORD("dailyReward", handleCloseRewardWallMessage, GameserverMessageCloseRewardWall)
    MAROK_RECORD("dailyReward", handleResourceBalanceMessage, GameserverMessageResourceBalance)
    MAROK_RECORD("dailyReward", handleDailyRewardBasicMessage, GameserverMessageDailyRewardBasic)
    MAROK_RECORD("dailyReward", handleDailyRewardHistoryMessage, GameserverMessageDailyRewardHistory)
    MAROK_RECORD("dailyReward", handleDailyRewardCollectionStateMessage, GameserverMessageDailyRewardCollectionState)
    MAROK_RECORD("dailyReward", handleShowMessageDialogMessage, GameserverMessageShowMessageDialog)
};

class TRecordingCyclopedia : public marok::cyclopedia::TCyclopediaProtocolMessageHandler
{
public:
    ~TRecordingCyclopedia() override;
    TRecordingCyclopedia()
        : marok::cyclopedia::TCyclopediaProtocolMessageHandler({}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
                                                               {}, {})
    {
    }
    MAROK_RECORD("cyclopedia", handleKillTrackingMessage, GameserverMessageKillTracking)
    MAROK_RECORD("cyclopedia", handleImpactTrackingMessage, GameserverMessageImpactTracking)
    MAROK_RECORD("cyclopedia", handleMarketStatisticsMessage, GameserverMessageMarketStatistics)
    MAROK_RECORD("cyclopedia", handleItemLootedMessage, GameserverMessageItemLooted)
    MAROK_RECORD("cyclopedia", handleItemWastedMessage, GameserverMessageItemWasted)
    MAROK_RECORD("cyclopedia", handleMonsterCyclopediaMessage, GameserverMessageMonsterCyclopedia)
    MAROK_RECORD("cyclopedia", handleMonsterCyclopediaMonstersMessage, GameserverMessageMonsterCyclopediaMonsters)
    MAROK_RECORD("cyclopedia", handleMonsterCyclopediaRaceMessage, GameserverMessageMonsterCyclopediaRace)
    MAROK_RECORD("cyclopedia", handleMonsterCyclopediaNewDetailsMessage, GameserverMessageMonsterCyclopediaNewDetails)
    MAROK_RECORD("cyclopedia", handleMonsterCyclopediaBonusEffectsMessage,
                 GameserverMessageMonsterCyclopediaBonusEffects)
    MAROK_RECORD("cyclopedia", handleCyclopediaMapMessage, GameserverMessageCyclopediaMapData)
    MAROK_RECORD("cyclopedia", handleCyclopediaCharacterInfoMessage, GameserverMessageCyclopediaCharacterInfo)
    MAROK_RECORD("cyclopedia", handleResourceBalanceMessage, GameserverMessageResourceBalance)
    MAROK_RECORD("cyclopedia", handleDeadMessage, GameserverMessageDead)
    MAROK_RECORD("cyclopedia", handleCyclopediaStaticHouseDataMessage, GameserverMessageCyclopediaStaticHouseData)
    MAROK_RECORD("cyclopedia", handleCyclopediaCurrentHouseDataMessage, GameserverMessageCyclopediaCurrentHouseData)
    MAROK_RECORD("cyclopedia", handleCyclopediaHouseActionResulMessage, GameserverMessageCyclopediaHouseActionResult)
    MAROK_RECORD("cyclopedia", handleLoginSuccessMessage, GameserverMessageLoginSuccess)
    MAROK_RECORD("cyclopedia", handlePartyHuntAnalyserMessage, GameserverMessagePartyHuntAnalyser)
    MAROK_RECORD("cyclopedia", handleXpChangedMessage, GameserverMessageXpChanged)
};

class TRecordingBestiaryTracker : public marok::cyclopedia::TBestiaryTrackerProtocolMessageHandler
{
public:
    ~TRecordingBestiaryTracker() override;
    TRecordingBestiaryTracker()
        : marok::cyclopedia::TBestiaryTrackerProtocolMessageHandler({})
    {
    }
    MAROK_RECORD("bestiaryTracker", handleBestiaryTrackerMessage, GameserverMessageBestiaryTracker)
};

class TRecordingQuickLoot : public marok::quickloot::TQuickLootProtocolMessageHandler
{
public:
    ~TRecordingQuickLoot() override;
    TRecordingQuickLoot()
        : marok::quickloot::TQuickLootProtocolMessageHandler({}, {}, {}, {})
    {
    }
    MAROK_RECORD("quickLoot", handleUpdateLootContainersMessage, GameserverMessageUpdateLootContainers)
};

class TRecordingExivaOptions : public marok::exivaoptions::TExivaOptionsProtocolMessageHandler
{
public:
    ~TRecordingExivaOptions() override;
    TRecordingExivaOptions()
        : marok::exivaoptions::TExivaOptionsProtocolMessageHandler({})
    {
    }
    MAROK_RECORD("exivaOptions", handleExivaSuppressedMessage, GameserverMessageExivaSuppressed)
    MAROK_RECORD("exivaOptions", handleUpdateExivaOptionsMessage, GameserverMessageUpdateExivaOptions)
};

class TRecordingScreenshot : public marok::screenshot::TScreenshotProtocolMessageHandler
{
public:
    ~TRecordingScreenshot() override;
    TRecordingScreenshot()
        : marok::screenshot::TScreenshotProtocolMessageHandler()
    {
    }
    MAROK_RECORD("screenshot", handleScreenshotEventMessage, GameserverMessageScreenshotEvent)
};

class TRecordingTournament : public marok::tournament::TTournamentProtocolMessageHandler
{
public:
    ~TRecordingTournament() override;
    TRecordingTournament()
        : marok::tournament::TTournamentProtocolMessageHandler({}, {}, {})
    {
    }
    MAROK_RECORD("tournament", handleTournamentInformationMessage, GameserverMessageTournamentInformation)
    MAROK_RECORD("tournament", handleTournamentLeaderboardMessage, GameserverMessageTournamentLeaderboard)
    MAROK_RECORD("tournament", handleResourceBalanceMessage, GameserverMessageResourceBalance)
    MAROK_RECORD("tournament", handleMessageMessage, GameserverMessageMessage)
};

class TRecordingHighscores : public marok::highscores::THighscoresProtocolMessageHandler
{
public:
    ~TRecordingHighscores() override;
    TRecordingHighscores()
        : marok::highscores::THighscoresProtocolMessageHandler({})
    {
    }
    MAROK_RECORD("highscores", handleHighscoresMessage, GameserverMessageHighscores)
};

class TRecordingTeamFinder : public marok::teamfinder::TTeamFinderProtocolMessageHandler
{
public:
    ~TRecordingTeamFinder() override;
    TRecordingTeamFinder()
        : marok::teamfinder::TTeamFinderProtocolMessageHandler({})
    {
    }
    MAROK_RECORD("teamFinder", handleTeamFinderTeamLeaderMessage, GameserverMessageTeamFinderTeamLeader)
    MAROK_RECORD("teamFinder", handleTeamFinderTeamMemberMessage, GameserverMessageTeamFinderTeamMember)
};

class TRecordingCharacterTrade : public marok::trade::TCharacterTradeProtocolMessageHandler
{
public:
    ~TRecordingCharacterTrade() override;
    TRecordingCharacterTrade()
        : marok::trade::TCharacterTradeProtocolMessageHandler({})
    {
    }
    MAROK_RECORD("characterTrade", handleCharacterTradeConfigurationMessage,
                 GameserverMessageCharacterTradeConfiguration)
};

class TRecordingBossBestiary : public marok::bossbestiary::TBossBestiaryProtocolMessageHandler
{
public:
    ~TRecordingBossBestiary() override;
    TRecordingBossBestiary()
        : marok::bossbestiary::TBossBestiaryProtocolMessageHandler({}, {}, {})
    {
    }
    MAROK_RECORD("bossBestiary", handleBossTrackingMessage, GameserverMessageBossTracking)
    MAROK_RECORD("bossBestiary", handleBosstiaryHighlightMessage, GameserverMessageBosstiaryHighlight)
    MAROK_RECORD("bossBestiary", handleBosstiaryStaticDataMessage, GameserverMessageBosstiaryStaticData)
    MAROK_RECORD("bossBestiary", handleBosstiaryMessage, GameserverMessageBosstiary)
    MAROK_RECORD("bossBestiary", handleBossSlotsMessage, GameserverMessageBossSlots)
    MAROK_RECORD("bossBestiary", handleShowMessageDialogMessage, GameserverMessageShowMessageDialog)
};

class TRecordingExaltation : public marok::exaltation::TExaltationProtocolMessageHandler
{
public:
    ~TRecordingExaltation() override;
    TRecordingExaltation()
        : marok::exaltation::TExaltationProtocolMessageHandler({})
    {
    }
    MAROK_RECORD("exaltation", handleResourceBalanceMessage, GameserverMessageResourceBalance)
    MAROK_RECORD("exaltation", handleExaltationBaseDataMessage, GameserverMessageExaltationBaseData)
    MAROK_RECORD("exaltation", handleCloseExaltationDialogMessage, GameserverMessageCloseExaltationDialog)
    MAROK_RECORD("exaltation", handleExaltationDialogRefreshMessage, GameserverMessageExaltationDialogRefresh)
    MAROK_RECORD("exaltation", handleExaltationHistoryMessage, GameserverMessageExaltationHistory)
    MAROK_RECORD("exaltation", handleExaltationResultMessage, GameserverMessageExaltationResult)
    MAROK_RECORD("exaltation", handleShowMessageDialogMessage, GameserverMessageShowMessageDialog)
};

class TRecordingSkillWheel : public marok::skillwheel::TSkillWheelProtocolMessageHandler
{
public:
    ~TRecordingSkillWheel() override;
    TRecordingSkillWheel()
        : marok::skillwheel::TSkillWheelProtocolMessageHandler({})
    {
    }
    MAROK_RECORD("skillWheel", handleSkillGridMessage, GameserverMessageSkillGrid)
    MAROK_RECORD("skillWheel", handleResourceBalanceMessage, GameserverMessageResourceBalance)
};

class TRecordingMinimap : public marok::minimap::TMinimapProtocolMessageHandler
{
public:
    ~TRecordingMinimap() override;
    TRecordingMinimap()
        : marok::minimap::TMinimapProtocolMessageHandler({}, {})
    {
    }
    MAROK_RECORD("minimap", handleCyclopediaMapDataMessage, GameserverMessageCyclopediaMapData)
};

class TRecordingContainer : public marok::container::TContainerProtocolMessageHandler
{
public:
    ~TRecordingContainer() override;
    TRecordingContainer()
        : marok::container::TContainerProtocolMessageHandler({}, {}, {}, {}, {}, {}, {})
    {
    }
    MAROK_RECORD("container", handleSetInventoryMessage, GameserverMessageSetInventory)
    MAROK_RECORD("container", handleDeleteInventoryMessage, GameserverMessageDeleteInventory)
    MAROK_RECORD("container", handlePlayerInventoryMessage, GameserverMessagePlayerInventory)
    MAROK_RECORD("container", handleContainerMessage, GameserverMessageContainer)
    MAROK_RECORD("container", handleCloseContainerMessage, GameserverMessageCloseContainer)
    MAROK_RECORD("container", handleChangeInContainerMessage, GameserverMessageChangeInContainer)
    MAROK_RECORD("container", handleDeleteInContainerMessage, GameserverMessageDeleteInContainer)
    MAROK_RECORD("container", handleCreateInContainerMessage, GameserverMessageCreateInContainer)
    MAROK_RECORD("container", handleObjectInfoMessage, GameserverMessageObjectInfo)
    MAROK_RECORD("container", handleStashMessage, GameserverMessageStash)
    MAROK_RECORD("container", handleShowMessageDialogMessage, GameserverMessageShowMessageDialog)
    MAROK_RECORD("container", handleSpecialContainersAvailableMessage, GameserverMessageSpecialContainersAvailable)
    MAROK_RECORD("container", handleDepotSearchResultMessage, GameserverMessageDepotSearchResult)
    MAROK_RECORD("container", handleDepotSearchDetailListMessage, GameserverMessageDepotSearchDetailList)
    MAROK_RECORD("container", handleCloseDepotSearchMessage, GameserverMessageCloseDepotSearch)
};
class TRecordingTextStorage : public marok::chat::TTextStorage
{
public:
    ~TRecordingTextStorage() override;
    TRecordingTextStorage()
        : TTextStorage({}, 0, 0)
    {
    }
    void onPlayerCreatureAddedToGameSession(std::weak_ptr<marok::creatures::TCreature> pPlayer) override
    {
        receiverLog() << QStringLiteral("textStorage.onPlayerCreatureAddedToGameSession");
        TTextStorage::onPlayerCreatureAddedToGameSession(std::move(pPlayer));
    }
};

class TRecordingCyclopediaMapStorage : public marok::cyclopedia::TCyclopediaMapStorage
{
public:
    ~TRecordingCyclopediaMapStorage() override;
    void onPlayerCreatureAddedToGameSession(std::weak_ptr<marok::creatures::TCreature> pPlayer) override
    {
        receiverLog() << QStringLiteral("cyclopediaMapStorage.onPlayerCreatureAddedToGameSession");
        TCyclopediaMapStorage::onPlayerCreatureAddedToGameSession(std::move(pPlayer));
    }
};

class TRecordingChatChannelStorage : public marok::chat::TChatChannelStorage
{
public:
    ~TRecordingChatChannelStorage() override;
    TRecordingChatChannelStorage()
        : TChatChannelStorage(0, {})
    {
    }
    void onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<marok::creatures::TCreature> pPlayer) override
    {
        receiverLog() << QStringLiteral("chatChannelStorage.onPlayerCreatureAddedToCreatureStorage");
        TChatChannelStorage::onPlayerCreatureAddedToCreatureStorage(std::move(pPlayer));
    }
};

}  // namespace marok::test
