#include "creatures/battlelistrenderprovider.h"

namespace marok::creatures {

TBattleListRenderProvider::TBattleListRenderProvider(
    std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<marok::worldmap::TWorldMapViewport> pWorldMapViewport,
    std::shared_ptr<marok::game::TPlayerData> pPlayerData,
    std::shared_ptr<marok::config::TClientOptions> pClientOptions, QObject* pParent)
    : QObject(pParent)
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pWorldMapViewport(std::move(pWorldMapViewport))
    , m_pPlayerData(std::move(pPlayerData))
    , m_pClientOptions(std::move(pClientOptions))
{
}

TBattleListRenderProvider::~TBattleListRenderProvider() = default;

}  // namespace marok::creatures
