/*
 * Keeps one row per creature in ascending id order and turns each new snapshot into the smallest
 * set of row removals, insertions and role changes, so that views keep their rows instead of
 * resetting. setEntries walks the snapshot and the stored rows side by side with one cursor, and
 * mergeEntry settles one creature at a time. changedRoles decides which roles a view must read
 * again, and entryData answers those reads. A role therefore has to be handled in the comparison,
 * the read and the name table alike.
 */
#include "gamewindow/battlelist/battlelistdatamodel.h"

#include "appearances/appearancetype.h"
#include "appearances/objectoutfitappearanceinstance.h"
#include "appearances/outfitappearanceinstance.h"
#include "qmlcomponents/valuetypes/outfitappearanceinstanceqmltype.h"

#include <algorithm>
#include <numeric>

namespace marok::gamewindow {

namespace {

using creatures::TBattleListDrawCommand;
using TBattleListOutfitQml = qmlcomponents::TOutfitAppearanceInstanceQmlType;

// What the rows show of an outfit; a row without one shows type 0, black and no add-ons.
struct TBattleListOutfitLook
{
    // These defaults are also what a missing outfit is compared with, so a creature gaining or
    // losing its outfit reports just the parts that differ from them.
    uint typeId = 0;
    bool isObject = false;
    QColor colors[4] = {QColor(Qt::black), QColor(Qt::black), QColor(Qt::black), QColor(Qt::black)};
    bool addOns[2] = {false, false};

