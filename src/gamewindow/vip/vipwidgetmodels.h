#pragma once

#include "creatures/vipstorage.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QAbstractListModel>
#include <QSortFilterProxyModel>
#include <QTimer>

#include <map>
#include <memory>
#include <vector>

namespace marok::gamewindow {

// One row of the VIP list: a VIP under one of its groups. A VIP who just logged in is lit for
// a second.
class TVipRenderInfo : public QObject
{
    Q_OBJECT

public:
    static constexpr int HIGHLIGHT_MILLISECONDS = 1000;

    TVipRenderInfo(const creatures::TVipData& vipData, QString groupName, bool primary);
    ~TVipRenderInfo() override;

    creatures::TCharacterID getCharacterId() const { return m_CharacterId; }
    const QString& getName() const { return m_name; }
    quint8 getIconId() const { return m_iconId; }
    creatures::EVipState getVipState() const { return m_State; }
    bool isHighlighted() const { return m_highlighted; }
    const std::vector<quint8>& getGroupIds() const { return m_groupIds; }
    const QString& getGroupName() const { return m_groupName; }
    bool isPrimary() const { return m_primary; }
    bool isHighlightRunning() const { return m_highlightTimer.isActive(); }

    // Lights the row when the VIP comes online from offline or a logout.
    void setVipState(creatures::EVipState state);
    // Takes over the light of the row this one replaces, for the time it had left.
    void continueHighlightOf(const TVipRenderInfo& replaced);

Q_SIGNALS:
    void vipRenderInfoChanged(marok::creatures::TCharacterID CharacterID);

private Q_SLOTS:
    void onHighlightedTimerTimeout();

private:
    QTimer m_highlightTimer;
    creatures::TCharacterID m_CharacterId;
    QString m_name;
    quint8 m_iconId;
    creatures::EVipState m_State;
    bool m_highlighted = false;
    std::vector<quint8> m_groupIds;
    QString m_groupName;
    bool m_primary;
};

// The rows of the VIP list: a VIP once per group it belongs to (once under the ungrouped
// section without groups), rebuilt from the storage when a VIP or the groups change. A login
// burst of many VIPs rebuilds once, when the event loop turns.
class TVipWidgetDataModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum ERole {
        VipNameRole = Qt::UserRole + 1,
        VipStateRole,
        VipHighlightedRole,
        VipIconIdRole,
        GroupNameRole,
        PrimaryRole,
    };

    TVipWidgetDataModel();
    ~TVipWidgetDataModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Rebuilds at once from the new storage, or empties the list without one.
    void setVipStorage(std::shared_ptr<creatures::TVipStorage> pVipStorage);
    void rebuildFromStorage();
    // Whether a rebuild waits for the event loop.
    bool isRebuildPending() const { return m_rebuildTimer.isActive(); }
    const std::vector<std::shared_ptr<TVipRenderInfo>>& rows() const { return m_rows; }

public Q_SLOTS:
    void onVipDataChangedOrAdded(const marok::creatures::TVipData& VipData);
    void onVipGroupDataChanged();
    void onVipStateChanged(marok::creatures::TCharacterID CharacterID, marok::creatures::EVipState State);
    void onVipRemoved(marok::creatures::TCharacterID CharacterID);
    void onVipRenderInfoChanged(marok::creatures::TCharacterID CharacterID);

private:
    void scheduleRebuild();
    // The VIP's rows at the end, each taking over the light of the row it replaces.
    void appendRows(const creatures::TVipData& vip, const std::vector<std::shared_ptr<TVipRenderInfo>>& replacedRows);

    std::vector<std::shared_ptr<TVipRenderInfo>> m_rows;
    std::shared_ptr<creatures::TVipStorage> m_pVipStorage;
    ::shared::TQtConnectionManager m_storageConnections;
    std::map<quint8, creatures::TVipGroup> m_groups;
    QTimer m_rebuildTimer;
};

// Negative, zero or positive as the left group section comes before, with or after the right;
// the ungrouped section comes last, named groups in order without regard to case.
int compareVipGroupNames(const QString& left, const QString& right);

// The VIP rows the player chose to see, in the order of the sort keys chosen most recently
// first, under their group sections when groups are shown.
class TVipWidgetDataModelSortFilterProxy : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(bool showGroups READ showGroups NOTIFY showGroupsChanged)

public:
    enum ESortKey { SORT_BY_NAME = 0, SORT_BY_ICON = 1, SORT_BY_STATE = 2 };

    explicit TVipWidgetDataModelSortFilterProxy(QObject* pParent = nullptr);
    ~TVipWidgetDataModelSortFilterProxy() override;

    bool showGroups() const { return m_showGroups; }
    bool hideOffline() const { return m_hideOffline; }
    const std::vector<qint32>& sortKeys() const { return m_sortKeys; }

    // Makes the key the first one, the others keeping their order.
    void selectSortKey(int key);
    void setHideOffline(bool hide);
    void setShowGroups(bool show);
    // The stored settings, without telling configChanged: they are what is stored.
    void applyStoredOptions(const std::vector<qint32>& sortKeys, bool hideOffline, bool showGroups);

Q_SIGNALS:
    void sortOrderChanged();
    void showGroupsChanged();
    void configChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    bool m_hideOffline = false;
    bool m_showGroups = false;
    std::vector<qint32> m_sortKeys;
};

}  // namespace marok::gamewindow
