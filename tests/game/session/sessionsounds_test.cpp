// What the session gives the sound system: server effect sounds from the wire to the storage
// and on to the sounds to play, the chat facts of a chat sound, and the floor weight of its
// object counting.

#include "chat/chatchannel.h"
#include "chat/chatchannelidentifier.h"
#include "chat/chatchannelstorage.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "game/gamesessionmetainfo.h"
#include "game/playerdata.h"
#include "protobuf/protocol/envelopes.pb.h"
#include "protobuf/protocol/gameserver_light_effects.pb.h"
#include "protobuf/protocol/gameserver_resources_clock_sound.pb.h"
#include "protobuf/protocol/world_appearances.pb.h"
#include "protocol/protocolmessagequeue.h"
#include "renderer/worldmaprenderprovider.h"
#include "sound/gamesessionsoundprovider.h"
#include "sound/soundconfiguration.h"
#include "sound/soundcontroller.h"
#include "sound/soundcontrollerambiencestream.h"
#include "sound/soundcontrollercombatsound.h"
#include "sound/soundsessionevents.h"
#include "sound/soundstorage.h"
#include "wiredsession.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace sessionsounds_test {

using marok::test::TGameSessionServices;
using marok::test::TWiredSession;
using namespace marok::protobuf::protocol;

// The moment at which the clock stands when a sound message arrives. Frame times are given
// relative to it, so a delay of 250 ends at 5250.
constexpr qint64 MESSAGE_TIME = 5000;

// A GraphicalEffects envelope with one missile-hit sound and nothing else.
marok::protobuf::TGameserverMessagePointer delayedSoundOnly(quint32 numericSoundId)
{
    // The mutable_ and add_ calls return pointers into the envelope, which owns its parts; the
    // shared pointer is all that has to be kept.
    auto pEnvelope = std::make_shared<GameserverMessage>();
    pEnvelope->set_type(GAMESERVER_MESSAGE_TYPE_GRAPHICALEFFECTS);
    auto* pBody = pEnvelope->MutableExtension(GameserverMessageGraphicalEffects::extension);
    auto* pSound = pBody->add_effects()->MutableExtension(SoundEffectAppearanceInstance::sound_effect);
    pSound->mutable_coordinate()->set_x(100);
    pSound->mutable_coordinate()->set_y(101);
    pSound->mutable_coordinate()->set_z(7);
    pSound->set_sound_effect_id(numericSoundId);
    pSound->set_kind(SoundEffectKind::MISSILE_HIT);
    pSound->set_source(SoundSource::OWN);
    return pEnvelope;
}

// The services are a member so that a test can still reach the clock, the options and the sound
// controller after the session has been made from them.
class SessionSounds : public ::testing::Test
{
protected:
    // Whether a session has sound is decided by the services it is made from, so the controller is
    // put in before the session is constructed. Without one, the session has no sound provider, a
    // shorter impact delay and another floor weight.
    std::shared_ptr<TWiredSession> makeSession(bool withSound)
    {
        if (withSound)
            m_services.pSoundController = std::make_shared<marok::sound::TSoundController>(
                std::make_shared<marok::sound::TSoundConfiguration>(marok::config::TSoundSettings{},
                                                                    m_services.pClientOptions));
        auto pSession = std::make_shared<TWiredSession>(m_services, marok::test::TWiredSessionOptions{});
        pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        return pSession;
    }

    TGameSessionServices m_services;
};

TEST_F(SessionSounds, AMessageOfDelayedSoundsAloneReachesTheSoundsToPlayAfterTheImpactDelay)
{
    const auto pSession = makeSession(true);
    const auto pProvider = pSession->getGameSessionSoundProvider();
    ASSERT_NE(pProvider, nullptr);
    const auto pStorage = pProvider->soundStorage();
    // The provider and the session share a single storage, so what the message handling puts in is
    // what the provider hands out.
    ASSERT_EQ(pStorage, pSession->soundStorage());
    QSignalSpy ready(pProvider.get(), &marok::sound::TGameSessionSoundProvider::soundsToPlayChanged);

    // The clock is set before the message arrives, because the delay runs from the time of arrival
    // and not from the first frame.
    m_services.pClock->setMilliseconds(MESSAGE_TIME);
    pSession->getProtocolMessageQueue()->enqueueGameserverMessage(delayedSoundOnly(100));
    // The message is handled within the enqueue call: the sound is already waiting in the storage,
    // though no frame has been prepared and no event loop has run.
    ASSERT_EQ(pStorage->getDelayedSounds().size(), 1u);
    EXPECT_EQ(ready.count(), 0);

    // At 5249 the sound is 249 ms old and still held back; at 5250 it is released, so reaching the
    // delay exactly is enough.
    pSession->onPrepareNextFrameToRender(MESSAGE_TIME + 249);
    EXPECT_TRUE(pStorage->getSoundsToPlay().empty());
    pSession->onPrepareNextFrameToRender(MESSAGE_TIME + 250);
    EXPECT_EQ(ready.count(), 1);
    ASSERT_EQ(pStorage->getSoundsToPlay().size(), 1u);
    const marok::sound::TSoundStorageEntry& entry = pStorage->getSoundsToPlay().front();
    EXPECT_EQ(entry.numericSoundEffectId, 100u);
    EXPECT_EQ(entry.coordinate, marok::worldmap::TWorldMapCoordinate(100, 101, 7));
    EXPECT_EQ(entry.source, marok::sound::ESoundSource::Own);
    EXPECT_EQ(entry.delayKind, 1);
    // The sound was moved and not copied, so a later frame cannot release it a second time.
    EXPECT_TRUE(pStorage->getDelayedSounds().empty());
}

