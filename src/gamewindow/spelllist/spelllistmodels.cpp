/*
 * Turns the spell storage into a list for QML and decides which spells the list shows. The source
 * model keeps just the spell ids and looks each spell up when a value is asked for, while the
 * proxy adds what depends on the player: the filter, the sorting and whether a spell can be cast.
 * Changes arrive on two paths: spell modifications come from the storage through the source model,
 * and player data comes from the session straight to the proxy. The switch tables at the top serve
 * the filter, and the vocation table also supplies the names shown in the rows.
 */
#include "gamewindow/spelllist/spelllistmodels.h"

#include "game/damagetypenames.h"
#include "game/igamesession.h"
#include "game/playerdata.h"
#include "game/spellinfostorage.h"
#include "shared/images/imageurls.h"
#include "shared/text/durationtext.h"

#include <QLoggingCategory>
#include <QStringList>

namespace marok::gamewindow {

namespace {

Q_LOGGING_CATEGORY(lcSpellList, "marok.gamewindow.spelllist")

QString translatedSpellText(const QString& textId)
{
    // An empty id means there is nothing to show, so it gives empty text without a translation
    // lookup.
    return textId.isEmpty() ? QString() : qtTrId(textId.toLatin1().constData());
}

QString spellListGroupText(quint8 group)
{
    return translatedSpellText(game::spellGroupTextId(group));
}

bool spellHasGroup(const game::TSpellInfo& spell, quint8 group)
{
    // A match in either group is enough: a spell with Attack as primary and Support as secondary
    // group is found under both.
    return spell.primaryGroup == group || spell.secondaryGroup == group;
}

bool spellAllowsVocation(const game::TSpellInfo& spell, quint8 vocation)
{
    return spell.allowedVocations.count(vocation) != 0;
}

// The vocation switches of the filter with the vocation each stands for.
struct TSpellListVocation
{
    TSpellListDataModelSortFilterProxy::EFlag flag;
    quint8 vocation;
    const char* textId;
};

// In the order the lists name them.
constexpr TSpellListVocation SPELL_LIST_VOCATIONS[] = {
    {TSpellListDataModelSortFilterProxy::Druid, 4, "druid"},
    {TSpellListDataModelSortFilterProxy::Knight, 1, "knight"},
    {TSpellListDataModelSortFilterProxy::Paladin, 2, "paladin"},
    {TSpellListDataModelSortFilterProxy::Sorcerer, 3, "sorcerer"},
};

struct TSpellListGroup
{
    TSpellListDataModelSortFilterProxy::EFlag flag;
    quint8 group;
};

// A spell with neither of its groups in this table matches no group switch, so the filter never
// lists it.
constexpr TSpellListGroup SPELL_LIST_GROUPS[] = {
    {TSpellListDataModelSortFilterProxy::Attack, game::SpellGroupAttack},
    {TSpellListDataModelSortFilterProxy::Healing, game::SpellGroupHealing},
    {TSpellListDataModelSortFilterProxy::Support, game::SpellGroupSupport},
};

}  // namespace

TSpellListDataModel::TSpellListDataModel(game::TSpellInfoStorage* pStorage, QObject* pParent)
    : QAbstractListModel(pParent)
    , m_pStorage(pStorage)
{
    // Without a storage the model stays empty, and the row check in spellAt then keeps the null
    // pointer from being used.
    if (m_pStorage == nullptr)
        return;
    // The ids are taken once. Later modifications refresh values of existing rows but add or
    // remove none.
    for (const game::TSpellInfo& spell : *m_pStorage)
        m_spellIds.push_back(spell.id);
    connect(m_pStorage, &game::TSpellInfoStorage::spellModificationsApplied, this,
            &TSpellListDataModel::onSpellDataModificationsApplied);
}

TSpellListDataModel::~TSpellListDataModel() = default;

int TSpellListDataModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: rows have no children, so a valid parent counts zero.
    return parent.isValid() ? 0 : int(m_spellIds.size());
}

std::optional<game::TSpellInfo> TSpellListDataModel::spellAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return std::nullopt;
    return m_pStorage->findSpellInfo(m_spellIds[size_t(row)]);
}

