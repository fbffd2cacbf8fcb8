#pragma once

#include "gameactions/gameaction.h"

#include <QString>

#include <memory>

namespace marok::exivaoptions {
class TExivaOptionsStorage;
}
namespace marok::game {
class IPremiumStatusProvider;
}

// The provider belongs to the VIP list (namespace marok::creatures) but offers to write to a
// VIP, which needs the chat's channel actions, so it lives with the chat.
namespace marok::creatures {

class TVipStorage;

// The candidate game actions of the VIP widget, of a VIP group and of a VIP entry. It offers
// the exiva entries only on optional-PvP worlds, so it keeps the world type the session hands
// it (-1 until the server sent it), and the group entries only to premium accounts.
class TVipWidgetGameActionProvider
{
public:
    static constexpr int WORLD_TYPE_OPTIONAL_PVP = 1;

    TVipWidgetGameActionProvider();
    TVipWidgetGameActionProvider(std::shared_ptr<TVipStorage> pVipStorage,
                                 std::shared_ptr<marok::exivaoptions::TExivaOptionsStorage> pExivaOptionsStorage);
    virtual ~TVipWidgetGameActionProvider();

    virtual marok::gameactions::TGameActions getWidgetGameActions(bool offlineHidden, bool groupsHidden) const;
    virtual marok::gameactions::TGameActions getVipGameActions(const QString& name, const QString& groupName,
                                                               bool offlineHidden, bool groupsHidden) const;
    virtual marok::gameactions::TGameActions getVipGroupGameActions(const QString& groupName) const;
    // An empty pointer detaches the storage.
    virtual void setPremiumTimeStorage(std::shared_ptr<marok::game::IPremiumStatusProvider> pPremiumTimeStorage);
    virtual void setWorldType(int worldType);

    std::shared_ptr<TVipStorage> getVipStorage() const { return m_pVipStorage; }
    std::shared_ptr<marok::exivaoptions::TExivaOptionsStorage> getExivaOptionsStorage() const
    {
        return m_pExivaOptionsStorage;
    }
    std::shared_ptr<marok::game::IPremiumStatusProvider> getPremiumTimeStorage() const { return m_pPremiumTimeStorage; }
    int getWorldType() const { return m_worldType; }

private:
    void appendVipGroupGameActions(marok::gameactions::TGameActions& actions, const QString& groupName) const;

    std::shared_ptr<TVipStorage> m_pVipStorage;
    std::shared_ptr<marok::exivaoptions::TExivaOptionsStorage> m_pExivaOptionsStorage;
    std::shared_ptr<marok::game::IPremiumStatusProvider> m_pPremiumTimeStorage;
    int m_worldType = -1;
};

}  // namespace marok::creatures