TEST_F(SessionSounds, WithoutSoundTheImpactDelayIsShorterAndNothingIsHandedOut)
{
    const auto pSession = makeSession(false);
    EXPECT_EQ(pSession->getGameSessionSoundProvider(), nullptr);
    // Even a silent session keeps a sound storage with a delay, here 100 in place of the 250 used
    // with sound.
    EXPECT_EQ(pSession->soundStorage()->getImpactDelay(), 100);
    EXPECT_EQ(pSession->getWorldMapRenderProvider()->getFloorWeight(), 1u) << "objects count floors as one field";
}

TEST_F(SessionSounds, WithSoundObjectsAreCountedWithTheSoundFloorWeight)
{
    const auto pSession = makeSession(true);
    EXPECT_EQ(pSession->soundStorage()->getImpactDelay(), 250);
    EXPECT_EQ(pSession->getWorldMapRenderProvider()->getFloorWeight(), 3u);
}

TEST_F(SessionSounds, AChatSoundIsDescribedByItsIdentifierAndItsOpenChannelsMutedFlag)
{
    const auto pSession = makeSession(true);
    const auto pChannels = pSession->getChatChannelStorage();
    const auto pGuild = std::make_shared<marok::chat::TChannelIDChatChannelIdentifier>(10005, QStringLiteral("Guild"));
    // The muted flag belongs to the open channel and not to the identifier, so the guild channel
    // is opened before its facts are asked for.
    const auto pChannel = pChannels->openChatChannel(pGuild, false);
    ASSERT_NE(pChannel, nullptr);

    auto facts = pSession->describeChatContext(pGuild);
    ASSERT_TRUE(facts.has_value());
    EXPECT_EQ(facts->kind, 3);
    EXPECT_EQ(facts->channelId, 10005);
    EXPECT_FALSE(facts->muted);

    pChannel->setMuted(true);
    // The facts are worked out anew on each call, so the change shows without reopening the
    // channel.
    EXPECT_TRUE(pSession->describeChatContext(pGuild)->muted);

    // This identifier is never opened as a channel. It still gets facts, with its own kind and
    // muted false; a null identifier gets none at all.
    const auto pNpc = std::make_shared<marok::chat::TNpcChatChannelIdentifier>();
    facts = pSession->describeChatContext(pNpc);
    ASSERT_TRUE(facts.has_value());
    EXPECT_EQ(facts->kind, 2);
    EXPECT_FALSE(facts->muted) << "no open channel, nothing muted";

    EXPECT_FALSE(pSession->describeChatContext(nullptr).has_value());

    // Through the settings: the muted guild channel stays silent whatever the switches say.
    const auto pConfiguration = m_services.pSoundController->getSoundConfiguration();
    // The configuration learns of the session here, which lets it take the channel's muted flag
    // into account.
    pConfiguration->setGameSession(pSession);
    // Both switches are turned on so that the muted flag is the only thing left to decide the
    // result.
    m_services.pClientOptions->setBoolOption(marok::config::EClientOption::SoundChatEnabled, true);
    m_services.pClientOptions->setBoolOption(marok::config::EClientOption::SoundGuildMessagesEnabled, true);
    // Asks for the settings afresh on each call, so the same lambda can be used before and after
    // the flag changes.
    const auto chatSound = [&] {
        return pConfiguration
            ->getEffectSettings(marok::protobuf::sound::NUMERIC_SOUND_TYPE_CHAT_MESSAGE, pGuild,
                                marok::sound::ESoundSource::Unspecified)
            .enabled;
    };
    EXPECT_FALSE(chatSound());
    pChannel->setMuted(false);
    // With nothing changed but the flag, the sound is enabled again, which shows that the silence
    // before came from muting and not from a switch.
    EXPECT_TRUE(chatSound());
}