QString TSpellListDataModel::groupsText(const game::TSpellInfo& spell)
{
    QStringList names;
    for (const quint8 group : {spell.primaryGroup, spell.secondaryGroup}) {
        if (group != game::SpellGroupNone)
            names << spellListGroupText(group);
    }
    // With both groups set the names are joined by a comma, with one set it stands alone, and with
    // none the text says so instead of staying empty.
    return names.isEmpty() ? qtTrId("none") : names.join(QStringLiteral(", "));
}

QString TSpellListDataModel::allowedVocationsText(const game::TVocationSet& vocations)
{
    // The size alone decides on "all", which relies on the set holding only vocations of the
    // table. A set of {1, 4} has size 2 and goes on to the loop, which names druid before knight
    // because the table's order counts, not the ids'.
    if (vocations.size() == std::size(SPELL_LIST_VOCATIONS))
        return qtTrId("all");
    if (vocations.empty())
        return qtTrId("none");
    QStringList names;
    for (const TSpellListVocation& vocation : SPELL_LIST_VOCATIONS) {
        if (vocations.count(vocation.vocation) != 0)
            names << qtTrId(vocation.textId);
    }
    return names.join(QStringLiteral(", "));
}

QString TSpellListDataModel::cooldownText(qint64 milliseconds)
{
    // The division drops the rest of a second: 1500 ms is shown as 1 second.
    return uihelpers::minutesAndSecondsShortText(milliseconds / 1000);
}

QString TSpellListDataModel::cooldownsText(const game::TSpellInfo& spell)
{
    // The spell's own cooldown comes first and is always present; a group's cooldown follows only
    // if the spell has that group. A spell with just a primary group therefore gives two parts,
    // with both groups three.
    QStringList texts{cooldownText(spell.cooldown)};
    if (spell.primaryGroup != game::SpellGroupNone)
        texts << cooldownText(spell.primaryGroupCooldown);
    if (spell.secondaryGroup != game::SpellGroupNone)
        texts << cooldownText(spell.secondaryGroupCooldown);
    return texts.join(QStringLiteral(" / "));
}

