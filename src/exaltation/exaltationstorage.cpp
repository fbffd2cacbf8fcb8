#include "exaltation/exaltationstorage.h"

#include <set>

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
    if (found == m_goldCosts.end() || found->second.empty())
        return tiers;
    tiers.reserve(found->second.size() + 1);
    for (const auto& entry : found->second)
        tiers.push_back(entry.first);
    // The tier an object of the highest recorded tier reaches; in 8 bits, as tiers travel.
    tiers.push_back(static_cast<quint8>(tiers.back() + 1));
    return tiers;
}

std::vector<quint8> TExaltationStorage::getAllUpgradeTiers() const
{
    std::set<quint8> tiers;
    for (const auto& entry : m_goldCosts) {
        for (const quint8 tier : getUpgradeTiers(entry.first))
            tiers.insert(tier);
    }
    return std::vector<quint8>(tiers.begin(), tiers.end());
}

}  // namespace marok::exaltation
