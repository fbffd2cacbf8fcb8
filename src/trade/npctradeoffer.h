#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

namespace marok::appearances {
class TAppearanceInstance;
}

namespace marok::trade {

// One offer of an NPC trader. Prices and weight arrive as unsigned 32-bit values and are kept
// signed, as the trade storage shows them; the purchase limit reads them unsigned again.
class TNPCTradeOffer
{
public:
    TNPCTradeOffer(std::shared_ptr<appearances::TAppearanceInstance> pObject, QString name, qint32 sellPrice,
                   qint32 buyPrice, qint32 weight);

    const std::shared_ptr<appearances::TAppearanceInstance>& getObject() const { return m_pObject; }
    const QString& getName() const { return m_name; }
    qint32 getSellPrice() const { return m_sellPrice; }
    qint32 getBuyPrice() const { return m_buyPrice; }
    qint32 getWeight() const { return m_weight; }

    // The most pieces the player may choose to buy: what the money pays for and the free capacity
    // carries, shopping bags included when they are bought too, and never more than the cap of
    // the object's kind. A price of 0 sets no money limit.
    quint16 maximumBuyAmount(quint64 money, quint32 capacity, bool ignoreCapacity, bool withShoppingBags) const;

private:
    bool isCumulative() const;

    std::shared_ptr<appearances::TAppearanceInstance> m_pObject;
    QString m_name;
    qint32 m_sellPrice;
    qint32 m_buyPrice;
    qint32 m_weight;
};

}  // namespace marok::trade
