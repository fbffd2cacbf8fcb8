#pragma once

#include "creatures/battlelistdrawcommand.h"
#include "shared/geometry/worldmapcuboid.h"

#include <QObject>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace marok::config {
class TClientOptions;
}
namespace marok::gameactions {
class IGameAction;
}

namespace marok::input {
}
namespace marok::worldmap {
class IRenderVolumeSource;
}

namespace marok::creatures {

class TCreature;
class TCreatureStorage;

// The rows of the battle list: the creatures in view, seen from the player. The widgets sort
// and filter the rows themselves.
class TBattleListRenderProvider : public QObject
{
    Q_OBJECT

public:
    TBattleListRenderProvider(std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
                              std::shared_ptr<marok::worldmap::IRenderVolumeSource> pRenderVolumeProvider,
                              std::shared_ptr<marok::config::TClientOptions> pClientOptions,
                              QObject* pParent = nullptr);
    ~TBattleListRenderProvider() override;

    // One row per creature of the battle list, in id order; empty without a player creature.
    // A creature that was not in the previous list counts as newly arrived (a new sequence
    // number), except on the first list, which keeps every number.
    std::vector<TBattleListDrawCommand> createDrawCommands();

    // The tutorial markers that point at battle-list rows: the next list carries each creature's
    // marker id in its row. A new marker for a creature replaces its old one.
    void setTutorialMarker(quint32 creatureId, quint32 markerId);
    void clearTutorialMarkers();
    const std::map<quint32, quint32>& getTutorialMarkers() const { return m_tutorialMarkers; }

    std::shared_ptr<marok::creatures::TCreatureStorage> getCreatureStorage() const { return m_pCreatureStorage; }
    std::shared_ptr<marok::worldmap::IRenderVolumeSource> getRenderVolumeProvider() const
    {
        return m_pRenderVolumeProvider;
    }
    std::shared_ptr<marok::config::TClientOptions> getClientOptions() const { return m_pClientOptions; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    TBattleListDrawCommand makeDrawCommand(TCreature& creature, const TCreature& player,
                                           const marok::worldmap::TWorldMapCuboid& volume, quint32 highlightedId);

    std::shared_ptr<marok::creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<marok::worldmap::IRenderVolumeSource> m_pRenderVolumeProvider;
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
    std::set<quint32> m_knownIds;
    std::map<quint32, quint32> m_tutorialMarkers;
};

}  // namespace marok::creatures
