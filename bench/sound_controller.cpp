// One frame of the sound controller with 64 single shots, a music track, an ambience loop and
// 20 ambience object loops all playing through the audio library's null output, against a bare
// loop reading the status of as many playing sounds of the library. After the warm-up the frame
// time stands still, so every measured frame does the same steady work: status reads, fades that
// are over, the schedule and the pending music checked and left as they are.
#include "qtbenchmarkmain.h"

#include "config/clientoptions.h"
#include "config/marokconfig.h"
#include "protobuf/sound/sounds.pb.h"
#include "sound/activesoundplayer.h"
#include "sound/soundconfiguration.h"
#include "sound/soundcontroller.h"
#include "sound/soundcontrollerambienceobjectsound.h"
#include "sound/soundcontrollerambiencestream.h"
#include "sound/soundcontrollermusic.h"
#include "sound/soundmanager.h"
#include "sound/soundmetadatamanager.h"
#include "sound/soundplayermanager.h"

#include <QFile>
#include <QTemporaryDir>

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include <cstdio>
#include <cstdlib>
#include <list>
#include <string>
#include <vector>

namespace {

constexpr int SINGLE_SHOTS = 64;
constexpr int OBJECT_STREAMS = 20;
// Longer than any run, so that nothing ends while it is measured.
constexpr int TONE_SECONDS = 600;
// A low rate keeps the ten-minute tone small: 600 x 8000 samples of 2 bytes are 9,600,000 bytes.
constexpr int SAMPLE_RATE = 8000;

constexpr quint32 EFFECT_SOUND = 1;
constexpr quint32 LOOP_SOUND = 2;
constexpr quint32 MUSIC_SOUND = 3;
constexpr marok::sound::TSoundEffectID EFFECT = 100;
constexpr marok::sound::TSoundEffectID AMBIENCE = 200;
// The object streams take the ids 300 to 319. More than 100 of them would run into MUSIC_TEMPLATE.
constexpr marok::sound::TSoundEffectID FIRST_OBJECT_STREAM = 300;
constexpr marok::sound::TSoundEffectID MUSIC_TEMPLATE = 400;
constexpr qint64 SETTLED_MILLISECONDS = 4000;

// Aborting keeps a run with a broken setup from reporting a time that looks valid.
[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

void appendLittleEndian(QByteArray& bytes, quint32 value, int size)
{
    // Lowest byte first: 8000 is 0x1F40 and becomes 40 1F 00 00 with a size of 4.
    for (int index = 0; index < size; ++index)
        bytes.append(char((value >> (8 * index)) & 0xFF));
}

// A quiet mono 16-bit WAV file.
QByteArray toneWav()
{
    const quint32 dataSize = quint32(TONE_SECONDS * SAMPLE_RATE * 2);
    QByteArray bytes("RIFF");
    // The RIFF size leaves out its own 8 leading bytes, so it is the remaining 36 header bytes
    // plus the samples.
    appendLittleEndian(bytes, 36 + dataSize, 4);
    bytes.append("WAVEfmt ");
    appendLittleEndian(bytes, 16, 4);
    appendLittleEndian(bytes, 1, 2);  // PCM
    appendLittleEndian(bytes, 1, 2);  // mono
    appendLittleEndian(bytes, SAMPLE_RATE, 4);
    // Bytes per second, then bytes per sample frame, then bits per sample. All three follow from
    // 16-bit mono and must change together with the format.
    appendLittleEndian(bytes, SAMPLE_RATE * 2, 4);
    appendLittleEndian(bytes, 2, 2);
    appendLittleEndian(bytes, 16, 2);
    bytes.append("data");
    appendLittleEndian(bytes, dataSize, 4);
    // A sawtooth that repeats after 40 samples, 200 times a second, and climbs in steps of 20 to
    // 780, far below the 16-bit limit of 32767.
    for (quint32 sample = 0; sample < dataSize / 2; ++sample)
        appendLittleEndian(bytes, quint32(qint16((sample % 40) * 20)) & 0xFFFF, 2);
    return bytes;
}

QString soundFilename(quint32 id)
{
    return QStringLiteral("tone-%1.wav").arg(id);
}

std::shared_ptr<marok::sound::TSoundMetadataManager> metadata()
{
    namespace proto = marok::protobuf::sound;
    proto::Sounds sounds;
    // These ids name the files; the effects, streams and music template below refer to them. Only
    // the music is marked as a stream, to match its being registered by path and not by bytes.
    for (const quint32 id : {EFFECT_SOUND, LOOP_SOUND, MUSIC_SOUND}) {
        auto* pSound = sounds.add_sound();
        pSound->set_id(id);
        pSound->set_filename(soundFilename(id).toStdString());
        pSound->set_is_stream(id == MUSIC_SOUND);
    }
    auto* pEffect = sounds.add_numeric_sound_effect();
    pEffect->set_id(EFFECT);
    pEffect->set_numeric_sound_type(proto::NUMERIC_SOUND_TYPE_SPELL_ATTACK);
    pEffect->mutable_simple_sound_effect()->set_sound_id(EFFECT_SOUND);
    auto* pAmbience = sounds.add_ambience_stream();
    pAmbience->set_id(AMBIENCE);
    pAmbience->set_looping_sound_id(LOOP_SOUND);
    for (int stream = 0; stream < OBJECT_STREAMS; ++stream) {
        auto* pObjects = sounds.add_ambience_object_stream();
        pObjects->set_id(quint32(FIRST_OBJECT_STREAM + stream));
        // An appearance type of its own for each stream, 1000 to 1019, so that no two streams
        // count the same objects.
        pObjects->add_counted_appearance_types(quint32(1000 + stream));
        pObjects->set_max_sound_distance(9);
        auto* pLoop = pObjects->add_sound_effects();
        pLoop->set_count(1);
        pLoop->set_looping_sound_id(LOOP_SOUND);
    }
    auto* pMusic = sounds.add_music_template();
    pMusic->set_id(MUSIC_TEMPLATE);
    pMusic->set_sound_id(MUSIC_SOUND);
    pMusic->set_music_type(proto::MUSIC_TYPE_MUSIC);
    const std::string bytes = sounds.SerializeAsString();
    auto pMetadata = std::make_shared<marok::sound::TSoundMetadataManager>(2.0f);
    pMetadata->loadSounds(QByteArray(bytes.data(), static_cast<int>(bytes.size())));
    return pMetadata;
}

// The tone as a file on disk, which music streams from.
class TToneFile
{
public:
    TToneFile()
    {
        QFile file(path());
        // The member directory already exists when the constructor body runs, so path() can be
        // used here. It is checked first, since without a directory there is nowhere to write.
        if (!m_directory.isValid() || !file.open(QIODevice::WriteOnly) || file.write(toneWav()) < 0)
            fail("cannot write the tone file");
    }
    QString path() const { return m_directory.filePath(soundFilename(MUSIC_SOUND)); }

private:
    // Removes the directory and the tone in it when destroyed, so the object must outlive any
    // music streaming from the file.
    QTemporaryDir m_directory;
};

void BM_SoundControllerFrame(benchmark::State& state)
{
    // Declared before the controller and the managers, so it is destroyed after them and the file
    // lasts as long as they may stream from it.
    const TToneFile toneFile;
    const auto pOptions = std::make_shared<marok::config::TClientOptions>();
    const auto pConfiguration = std::make_shared<marok::sound::TSoundConfiguration>(marok::config::TSoundSettings{},
                                                                                    pOptions);
    const auto pMetadata = metadata();
    const auto pSounds = std::make_shared<marok::sound::TSoundManager>(nullptr, pMetadata);
    const QByteArray tone = toneWav();
    // The effect and the loop share the same bytes under two filenames, which have to match those
    // in the metadata.
    pSounds->addUncompressedSoundEffectWithFilename(soundFilename(EFFECT_SOUND), tone);
    pSounds->addUncompressedSoundEffectWithFilename(soundFilename(LOOP_SOUND), tone);
    pSounds->addUncompressedMusicWithFilename(soundFilename(MUSIC_SOUND), toneFile.path());
    const auto pPlayers = std::make_shared<marok::sound::TSoundPlayerManager>(128, pConfiguration);
    marok::sound::TSoundController controller(pMetadata, pSounds, pPlayers, pConfiguration);

    // Gives the controller its starting time before the first trigger arrives.
    controller.update(0);
    controller.handleSoundTrigger(1, MUSIC_TEMPLATE);
    controller.handleSoundTrigger(0, AMBIENCE);
    for (int stream = 0; stream < OBJECT_STREAMS; ++stream)
        controller.onAmbienceObjectStreamCountChanged(marok::sound::TSoundEffectID(FIRST_OBJECT_STREAM + stream), 1, 0);
    for (int shot = 0; shot < SINGLE_SHOTS; ++shot)
        controller.handleSoundTrigger(2, EFFECT);
    // The music waits out its drawn first pause; then every fade runs to its end.
    qint64 now = 0;
    // Time is only a number passed in, so an hour of pauses goes by in at most 3600 quick updates.
    // The limit ends the loop if the music never starts, and the check below then reports it.
    while (!controller.music().musicPlayer().isPlaying() && now < 3600 * 1000) {
        now += 1000;
        controller.update(now);
    }
    // Moves past the fades in a single step; this is also the time that all measured updates get.
    now += SETTLED_MILLISECONDS;
    controller.update(now);
    if (!controller.music().musicPlayer().isPlaying())
        fail("the music does not play");
    // Checked before measuring, because with fewer sounds playing the frame would do less work
    // than the baseline it is compared with.
    if (controller.activePlayers().size() != SINGLE_SHOTS)
        fail("not every single shot plays");
    if (controller.ambienceObjects().entryCount() != OBJECT_STREAMS || !controller.ambienceStream().loopingPlayer())
        fail("the loops do not play");

    // The same time on each call, so no fade or schedule moves on between two frames.
    for (auto _ : state)
        controller.update(now);
    // The shots play in real time, so a run longer than the tone would end them and make the later
    // frames cheaper.
    if (controller.activePlayers().size() != SINGLE_SHOTS)
        fail("a single shot ended while measured");
}
BENCHMARK(BM_SoundControllerFrame);

void BM_BareStatusReads(benchmark::State& state)
{
    const TToneFile toneFile;
    const QByteArray tone = toneWav();
    // The sounds only point to this buffer, so it is declared before them and destroyed after
    // them.
    sf::SoundBuffer buffer;
    if (!buffer.loadFromMemory(tone.constData(), std::size_t(tone.size())))
        fail("cannot decode the tone");
    // Single shots, the ambience loop and the object loops; the music streams.
    std::list<sf::Sound> sounds;
    // 64 shots, one ambience loop and 20 object loops make 85 sounds; with the music, each pass
    // reads 86 statuses.
    for (int index = 0; index < SINGLE_SHOTS + 1 + OBJECT_STREAMS; ++index) {
        sounds.emplace_back(buffer);
        sounds.back().play();
    }
    sf::Music music;
    if (!music.openFromFile(toneFile.path().toStdString()))
        fail("cannot open the tone file");
    music.play();
    int playing = 0;
    for (auto _ : state) {
        for (const sf::Sound& sound : sounds)
            playing += sound.getStatus() == sf::Sound::Playing;
        playing += music.getStatus() == sf::Music::Playing;
    }
    // Using the count keeps the compiler from dropping the status reads.
    benchmark::DoNotOptimize(playing);
    // Ends the streaming before the tone file is removed with its directory.
    music.stop();
}
BENCHMARK(BM_BareStatusReads);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_QT_APPLICATION()
