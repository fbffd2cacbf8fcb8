#pragma once

#include "qmlcomponents/qmlincubation.h"

#include <QObject>

#include <memory>

class QQuickItem;

namespace marok::minimap {

class TMinimapMarkerQmlRenderInfo;

// One marker on the sidebar minimap: its item (created in slices), the object the item reads as
// "minimapMarkerInfo", and the marker's point in the minimap's pixels. The item's top-left lies
// 6 pixels up and left of the point. A creation that fails leaves the marker without an item.
class TMinimapMarkerController : public QObject
{
    Q_OBJECT

public:
    static constexpr int ITEM_OFFSET = 6;

    TMinimapMarkerController(std::shared_ptr<qmlcomponents::TQmlIncubatorWithCallbackOnReady> pIncubator,
                             QQuickItem* pParentItem);
    // Cancels an unfinished creation, or hides the item and deletes it later.
    ~TMinimapMarkerController() override;

    void setPosition(int x, int y);
    // Takes the item once it is there and moves it to the point.
    void updateMarkerItem();

    TMinimapMarkerQmlRenderInfo* info() const { return m_pInfo.get(); }
    QQuickItem* item() const { return m_item.item(); }

private:
    qmlcomponents::TIncubatedQuickItem m_item;
    QQuickItem* m_pParentItem;
    std::shared_ptr<TMinimapMarkerQmlRenderInfo> m_pInfo;
    int m_x = 0;
    int m_y = 0;
};

}  // namespace marok::minimap
