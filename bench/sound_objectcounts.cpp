// One frame of object sound counting for 20 ambience object streams of 5 appearance types
// each, against a bare loop summing the same rows of the drawn frame's table.
#include "qtbenchmarkmain.h"

#include "protobuf/sound/sounds.pb.h"
#include "sound/objectsoundcontroller.h"
#include "sound/soundmetadatamanager.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// 20 streams of 5 types make 100 types, 1000 to 1099, and both the table and the streams are built
// from these numbers.
constexpr int STREAMS = 20;
constexpr int TYPES_PER_STREAM = 5;
constexpr quint32 FIRST_TYPE = 1000;

// Fills ten distance buckets for each counted type with a repeating 0, 1, 2. Type 1000 gets 0, 1,
// 2, 0 and so on, type 1001 starts at 1, so empty and filled buckets are mixed.
std::shared_ptr<marok::sound::TObjectCountTable> filledTable()
{
    auto pTable = std::make_shared<marok::sound::TObjectCountTable>(65536);
    for (int index = 0; index < STREAMS * TYPES_PER_STREAM; ++index)
        for (int bucket = 0; bucket < 10; ++bucket)
            (*pTable)[FIRST_TYPE + quint32(index)][std::size_t(bucket)] = (index + bucket) % 3;
    return pTable;
}

// Gives each stream its own run of types: stream 0 counts 1000 to 1004, stream 19 counts 1095 to
// 1099, and no type belongs to two streams.
std::shared_ptr<marok::sound::TSoundMetadataManager> streams()
{
    marok::protobuf::sound::Sounds sounds;
    for (int stream = 0; stream < STREAMS; ++stream) {
        auto* pStream = sounds.add_ambience_object_stream();
        pStream->set_id(quint32(300 + stream));
        pStream->set_max_sound_distance(9);
        for (int type = 0; type < TYPES_PER_STREAM; ++type)
            pStream->add_counted_appearance_types(FIRST_TYPE + quint32(stream * TYPES_PER_STREAM + type));
        auto* pLoop = pStream->add_sound_effects();
        pLoop->set_count(1);
        pLoop->set_looping_sound_id(24);
    }
    const std::string bytes = sounds.SerializeAsString();
    auto pMetadata = std::make_shared<marok::sound::TSoundMetadataManager>(2.0f);
    pMetadata->loadSounds(QByteArray(bytes.data(), static_cast<int>(bytes.size())));
    return pMetadata;
}

void BM_ObjectSoundCounts(benchmark::State& state)
{
    marok::sound::TObjectSoundController controller(filledTable(), streams());
    controller.updateObjectSoundCounts();  // the first frame reports every stream
    int reports = 0;
    // Connected after the first update, so that frame's reports are not counted.
    QObject::connect(&controller, &marok::sound::TObjectSoundController::ambienceObjectStreamCountChanged,
                     [&reports] { ++reports; });
    for (auto _ : state)
        controller.updateObjectSoundCounts();
    // The table does not change between frames, so a report would mean that the loop timed change
    // notifications as well as counting.
    if (reports != 0)
        std::abort();
}
BENCHMARK(BM_ObjectSoundCounts);

void BM_BareRowSums(benchmark::State& state)
{
    const auto pTable = filledTable();
    // Laid out before the timing starts, so the loop pays for the row reads and sums alone.
    std::vector<std::vector<quint16>> typesByStream(STREAMS);
    for (int stream = 0; stream < STREAMS; ++stream)
        for (int type = 0; type < TYPES_PER_STREAM; ++type)
            typesByStream[std::size_t(stream)].push_back(
                static_cast<quint16>(FIRST_TYPE + quint32(stream * TYPES_PER_STREAM + type)));
    std::vector<std::pair<std::size_t, quint32>> results(STREAMS);
    for (auto _ : state) {
        for (std::size_t stream = 0; stream < typesByStream.size(); ++stream) {
            std::size_t count = 0;
            // One past the last bucket, and it stays so when a stream has no objects.
            quint32 nearest = 10;
            for (const quint16 type : typesByStream[stream]) {
                const auto& row = (*pTable)[type];
                for (std::size_t bucket = 0; bucket < 10; ++bucket) {
                    // An empty bucket must not set the nearest distance, and the cast below then
                    // sees positive counts only.
                    if (row[bucket] <= 0)
                        continue;
                    count += std::size_t(row[bucket]);
                    nearest = std::min(nearest, quint32(bucket));
                }
            }
            // Stream 0 ends as 49 objects at distance 0: its five rows sum to 9, 10, 11, 9 and 10,
            // and type 1001 has an object in bucket 0.
            results[stream] = {count, nearest};
        }
        benchmark::DoNotOptimize(results);
    }
}
BENCHMARK(BM_BareRowSums);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_QT_APPLICATION()