    explicit TBattleListOutfitLook(const std::shared_ptr<appearances::TOutfitAppearanceInstance>& pOutfit)
    {
        if (!pOutfit)
            return;
        // Converted to the base type once, for the six helper calls below.
        const std::shared_ptr<appearances::TAppearanceInstance> pInstance = pOutfit;
        typeId = pOutfit->getAppearanceType().m_id;
        // Whether the outfit is an object is told by its runtime class, not by its type number.
        isObject = dynamic_cast<const appearances::TObjectOutfitAppearanceInstance*>(pOutfit.get()) != nullptr;
        colors[0] = TBattleListOutfitQml::getQmlHeadColor(pInstance);
        colors[1] = TBattleListOutfitQml::getQmlTorsoColor(pInstance);
        colors[2] = TBattleListOutfitQml::getQmlLegsColor(pInstance);
        colors[3] = TBattleListOutfitQml::getQmlDetailColor(pInstance);
        addOns[0] = TBattleListOutfitQml::getQmlFirstAddOn(pInstance);
        addOns[1] = TBattleListOutfitQml::getQmlSecondAddOn(pInstance);
    }
};

using TBattleListRole = TBattleListDataModel::ERole;

// The same instance on both sides counts as unchanged without a look inside. Two instances are
// compared by what the rows show, so a new instance that looks the same adds no role.
void appendBattleListOutfitRoles(QVector<int>& roles, const TBattleListDrawCommand& stored,
                                 const TBattleListDrawCommand& incoming)
{
    if (stored.m_pOutfitInstance == incoming.m_pOutfitInstance)
        return;
    const TBattleListOutfitLook before(stored.m_pOutfitInstance);
    const TBattleListOutfitLook after(incoming.m_pOutfitInstance);
    if (before.typeId != after.typeId)
        roles << TBattleListRole::CreatureOutfitIdRole;
    if (before.isObject != after.isObject)
        roles << TBattleListRole::CreatureOutfitIsObjectRole;
    // Adding the index relies on the four colour roles being consecutive, in the order head,
    // torso, legs, detail: i = 2 gives the legs role. The add-on roles below rely on the same for
    // their pair.
    for (int i = 0; i < 4; ++i) {
        if (before.colors[i] != after.colors[i])
            roles << TBattleListRole::CreatureHeadColorRole + i;
    }
    for (int i = 0; i < 2; ++i) {
        if (before.addOns[i] != after.addOns[i])
            roles << TBattleListRole::CreatureFirstAddOnRole + i;
    }
}

QVariant battleListOutfitRoleData(const TBattleListDrawCommand& entry, int role)
{
    const TBattleListOutfitLook look(entry.m_pOutfitInstance);
    switch (role) {
    case TBattleListRole::CreatureOutfitIdRole:
        return look.typeId;
    case TBattleListRole::CreatureOutfitIsObjectRole:
        return look.isObject;
    case TBattleListRole::CreatureFirstAddOnRole:
    case TBattleListRole::CreatureSecondAddOnRole:
        return look.addOns[role - TBattleListRole::CreatureFirstAddOnRole];
    // The remaining roles are the four colours, and the difference is the index into the array.
    // The caller must pass outfit roles only, since any other value would index outside it.
    default:
        return look.colors[role - TBattleListRole::CreatureHeadColorRole];
    }
}

bool battleListRowsByCreatureId(const TBattleListDrawCommand& left, const TBattleListDrawCommand& right)
{
    return left.m_creatureId < right.m_creatureId;
}

}  // namespace

TBattleListDataModel::TBattleListDataModel(QObject* pParent)
    : QAbstractListModel(pParent)
{
}

TBattleListDataModel::~TBattleListDataModel() = default;

int TBattleListDataModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat, so a valid parent, which would be a row, has no children.
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

QVariant TBattleListDataModel::data(const QModelIndex& index, int role) const
{
    // A row that is negative or past the end gives an invalid QVariant. The sign is tested before
    // the cast, which would turn -1 into a huge number.
    if (!index.isValid() || index.row() < 0 || static_cast<std::size_t>(index.row()) >= m_entries.size())
        return {};
    return entryData(m_entries[static_cast<std::size_t>(index.row())], role);
}

QVariant TBattleListDataModel::entryData(const TBattleListDrawCommand& entry, int role)
{
    switch (role) {
    case CreatureIdRole:
        return entry.m_creatureId;
    case CreatureNameRole:
        return entry.m_name;
    case HealthProgressbarPercentRole:
        // Fractions become percent here, so 0.5 is shown as 50. The comparison in changedRoles
        // works on the raw fraction.
        return entry.m_healthFraction * 100.0f;
    case HealthProgressbarColorRole:
        return entry.m_healthColor;
    case ManaProgressbarPercentRole:
        return entry.m_manaFraction * 100.0f;
    case ShowManaRole:
        // Some roles are fed by a field of another name: mana is shown for party players, and
        // further down the viewport role reads m_isVisible and the shared XP role reads
        // m_showsStatus.
        return entry.m_isPartyPlayer;
    case FrameColorsOuterToInnerRole:
        return QStringList(entry.m_frameColorNames);
    case StatusIconsRole:
        return QStringList(entry.m_iconSources);
    case CreatureOutfitIdRole:
    case CreatureOutfitIsObjectRole:
    case CreatureHeadColorRole:
    case CreatureTorsoColorRole:
    case CreatureLegsColorRole:
    case CreatureDetailColorRole:
    case CreatureFirstAddOnRole:
    case CreatureSecondAddOnRole:
        return battleListOutfitRoleData(entry, role);
    case TutorialMarkerIdRole:
        // Passed as a plain int, as is the vocation below, so QML needs no registered type to read
        // it.
        return static_cast<int>(entry.m_tutorialMarkerId);
    case CreatureBecomesVisibleOrderRole:
        return entry.m_sequenceNumber;
    case DistanceToPlayerRole:
        return entry.m_distance;
    case IsTemporarySelectedRole:
        return entry.m_isHighlighted;
    case IsInViewportRole:
        return entry.m_isVisible;
    case IsInSharedXPDistanceRole:
        return entry.m_showsStatus;
    case IsFiendishMonsterRole:
        return entry.m_hasFiendishIcon;
    case PlayerVocationRole:
        return static_cast<int>(entry.m_vocation);
    default:
        return {};
    }
}

QHash<int, QByteArray> TBattleListDataModel::roleNames() const
{
    static const std::pair<int, const char*> OWN_ROLES[] = {
        {CreatureIdRole, "creatureID"},
        {CreatureNameRole, "creatureName"},
        {HealthProgressbarPercentRole, "healthProgressbarPercent"},
        {HealthProgressbarColorRole, "healthProgressbarColor"},
        {ManaProgressbarPercentRole, "manaProgressbarPercent"},
        {ShowManaRole, "showMana"},
        {FrameColorsOuterToInnerRole, "frameColorsOuterToInner"},
        {StatusIconsRole, "statusIcons"},
        {CreatureOutfitIdRole, "creatureOutfitId"},
        {CreatureOutfitIsObjectRole, "creatureOutfitIsObject"},
        {CreatureHeadColorRole, "creatureHeadColor"},
        {CreatureTorsoColorRole, "creatureTorsoColor"},
        {CreatureLegsColorRole, "creatureLegsColor"},
        {CreatureDetailColorRole, "creatureDetailColor"},
        {CreatureFirstAddOnRole, "creatureFirstAddOn"},
        {CreatureSecondAddOnRole, "creatureSecondAddOn"},
        {TutorialMarkerIdRole, "tutorialMarkerID"},
        {CreatureBecomesVisibleOrderRole, "creatureBecomesVisibleOrder"},
        {DistanceToPlayerRole, "distanceToPlayer"},
        {IsTemporarySelectedRole, "isTemporarySelected"},
        {IsInViewportRole, "isInViewport"},
        {IsInSharedXPDistanceRole, "isInSharedXPDistance"},
        {IsFiendishMonsterRole, "isFiendishMonster"},
        {PlayerVocationRole, "playerVocation"},
    };
    // Starts from Qt's default names, so the standard roles stay reachable. An own role with the
    // same number would replace the default.
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    for (const auto& [role, name] : OWN_ROLES)
        names.insert(role, QByteArray(name));
    return names;
}

// Lists the roles whose value differs between a stored row and its successor. A field that is not
// compared here, or directly in mergeEntry, does not get its new value into the row when it alone
// changes.
QVector<int> TBattleListDataModel::changedRoles(const TBattleListDrawCommand& stored,
                                                const TBattleListDrawCommand& incoming)
{
    QVector<int> roles;
    // mergeEntry calls this for rows with equal ids, so the check adds nothing on that path.
    if (stored.m_creatureId != incoming.m_creatureId)
        roles << CreatureIdRole;
    if (stored.m_name != incoming.m_name)
        roles << CreatureNameRole;
    if (stored.m_isHighlighted != incoming.m_isHighlighted)
        roles << IsTemporarySelectedRole;
    // The bar colour follows from the percent.
    if (stored.m_healthFraction != incoming.m_healthFraction)
        roles << HealthProgressbarPercentRole << HealthProgressbarColorRole;
    if (stored.m_manaFraction != incoming.m_manaFraction)
        roles << ManaProgressbarPercentRole;
    if (stored.m_isPartyPlayer != incoming.m_isPartyPlayer)
        roles << ShowManaRole;
    // The role hands out the colour names, but the change is judged by m_frameColors. Likewise the
    // icon sources are judged by m_icons.
    if (stored.m_frameColors != incoming.m_frameColors)
        roles << FrameColorsOuterToInnerRole;
    if (!(stored.m_icons == incoming.m_icons))
        roles << StatusIconsRole;
    appendBattleListOutfitRoles(roles, stored, incoming);
    if (stored.m_tutorialMarkerId != incoming.m_tutorialMarkerId)
        roles << TutorialMarkerIdRole;
    if (stored.m_sequenceNumber != incoming.m_sequenceNumber)
        roles << CreatureBecomesVisibleOrderRole;
    if (stored.m_distance != incoming.m_distance)
        roles << DistanceToPlayerRole;
    if (stored.m_isVisible != incoming.m_isVisible)
        roles << IsInViewportRole;
    if (stored.m_showsStatus != incoming.m_showsStatus)
        roles << IsInSharedXPDistanceRole;
    if (stored.m_hasFiendishIcon != incoming.m_hasFiendishIcon)
        roles << IsFiendishMonsterRole;
    if (stored.m_vocation != incoming.m_vocation)
        roles << PlayerVocationRole;
    return roles;
}

// The cursor counts the rows already settled. With 2, 5, 9 stored and 5, 7 coming in, 2 is removed
// and 5 kept, 7 is inserted before 9, and 9 is left behind the cursor for the final removal.
void TBattleListDataModel::setEntries(const std::vector<TBattleListDrawCommand>& entries)
{
    std::size_t storedRow = 0;
    // The frame's snapshot comes in id order; only another order costs an index list.
    if (std::is_sorted(entries.begin(), entries.end(), battleListRowsByCreatureId)) {
        for (const TBattleListDrawCommand& incoming : entries)
            mergeEntry(storedRow, incoming);
    } else {
        // Sorting indices avoids copying the commands. The stable sort leaves entries with equal
        // ids in the order they came.
        std::vector<std::size_t> order(entries.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(), [&entries](std::size_t left, std::size_t right) {
            return battleListRowsByCreatureId(entries[left], entries[right]);
        });
        for (const std::size_t index : order)
            mergeEntry(storedRow, entries[index]);
    }
    // Rows from the cursor on had no partner in the snapshot and go as one range. An empty
    // snapshot leaves the cursor at 0 and so clears the list. The test is needed because Qt
    // requires the last row not to lie before the first.
    if (storedRow < m_entries.size()) {
        beginRemoveRows(QModelIndex(), static_cast<int>(storedRow), static_cast<int>(m_entries.size()) - 1);
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(storedRow), m_entries.end());
        endRemoveRows();
    }
}

