#pragma once

#include "gamewindow/analysers/loottrackerrowsmodel.h"
#include "gamewindow/sidebar/contentoptionswidgetcontroller.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QList>

#include <memory>
#include <vector>

namespace marok::cyclopedia {
class TItemTrackingStorage;
struct TDroppedLoot;
struct TTrackedItem;
}  // namespace marok::cyclopedia

namespace marok::gamewindow {

class TGenericEnterTextDialogController;
class TQmlTrackedItem;

// The sidebar widget of the tracked items: each with its value, its drops since tracking began
// and its recent drops with who dropped them. Its row menu stops tracking one or all items; its
// configuration button edits the value from which items are tracked automatically. A view over
// the character's item tracking storage; a drop of a tracked item makes the widget flash.
class TLootTrackingWidgetController : public TContentOptionsWidgetController
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> trackedItems READ trackedItems NOTIFY trackedItemsChanged FINAL)
    // The tracked items with their recent drops under each, as the rows of one list.
    Q_PROPERTY(QObject* trackerRows READ trackerRows CONSTANT FINAL)

public:
    static const char* const WIDGET_URL;
    static constexpr int ITEM_INFO_CYCLOPEDIA_TAB = 0;

    TLootTrackingWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TLootTrackingWidgetController() override;

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;

    QList<QObject*> trackedItems() const { return m_trackedItems; }
    QObject* trackerRows() const { return const_cast<TLootTrackerRowsModel*>(&m_rows); }
    TGenericEnterTextDialogController& valueDialog() const { return *m_pValueDialog; }

    Q_INVOKABLE void requestOpenItemInfoDialog();
    Q_INVOKABLE void requestContextMenu(int TrackedItemIndex);
    Q_INVOKABLE void requestConfigurationMenu();

Q_SIGNALS:
    void trackedItemsChanged();

private Q_SLOTS:
    void onCharacterConfigurationLoaded();
    void onItemDropTracked(const marok::cyclopedia::TTrackedItem& TrackedItem,
                           const marok::cyclopedia::TDroppedLoot& DroppedLoot);
    void onRecentLootDropsChanged();
    void onAutoTrackLootValueChanged(const QString& LootValueInputString);

private:
    std::shared_ptr<cyclopedia::TItemTrackingStorage> storage() const;
    void rebuildTrackedItems();
    void setTrackedItems(QList<QObject*> items);

    ::shared::TQtConnectionManager m_dialogConnections;
    std::shared_ptr<TGenericEnterTextDialogController> m_pValueDialog;
    QList<QObject*> m_trackedItems;
    TLootTrackerRowsModel m_rows;
    // Kept between changes, so that looking at each item's drops allocates nothing.
    std::vector<const cyclopedia::TDroppedLoot*> m_dropsOfAnItem;
};

}  // namespace marok::gamewindow
