// One update of an active sound player in the middle of a cross-fade, where both players'
// volumes change at every update, against a bare loop setting the same two volumes on two
// sounds of the audio library.
#include "qtbenchmarkmain.h"

#include "sound/activesoundplayer.h"
#include "sound/soundasset.h"
#include "sound/soundplayer.h"
#include "sound/soundplayermanager.h"

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr qint64 FADE_MILLISECONDS = 2000;
constexpr int FADE_STEPS = 100;
constexpr qint64 STEP_MILLISECONDS = FADE_MILLISECONDS / FADE_STEPS;

sf::SoundBuffer& tone()
{
    static sf::SoundBuffer buffer = [] {
        std::vector<sf::Int16> samples(22050);
        for (std::size_t index = 0; index < samples.size(); ++index)
            samples[index] = static_cast<sf::Int16>((index % 50) * 400);
        sf::SoundBuffer result;
        result.loadFromSamples(samples.data(), samples.size(), 1, 22050);
        return result;
    }();
    return buffer;
}

marok::sound::TSoundAsset asset(marok::sound::TSoundEffectID id)
{
    marok::sound::TSoundAsset result;
    result.id = id;
    result.filename = QStringLiteral("tone-%1.wav").arg(id);
    result.source = static_cast<const sf::SoundBuffer*>(&tone());
    return result;
}

// Within one fade the fade-out never reaches 0, so time can run through it again and again.
qint64 stepTime(qint64 fadeStart, std::int64_t iteration)
{
    return fadeStart + (iteration % FADE_STEPS) * STEP_MILLISECONDS;
}

void BM_ActiveSoundPlayerUpdateInCrossFade(benchmark::State& state)
{
    const auto pManager = std::make_shared<marok::sound::TSoundPlayerManager>(64, nullptr);
    marok::sound::TActiveSoundPlayer active(pManager);
    active.fadeDuration = FADE_MILLISECONDS;
    active.fadeSteps = FADE_STEPS;
    active.enableLooping();
    active.pendingSound = asset(1);
    active.update(0);
    active.update(FADE_MILLISECONDS);
    active.pendingSound = asset(2);
    active.processPendingSound();
    const qint64 fadeStart = FADE_MILLISECONDS + STEP_MILLISECONDS;
    active.update(fadeStart);
    if (!active.currentPlayer() || !active.previousPlayer()) {
        std::fprintf(stderr, "no cross-fade\n");
        std::abort();
    }
    std::int64_t iteration = 1;
    for (auto _ : state)
        active.update(stepTime(fadeStart, iteration++));
    if (!active.previousPlayer())
        std::abort();
}
BENCHMARK(BM_ActiveSoundPlayerUpdateInCrossFade);

void BM_BareTwoVolumes(benchmark::State& state)
{
    sf::Sound fadingIn(tone());
    sf::Sound fadingOut(tone());
    fadingIn.setLoop(true);
    fadingOut.setLoop(true);
    fadingIn.play();
    fadingOut.play();
    std::int64_t iteration = 1;
    for (auto _ : state) {
        const float level = float(iteration++ % FADE_STEPS);
        fadingIn.setVolume(level);
        fadingOut.setVolume(100.0f - level);
    }
}
BENCHMARK(BM_BareTwoVolumes);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_QT_APPLICATION()