QVariant TSpellListDataModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const std::optional<game::TSpellInfo> found = spellAt(index.row());
    if (!found)
        return QVariant();
    // The reference points into `found`, which has to live until the value is returned.
    const game::TSpellInfo& spell = *found;
    switch (role) {
    case SpellIdRole:
        return uint(spell.id);
    case NameRole:
        return spell.name;
    case FormulaRole:
        return spell.formula;
    case ParameterHintsRole:
        return spell.parameterHints;
    case GroupsRole:
        return groupsText(spell);
    case GroupPrimaryRole:
        return spellListGroupText(spell.primaryGroup);
    case GroupSecondaryRole:
        return spellListGroupText(spell.secondaryGroup);
    case IconUrlRole:
        return shared::spellIconImageUrl(spell.iconIndex);
    case IconIndexRole:
        return uint(spell.iconIndex);
    case GoldPriceRole:
        return spell.goldPrice;
    case TypeRole:
        return translatedSpellText(game::spellTypeTextId(spell.spellType));
    // The damage type is optional; a spell without one gets the text for that case instead of an
    // empty value.
    case DamageTypeRole:
        return spell.damageType ? game::translatedDamageTypeName(*spell.damageType)
                                : translatedSpellText(game::noDamageTypeTextId());
    case MinimumCasterLevelRole:
        return uint(spell.minimumCasterLevel);
    case PremiumOnlyRole:
        return spell.premiumOnly ? qtTrId("yes") : qtTrId("no");
    case AllowedVocationsRole:
        return allowedVocationsText(spell.allowedVocations);
    case ManaCostRole:
        return spell.manaCost;
    case SoulPointsCostRole:
        return uint(spell.soulPointsCost);
    case CooldownsRole:
        return cooldownsText(spell);
    case CooldownRole:
        return cooldownText(spell.cooldown);
    case CooldownPrimaryGroupRole:
        return cooldownText(spell.primaryGroupCooldown);
    case CooldownSecondaryGroupRole:
        return cooldownText(spell.secondaryGroupCooldown);
    case CastPossibleRole:
        // This model knows no player. The proxy answers this role itself in its own data().
        return true;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TSpellListDataModel::roleNames() const
{
    QHash<int, QByteArray> roles = QAbstractListModel::roleNames();
    // Indexed by role minus SpellIdRole, so NameRole takes entry 1, "name". The order must follow
    // ERole exactly.
    static const char* const NAMES[] = {
        "enumId",
        "name",
        "formulaRaw",
        "parameterHints",
        "groups",
        "groupPrimary",
        "groupSecondary",
        "iconUrl",
        "iconIndex",
        "goldPrice",
        "type",
        "damagetype",
        "minimumCasterLevel",
        "premiumOnly",
        "allowedVocations",
        "manaCost",
        "soulPointsCost",
        "cooldowns",
        "cooldown",
        "cooldownPrimaryGroup",
        "cooldownSecondaryGroup",
        "castPossible",
    };
    // Catches a role added without a name or the reverse, but not two names in the wrong order.
    static_assert(std::size(NAMES) == CastPossibleRole - SpellIdRole + 1);
    for (int role = SpellIdRole; role <= CastPossibleRole; ++role)
        roles.insert(role, NAMES[role - SpellIdRole]);
    return roles;
}

void TSpellListDataModel::onSpellDataModificationsApplied()
{
    // Without rows there is no valid first or last index to report.
    if (m_spellIds.empty())
        return;
    // Only these two are modified by the server; the rows themselves stay.
    Q_EMIT dataChanged(index(0), index(rowCount() - 1), {CooldownRole, ManaCostRole});
}

TSpellListDataModelSortFilterProxy::TSpellListDataModelSortFilterProxy(game::TSpellInfoStorage* pStorage,
                                                                       QObject* pParent)
    : QSortFilterProxyModel(pParent)
    , m_pSourceModel(std::make_shared<TSpellListDataModel>(pStorage))
{
    setSourceModel(m_pSourceModel.get());
    // Lets the proxy filter and sort again by itself when the source reports changed data.
    setDynamicSortFilter(true);
    // A proxy keeps the source's order until sort() is called; from here on lessThan decides.
    sort(0, Qt::AscendingOrder);
}

TSpellListDataModelSortFilterProxy::~TSpellListDataModelSortFilterProxy()
{
    // The view may still hold the proxy while the source goes.
    setSourceModel(nullptr);
}

void TSpellListDataModelSortFilterProxy::setFlag(EFlag flag, bool value)
{
    // The range is tested before the array is read, so FLAG_COUNT or a negative value never
    // indexes m_flags.
    if (flag < 0 || flag >= FLAG_COUNT || m_flags[flag] == value)
        return;
    m_flags[flag] = value;
    // The rows are filtered before the signal, so its receivers already see the new list.
    invalidateFilter();
    Q_EMIT configChanged();
}

void TSpellListDataModelSortFilterProxy::setPlayerDataSource(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    // The old player's connection goes first, so that player can no longer change the filter once
    // another session is set.
    m_Connections.disconnectAll();
    m_pPlayerData.reset();
    m_pGameSession = pGameSession;
    if (m_pGameSession) {
        m_pPlayerData = m_pGameSession->getPlayerData();
        if (m_pPlayerData)
            m_Connections.addConnection(connect(m_pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
                                                &TSpellListDataModelSortFilterProxy::onPlayerDataChanged));
    }
    // Reads the new player's state at once instead of waiting for its next change; without player
    // data this clears the old state.
    onPlayerDataChanged();
}

void TSpellListDataModelSortFilterProxy::onPlayerDataChanged()
{
    if (!m_pPlayerData) {
        // No spell is known now, so the list is empty unless unknown spells are shown. Vocation 0
        // is none of the four in the table.
        m_knownSpells.clear();
        m_vocation = 0;
        m_level = 0;
        invalidateFilter();
        return;
    }
    // The signal may come for data the filter does not use. Only a difference in known spells,
    // vocation or level leads to new filtering.
    bool changed = false;
    std::unordered_set<quint16> known = m_pPlayerData->getKnownSpells();
    if (known != m_knownSpells) {
        m_knownSpells = std::move(known);
        changed = true;
    }
    if (m_vocation != m_pPlayerData->getVocation()) {
        m_vocation = m_pPlayerData->getVocation();
        changed = true;
    }
    if (m_level != m_pPlayerData->getLevel()) {
        m_level = m_pPlayerData->getLevel();
        changed = true;
    }
    if (!changed)
        return;
    // Filtering comes first, so the row count used below is that of the new list.
    invalidateFilter();
    // castPossible is the proxy's own value: its rows must be read anew.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0), {TSpellListDataModel::CastPossibleRole});
}

bool TSpellListDataModelSortFilterProxy::isCastPossible(const game::TSpellInfo& spell) const
{
    // All three must hold. For a known spell that allows vocation 1 from level 8, a player of
    // vocation 1 can cast it at level 8 but not at level 7.
    return m_knownSpells.count(spell.id) != 0 && spellAllowsVocation(spell, m_vocation)
        && m_level >= spell.minimumCasterLevel;
}

QVariant TSpellListDataModelSortFilterProxy::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() != 0)
        return QVariant();
    const QModelIndex sourceIndex = mapToSource(index);
    if (role != TSpellListDataModel::CastPossibleRole)
        return m_pSourceModel->data(sourceIndex, role);
    const std::optional<game::TSpellInfo> spell = m_pSourceModel->spellAt(sourceIndex.row());
    return spell ? QVariant(isCastPossible(*spell)) : QVariant();
}