TEST_F(SessionSounds, EffectSoundsReachTheControllerInOneDeferredBatch)
{
    const auto pSession = makeSession(true);
    const auto pController = m_services.pSoundController;
    // The controller has to know the session before the frame that releases the sound; otherwise
    // nothing would collect the batch.
    pController->setGameSession(pSession);
    const auto pStorage = pSession->soundStorage();

    m_services.pClock->setMilliseconds(MESSAGE_TIME);
    pSession->getProtocolMessageQueue()->enqueueGameserverMessage(delayedSoundOnly(100));
    pSession->onPrepareNextFrameToRender(MESSAGE_TIME + 250);
    // Directly after the frame the sound is still in the storage: the controller does not take it
    // inside the call but waits for the event loop.
    ASSERT_EQ(pStorage->getSoundsToPlay().size(), 1u);
    // Two passes, so that an event posted while the first one runs gets its turn in the second.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(pStorage->getSoundsToPlay().empty()) << "taken by the controller's deferred batch";
}

TEST_F(SessionSounds, ASoundTriggerGoesThroughTheQueueToTheController)
{
    const auto pSession = makeSession(true);
    auto pEnvelope = std::make_shared<GameserverMessage>();
    pEnvelope->set_type(GAMESERVER_MESSAGE_TYPE_SOUNDTRIGGER);
    auto* pBody = pEnvelope->MutableExtension(GameserverMessageSoundTrigger::extension);
    pBody->set_trigger_type(SOUND_TRIGGER_TYPE_AMBIENCE_STREAM);
    pBody->set_ambience_stream_id(77);
    pSession->getProtocolMessageQueue()->enqueueGameserverMessage(pEnvelope);
    // No event loop runs in this test, so the trigger reaches the controller within the enqueue
    // call, unlike the effect sounds, which wait for their batch.
    EXPECT_EQ(m_services.pSoundController->ambienceStream().requestedStream(), 77);
}

// The session's announcement of a player creature decides whose moves are passed on. The test
// emits the creature's and the session's signals by hand, so neither a storage nor a map is
// needed.
TEST_F(SessionSounds, ThePlayerIsFollowedFromWhenItsCreatureArrivesAndTheBattleSignFromThePlayerData)
{
    const auto pSession = makeSession(true);
    const auto pController = m_services.pSoundController;
    pController->setGameSession(pSession);
    const auto pEvents = pSession->getSoundSessionEvents();
    ASSERT_NE(pEvents, nullptr);
    QSignalSpy moves(pEvents.get(), &marok::sound::TSoundSessionEvents::playerPositionChanged);

    const auto pPlayer = std::make_shared<marok::creatures::TCreature>();
    const marok::worldmap::TWorldMapCoordinate first(100, 100, 7);
    // The same move is emitted before and after the announcement; only the second may count.
    Q_EMIT pPlayer->positionWasUpdated(first);
    EXPECT_EQ(moves.count(), 0) << "not the player yet";

    Q_EMIT pSession->playerCreatureAddedToCreatureStorage(pPlayer);
    Q_EMIT pPlayer->positionWasUpdated(first);
    ASSERT_EQ(moves.count(), 1);
    // The controller takes the move at its next frame.
    pController->update(1);
    // The spy has shown that the event was raised; this shows that the controller took the
    // coordinate from it.
    EXPECT_EQ(pController->combat().playerPosition(), first);

    const auto pSecond = std::make_shared<marok::creatures::TCreature>();
    // Announcing a second creature replaces the first, so the old one's move to (5, 5, 7) leaves
    // the count at 1.
    Q_EMIT pSession->playerCreatureAddedToCreatureStorage(pSecond);
    Q_EMIT pPlayer->positionWasUpdated(marok::worldmap::TWorldMapCoordinate(5, 5, 7));
    EXPECT_EQ(moves.count(), 1) << "only the current player creature is followed";

    EXPECT_FALSE(pSession->playerHasBattlesign());
    // State 7 in the player data is enough to turn the answer; the session gives it on request,
    // with no creature or signal involved.
    pSession->getPlayerData()->setPlayerStates({7});
    EXPECT_TRUE(pSession->playerHasBattlesign());
}

}  // namespace sessionsounds_test
