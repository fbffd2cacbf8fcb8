/*
 * Builds the surroundings the sound controllers are tested in and makes their random draws
 * predictable. The kit's metadata is extended in memory with effects and streams of the tests'
 * own, then loaded before the sound files are added and the player pool is created over the same
 * configuration. The scripted generator takes the place of the shared one, so controllers that
 * draw through the shared instance receive the queued values without knowing of the script. A test
 * therefore fills the queues before the call that draws from them.
 */
#include "soundrig.h"

#include "assetkitfiles.h"
#include "config/clientoption.h"
#include "main/testwaits.h"
#include "protobuf/sound/sounds.pb.h"

#include <QSignalSpy>

#include <string>
#include <utility>
#include <vector>

namespace marok::sound::test {

namespace {

// Parses the asset, appends the rig's own entries and serializes everything again, so the metadata
// manager reads them through the same path as the kit's.
QByteArray kitSounds()
{
    marok::protobuf::sound::Sounds message;
    const QByteArray bytes = marok::test::assetkit::readKitAsset(QStringLiteral("sounds"),
                                                                 QStringLiteral("sounds.dat"));
    message.ParseFromArray(bytes.constData(), bytes.size());
    auto* pFood = message.add_numeric_sound_effect();
    pFood->set_id(RIG_FOOD);
    pFood->set_numeric_sound_type(marok::protobuf::sound::NUMERIC_SOUND_TYPE_FOOD_AND_DRINK);
    pFood->mutable_simple_sound_effect()->set_sound_id(2);
    // Delays are written in the asset's unit. The rig's metadata multiplier of 2 turns 5 and 15
    // into the 10 and 30 seconds the tests wait for.
    const auto addStream = [&message](quint32 Id, quint32 Loop, std::vector<std::pair<quint32, quint32>> Effects) {
        auto* pStream = message.add_ambience_stream();
        pStream->set_id(Id);
        pStream->set_looping_sound_id(Loop);
        for (const auto& [effect, seconds] : Effects) {
            auto* pDelayed = pStream->add_delayed_effects();
            pDelayed->set_numeric_sound_effect_id(effect);
            pDelayed->set_delay_seconds(seconds);
        }
    };
    addStream(RIG_AMBIENCE_10_30, KIT_AMBIENCE_LOOP, {{KIT_SPELL_ATTACK, 5}, {RIG_FOOD, 15}});
    addStream(RIG_AMBIENCE_NO_DELAY, KIT_AMBIENCE_LOOP, {{RIG_FOOD, 0}});
    // Sound 5 is not among the files loaded by the rig, so this stream has valid metadata but a
    // loop that cannot be found.
    addStream(RIG_AMBIENCE_BAD_LOOP, 5, {{KIT_SPELL_ATTACK, 5}});
    auto* pObjects = message.add_ambience_object_stream();
    pObjects->set_id(RIG_OBJECTS_FROM_THREE);
    pObjects->add_counted_appearance_types(140);
    auto* pThreshold = pObjects->add_sound_effects();
    // No smaller threshold is added, so one or two counted objects match no loop.
    pThreshold->set_count(3);
    pThreshold->set_looping_sound_id(KIT_OBJECT_LOOP);
    pObjects->set_max_sound_distance(4);
    const std::string serialized = message.SerializeAsString();
    // The byte array makes its own copy, which is needed because the string ends with this
    // function.
    return QByteArray(serialized.data(), static_cast<int>(serialized.size()));
}

}  // namespace

// A scripted value outside the range asked for is clamped to it, so a test expecting exactly 700
// needs a range that contains 700. Integers and fractions have separate queues and do not use up
// each other's draws.
qint64 TScriptedRandomNumberGenerator::getRandomNumber(qint64 minimum, qint64 maximum)
{
    if (integers.empty())
        return minimum;
    const qint64 value = integers.front();
    integers.pop_front();
    return std::clamp(value, minimum, maximum);
}

// Scales the fraction to the range: 0.5 over 0.9 to 1.1 gives 1.0. The fraction itself is not
// clamped, so keep it between 0 and 1.
float TScriptedRandomNumberGenerator::getRandomNumber(float minimum, float maximum)
{
    if (fractions.empty())
        return minimum;
    const float fraction = fractions.front();
    fractions.pop_front();
    return minimum + fraction * (maximum - minimum);
}

// The generator is shared with the installed instance, so a test can go on filling its queues
// after the installation.
TScriptedDraws::TScriptedDraws()
    : m_pGenerator(std::make_shared<TScriptedRandomNumberGenerator>())
{
    ::shared::TRandomNumberGenerator::replaceInstance(m_pGenerator);
}

TScriptedDraws::~TScriptedDraws()
{
    ::shared::TRandomNumberGenerator::replaceInstance(nullptr);
}

TSoundRig::TSoundRig(bool FakeBackend, int PlayerCount, const marok::config::TSoundSettings& Settings)
{
    configuration = std::make_shared<TSoundConfiguration>(Settings, options);
    metadata = std::make_shared<TSoundMetadataManager>(2.0f);
    metadata->loadSounds(kitSounds());
    sounds = std::make_shared<TSoundManager>(nullptr, metadata);
    // Effects are handed over as file contents, while the music below is handed over as a path.
    for (const char* name : {"effect-a.wav", "effect-b.ogg", "effect-c.flac"})
        sounds->addUncompressedSoundEffectWithFilename(
            QString::fromLatin1(name), marok::test::assetkit::readKitAsset(QStringLiteral("sounds"), name));
    for (const char* name :
         {"ambience-bed.ogg", "object-loop.ogg", "music-title.ogg", "music-regular.ogg", "music-immediate.ogg"})
        sounds->addUncompressedMusicWithFilename(
            QString::fromLatin1(name), marok::test::assetkit::kitDirectory() + QStringLiteral("/sounds/") + name);
    // Otherwise the backend stays null, which makes the pool play through the audio library.
    if (FakeBackend)
        backend = std::make_shared<TFakeAudioBackend>();
    players = std::make_shared<TSoundPlayerManager>(PlayerCount, configuration, backend);
}

void TSoundRig::setOption(marok::config::EClientOption Option, int Value)
{
    options->setIntOption(Option, Value);
}

bool TSoundRig::changeOption(marok::config::EClientOption Option, int Value)
{
    // The spy has to listen before the option changes. Its wait counts signals that arrive while
    // it runs, so the notification must come from the event loop and not from within the setter.
    QSignalSpy changed(configuration.get(), &TSoundConfiguration::soundConfigurationChanged);
    setOption(Option, Value);
    return changed.wait(marok::test::waitLimitMilliseconds());
}

// Returns without waiting for the configuration's signal, so use it where the controller reads the
// switch later.
void TSoundRig::setSwitch(marok::config::EClientOption Option, bool Value)
{
    options->setBoolOption(Option, Value);
}

}  // namespace marok::sound::test
