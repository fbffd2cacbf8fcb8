#include "sound/objectsoundcontroller.h"

#include "sound/soundmetadatamanager.h"

#include <algorithm>

namespace marok::sound {

namespace {

constexpr marok::worldmap::TWorldMapExtentX NONE_NEAR = 10;

}  // namespace

TObjectSoundController::TObjectSoundController(
    std::shared_ptr<const TObjectCountTable> pObjectCounts,
    std::shared_ptr<marok::sound::TSoundMetadataManager> pSoundMetadataManager, QObject* pParent)
    : QObject(pParent)
    , m_pObjectCounts(std::move(pObjectCounts))
    , m_pSoundMetadataManager(std::move(pSoundMetadataManager))
{
}

TObjectSoundController::~TObjectSoundController() = default;

void TObjectSoundController::updateObjectSoundCounts()
{
    ++m_frameCount;
    if (!m_pObjectCounts || !m_pSoundMetadataManager)
        return;
    const TObjectCountTable& table = *m_pObjectCounts;
    for (const TAmbienceObjectStreamInfo& stream : m_pSoundMetadataManager->ambienceObjectStreams()) {
        // Only the buckets within the stream's reach count; the table itself stays as drawn, so
        // streams sharing an appearance type do not change each other's counts.
        const std::size_t buckets = std::min<std::size_t>(std::size_t(stream.maxSoundDistance) + 1, NONE_NEAR);
        std::size_t count = 0;
        marok::worldmap::TWorldMapExtentX nearest = NONE_NEAR;
        for (const quint16 type : stream.countedAppearanceTypes) {
            if (type >= table.size())
                continue;
            const TObjectCountRow& row = table[type];
            for (std::size_t bucket = 0; bucket < buckets; ++bucket) {
                if (row[bucket] <= 0)
                    continue;
                count += static_cast<std::size_t>(row[bucket]);
                nearest = std::min(nearest, static_cast<marok::worldmap::TWorldMapExtentX>(bucket));
            }
        }
        // A stream never reported counts as (0, 0), so the first frame reports every stream.
        auto& reported = m_reported
                             .try_emplace(stream.id, std::pair<std::size_t, marok::worldmap::TWorldMapExtentX>(0, 0))
                             .first->second;
        const bool changed = reported.first != count || reported.second != nearest;
        reported = {count, nearest};
        if (changed)
            Q_EMIT ambienceObjectStreamCountChanged(stream.id, count, nearest);
    }
}

}  // namespace marok::sound
