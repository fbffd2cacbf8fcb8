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

    bool operator==(const TExaltationObject& other) const
    {
        return typeId == other.typeId && upgradeTier == other.upgradeTier && count == other.count;
    }
    bool operator!=(const TExaltationObject& other) const { return !(*this == other); }
};

// The objects that can give their tier, and those that can receive it.
struct TTransferGroup
{
    std::vector<TExaltationObject> sources;
    std::vector<TExaltationObject> targets;

    bool operator==(const TTransferGroup& other) const { return sources == other.sources && targets == other.targets; }
    bool operator!=(const TTransferGroup& other) const { return !(*this == other); }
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
        // Seconds since the epoch; 64 bits so that times after 2038 stay right.
        qint64 timestamp = 0;
        QString action;
        QString details;
        bool highlighted = false;

        bool operator==(const THistoryEntry& other) const
        {
            return timestamp == other.timestamp && action == other.action && details == other.details
                && highlighted == other.highlighted;
        }
        bool operator!=(const THistoryEntry& other) const { return !(*this == other); }
    };
    using TFusionGroups = std::vector<std::vector<TExaltationObject>>;
    using TTransferGroups = std::vector<TTransferGroup>;
    using THistoryEntries = std::vector<THistoryEntry>;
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
    // Stores a changed limit and emits currentDustLimitChanged.
    virtual void setCurrentDustLimit(quint8 currentDustLimit);
    quint8 getCurrentDustLimit() const { return m_currentDustLimit; }
    quint8 getMaximumDustLimit() const { return m_maximumDustLimit; }
    quint8 getFusionDustCost() const { return m_fusionDustCost; }
    quint8 getTransferDustCost() const { return m_transferDustCost; }
    quint8 getFusionSuccessChance() const { return m_fusionSuccessChance; }
    quint8 getFusionSuccessChanceBonus() const { return m_fusionSuccessChanceBonus; }
    // A fusion without improvement loses the whole tier.
    quint8 getBaseTierLoss() const { return 100; }
    quint8 getImprovedTierLoss() const { return m_improvedTierLoss; }

    // Throw std::out_of_range when the table lacks the classification or tier; ask hasGoldCost
    // first where an exception must not escape. A transfer pays the price of the tier below the
    // source's, counted in 8 bits: tier 0 looks up tier 255.
    virtual quint64 getFusionGoldCost(quint8 classification, quint8 tier) const;
    virtual quint64 getTransferGoldCost(quint8 classification, quint8 tier) const;
    // Whether the table prices this classification's tier.
    virtual bool hasGoldCost(quint8 classification, quint8 tier) const;
    const TGoldCosts& getGoldCosts() const { return m_goldCosts; }

    // Each stores and emits its signal unless the new value equals the stored one.
    virtual void setFusionGroups(TFusionGroups fusionGroups);
    const TFusionGroups& getFusionGroups() const { return m_fusionGroups; }
    virtual void setTransferGroups(TTransferGroups transferGroups);
    const TTransferGroups& getTransferGroups() const { return m_transferGroups; }
    virtual void setHistory(quint16 currentPage, quint16 pageCount, THistoryEntries entries);
    quint16 getHistoryCurrentPage() const { return m_historyCurrentPage; }
    quint16 getHistoryPageCount() const { return m_historyPageCount; }
    const THistoryEntries& getHistoryEntries() const { return m_historyEntries; }

    // What the forge forgets when its dialog closes: the groups (with their signals, if there
    // were any) and the history page (silently, back to page 0 of 1). Costs, limits and balances
    // stay.
    virtual void reset();

    // Each stores a changed balance and emits exaltedCurrencyBalanceChanged.
    virtual void setExaltedDust(quint8 exaltedDust);
    quint8 getExaltedDust() const { return m_exaltedDust; }
    virtual void setExaltedSlivers(quint16 exaltedSlivers);
    quint16 getExaltedSlivers() const { return m_exaltedSlivers; }
    virtual void setExaltedCores(quint16 exaltedCores);
    quint16 getExaltedCores() const { return m_exaltedCores; }

Q_SIGNALS:
    void baseDataChanged();
    void currentDustLimitChanged();
    void fusionGroupsChanged();
    void transferGroupsChanged();
    void exaltedCurrencyBalanceChanged();
    void historyChanged();

private:
    void setBalance(quint16& balance, quint16 value);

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
    TFusionGroups m_fusionGroups;
    TTransferGroups m_transferGroups;
    quint16 m_historyCurrentPage = 0;
    quint16 m_historyPageCount = 1;
    THistoryEntries m_historyEntries;
    quint8 m_exaltedDust = 0;
    quint16 m_exaltedSlivers = 0;
    quint16 m_exaltedCores = 0;
};

}  // namespace marok::exaltation
