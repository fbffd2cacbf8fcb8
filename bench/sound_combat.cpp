// One batch of 200 server effect sounds of 50 numeric effects through the combat controller,
// against a bare loop computing the same levels (the distance level, the random pitch and
// volume drawn from the same generator, the options' switch and volume of creature noises) and
// keeping the loudest per effect in a hash map. The effects name no sound file, so the batch
// measures the requests and the merging and no player starts.
#include "qtbenchmarkmain.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "config/marokconfig.h"
#include "protobuf/sound/sounds.pb.h"
#include "shared/randomnumbergenerator.h"
#include "sound/soundconfiguration.h"
#include "sound/soundcontrollercombatsound.h"
#include "sound/soundmanager.h"
#include "sound/soundmetadatamanager.h"
#include "sound/soundplayermanager.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr int EFFECT_COUNT = 200;
// Each id occurs four times in a batch of 200, so merging has to bring 200 requests down to 50.
constexpr int DISTINCT_EFFECTS = 50;
const marok::worldmap::TWorldMapCoordinate PLAYER{1000, 1000, 7};

std::vector<marok::sound::TEffectSound> batch()
{
    std::vector<marok::sound::TEffectSound> effects;
    for (int index = 0; index < EFFECT_COUNT; ++index) {
        marok::sound::TEffectSound effect;
        // Ids run from 1 to 50 and match those that silentEffects registers; a larger range here
        // would request effects the metadata doesn't have.
        effect.numericSoundEffectId = static_cast<marok::sound::TSoundEffectID>(1 + index % DISTINCT_EFFECTS);
        // The three cycles differ in length from the id cycle, so one id comes from several places
        // around PLAYER. Id 1 is at (994, 997, 6) for index 0 and at (1005, 998, 8) for index 50,
        // which gives the merge different distances to compare.
        effect.coordinate = {1000 + index % 13 - 6, 1000 + index % 7 - 3, 6 + index % 3};
        effect.source = marok::sound::ESoundSource::Creature;
        effects.push_back(effect);
    }
    return effects;
}

std::shared_ptr<marok::sound::TSoundMetadataManager> silentEffects()
{
    marok::protobuf::sound::Sounds sounds;
    for (int id = 1; id <= DISTINCT_EFFECTS; ++id) {
        auto* pEffect = sounds.add_numeric_sound_effect();
        pEffect->set_id(quint32(id));
        pEffect->set_numeric_sound_type(marok::protobuf::sound::NUMERIC_SOUND_TYPE_CREATURE_NOISE);
        // Calling the mutable accessor is enough to mark the random variant as present; its
        // contents stay empty, so there is no sound to pick.
        pEffect->mutable_random_sound_effect();
    }
    const std::string bytes = sounds.SerializeAsString();
    auto pMetadata = std::make_shared<marok::sound::TSoundMetadataManager>(2.0f);
    // The length is passed along because serialised protobuf data may hold zero bytes, where a
    // plain C string would end.
    pMetadata->loadSounds(QByteArray(bytes.data(), static_cast<int>(bytes.size())));
    return pMetadata;
}

void BM_CombatControllerBatch(benchmark::State& state)
{
    const auto pOptions = std::make_shared<marok::config::TClientOptions>();
    const auto pConfiguration = std::make_shared<marok::sound::TSoundConfiguration>(marok::config::TSoundSettings{},
                                                                                    pOptions);
    const auto pMetadata = silentEffects();
    const auto pSounds = std::make_shared<marok::sound::TSoundManager>(nullptr, pMetadata);
    const auto pPlayers = std::make_shared<marok::sound::TSoundPlayerManager>(64, pConfiguration);
    marok::sound::TSoundControllerCombatSound controller(pMetadata, pSounds, pPlayers, pConfiguration);
    // Set before the first batch, to the same position that the bare loop measures its distances
    // from.
    controller.setPlayerPosition(PLAYER);
    const auto effects = batch();
    for (auto _ : state)
        controller.playEffectSounds(effects);
    // A player here would mean that the batch also started sounds, and the time would no longer
    // compare with the bare loop.
    if (!controller.activePlayers().empty())
        std::abort();
}
BENCHMARK(BM_CombatControllerBatch);

void BM_BareLoudestPerEffect(benchmark::State& state)
{
    using marok::config::EClientOption;
    const marok::config::TSoundSettings settings;
    const marok::config::TClientOptions options;
    auto& generator = *::shared::TRandomNumberGenerator::instance();
    const auto effects = batch();
    quint64 sum = 0;
    for (auto _ : state) {
        // A new map for each batch, so its allocations are part of the baseline's time.
        std::unordered_map<marok::sound::TSoundEffectID, marok::sound::TSoundVolume> loudest;
        for (const auto& effect : effects) {
            marok::sound::TSoundVolume volume;
            // The pitch draw has no further use here, but its cost belongs to the comparison, so
            // the result is kept from being optimised away.
            benchmark::DoNotOptimize(generator.getRandomNumber(1.0f, 1.0f));
            volume.randomVolume = static_cast<quint8>(generator.getRandomNumber(1.0f, 1.0f) * 100.0);
            const int master = options.getIntOption(EClientOption::SoundMasterVolume);
            const int category = options.getIntOption(EClientOption::SoundBattleCreaturesVolume);
            // The product is taken as int and divided before it is narrowed: 80 and 50 give 4000,
            // then 40. Narrowing first would lose the high bits.
            volume.volume = options.getBoolOption(EClientOption::SoundBattleCreaturesNoisesEnabled)
                ? static_cast<quint8>(master * category / 100)
                : 0;
            volume.distance = marok::sound::distanceLevel(settings, PLAYER, effect.coordinate);
            // The first sound of an id goes in as it is. A later one replaces it only when
            // strictly louder, so on a tie the earlier one stays.
            const auto [it, inserted] = loudest.try_emplace(effect.numericSoundEffectId, volume);
            if (!inserted && volume.effectiveVolume() > it->second.effectiveVolume())
                it->second = volume;
        }
        sum += loudest.size();
        benchmark::DoNotOptimize(loudest);
    }
    // Each batch adds its 50 merged entries, so zero means that nothing was merged.
    if (sum == 0)
        std::abort();
}
BENCHMARK(BM_BareLoudestPerEffect);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_QT_APPLICATION()
