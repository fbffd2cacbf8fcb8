#pragma once

#include "trade/npctradecurrency.h"
#include "trade/npctradeoffer.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <map>
#include <memory>
#include <utility>
#include <vector>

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

// Which types' counts a change of the player's goods touched. A change that names no types (the
// equipment changed, or someone announced a change without saying what) may touch every count.
struct TPlayerGoodsChange
{
    // Ascending, each once; read only when `everyType` is false.
    std::vector<quint16> typeIds;
    bool everyType = true;
};

// An NPC's wares and what the player can sell, with the player's money and carried objects.
class TNPCTradeStorage : public QObject
{
    Q_OBJECT

public:
    enum ETradeDirection : int {
        TRADE_DIRECTION_BUY = 0,
        TRADE_DIRECTION_SELL = 1,
    };

    using TPlayerGoods = std::map<quint16, quint16>;

    // The player data's changes arrive through onPlayerDataChanged, which the session connects.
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

    // Switches to buying.
    virtual void setTraderOffers(const QString& npcName, std::vector<TNPCTradeOffer> offers);
    const QString& getNPCName() const { return m_npcName; }
    const std::vector<TNPCTradeOffer>& getOffers() const { return m_offers; }
    // The offers with a price for the current direction, in the server's order.
    virtual std::vector<TNPCTradeOffer> getTradableOffers() const;
    // Whether the offer has a price in the current direction, as getTradableOffers chooses; for
    // walking getOffers without a copy.
    bool isTradable(const TNPCTradeOffer& offer) const;
    virtual qint32 getFreeCapacity() const;
    virtual void setPlayerGoods(const TPlayerGoods& goods);
    const TPlayerGoods& getPlayerGoods() const { return m_playerGoods; }
    // The pieces the player may sell: the goods, less the worn ones unless selling them is
    // allowed. Never below 0.
    virtual quint16 getSellableCount(quint16 typeId) const;
    virtual int getTradeDirection() const;
    virtual void setTradeDirection(int direction);
    virtual void setTradeCurrency(const TTradeCurrency& currency);
    virtual TTradeCurrency getTradeCurrency() const;
    virtual bool hasTradeCurrency() const;
    virtual bool isObjectTypeCurrency() const;
    virtual bool isQuestFlagCurrency() const;
    virtual void setQuestFlagCurrencyBalance(int balance);
    virtual int getQuestFlagCurrencyBalance() const;

public Q_SLOTS:
    void onPlayerDataChanged();

Q_SIGNALS:
    // Carries the types whose counts changed, so that a list of goods refreshes only their rows.
    void playerInventoryChanged(const marok::trade::TPlayerGoodsChange& change = marok::trade::TPlayerGoodsChange());
    void traderInventoryChanged();
    void tradeCurrencyChanged();
    void questFlagCurrencyBalanceChanged();

private:
    qint32 readFreeCapacity() const;
    // The count of the type among the player's goods, 0 when it holds none.
    quint16 heldCount(quint16 typeId) const;

    std::shared_ptr<marok::game::IPlayerDataProvider> m_pPlayerData;
    std::shared_ptr<marok::container::TInventoryContainer> m_pInventoryContainer;
    std::shared_ptr<marok::config::TSidebarOptions> m_pSidebarOptions;
    int m_tradeDirection = TRADE_DIRECTION_BUY;
    QString m_npcName;
    std::vector<TNPCTradeOffer> m_offers;
    TPlayerGoods m_playerGoods;
    // The same goods as one flat list in ascending type order: a list of goods asks the count of
    // each of its types on every rebuild, and a search of a flat list reads no scattered nodes.
    std::vector<std::pair<quint16, quint16>> m_playerGoodsByType;
    // Where heldCount's next search starts: after the last type it looked for.
    mutable std::size_t m_heldSearchStart = 0;
    qint32 m_freeCapacity = 0;
    TTradeCurrency m_tradeCurrency;
    qint32 m_questFlagCurrencyBalance = 0;
};

}  // namespace marok::trade

Q_DECLARE_METATYPE(marok::trade::TPlayerGoodsChange)
