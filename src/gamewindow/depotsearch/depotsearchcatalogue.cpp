#include "gamewindow/depotsearch/depotsearchcatalogue.h"

#include "appearances/appearancesmanager.h"

#include <algorithm>
#include <utility>

namespace marok::gamewindow {

namespace {

using appearances::TAppearanceType;
using appearances::TUpgradeableAppearanceType;

// The tiers of each classification, asked once a walk: thousands of types share a handful.
class TTiersByClassification
{
public:
    explicit TTiersByClassification(const appearances::IUpgradeTierSource& upgradeData)
        : m_upgradeData(upgradeData)
    {
    }

    const std::vector<quint8>& of(quint8 classification)
    {
        const auto found = std::find_if(m_tiers.cbegin(), m_tiers.cend(),
                                        [classification](const auto& entry) { return entry.first == classification; });
        if (found != m_tiers.cend())
            return found->second;
        m_tiers.emplace_back(classification, m_upgradeData.getUpgradeTiers(classification));
        return m_tiers.back().second;
    }

private:
    const appearances::IUpgradeTierSource& m_upgradeData;
    std::vector<std::pair<quint8, std::vector<quint8>>> m_tiers;
};

// Calls visit(type, tier) for each row of the catalogue in its order: the object types by
// ascending id, an upgradeable one once per tier of its classification (none without tiers).
template <typename TVisit>
void forEachRow(const appearances::TAppearancesManager& appearances, const appearances::IUpgradeTierSource& upgradeData,
                TVisit visit)
{
    TTiersByClassification tiers(upgradeData);
    appearances.forEachAppearanceType([&](const TAppearanceType& type) {
        if (type.m_category != appearances::APPEARANCE_CATEGORY_OBJECTS)
            return true;
        if (!type.m_upgradeClassification)
            return visit(type, std::optional<quint8>());
        for (const quint8 tier : tiers.of(*type.m_upgradeClassification)) {
            if (!visit(type, std::optional<quint8>(tier)))
                return false;
        }
        return true;
    });
}

// The catalogue's order of rows: by type id, then by tier.
std::pair<quint16, int> orderOf(quint16 typeId, const std::optional<quint8>& tier)
{
    return {typeId, tier ? int(*tier) : -1};
}

std::pair<quint16, int> orderOf(const TUpgradeableAppearanceType& row)
{
    return orderOf(row.m_appearanceType.m_id, row.m_upgradeTier);
}

}  // namespace

TDepotSearchCatalogue::TRows TDepotSearchCatalogue::buildRows(const appearances::TAppearancesManager& appearances,
                                                              const appearances::IUpgradeTierSource& upgradeData)
{
    const quint64 revision = appearances.getTypesRevision();
    TRows kept;
    kept.swap(m_keptRows);
    // A row of a type of the same revision is that type: within it, only the rows come and go.
    if (revision == 0 || revision != m_rowsRevision)
        kept.clear();
    // Most often every row is still there, and the rows need not even move.
    if (!kept.empty() && rowsAreCurrent(kept, appearances, upgradeData))
        return kept;
    TRows rows;
    rows.reserve(std::max(kept.size(), m_lastRowCount));
    std::size_t next = 0;
    forEachRow(appearances, upgradeData, [&](const TAppearanceType& type, const std::optional<quint8>& tier) {
        const auto order = orderOf(type.m_id, tier);
        while (next < kept.size() && orderOf(kept[next]) < order)
            ++next;
        if (next < kept.size() && orderOf(kept[next]) == order)
            rows.push_back(std::move(kept[next++]));
        else
            rows.push_back({type, tier});
        return true;
    });
    m_rowsRevision = revision;
    m_lastRowCount = rows.size();
    return rows;
}

bool TDepotSearchCatalogue::rowsAreCurrent(const TRows& rows, const appearances::TAppearancesManager& appearances,
                                           const appearances::IUpgradeTierSource& upgradeData) const
{
    const quint64 revision = appearances.getTypesRevision();
    if (revision == 0 || revision != m_rowsRevision)
        return false;
    std::size_t next = 0;
    bool same = true;
    forEachRow(appearances, upgradeData, [&](const TAppearanceType& type, const std::optional<quint8>& tier) {
        same = next < rows.size() && orderOf(rows[next]) == orderOf(type.m_id, tier);
        ++next;
        return same;
    });
    return same && next == rows.size();
}

void TDepotSearchCatalogue::keepRows(TRows&& rows)
{
    m_keptRows = std::move(rows);
}

const QStringList& TDepotSearchCatalogue::traderNames(const appearances::TAppearancesManager& appearances)
{
    const quint64 revision = appearances.getTypesRevision();
    if (revision == 0 || revision != m_tradersRevision) {
        m_traderNames.clear();
        for (const QString& name : appearances.getDepotSearchTraderNames())
            m_traderNames.append(name);
        m_tradersRevision = revision;
    }
    return m_traderNames;
}

}  // namespace marok::gamewindow
