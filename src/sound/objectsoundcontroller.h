#pragma once

#include "shared/geometry/worldmapextent.h"
#include "sound/soundeffectid.h"

#include <QObject>
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace marok::sound {

class TSoundMetadataManager;

// Objects drawn near the player, counted by appearance type id (the row) and distance
// (0 to 9). The session's render provider fills it while it draws.
using TObjectCountRow = std::array<qint32, 10>;
using TObjectCountTable = std::vector<TObjectCountRow>;

// After each drawn frame, counts the objects of every ambience object stream near the player
// and reports each stream whose count or nearest distance changed.
class TObjectSoundController : public QObject
{
    Q_OBJECT

public:
    // The table is only read; the pointer keeps its owner alive.
    TObjectSoundController(std::shared_ptr<const TObjectCountTable> pObjectCounts,
                           std::shared_ptr<marok::sound::TSoundMetadataManager> pSoundMetadataManager,
                           QObject* pParent = nullptr);
    ~TObjectSoundController() override;

    std::shared_ptr<const TObjectCountTable> getObjectCountTable() const { return m_pObjectCounts; }
    std::shared_ptr<marok::sound::TSoundMetadataManager> getSoundMetadataManager() const
    {
        return m_pSoundMetadataManager;
    }

    // Once per drawn frame, from the session.
    virtual void updateObjectSoundCounts();
    int getFrameCount() const { return m_frameCount; }

Q_SIGNALS:
    void ambienceObjectStreamCountChanged(marok::sound::TSoundEffectID SoundEffectID, std::size_t Count,
                                          marok::worldmap::TWorldMapExtentX NearestDistance);

private:
    std::shared_ptr<const TObjectCountTable> m_pObjectCounts;
    std::shared_ptr<marok::sound::TSoundMetadataManager> m_pSoundMetadataManager;
    // Per stream: the count and the nearest distance last reported.
    std::unordered_map<TSoundEffectID, std::pair<std::size_t, marok::worldmap::TWorldMapExtentX>> m_reported;
    int m_frameCount = 0;
};

}  // namespace marok::sound
