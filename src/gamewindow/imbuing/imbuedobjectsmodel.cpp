/*
 * Holds the worn imbued objects as list rows, lets their remaining times run down between reports,
 * and filters the rows by how much time is left. Each row answers item roles from its object and
 * five roles per imbuement, addressed by one computed role number. countDown changes the stored
 * times and signals just the time roles; the proxy, which owns the model, reads the same roles
 * back to decide which rows stay. New options take effect on the filter once onOptionsChanged is
 * called.
 */
#include "gamewindow/imbuing/imbuedobjectsmodel.h"

#include "appearances/objectappearanceinstance.h"
#include "config/sidebaroptions.h"
#include "gamewindow/imbuing/imbuementdurations.h"
#include "gamewindow/itemlists/objectappearanceinstanceroledata.h"

#include <algorithm>

namespace marok::gamewindow {

namespace imbuedobjects {

constexpr qint64 MILLISECONDS_PER_HOUR = 3600000;

// An absent entry or an empty slot reads as empty.
const marok::imbuing::TImbuementDurationEntry& entryOf(const marok::imbuing::TImbuedObjectInformation& row,
                                                       int imbuement)
{
    // Static, so that the returned reference stays valid after the call.
    static const marok::imbuing::TImbuementDurationEntry EMPTY;
    if (imbuement < 0 || size_t(imbuement) >= row.imbuements.size() || !row.imbuements[size_t(imbuement)].occupied)
        return EMPTY;
    return row.imbuements[size_t(imbuement)];
}

qint64 remainingMilliseconds(const marok::imbuing::TImbuementDurationEntry& entry)
{
    // Values above the signed maximum are capped, because a plain conversion would turn them
    // negative and the filter would then treat the imbuement as run out.
    return qint64(std::min<quint64>(entry.remainingMilliseconds, quint64(std::numeric_limits<qint64>::max())));
}

}  // namespace imbuedobjects

QHash<int, QByteArray> TImbuedObjectsModel::roleNames() const
{
    QHash<int, QByteArray> names = objectAppearanceInstanceRoleNames(FIRST_OBJECT_ROLE);
    names.insert(INVENTORY_POSITION_ROLE, "inventoryPosition");
    names.insert(SLOT_COUNT_ROLE, "slotCount");
    static const char* const SUFFIXES[ROLES_PER_IMBUEMENT] = {"Name", "IconID", "RemainingTimeString",
                                                              "RemainingTimeMs", "Visualization"};
    // The names count from 1 while the indices count from 0: imbuement 1 with role 3 gets number
    // 270 + 1 * 5 + 3 = 278 and the name "imbuement2RemainingTimeMs".
    for (int imbuement = 0; imbuement < SHOWN_IMBUEMENTS; ++imbuement) {
        for (int role = 0; role < ROLES_PER_IMBUEMENT; ++role)
            names.insert(imbuementRole(imbuement, EImbuementRole(role)),
                         QByteArray("imbuement") + QByteArray::number(imbuement + 1) + SUFFIXES[role]);
    }
    return names;
}

// entryData reverses this arithmetic by division and remainder, so both depend on
// ROLES_PER_IMBUEMENT matching the number of values in EImbuementRole.
int TImbuedObjectsModel::imbuementRole(int imbuement, EImbuementRole role)
{
    return FIRST_IMBUEMENT_ROLE + imbuement * ROLES_PER_IMBUEMENT + int(role);
}

QVector<int> TImbuedObjectsModel::countdownRoles()
{
    QVector<int> roles;
    for (int imbuement = 0; imbuement < SHOWN_IMBUEMENTS; ++imbuement) {
        for (const EImbuementRole role : {REMAINING_TIME_STRING, REMAINING_TIME_MS, VISUALIZATION})
            roles << imbuementRole(imbuement, role);
    }
    return roles;
}

void TImbuedObjectsModel::countDown(qint64 nowMilliseconds)
{
    // A stored time of 0 would take the whole clock off every imbuement: the first step only
    // starts the count.
    if (!m_stepped) {
        m_stepped = true;
        m_lastStepMilliseconds = nowMilliseconds;
        return;
    }
    const qint64 elapsed = nowMilliseconds - m_lastStepMilliseconds;
    // The stored time stays untouched on a short step, so no fraction is lost: with a last step at
    // 10000, a frame at 10990 does nothing and one at 11006 takes off 1006.
    if (elapsed < COUNTDOWN_STEP_MILLISECONDS)
        return;
    m_lastStepMilliseconds = nowMilliseconds;
    for (size_t row = 0; row < m_rows.size(); ++row) {
        bool changed = false;
        for (marok::imbuing::TImbuementDurationEntry& entry : m_rows[row].imbuements) {
            if (!entry.occupied || !entry.isRunning || entry.remainingMilliseconds == 0)
                continue;
            // The remaining time is unsigned, so at most what is left is subtracted: 500 left and
            // 1006 elapsed gives 0, not a wrapped huge number.
            entry.remainingMilliseconds -= std::min<quint64>(entry.remainingMilliseconds, quint64(elapsed));
            changed = true;
        }
        if (changed) {
            // One signal per changed row, limited to the time roles, so views need not read names
            // and icons again.
            const QModelIndex changedRow = index(int(row));
            Q_EMIT dataChanged(changedRow, changedRow, m_countdownRoles);
        }
    }
}

QVariant TImbuedObjectsModel::entryData(const marok::imbuing::TImbuedObjectInformation& row, int role) const
{
    if (role >= FIRST_OBJECT_ROLE && role < INVENTORY_POSITION_ROLE) {
        // A row without an item, or with one that is not an object, answers the item roles with
        // their empty values.
        const auto pObject = std::dynamic_pointer_cast<marok::appearances::TObjectAppearanceInstance>(row.pItem);
        if (!pObject)
            return emptyObjectRoleData(role - FIRST_OBJECT_ROLE);
        return objectAppearanceInstanceRoleData(role - FIRST_OBJECT_ROLE, nullptr, false, nullptr, nullptr, pObject);
    }
    if (role == INVENTORY_POSITION_ROLE)
        return row.inventorySlot;
    if (role == SLOT_COUNT_ROLE)
        return int(row.imbuements.size());
    const int offset = role - FIRST_IMBUEMENT_ROLE;
    if (offset < 0 || offset >= SHOWN_IMBUEMENTS * ROLES_PER_IMBUEMENT)
        return {};
    // Role 278 has offset 8, which is imbuement 8 / 5 = 1 and role 8 % 5 = 3, the milliseconds.
    const auto& entry = imbuedobjects::entryOf(row, offset / ROLES_PER_IMBUEMENT);
    const qint64 remaining = imbuedobjects::remainingMilliseconds(entry);
    switch (EImbuementRole(offset % ROLES_PER_IMBUEMENT)) {
    case NAME:
        return entry.name;
    case ICON_ID:
        return uint(entry.iconId);
    case REMAINING_TIME_STRING:
        return formatDurationAsMultiString(remaining);
    case REMAINING_TIME_MS:
        return remaining;
    case VISUALIZATION:
        return imbuementDurationCategory(remaining);
    }
    return {};
}

TImbuedObjectsSortFilterProxyModel::TImbuedObjectsSortFilterProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
    setDynamicSortFilter(true);
    // Sorting compares the display role, for which entryData returns an invalid value. All rows
    // therefore compare equal, and the stable sort leaves them in the model's order.
    sort(0, Qt::AscendingOrder);
    setSourceModel(&m_model);
}

