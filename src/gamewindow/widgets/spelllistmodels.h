#pragma once

#include "shared/connections/qtconnectionmanager.h"

#include <QAbstractListModel>
#include <QSortFilterProxyModel>
#include <QVariant>
#include <QtGlobal>

#include <memory>
#include <unordered_set>

namespace marok::game {
class IGameSession;
class TPlayerData;
class TSpellInfoStorage;
}  // namespace marok::game

namespace marok::gamewindow {

// The spells of the static spell table with the character's modifications, one row per spell
// in id order, read from the storage on every call.
class TSpellListDataModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum ERole {
        SpellIdRole = Qt::UserRole + 1,
        NameRole,
        FormulaRole,
        IconUrlRole,
        ParameterHintsRole,
    };

    explicit TSpellListDataModel(game::TSpellInfoStorage* pStorage, QObject* pParent = nullptr);
    ~TSpellListDataModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    game::TSpellInfoStorage* m_pStorage;
};

// The spells by name, ignoring case; by default only those the player knows.
class TSpellListDataModelSortFilterProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit TSpellListDataModelSortFilterProxy(game::TSpellInfoStorage* pStorage, QObject* pParent = nullptr);
    ~TSpellListDataModelSortFilterProxy() override;

    // The session whose player's known spells filter the list; empty: no spell is known.
    void setPlayerDataSource(const std::shared_ptr<game::IGameSession>& pGameSession);
    void setShowUnknownSpells(bool show);
    bool showUnknownSpells() const { return m_showUnknownSpells; }

Q_SIGNALS:
    void filterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private Q_SLOTS:
    void onPlayerDataChanged();

private:
    TSpellListDataModel m_sourceModel;
    ::shared::TQtConnectionManager m_connections;
    std::shared_ptr<game::TPlayerData> m_pPlayerData;
    std::unordered_set<quint16> m_knownSpells;
    bool m_showUnknownSpells = false;
};

}  // namespace marok::gamewindow
