/*
 * Gives tests a session whose building steps and protocol handlers can be called and read from
 * outside. With the recording flag set, the two overridden connection steps swap storages and
 * handlers for recorders and only then run the double's own step, so the connections are made to
 * the recorders. The minimap handler is exchanged in the factory method that makes it, not through
 * a setter. Two signals of the session itself are logged by lambdas connected in the constructor.
 * With the flag clear, the overrides pass straight to the double.
 */
#pragma once

// A session whose building operations can install recording receivers: the test sees which
// receivers a signal reaches, and in which order, through the connections the session base
// makes itself.
#include "gamesessiondouble.h"
#include "recordingreceivers.h"

#include "bossbestiary/bossbestiarysessionpart.h"
#include "chat/chatsessionpart.h"
#include "container/containersessionpart.h"
#include "creatures/creaturessessionpart.h"
#include "cyclopedia/cyclopediasessionpart.h"
#include "dailyreward/dailyrewardsessionpart.h"
#include "effects/effectssessionpart.h"
#include "exaltation/exaltationsessionpart.h"
#include "exivaoptions/exivaoptionssessionpart.h"
#include "friends/friendssessionpart.h"
#include "highscores/highscoressessionpart.h"
#include "imbuing/imbuingsessionpart.h"
#include "market/marketsessionpart.h"
#include "prey/preysessionpart.h"
#include "questlog/questlogsessionpart.h"
#include "quickloot/quicklootsessionpart.h"
#include "reporting/reportingsessionpart.h"
#include "screenshot/screenshotsessionpart.h"
#include "skillwheel/skillwheelsessionpart.h"
#include "store/storesessionpart.h"
#include "teamfinder/teamfindersessionpart.h"
#include "tournament/tournamentsessionpart.h"
#include "trade/tradesessionpart.h"
#include "tutorial/tutorialsessionpart.h"
#include "worldmap/worldmapsessionpart.h"

#include <memory>

namespace marok::test {

// The base session with its members open to the tests. With recording on, the connection steps
// first replace each receiver by its recording twin, so every connection the base makes reaches
// a recorder.
class TSessionUnderTest : public TGameSessionDouble
{
public:
    // The flag gets its value once the double's constructor has returned. Virtual calls made
    // during that constructor do not reach the overrides below, so none of them can read the flag
    // too early.
    explicit TSessionUnderTest(const TGameSessionServices& services, bool recordReceivers = false)
        : TGameSessionDouble(services)
        , m_recordReceivers(recordReceivers)
    {
        // The base's own receiver of the first player data announces itself with this signal.
        if (m_recordReceivers)
            QObject::connect(this, &IGameSession::loginRampUpFinished, this,
                             [] { receiverLog() << QStringLiteral("session.onMessageAtEndOfLoginRampUpReceived"); });
        // This connection is made in both modes and the flag is read when the signal arrives; with
        // recording off the slot does nothing. Passing the session as context ends the connection
        // together with the session, so the captured pointer is not used after it.
        QObject::connect(this, &IGameSession::playerCreatureAddedToCreatureStorage, this, [this] {
            if (m_recordReceivers)
                receiverLog() << QStringLiteral("session.onPlayerCreatureAddedToCreatureStorage");
        });
    }

    using TGameSessionBase::connectProtocolMessageQueue;
    using TGameSessionBase::createProtocolMessageHandlers;
    using TGameSessionBase::createStorages;