// Expects calls in ascending id order and leaves the cursor just behind the incoming creature's
// row. If an id comes twice in one snapshot, each entry gets its own row.
void TBattleListDataModel::mergeEntry(std::size_t& storedRow, const TBattleListDrawCommand& incoming)
{
    // Rows of creatures that are gone lie before the incoming creature's place.
    while (storedRow < m_entries.size() && m_entries[storedRow].m_creatureId < incoming.m_creatureId) {
        // The cursor stays put, because erasing moves the next row into its place.
        const int row = static_cast<int>(storedRow);
        beginRemoveRows(QModelIndex(), row, row);
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(storedRow));
        endRemoveRows();
    }
    const int row = static_cast<int>(storedRow);
    if (storedRow < m_entries.size() && m_entries[storedRow].m_creatureId == incoming.m_creatureId) {
        TBattleListDrawCommand& stored = m_entries[storedRow];
        const QVector<int> roles = changedRoles(stored, incoming);
        // A new bar colour or outfit instance is stored even when no role changed. The row then
        // holds the current instance, and the next frame's pointer comparison can succeed at once.
        if (!roles.isEmpty() || stored.m_healthColor != incoming.m_healthColor
            || stored.m_pOutfitInstance != incoming.m_pOutfitInstance)
            stored = incoming;
        // The row is overwritten before the signal, since views read data() while handling it. An
        // unchanged creature emits nothing.
        if (!roles.isEmpty()) {
            const QModelIndex changed = index(row);
            Q_EMIT dataChanged(changed, changed, roles);
        }
    } else {
        // Qt requires the change itself to lie between the begin and end calls, with the row
        // number the new entry will have.
        beginInsertRows(QModelIndex(), row, row);
        m_entries.insert(m_entries.begin() + static_cast<std::ptrdiff_t>(storedRow), incoming);
        endInsertRows();
    }
    // Stepping past this row protects it from the removal loop of the next call and from the final
    // removal in setEntries.
    ++storedRow;
}

}  // namespace marok::gamewindow
