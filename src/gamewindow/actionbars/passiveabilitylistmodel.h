#pragma once

#include "shared/connections/qtconnectionmanager.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QSortFilterProxyModel>
#include <QVariant>
#include <QtGlobal>

#include <memory>

namespace marok::game {
class IGameSession;
class TPassiveAbilityInfoStorage;
class TPlayerData;
}  // namespace marok::game

namespace marok::gamewindow {

// The client's passive abilities, one row per ability in table order, read from the storage on
// every call.
class TPassiveAbilityListDataModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum ERole {
        EnumIdRole = Qt::UserRole + 1,
        NameRole,
        IconIndexRole,
        IconUrlRole,
        UsableByCurrentVocationRole,
    };

    explicit TPassiveAbilityListDataModel(game::TPassiveAbilityInfoStorage* pStorage, QObject* pParent = nullptr);
    ~TPassiveAbilityListDataModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    game::TPassiveAbilityInfoStorage* storage() const { return m_pStorage; }

private:
    game::TPassiveAbilityInfoStorage* m_pStorage;
};

// The abilities by name, ignoring case; can hide the ones the player's vocation cannot use and
// tells per row whether it can.
class TPassiveAbilityListDataModelSortFilterProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    // Sorted on column 0, ascending, re-sorted as the source changes.
    explicit TPassiveAbilityListDataModelSortFilterProxy(std::shared_ptr<TPassiveAbilityListDataModel> pSourceModel,
                                                         QObject* pParent = nullptr);
    ~TPassiveAbilityListDataModelSortFilterProxy() override;

    // Nothing switches it on yet: every ability is listed.
    void setVocationFilterEnabled(bool enabled);
    void setGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);

    QVariant data(const QModelIndex& index, int role) const override;

Q_SIGNALS:
    void configChanged();

public Q_SLOTS:
    QVariant getDataWithRoleName(int RowIndex, const QByteArray& RoleName) const;
    void onPlayerDataChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    bool usableByVocation(quint8 ability) const;
    // Re-reads vocation and level; re-filters only when one of them moved.
    void refreshPlayerValues();

    std::shared_ptr<TPassiveAbilityListDataModel> m_pSourceModel;
    ::shared::TQtConnectionManager m_connections;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<game::TPlayerData> m_pPlayerData;
    bool m_vocationFilterEnabled = false;
    quint8 m_vocation = 0;
    quint16 m_level = 0;
};

}  // namespace marok::gamewindow