TImbuedObjectsSortFilterProxyModel::~TImbuedObjectsSortFilterProxyModel()
{
    // m_model is a member and is destroyed before the base class, so the base must let go of it
    // first.
    setSourceModel(nullptr);
}

// Does not filter again by itself; the caller follows it with onOptionsChanged.
void TImbuedObjectsSortFilterProxyModel::setSidebarOptions(std::shared_ptr<config::TSidebarOptions> pSidebarOptions)
{
    m_pSidebarOptions = std::move(pSidebarOptions);
}

void TImbuedObjectsSortFilterProxyModel::onOptionsChanged()
{
    invalidate();
}

bool TImbuedObjectsSortFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex row = m_model.index(sourceRow, 0, sourceParent);
    if (!row.isValid())
        return false;
    const config::TImbuementTrackerWidgetOptions options = m_pSidebarOptions
        ? m_pSidebarOptions->getImbuementTrackerWidgetOptions()
        : config::TImbuementTrackerWidgetOptions();
    const int shown = std::min(row.data(TImbuedObjectsModel::SLOT_COUNT_ROLE).toInt(),
                               TImbuedObjectsModel::SHOWN_IMBUEMENTS);
    // One imbuement in a shown band is enough to keep the whole row. An object with no slots never
    // enters the loop and is hidden, and slots beyond the third have no influence.
    for (int imbuement = 0; imbuement < shown; ++imbuement) {
        const qint64 remaining = row.data(TImbuedObjectsModel::imbuementRole(imbuement,
                                                                             TImbuedObjectsModel::REMAINING_TIME_MS))
                                     .toLongLong();
        if (imbuementTimeIsShown(remaining, options))
            return true;
    }
    return false;
}

bool imbuementTimeIsShown(qint64 remainingMilliseconds, const config::TImbuementTrackerWidgetOptions& options)
{
    using imbuedobjects::MILLISECONDS_PER_HOUR;
    // The limits at one and three hours match imbuementDurationCategory and must change together
    // with it. Exactly 3600000 counts as used and exactly 10800000 as almost new; only here does a
    // time of 0 have a band of its own.
    if (remainingMilliseconds <= 0)
        return options.showEmptySlots;
    if (remainingMilliseconds < MILLISECONDS_PER_HOUR)
        return options.showAlmostGone;
    if (remainingMilliseconds < 3 * MILLISECONDS_PER_HOUR)
        return options.showUsed;
    return options.showAlmostNew;
}

}  // namespace marok::gamewindow
