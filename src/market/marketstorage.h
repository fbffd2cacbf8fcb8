#pragma once

#include <QObject>

#include <memory>

namespace marok::appearances {
class TAppearancesManager;
}
namespace marok::game {
class IPlayerDataProvider;
}

namespace marok::market {

// The market's offers and statistics as the server last sent them.
class TMarketStorage : public QObject
{
    Q_OBJECT

public:
    TMarketStorage(std::shared_ptr<marok::appearances::TAppearancesManager> pAppearancesManager,
                   std::shared_ptr<marok::game::IPlayerDataProvider> pPlayerData, QObject* pParent = nullptr);
    ~TMarketStorage() override;

    std::shared_ptr<marok::appearances::TAppearancesManager> getAppearancesManager() const
    {
        return m_pAppearancesManager;
    }
    std::shared_ptr<marok::game::IPlayerDataProvider> getPlayerData() const { return m_pPlayerData; }

private:
    std::shared_ptr<marok::appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<marok::game::IPlayerDataProvider> m_pPlayerData;
};

}  // namespace marok::market