    // The getters return the pointer held at the moment of the call. One taken before the
    // connection step still names the ordinary handler, not the recorder that has since replaced
    // it, so fetch handlers after the session is connected. Those that go through a part need that
    // part to exist.
    std::shared_ptr<marok::effects::TEffectStorage> getEffectStorage() const
    {
        return m_pEffectsPart->getEffectStorage();
    }
    std::shared_ptr<marok::sound::TSoundStorage> getSoundStorage() const { return m_pSoundStorage; }
    std::shared_ptr<marok::creatures::TCreatureProtocolMessageHandler> getCreatureProtocolMessageHandler() const
    {
        return m_pCreaturesPart->getProtocolMessageHandler();
    }
    std::shared_ptr<marok::worldmap::TWorldmapProtocolMessageHandler> getWorldmapProtocolMessageHandler() const
    {
        return m_pWorldMapPart->getProtocolMessageHandler();
    }
    std::shared_ptr<marok::effects::TEffectProtocolMessageHandler> getEffectProtocolMessageHandler() const
    {
        return m_pEffectsPart->getProtocolMessageHandler();
    }
    std::shared_ptr<marok::sound::TSoundProtocolMessageHandler> getSoundProtocolMessageHandler() const
    {
        // Can be null, the case that installRecordingHandlers() tests for.
        return m_pSoundProtocolMessageHandler;
    }
    std::shared_ptr<marok::creatures::TVipProtocolMessageHandler> getVipProtocolMessageHandler() const
    {
        return m_pCreaturesPart->getVipProtocolMessageHandler();
    }
    std::shared_ptr<marok::creatures::TUnjustifiedPointsProtocolMessageHandler>
    getUnjustifiedPointsProtocolMessageHandler() const
    {
        return m_pCreaturesPart->getUnjustifiedPointsProtocolMessageHandler();
    }
    std::shared_ptr<marok::exivaoptions::TExivaOptionsProtocolMessageHandler> getExivaOptionsProtocolMessageHandler()
        const
    {
        return m_pExivaOptionsPart->getExivaOptionsProtocolMessageHandler();
    }
    std::shared_ptr<marok::input::TGatherAllProtocolMessageHandler> getGatherAllProtocolMessageHandler() const
    {
        return m_pGatherAllProtocolMessageHandler;
    }
    std::shared_ptr<marok::minimap::TMinimapProtocolMessageHandler> getMinimapProtocolMessageHandler() const
    {
        return m_pMinimapProtocolMessageHandler;
    }

protected:
    // A Qt connection keeps the object it was given, not the pointer it was read from. The swap
    // therefore has to come before the double's step; made afterwards, signals would go on
    // reaching the former storages and the recorders would stay silent.
    void connectStorages() override
    {
        if (m_recordReceivers) {
            // Three storages are swapped here; the others are connected as they were built.
            m_pChatPart->setTextStorage(std::make_shared<TRecordingTextStorage>());
            m_pCyclopediaPart->setCyclopediaMapStorage(std::make_shared<TRecordingCyclopediaMapStorage>());
            m_pChatPart->setChatChannelStorage(std::make_shared<TRecordingChatChannelStorage>());
        }
        TGameSessionDouble::connectStorages();
    }

    // Same order as in connectStorages(): recorders first, then the connections, for the same
    // reason.
    void connectProtocolMessageHandlers() override
    {
        if (m_recordReceivers)
            installRecordingHandlers();
        TGameSessionDouble::connectProtocolMessageHandlers();
    }

