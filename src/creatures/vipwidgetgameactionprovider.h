#pragma once

#include <memory>

namespace marok::exivaoptions {
class TExivaOptionsStorage;
}
namespace marok::game {
class TPremiumTimeStorage;
}

namespace marok::creatures {

class TVipStorage;

// The game actions of the VIP widget. It offers the exiva entries only on optional-PvP
// worlds, so it keeps the world type the session hands it (-1 until the server sent it).
class TVipWidgetGameActionProvider
{
public:
    TVipWidgetGameActionProvider();
    TVipWidgetGameActionProvider(std::shared_ptr<TVipStorage> pVipStorage,
                                 std::shared_ptr<marok::exivaoptions::TExivaOptionsStorage> pExivaOptionsStorage);
    virtual ~TVipWidgetGameActionProvider();

    std::shared_ptr<TVipStorage> getVipStorage() const { return m_pVipStorage; }
    std::shared_ptr<marok::exivaoptions::TExivaOptionsStorage> getExivaOptionsStorage() const
    {
        return m_pExivaOptionsStorage;
    }
    // Premium-only entries need the client's premium time storage; an empty pointer detaches it.
    virtual void setPremiumTimeStorage(std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage);
    std::shared_ptr<marok::game::TPremiumTimeStorage> getPremiumTimeStorage() const { return m_pPremiumTimeStorage; }

    virtual void setWorldType(int worldType);
    int getWorldType() const { return m_worldType; }

private:
    std::shared_ptr<TVipStorage> m_pVipStorage;
    std::shared_ptr<marok::exivaoptions::TExivaOptionsStorage> m_pExivaOptionsStorage;
    std::shared_ptr<marok::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    int m_worldType = -1;
};

}  // namespace marok::creatures
