#pragma once

#include <QObject>
#include <QtGlobal>

#include <map>
#include <vector>

namespace marok::exaltation {

// One gold cost of the forge's base data: the price of an upgrade classification's tier.
struct TExaltationGoldCost
{
    quint64 gold = 0;
    quint8 upgradeTier = 0;
    quint8 classification = 0;
};

// The exaltation forge's data of one game session. So far it keeps the gold-cost table, whose
// classifications and tiers are the upgrade data that item lists filter by.
class TExaltationStorage : public QObject
{
    Q_OBJECT

public:
    explicit TExaltationStorage(QObject* pParent = nullptr);
    ~TExaltationStorage() override;

    // Stores the ten forge values in argument order and adds the gold costs to the table,
    // keeping the costs of other (classification, tier) pairs; always emits baseDataChanged.
    virtual void setBaseData(quint8 dustPerSliver, quint8 sliversPerConversion, quint8 sliversPerCore,
                             quint8 dustLimitCostBase, quint8 maximumDustLimit, quint8 fusionDustCost,
                             quint8 transferDustCost, quint8 fusionSuccessChance, quint8 fusionSuccessChanceBonus,
                             quint8 improvedTierLoss, const std::vector<TExaltationGoldCost>& goldCosts);

    // Every classification of the gold-cost table, ascending.
    virtual std::vector<quint8> getUpgradeClassifications() const;
    // The classification's tiers, ascending, followed by the highest tier plus one; empty for a
    // classification the table lacks.
    virtual std::vector<quint8> getUpgradeTiers(quint8 classification) const;
    // The tiers of every classification, ascending, without duplicates.
    virtual std::vector<quint8> getAllUpgradeTiers() const;

Q_SIGNALS:
    void baseDataChanged();

private:
    quint8 m_dustPerSliver = 20;
    quint8 m_sliversPerConversion = 3;
    quint8 m_sliversPerCore = 50;
    quint8 m_dustLimitCostBase = 75;
    quint8 m_currentDustLimit = 100;
    quint8 m_maximumDustLimit = 225;
    quint8 m_fusionDustCost = 100;
    quint8 m_transferDustCost = 100;
    quint8 m_fusionSuccessChance = 50;
    quint8 m_fusionSuccessChanceBonus = 15;
    quint8 m_improvedTierLoss = 50;
    std::map<quint8, std::map<quint8, quint64>> m_goldCosts;
};

}  // namespace marok::exaltation
