#pragma once

#include <QObject>

#include <memory>

namespace marok::config {
class TSidebarOptions;
}
namespace marok::container {
class TInventoryContainer;
}
namespace marok::game {
class IPlayerDataProvider;
}

namespace marok::trade {

// An NPC's wares and what the player can sell, with the player's money and carried objects.
class TNPCTradeStorage : public QObject
{
    Q_OBJECT

public:
    TNPCTradeStorage(std::shared_ptr<marok::game::IPlayerDataProvider> pPlayerData,
                     std::shared_ptr<marok::container::TInventoryContainer> pInventoryContainer,
                     std::shared_ptr<marok::config::TSidebarOptions> pSidebarOptions, QObject* pParent = nullptr);
    ~TNPCTradeStorage() override;

    std::shared_ptr<marok::game::IPlayerDataProvider> getPlayerData() const { return m_pPlayerData; }
    std::shared_ptr<marok::container::TInventoryContainer> getInventoryContainer() const
    {
        return m_pInventoryContainer;
    }
    std::shared_ptr<marok::config::TSidebarOptions> getSidebarOptions() const { return m_pSidebarOptions; }

private:
    std::shared_ptr<marok::game::IPlayerDataProvider> m_pPlayerData;
    std::shared_ptr<marok::container::TInventoryContainer> m_pInventoryContainer;
    std::shared_ptr<marok::config::TSidebarOptions> m_pSidebarOptions;
};

}  // namespace marok::trade
