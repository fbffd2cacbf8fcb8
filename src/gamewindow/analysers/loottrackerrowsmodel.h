#pragma once

#include "shared/connections/qtconnectionmanager.h"

#include <QAbstractListModel>
#include <QList>

#include <vector>

namespace marok::gamewindow {

class TQmlDroppedLootListModel;
class TQmlTrackedItem;

// The loot tracker's rows in one list: for each tracked item, in order, the item's row and then
// the rows of its recent drops, newest first. A view of it makes rows only for what is in sight
// and reuses them, where a list of items with a list of drops in each would make a row for every
// drop of every item in sight. Each item's drop changes come as inserts and removals of its drop
// rows, told before the drop objects go; replacing the items resets the list. It reads the items
// and their drops and owns neither.
class TLootTrackerRowsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum ERole {
        // The object of the item, on every row of it; the others are values, so that a view
        // keeps none of the objects, which go after a change.
        TRACKED_ITEM_ROLE = Qt::UserRole + 1,
        // The drop object; null on an item's row.
        DROP_ROLE,
        // The drop's place among its item's drops, newest first; -1 on an item's row.
        DROP_INDEX_ROLE,
        // Whether the drop is its item's oldest, where the branch from the item ends.
        LAST_DROP_ROLE,
        // The item's properties of the same names, on its own row.
        APPEARANCE_TYPE_ROLE,
        ITEM_NAME_ROLE,
        ITEM_VALUE_ROLE,
        ITEM_DROP_COUNT_ROLE,
        TRACKING_START_ROLE,
        // The drop's properties of the same names, on its row.
        MONSTER_NAME_ROLE,
        DROP_COUNT_ROLE,
        DROP_TIME_ROLE,
        CREATURE_OUTFIT_ROLE,
        CREATURE_HEAD_COLOR_ROLE,
        CREATURE_TORSO_COLOR_ROLE,
        CREATURE_LEGS_COLOR_ROLE,
        CREATURE_DETAIL_COLOR_ROLE,
        CREATURE_FIRST_ADD_ON_ROLE,
        CREATURE_SECOND_ADD_ON_ROLE,
    };

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The rows become those of `items` (TQmlTrackedItem objects; others are left out), followed
    // until the next call.
    void setTrackedItems(const QList<QObject*>& items);

private:
    // One tracked item's rows: its own and those of its drops.
    struct TSection
    {
        TQmlTrackedItem* pItem = nullptr;
        const TQmlDroppedLootListModel* pDrops = nullptr;
        int dropCount = 0;
        // The row of the item; its drops follow it.
        int firstRow = 0;
    };

    void follow(const TSection& section);
    // The section of an item or of its drops, or -1.
    int sectionOf(const QObject* pItemOrDrops) const;
    // The row of the first drop of the item of those drops, or -1.
    int firstDropRowOf(const QObject* pDrops) const;
    // The section holding `row`, or -1.
    int sectionAt(int row) const;
    void shiftSectionsAfter(int section, int rows);
    // Adds that many drops (removes, when negative) to the rows of the item of those drops;
    // null for drops not followed.
    TSection* resizeSection(const QObject* pDrops, int dropsAdded);

    void onDropsAboutToBeInserted(const QAbstractItemModel* pDrops, int first, int last);
    void onDropsInserted(const QAbstractItemModel* pDrops, int first, int last);
    void onDropsAboutToBeRemoved(const QAbstractItemModel* pDrops, int first, int last);
    void onDropsRemoved(const QAbstractItemModel* pDrops, int first, int last);
    void onDropsAboutToBeReset(const QAbstractItemModel* pDrops);
    void onDropsReset(const QAbstractItemModel* pDrops);
    void onItemDestroyed(const QObject* pItem);
    void tellItemChanged(const QObject* pItem, int role);
    // The drops from that one on moved within their item: their places changed.
    void tellDropsMoved(const TSection& section, int firstMovedDrop);
    void tellLastDropChanged(const TSection& section, int dropIndex);

    std::vector<TSection> m_sections;
    ::shared::TQtConnectionManager m_Connections;
    int m_rowCount = 0;
};

}  // namespace marok::gamewindow
