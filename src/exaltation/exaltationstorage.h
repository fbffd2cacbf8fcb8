#pragma once

#include <QObject>
#include <QString>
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

// An object line of the forge.
struct TExaltationObject
{
    quint16 typeId = 0;
    quint8 upgradeTier = 0;
    int count = 0;
};

// The objects that can give their tier, and those that can receive it.
struct TTransferGroup
{
    std::vector<TExaltationObject> sources;
    std::vector<TExaltationObject> targets;
};

// What the server tells about the exaltation forge: its costs and chances, the objects that can
// be fused or transferred, the player's dust, slivers and cores, and one page of history. The
// figures it starts with are those the forge dialog shows before the server sends any. The
// classifications and tiers of the gold-cost table are the upgrade data that item lists filter by.
class TExaltationStorage : public QObject
{
    Q_OBJECT

public:
    struct THistoryEntry
    {
        int timestamp = 0;
        QString action;
        QString details;
        bool highlighted = false;
    };
    // Classification -> tier -> gold.
    using TGoldCosts = std::map<quint8, std::map<quint8, quint64>>;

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

    quint8 getDustPerSliver() const { return m_dustPerSliver; }
    quint8 getSliversPerConversion() const { return m_sliversPerConversion; }
    quint8 getSliversPerCore() const { return m_sliversPerCore; }
    quint8 getDustLimitCostBase() const { return m_dustLimitCostBase; }
    quint8 getCurrentDustLimit() const { return m_currentDustLimit; }
    quint8 getMaximumDustLimit() const { return m_maximumDustLimit; }
    quint8 getFusionDustCost() const { return m_fusionDustCost; }
    quint8 getTransferDustCost() const { return m_transferDustCost; }
    quint8 getFusionSuccessChance() const { return m_fusionSuccessChance; }
    quint8 getFusionSuccessChanceBonus() const { return m_fusionSuccessChanceBonus; }
    quint8 getImprovedTierLoss() const { return m_improvedTierLoss; }
    TGoldCosts getGoldCosts() const { return m_goldCosts; }
    std::vector<std::vector<TExaltationObject>> getFusionGroups() const { return m_fusionGroups; }
    std::vector<TTransferGroup> getTransferGroups() const { return m_transferGroups; }
    quint16 getHistoryCurrentPage() const { return m_historyCurrentPage; }
    quint16 getHistoryPageCount() const { return m_historyPageCount; }
    std::vector<THistoryEntry> getHistoryEntries() const { return m_historyEntries; }
    quint8 getExaltedDust() const { return m_exaltedDust; }
    quint16 getExaltedSlivers() const { return m_exaltedSlivers; }
    quint16 getExaltedCores() const { return m_exaltedCores; }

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
    TGoldCosts m_goldCosts;
    std::vector<std::vector<TExaltationObject>> m_fusionGroups;
    std::vector<TTransferGroup> m_transferGroups;
    quint16 m_historyCurrentPage = 0;
    quint16 m_historyPageCount = 1;
    std::vector<THistoryEntry> m_historyEntries;
    quint8 m_exaltedDust = 0;
    quint16 m_exaltedSlivers = 0;
    quint16 m_exaltedCores = 0;
};

}  // namespace marok::exaltation