    // The swap happens at creation, which is why installRecordingHandlers() has no line for the
    // minimap. The recorder is built without the marker storage, so the argument goes unused while
    // recording.
    std::shared_ptr<marok::minimap::TMinimapProtocolMessageHandler> createMinimapProtocolMessageHandler(
        const std::shared_ptr<marok::minimap::TMinimapMarkerStorage>& pMarkerStorage) override
    {
        if (m_recordReceivers)
            return std::make_shared<TRecordingMinimap>();
        return TGameSessionDouble::createMinimapProtocolMessageHandler(pMarkerStorage);
    }

private:
    // Exchanges pointers only and makes no connection itself; that is left to the double's step
    // that follows. The parts must exist by now, since their setters are called without a check.
    void installRecordingHandlers()
    {
        m_pCreaturesPart->setProtocolMessageHandler(std::make_shared<TRecordingCreature>());
        m_pWorldMapPart->setProtocolMessageHandler(std::make_shared<TRecordingWorldmap>());
        m_pEffectsPart->setProtocolMessageHandler(std::make_shared<TRecordingEffect>());
        m_pChatPart->setProtocolMessageHandler(std::make_shared<TRecordingChat>());
        // Handlers the session holds itself are replaced by assigning the member, those held by a
        // part through the part's setter. Either way the recorder must derive from the handler
        // type it replaces, or the pointer does not convert.
        m_pPlayerProtocolMessageHandler = std::make_shared<TRecordingPlayer>();
        m_pGameProtocolMessageHandler = std::make_shared<TRecordingGame>();
        // A session may have no sound handler. The null pointer then stays null, so that the
        // recorder does not appear as a receiver the session would not otherwise have.
        if (m_pSoundProtocolMessageHandler)
            m_pSoundProtocolMessageHandler = std::make_shared<TRecordingSound>();
        m_pContainerPart->setProtocolMessageHandler(std::make_shared<TRecordingContainer>());
        m_pMarketPart->setMarketProtocolMessageHandler(std::make_shared<TRecordingMarket>());
        m_pTradePart->setNPCTradeProtocolMessageHandler(std::make_shared<TRecordingNPCTrade>());
        m_pTradePart->setPlayerTradeProtocolMessageHandler(std::make_shared<TRecordingPlayerTrade>());
        // The creatures part holds three handlers, each with its own setter: creatures, the VIP
        // list and unjustified points. The trade part also has three. Setting one does not stand
        // for the others.
        m_pCreaturesPart->setVipProtocolMessageHandler(std::make_shared<TRecordingVip>());
        m_pQuestLogPart->setQuestLogProtocolMessageHandler(std::make_shared<TRecordingQuestLog>());
        m_pFriendsPart->setFriendsProtocolMessageHandler(std::make_shared<TRecordingFriends>());
        m_pServerModalDialogProtocolMessageHandler = std::make_shared<TRecordingServerModalDialog>();
        m_pReportingPart->setRuleViolationProtocolMessageHandler(std::make_shared<TRecordingRuleViolation>());
        m_pEditTextProtocolMessageHandler = std::make_shared<TRecordingEditText>();
        m_pCreaturesPart->setUnjustifiedPointsProtocolMessageHandler(std::make_shared<TRecordingUnjustifiedPoints>());
        m_pStorePart->setStoreProtocolMessageHandler(std::make_shared<TRecordingStore>());
        m_pNewsProtocolMessageHandler = std::make_shared<TRecordingNews>();
        m_pPremiumProtocolMessageHandler = std::make_shared<TRecordingPremium>();
        m_pTutorialPart->setTutorialProtocolMessageHandler(std::make_shared<TRecordingTutorial>());
        m_pPreyPart->setPreyProtocolMessageHandler(std::make_shared<TRecordingPrey>());
        m_pImbuingPart->setImbuingProtocolMessageHandler(std::make_shared<TRecordingImbuing>());
        m_pBlessingsProtocolMessageHandler = std::make_shared<TRecordingBlessings>();
        m_pDailyRewardPart->setDailyRewardProtocolMessageHandler(std::make_shared<TRecordingDailyReward>());
        m_pCyclopediaPart->setCyclopediaProtocolMessageHandler(std::make_shared<TRecordingCyclopedia>());
        m_pCyclopediaPart->setBestiaryTrackerProtocolMessageHandler(std::make_shared<TRecordingBestiaryTracker>());
        m_pQuickLootPart->setQuickLootProtocolMessageHandler(std::make_shared<TRecordingQuickLoot>());
        m_pExivaOptionsPart->setExivaOptionsProtocolMessageHandler(std::make_shared<TRecordingExivaOptions>());
        m_pScreenshotPart->setScreenshotProtocolMessageHandler(std::make_shared<TRecordingScreenshot>());
        m_pTournamentPart->setTournamentProtocolMessageHandler(std::make_shared<TRecordingTournament>());
        m_pHighscoresPart->setHighscoresProtocolMessageHandler(std::make_shared<TRecordingHighscores>());
        m_pTeamFinderPart->setTeamFinderProtocolMessageHandler(std::make_shared<TRecordingTeamFinder>());
        m_pTradePart->setCharacterTradeProtocolMessageHandler(std::make_shared<TRecordingCharacterTrade>());
        m_pBossBestiaryPart->setBossBestiaryProtocolMessageHandler(std::make_shared<TRecordingBossBestiary>());
        m_pExaltationPart->setExaltationProtocolMessageHandler(std::make_shared<TRecordingExaltation>());
        m_pSkillWheelPart->setSkillWheelProtocolMessageHandler(std::make_shared<TRecordingSkillWheel>());
    }

    // Constant for the life of the session, so that storages, handlers and minimap agree on the
    // mode. A change between the building steps would mix recorders with ordinary receivers.
    const bool m_recordReceivers;
};

}  // namespace marok::test
