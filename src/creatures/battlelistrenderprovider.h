#pragma once

#include <QObject>

#include <memory>

namespace marok::config {
class TClientOptions;
}
namespace marok::game {
class TPlayerData;
}
namespace marok::input {
class IGameAction;
}
namespace marok::worldmap {
class TWorldMapViewport;
}

namespace marok::creatures {

class TCreatureStorage;

// The rows of the battle list: the creatures in view, seen from the player.
class TBattleListRenderProvider : public QObject
{
    Q_OBJECT

public:
    TBattleListRenderProvider(std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
                              std::shared_ptr<marok::worldmap::TWorldMapViewport> pWorldMapViewport,
                              std::shared_ptr<marok::game::TPlayerData> pPlayerData,
                              std::shared_ptr<marok::config::TClientOptions> pClientOptions,
                              QObject* pParent = nullptr);
    ~TBattleListRenderProvider() override;

    std::shared_ptr<marok::creatures::TCreatureStorage> getCreatureStorage() const { return m_pCreatureStorage; }
    std::shared_ptr<marok::worldmap::TWorldMapViewport> getWorldMapViewport() const { return m_pWorldMapViewport; }
    std::shared_ptr<marok::game::TPlayerData> getPlayerData() const { return m_pPlayerData; }
    std::shared_ptr<marok::config::TClientOptions> getClientOptions() const { return m_pClientOptions; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);

private:
    std::shared_ptr<marok::creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<marok::worldmap::TWorldMapViewport> m_pWorldMapViewport;
    std::shared_ptr<marok::game::TPlayerData> m_pPlayerData;
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
};

}  // namespace marok::creatures
