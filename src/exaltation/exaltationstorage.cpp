/*
 * Holds the forge's figures, groups, history page and balances, and tells listeners by signal when
 * they change. Setters other than setBaseData compare first and stay silent on an equal value;
 * they store before they emit, so a slot that calls a getter reads the new state. Prices sit in a
 * nested map from classification to tier, from which the tier lists and both gold costs are
 * derived.
 */
#include "exaltation/exaltationstorage.h"

#include <set>
#include <utility>

namespace marok::exaltation {

TExaltationStorage::TExaltationStorage(QObject* pParent)
    : QObject(pParent)
{
}

TExaltationStorage::~TExaltationStorage() = default;

void TExaltationStorage::setBaseData(quint8 dustPerSliver, quint8 sliversPerConversion, quint8 sliversPerCore,
                                     quint8 dustLimitCostBase, quint8 maximumDustLimit, quint8 fusionDustCost,
                                     quint8 transferDustCost, quint8 fusionSuccessChance,
                                     quint8 fusionSuccessChanceBonus, quint8 improvedTierLoss,
                                     const std::vector<TExaltationGoldCost>& goldCosts)
{
    m_dustPerSliver = dustPerSliver;
    m_sliversPerConversion = sliversPerConversion;
    m_sliversPerCore = sliversPerCore;
    m_dustLimitCostBase = dustLimitCostBase;
    m_maximumDustLimit = maximumDustLimit;
    m_fusionDustCost = fusionDustCost;
    m_transferDustCost = transferDustCost;
    m_fusionSuccessChance = fusionSuccessChance;
    m_fusionSuccessChanceBonus = fusionSuccessChanceBonus;
    m_improvedTierLoss = improvedTierLoss;
    // Rows merge into the table, and the last one wins for a repeated pair: gold 100 and then 250
    // for classification 4, tier 2 leaves 250.
    for (const TExaltationGoldCost& cost : goldCosts)
        m_goldCosts[cost.classification][cost.upgradeTier] = cost.gold;
    Q_EMIT baseDataChanged();
}

std::vector<quint8> TExaltationStorage::getUpgradeClassifications() const
{
    std::vector<quint8> classifications;
    classifications.reserve(m_goldCosts.size());
    for (const auto& entry : m_goldCosts)
        classifications.push_back(entry.first);
    return classifications;
}

std::vector<quint8> TExaltationStorage::getUpgradeTiers(quint8 classification) const
{
    std::vector<quint8> tiers;
    const auto found = m_goldCosts.find(classification);
    // The empty check also protects tiers.back() below, which is undefined on an empty vector.
    if (found == m_goldCosts.end() || found->second.empty())
        return tiers;
    tiers.reserve(found->second.size() + 1);
    // Map order makes the list ascending: recorded tiers 0, 1 and 2 come back as 0, 1, 2, 3.
    for (const auto& entry : found->second)
        tiers.push_back(entry.first);
    // The tier an object of the highest recorded tier reaches; in 8 bits, as tiers travel.
    tiers.push_back(static_cast<quint8>(tiers.back() + 1));
    return tiers;
}

std::vector<quint8> TExaltationStorage::getAllUpgradeTiers() const
{
    // The set drops tiers that classifications share: lists 0, 1, 2 and 0, 1, 2, 3 give 0, 1, 2,
    // 3.
    std::set<quint8> tiers;
    for (const auto& entry : m_goldCosts) {
        for (const quint8 tier : getUpgradeTiers(entry.first))
            tiers.insert(tier);
    }
    return std::vector<quint8>(tiers.begin(), tiers.end());
}

void TExaltationStorage::setCurrentDustLimit(quint8 currentDustLimit)
{
    if (currentDustLimit == m_currentDustLimit)
        return;
    m_currentDustLimit = currentDustLimit;
    Q_EMIT currentDustLimitChanged();
}

quint64 TExaltationStorage::getFusionGoldCost(quint8 classification, quint8 tier) const
{
    return m_goldCosts.at(classification).at(tier);
}

quint64 TExaltationStorage::getTransferGoldCost(quint8 classification, quint8 tier) const
{
    // The subtraction yields an int, so the cast brings the key back to 8 bits. A source of tier 3
    // pays the price recorded for tier 2.
    return m_goldCosts.at(classification).at(static_cast<quint8>(tier - 1));
}

// Checks the row exactly as given. Before getTransferGoldCost, ask for the tier below the
// source's, not the source's own tier.
bool TExaltationStorage::hasGoldCost(quint8 classification, quint8 tier) const
{
    const auto found = m_goldCosts.find(classification);
    // Looks up with find and count because operator[] would insert missing keys and cannot be used
    // in a const method.
    return found != m_goldCosts.end() && found->second.count(tier) != 0;
}

void TExaltationStorage::setFusionGroups(TFusionGroups fusionGroups)
{
    // The comparison is by element and order, so the same groups in another order count as a
    // change.
    if (fusionGroups == m_fusionGroups)
        return;
    m_fusionGroups = std::move(fusionGroups);
    Q_EMIT fusionGroupsChanged();
}

void TExaltationStorage::setTransferGroups(TTransferGroups transferGroups)
{
    if (transferGroups == m_transferGroups)
        return;
    m_transferGroups = std::move(transferGroups);
    Q_EMIT transferGroupsChanged();
}

void TExaltationStorage::setHistory(quint16 currentPage, quint16 pageCount, THistoryEntries entries)
{
    // Page, page count and entries count as one value: a difference in one of them stores all
    // three and emits a single signal.
    if (currentPage == m_historyCurrentPage && pageCount == m_historyPageCount && entries == m_historyEntries)
        return;
    m_historyCurrentPage = currentPage;
    m_historyPageCount = pageCount;
    m_historyEntries = std::move(entries);
    Q_EMIT historyChanged();
}

void TExaltationStorage::reset()
{
    setFusionGroups({});
    setTransferGroups({});
    // The closed dialog shows no history, so nobody needs to hear that it went.
    m_historyCurrentPage = 0;
    // These equal the initial values, so a setHistory with page 0 of 1 and no entries right after
    // a reset emits nothing.
    m_historyPageCount = 1;
    m_historyEntries.clear();
}

void TExaltationStorage::setExaltedDust(quint8 exaltedDust)
{
    // Compared here because the 8-bit dust member cannot bind to setBalance's quint16 reference.
    if (exaltedDust == m_exaltedDust)
        return;
    m_exaltedDust = exaltedDust;
    Q_EMIT exaltedCurrencyBalanceChanged();
}

void TExaltationStorage::setExaltedSlivers(quint16 exaltedSlivers)
{
    setBalance(m_exaltedSlivers, exaltedSlivers);
}

void TExaltationStorage::setExaltedCores(quint16 exaltedCores)
{
    setBalance(m_exaltedCores, exaltedCores);
}

// Writes through the reference to the caller's member. Dust, slivers and cores share one signal,
// so a listener must read all three to learn which one moved.
void TExaltationStorage::setBalance(quint16& balance, quint16 value)
{
    if (value == balance)
        return;
    balance = value;
    Q_EMIT exaltedCurrencyBalanceChanged();
}

}  // namespace marok::exaltation
