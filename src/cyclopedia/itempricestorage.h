#pragma once

#include "config/characterconfigurationbase.h"

#include <QColor>
#include <QHash>
#include <QObject>
#include <QString>

#include <map>
#include <memory>

namespace marok::appearances {
class TAppearancesManager;
}
namespace marok::game {
class IPremiumStatusProvider;
}

namespace marok::cyclopedia {

// Which price counts first for an object type; the other one stands in when it is 0.
enum class ELootValueSource {
    Npc = 0,
    Market = 1,
};

using TObjectPrices = QHash<quint16, quint64>;

// The player's item values, shared by the client with every game session: what NPCs pay and ask,
// the average market prices of each world, and the sale prices the player sets. Analysers, chat
// loot colouring and the cyclopedia read them.
class TItemPriceStorage : public marok::config::ICharacterConfigurationBase
{
    Q_OBJECT

public:
    static constexpr int VALUE_TIER_COUNT = 6;

    explicit TItemPriceStorage(QObject* pParent = nullptr);
    TItemPriceStorage(std::shared_ptr<marok::appearances::TAppearancesManager> pAppearancesManager,
                      std::shared_ptr<marok::game::IPremiumStatusProvider> pPremiumTimeStorage,
                      QObject* pParent = nullptr);
    ~TItemPriceStorage() override;

    // The premium state is read anew at the next onPremiumTimeChanged.
    void setPremiumTimeStorage(std::shared_ptr<marok::game::IPremiumStatusProvider> pPremiumTimeStorage);

    QString getKey() const override;
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& section) override;

    // The coins are worth their face value; other types the best gold offer of an NPC; 0 for an
    // unknown type or one no NPC buys for gold.
    virtual quint32 getNpcBuyPrice(quint16 type) const;
    virtual quint32 getNpcSellPrice(quint16 type) const;
    // 0 while the current world's prices are missing, which asks for them once per world.
    virtual quint64 getMarketPrice(quint16 type);
    virtual bool setCustomSalePrice(quint16 type, quint32 price);
    virtual quint32 getCustomSalePrice(quint16 type) const;
    virtual quint64 getLootValue(quint16 type);
    virtual quint64 getSupplyValue(quint16 type);
    virtual int getValueTier(quint16 type);
    virtual QColor getTierColor(int tier) const;
    // "{#rrggbb|text}" in the colour of the type's value tier. The text is plain: a brace in it
    // can never open a colour coding of its own.
    virtual QString getColoredText(quint16 type, const QString& text);
    virtual bool setLootValueSource(quint16 type, ELootValueSource source);
    virtual ELootValueSource getLootValueSource(quint16 type) const;
    virtual void setWorldName(const QString& worldName);
    QString getWorldName() const { return m_worldName; }
    virtual bool hasMarketPrices() const;
    virtual void requestMarketPricesIfMissing();
    // The current world's average prices, replacing what was held for it.
    virtual void setMarketPrices(const TObjectPrices& prices);

    static int valueTier(quint64 value);

Q_SIGNALS:
    void requestMarketStatistics();
    void marketPricesAvailable();

public Q_SLOTS:
    void onPremiumTimeChanged();

private:
    bool isPremium() const { return m_premium; }
    // The price of the type's first source, or of the other one where it is 0.
    quint64 preferredPrice(quint16 type, quint64 npcPrice);
    // The highest buy or sale price among the type's gold offers; 0 for none or an unknown type.
    quint32 bestGoldOffer(quint16 type, bool buyPrice) const;
    void requestMarketStatisticsOnce();

    std::shared_ptr<marok::appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<marok::game::IPremiumStatusProvider> m_pPremiumTimeStorage;
    QHash<quint16, quint64> m_customSalePrices;
    std::map<QString, TObjectPrices> m_marketPrices;
    std::map<quint16, ELootValueSource> m_lootValueSources;
    QString m_worldName;
    bool m_premium = false;
    bool m_marketStatisticsRequested = false;
    std::map<int, QColor> m_tierColors;
};

// A server or asset text made safe to stand inside "{#rrggbb|...}": an opening brace can no
// longer start a coding. The text still reads the same.
QString plainTextForColorCoding(const QString& text);

}  // namespace marok::cyclopedia

Q_DECLARE_METATYPE(marok::cyclopedia::ELootValueSource)