QVariant TSpellListDataModelSortFilterProxy::getDataWithRoleName(int RowIndex, const QByteArray& RoleName) const
{
    // Looks the role up by its name; -1 marks an unknown name, since real roles are not negative.
    const int role = m_pSourceModel->roleNames().key(RoleName, -1);
    if (role < 0 || RowIndex < 0 || RowIndex >= rowCount()) {
        qCWarning(lcSpellList) << "No spell value" << RoleName << "for row" << RowIndex;
        return QVariant();
    }
    // RowIndex counts the rows as listed, so it is mapped to the source row before the source is
    // read.
    return QVariant(m_pSourceModel->data(mapToSource(index(RowIndex, 0)), role).toString());
}

bool TSpellListDataModelSortFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (!m_pSourceModel->index(sourceRow, 0, sourceParent).isValid())
        return false;
    const std::optional<game::TSpellInfo> found = m_pSourceModel->spellAt(sourceRow);
    if (!found)
        return false;
    const game::TSpellInfo& spell = *found;
    // The next three tests can each refuse a spell alone, whatever the vocation, group and premium
    // switches say.
    if (flag(OnlyCurrentVocation) && !spellAllowsVocation(spell, m_vocation))
        return false;
    if (flag(OnlyCurrentLevel) && m_level < spell.minimumCasterLevel)
        return false;
    if (!flag(ShowUnknownSpells) && m_knownSpells.count(spell.id) == 0)
        return false;
    // Within the vocations one match is enough, and the same goes for the groups, but every
    // category must match. A spell for knights and paladins stays listed with Knight off as long
    // as Paladin is on; with all four off nothing is listed.
    bool vocationShown = false;
    for (const TSpellListVocation& vocation : SPELL_LIST_VOCATIONS)
        vocationShown = vocationShown || (flag(vocation.flag) && spellAllowsVocation(spell, vocation.vocation));
    bool groupShown = false;
    for (const TSpellListGroup& group : SPELL_LIST_GROUPS)
        groupShown = groupShown || (flag(group.flag) && spellHasGroup(spell, group.group));
    // Each spell is subject to just one of these two switches, so they work independently, and
    // turning both off empties the list.
    const bool premiumShown = spell.premiumOnly ? flag(PremiumSpells) : flag(FreeSpells);
    return vocationShown && groupShown && premiumShown;
}

bool TSpellListDataModelSortFilterProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Both indexes belong to the source model. The lowered names are compared by character code,
    // not by the rules of a language.
    return left.data(TSpellListDataModel::NameRole).toString().toLower()
        < right.data(TSpellListDataModel::NameRole).toString().toLower();
}

}  // namespace marok::gamewindow
