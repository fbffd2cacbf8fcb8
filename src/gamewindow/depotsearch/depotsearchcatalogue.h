#pragma once

#include "appearances/objectfilters.h"

#include <QStringList>

#include <vector>

namespace marok::appearances {
class TAppearancesManager;
}

namespace marok::gamewindow {

// What the depot search lists of the catalogue: every object type, one row per tier, and the
// traders. Both are made from one revision of the catalogue's types. A list hands its rows back
// while no session shows them, so that a reconnect to the same revision takes the rows of the
// types still there instead of copying every type (and its frame groups) again.
class TDepotSearchCatalogue
{
public:
    using TRows = std::vector<appearances::TUpgradeableAppearanceType>;

    // The rows of `appearances` with the tiers of `upgradeData`, in the catalogue's order. Kept
    // rows of the same revision are moved in; the others are dropped.
    TRows buildRows(const appearances::TAppearancesManager& appearances,
                    const appearances::IUpgradeTierSource& upgradeData);
    // Whether `rows`, made by buildRows, are the rows it would make now.
    bool rowsAreCurrent(const TRows& rows, const appearances::TAppearancesManager& appearances,
                        const appearances::IUpgradeTierSource& upgradeData) const;
    // Keeps the rows buildRows made last, for its next call.
    void keepRows(TRows&& rows);
    // The depot search's traders of the catalogue, by name.
    const QStringList& traderNames(const appearances::TAppearancesManager& appearances);

private:
    // 0: none made (a manager's revision before its first load is 0 too, and is never trusted).
    quint64 m_rowsRevision = 0;
    std::size_t m_lastRowCount = 0;
    TRows m_keptRows;
    quint64 m_tradersRevision = 0;
    QStringList m_traderNames;
};

}  // namespace marok::gamewindow
