#pragma once

#include "game/spelltable.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QAbstractListModel>
#include <QSortFilterProxyModel>
#include <QVariant>
#include <QtGlobal>

#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

namespace marok::game {
class IGameSession;
class TPlayerData;
class TSpellInfoStorage;
}  // namespace marok::game

namespace marok::gamewindow {

// The spells of the static spell table with the character's modifications, one row per spell
// in id order; every value is read from the storage when asked, so a modification shows at once.
class TSpellListDataModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum ERole {
        SpellIdRole = Qt::UserRole + 1,
        NameRole,
        FormulaRole,
        ParameterHintsRole,
        GroupsRole,
        GroupPrimaryRole,
        GroupSecondaryRole,
        IconUrlRole,
        IconIndexRole,
        GoldPriceRole,
        TypeRole,
        DamageTypeRole,
        MinimumCasterLevelRole,
        PremiumOnlyRole,
        AllowedVocationsRole,
        ManaCostRole,
        SoulPointsCostRole,
        CooldownsRole,
        CooldownRole,
        CooldownPrimaryGroupRole,
        CooldownSecondaryGroupRole,
        CastPossibleRole,
    };

    explicit TSpellListDataModel(game::TSpellInfoStorage* pStorage, QObject* pParent = nullptr);
    ~TSpellListDataModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The spell of a row, from the storage; null outside the rows.
    std::optional<game::TSpellInfo> spellAt(int row) const;

    // The texts of the rows, shared with whoever shows a spell's details.
    static QString groupsText(const game::TSpellInfo& spell);
    static QString allowedVocationsText(const game::TVocationSet& vocations);
    static QString cooldownText(qint64 milliseconds);
    static QString cooldownsText(const game::TSpellInfo& spell);

public Q_SLOTS:
    void onSpellDataModificationsApplied();

private:
    game::TSpellInfoStorage* m_pStorage;
    // The table's ids in storage order; the table never changes while the client runs.
    std::vector<game::ESpell> m_spellIds;
};

// The spells by name without regard to case, filtered by the character's vocation, level and
// known spells and by the player's choice of vocations, groups and premium status. By default
// only the spells the character knows are listed.
class TSpellListDataModelSortFilterProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    // The filter's switches in the order the widget's options keep them.
    enum EFlag {
        OnlyCurrentVocation,
        OnlyCurrentLevel,
        ShowUnknownSpells,
        Druid,
        Knight,
        Paladin,
        Sorcerer,
        Attack,
        Healing,
        Support,
        PremiumSpells,
        FreeSpells,
        FLAG_COUNT
    };

    explicit TSpellListDataModelSortFilterProxy(game::TSpellInfoStorage* pStorage, QObject* pParent = nullptr);
    ~TSpellListDataModelSortFilterProxy() override;

    QVariant data(const QModelIndex& index, int role) const override;

    // A role's value of a listed row as text; empty with a log line for an unknown role or row.
    Q_INVOKABLE QVariant getDataWithRoleName(int RowIndex, const QByteArray& RoleName) const;

    // The session whose player's data filters the list; empty: no spell is known.
    void setPlayerDataSource(const std::shared_ptr<game::IGameSession>& pGameSession);

    bool flag(EFlag flag) const { return m_flags[flag]; }
    // No-op when equal; otherwise filters anew and tells configChanged.
    void setFlag(EFlag flag, bool value);
    void setShowUnknownSpells(bool show) { setFlag(ShowUnknownSpells, show); }
    bool showUnknownSpells() const { return flag(ShowUnknownSpells); }

    TSpellListDataModel& spellModel() const { return *m_pSourceModel; }

Q_SIGNALS:
    void configChanged();

public Q_SLOTS:
    void onPlayerDataChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    bool isCastPossible(const game::TSpellInfo& spell) const;

    std::shared_ptr<TSpellListDataModel> m_pSourceModel;
    ::shared::TQtConnectionManager m_Connections;
    bool m_flags[FLAG_COUNT] = {false, false, false, true, true, true, true, true, true, true, true, true};
    quint8 m_vocation = 0;
    quint16 m_level = 0;
    std::unordered_set<quint16> m_knownSpells;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<game::TPlayerData> m_pPlayerData;
};

}  // namespace marok::gamewindow
