// 1000 of the kit's effect files through the sound road (read and unpacked on the thread pool,
// decoded and filed by the sound manager) against a bare loop decoding the same bytes into
// sound buffers. Both report effects per second and the resident memory their buffers take.
#include "assetkitdirectory.h"

#include "protobuf/sound/sounds.pb.h"
#include "shared/files/readonlymemoryblob.h"
#include "sound/sounddecompressorthreadpool.h"
#include "sound/soundmanager.h"
#include "sound/soundmetadatamanager.h"

#include <SFML/Audio/SoundBuffer.hpp>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

constexpr int EFFECT_COUNT = 1000;

// Does not return, so a caller can go on using what it just opened or decoded without another
// branch.
[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// The process's resident memory in MiB.
double residentMebibytes()
{
    // Of the fields in statm the second is the resident set, counted in pages. With pages of 4096
    // bytes, 25600 pages come to 100 MiB.
    QFile statm(QStringLiteral("/proc/self/statm"));
    // An unreadable statm gives 0, which spoils the memory counter but leaves the timing usable.
    if (!statm.open(QIODevice::ReadOnly))
        return 0.0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0.0;
}

// One effect of the road: the name the metadata files it under, and its blob.
struct TEffectJob
{
    QString m_name;
    std::shared_ptr<::shared::TReadOnlyMemoryBlob> m_pBlob;
    // QByteArray is implicitly shared, so the copies made when a file is repeated refer to one
    // buffer.
    QByteArray m_bytes;  // what the blob reads, for the bare loop
};

// The kit's effects, repeated to 1000 jobs of distinct names.
const std::vector<TEffectJob>& effectJobs()
{
    // Built on the first call and then shared by both benchmarks, which keeps file reading out of
    // the timed loops.
    static const std::vector<TEffectJob> jobs = [] {
        QFile manifestFile(QDir(benchmarkAssetKitDirectory()).filePath(QStringLiteral("assetkit-manifest.json")));
        if (!manifestFile.open(QIODevice::ReadOnly))
            fail("cannot read the kit's manifest");
        // A missing or malformed key gives an empty object here, so a broken manifest surfaces
        // below as a kit without effects.
        const QJsonObject sounds = QJsonDocument::fromJson(manifestFile.readAll())
                                       .object()
                                       .value("sounds")
                                       .toObject()
                                       .value("sounds")
                                       .toObject();
        std::vector<TEffectJob> kitEffects;
        for (const QJsonValue& value : sounds) {
            const QJsonObject sound = value.toObject();
            if (sound.value("stream").toBool())
                continue;
            const QString stored = sound.value("storedAs").toString();
            const QString path = QDir(benchmarkAssetKitDirectory()).filePath(QStringLiteral("sounds/") + stored);
            TEffectJob job;
            // The suffix picks the blob class, so a packed file is unpacked by its blob while a
            // plain one is read as it is.
            if (stored.endsWith(QStringLiteral(".lzma")))
                job.m_pBlob = std::make_shared<::shared::TLZMACompressedReadOnlyMemoryBlob>(path);
            else
                job.m_pBlob = std::make_shared<::shared::TReadOnlyMemoryBlob>(path);
            job.m_bytes = job.m_pBlob->getData();
            kitEffects.push_back(job);
        }
        if (kitEffects.empty())
            fail("the kit has no effects");
        std::vector<TEffectJob> result;
        for (int index = 0; index < EFFECT_COUNT; ++index) {
            // The kit's files are taken in turn: with 300 of them, job 299 uses the last and job
            // 300 starts again at the first. The copy shares the blob with its source.
            TEffectJob job = kitEffects[std::size_t(index) % kitEffects.size()];
            // Must stay the same text as the filename set in effectMetadata, which is how a job
            // finds its sound id.
            job.m_name = QStringLiteral("effect-%1").arg(index);
            result.push_back(job);
        }
        return result;
    }();
    return jobs;
}

// Ids start at 1 while names start at 0, so "effect-0" has id 1 and "effect-999" has id 1000. The
// message is serialised because loadSounds takes bytes.
std::shared_ptr<marok::sound::TSoundMetadataManager> effectMetadata()
{
    marok::protobuf::sound::Sounds sounds;
    for (int index = 0; index < EFFECT_COUNT; ++index) {
        auto* pSound = sounds.add_sound();
        pSound->set_id(static_cast<quint32>(index + 1));
        pSound->set_filename(QStringLiteral("effect-%1").arg(index).toStdString());
    }
    const std::string bytes = sounds.SerializeAsString();
    auto pMetadata = std::make_shared<marok::sound::TSoundMetadataManager>(2.0f);
    pMetadata->loadSounds(QByteArray(bytes.data(), int(bytes.size())));
    return pMetadata;
}

void BM_SoundRoad(benchmark::State& state)
{
    const std::vector<TEffectJob>& jobs = effectJobs();
    const auto pMetadata = effectMetadata();
    double resident = 0.0;
    for (auto _ : state) {
        // Read before the manager exists, so the difference covers what the manager and its
        // buffers add. Memory the allocator kept from an earlier iteration is already in this
        // figure.
        const double before = residentMebibytes();
        // A manager for each iteration, so none finds effects left by the one before. Its
        // destruction at the end of the body is timed too.
        marok::sound::TSoundManager manager(nullptr, pMetadata);
        for (const TEffectJob& job : jobs) {
            manager.getSoundDecompressor()->decompressSoundEffect(job.m_name, job.m_pBlob);
            manager.increaseRequestedCount();
        }
        // The main thread has to process events here, since results queued to it would otherwise
        // not be delivered and the stored count would not catch up.
        while (manager.getStoredCount() < manager.getRequestedCount())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        // The ids start at 1, so EFFECT_COUNT is itself the last id.
        if (!manager.getSoundAsset(EFFECT_COUNT).isValid())
            fail("the last effect did not load");
        // Read while the manager still holds its buffers. The counter ends up with the last
        // iteration's figure.
        resident = residentMebibytes() - before;
    }
    state.SetItemsProcessed(state.iterations() * EFFECT_COUNT);
    state.counters["resident_MiB"] = resident;
}
// Wall time, because the unpacking runs on pool threads whose work the main thread's CPU time
// leaves out.
BENCHMARK(BM_SoundRoad)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BareLoadFromMemory(benchmark::State& state)
{
    const std::vector<TEffectJob>& jobs = effectJobs();
    double resident = 0.0;
    for (auto _ : state) {
        const double before = residentMebibytes();
        // Holds every decoded buffer until the memory is read, as the manager does, so both
        // benchmarks measure 1000 live effects.
        std::vector<std::unique_ptr<sf::SoundBuffer>> buffers;
        for (const TEffectJob& job : jobs) {
            auto pBuffer = std::make_unique<sf::SoundBuffer>();
            if (!pBuffer->loadFromMemory(job.m_bytes.constData(), std::size_t(job.m_bytes.size())))
                fail("an effect did not decode");
            buffers.push_back(std::move(pBuffer));
        }
        resident = residentMebibytes() - before;
    }
    state.SetItemsProcessed(state.iterations() * EFFECT_COUNT);
    state.counters["resident_MiB"] = resident;
}
BENCHMARK(BM_BareLoadFromMemory)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_ASSET_KIT_AND_QT_APPLICATION()
