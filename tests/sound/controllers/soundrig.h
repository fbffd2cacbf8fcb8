#pragma once

// The sound controllers' tests over the kit's sounds asset: its metadata (plus a food sound of
// the tests' own), its unpacked effects decoded into a real sound manager, a player pool on the
// fake backend (or the audio library), real client options and scripted draws.

#include "config/clientoptions.h"
#include "fakeaudiobackend.h"
#include "shared/randomnumbergenerator.h"
#include "sound/soundconfiguration.h"
#include "sound/soundgamesessionsource.h"
#include "sound/soundmanager.h"
#include "sound/soundmetadatamanager.h"
#include "sound/soundplayermanager.h"

#include <deque>
#include <memory>

namespace marok::sound::test {

// Numeric effects of the kit's asset, and the one the rig adds.
constexpr TSoundEffectID KIT_SPELL_ATTACK = 100;    // sound 1, pitch 0.9..1.1, volume 0.75..1
constexpr TSoundEffectID KIT_CREATURE_NOISE = 101;  // one of sounds 2, 3, 4
constexpr TSoundEffectID KIT_UNTYPED = 102;         // sound 5 (packed, so never decoded here)
constexpr TSoundEffectID RIG_FOOD = 104;            // sound 2, food and drink
constexpr TSoundEffectID UNKNOWN_EFFECT = 999;
// Ambience streams over the kit's bed loop (sound 23); the delays are the asset's seconds,
// doubled by the metadata's multiplier.
constexpr TSoundEffectID KIT_AMBIENCE = 200;           // effects 100 after 10 s, 101 after 24 s
constexpr TSoundEffectID RIG_AMBIENCE_10_30 = 210;     // effects 100 after 10 s, 104 after 30 s
constexpr TSoundEffectID RIG_AMBIENCE_NO_DELAY = 211;  // effect 104 without delay
constexpr TSoundEffectID RIG_AMBIENCE_BAD_LOOP = 212;  // loop 5 is never decoded; effect 100 after 10 s
constexpr TSoundEffectID KIT_AMBIENCE_LOOP = 23;
// Ambience object streams: the kit's counts types 130 and 131 within 7 fields and loops sound
// 24 from one object and sound 23 from five; the rig's counts type 140 within 4 fields and
// loops sound 24 from three objects.
constexpr TSoundEffectID KIT_OBJECTS = 300;
constexpr TSoundEffectID RIG_OBJECTS_FROM_THREE = 310;
constexpr TSoundEffectID KIT_OBJECT_LOOP = 24;
// Music templates with their sounds.
constexpr TSoundEffectID KIT_TITLE_MUSIC = 400;      // sound 20
constexpr TSoundEffectID KIT_REGULAR_MUSIC = 401;    // sound 21
constexpr TSoundEffectID KIT_IMMEDIATE_MUSIC = 402;  // sound 22

// Hands out the queued draws in order; an empty queue answers with the minimum.
class TScriptedRandomNumberGenerator : public ::shared::TRandomNumberGenerator
{
public:
    qint64 getRandomNumber(qint64 minimum, qint64 maximum) override;
    float getRandomNumber(float minimum, float maximum) override;
    using ::shared::TRandomNumberGenerator::getRandomNumber;

    std::deque<qint64> integers;
    // Each a fraction of the range: 0 gives the minimum, 0.5 the middle.
    std::deque<float> fractions;
};

// Installs a scripted generator for its lifetime.
class TScriptedDraws
{
public:
    TScriptedDraws();
    ~TScriptedDraws();
    TScriptedRandomNumberGenerator& operator*() { return *m_pGenerator; }
    TScriptedRandomNumberGenerator* operator->() { return m_pGenerator.get(); }

private:
    std::shared_ptr<TScriptedRandomNumberGenerator> m_pGenerator;
};

// What a session shows the sound system, with the parts and facts a test sets; all empty at
// first.
class TSoundSessionDouble : public ISoundGameSessionSource
{
public:
    std::shared_ptr<TGameSessionSoundProvider> getGameSessionSoundProvider() const override { return provider; }
    std::shared_ptr<TObjectSoundController> getObjectSoundController() const override { return objects; }
    std::optional<TSoundChatContextFacts> describeChatContext(const TSoundContext& Context) const override
    {
        return Context ? facts : std::nullopt;
    }
    std::shared_ptr<TSoundSessionEvents> getSoundSessionEvents() const override { return events; }
    bool playerHasBattlesign() const override { return battlesign; }

    std::shared_ptr<TGameSessionSoundProvider> provider;
    std::shared_ptr<TObjectSoundController> objects;
    std::shared_ptr<TSoundSessionEvents> events;
    std::optional<TSoundChatContextFacts> facts;
    bool battlesign = false;
};

class TSoundRig
{
public:
    // Without a fake backend the players play through the audio library.
    explicit TSoundRig(bool FakeBackend = true, int PlayerCount = 8,
                       const marok::config::TSoundSettings& Settings = marok::config::TSoundSettings());

    void setOption(marok::config::EClientOption Option, int Value);
    void setSwitch(marok::config::EClientOption Option, bool Value);
    // Sets an option and waits until the configuration has told its controllers; false when it
    // never did.
    bool changeOption(marok::config::EClientOption Option, int Value);

    std::shared_ptr<marok::config::TClientOptions> options = std::make_shared<marok::config::TClientOptions>();
    std::shared_ptr<TSoundConfiguration> configuration;
    std::shared_ptr<TSoundMetadataManager> metadata;
    std::shared_ptr<TSoundManager> sounds;
    std::shared_ptr<TFakeAudioBackend> backend;
    std::shared_ptr<TSoundPlayerManager> players;
};

}  // namespace marok::sound::test
