#pragma once

#include "game/creaturehudrenderinfo.h"
#include "qmlcomponents/qmlincubation.h"

#include <QObject>
#include <QRectF>

#include <memory>

class QQuickItem;

namespace marok::worldmap {

class TCreatureHUDQmlRenderInfo;

// The HUD of one shown creature: its item (created in slices), the object the item binds to, and
// where it stands. The item shows from the first frame after its creation finished.
class TCreatureHUDController : public QObject
{
    Q_OBJECT

public:
    // The own character's HUD lies over all others.
    static constexpr int OWN_CHARACTER_Z = 9999;

    TCreatureHUDController(std::shared_ptr<qmlcomponents::TQmlIncubatorWithCallbackOnReady> pIncubator,
                           QQuickItem* pParentItem);
    ~TCreatureHUDController() override;

    // The frame's record, the creature's field square in view pixels and the camera's scale.
    void setRenderInfo(const TCreatureHUDRenderInfo& info, const QRectF& fieldSquare, float scaleFactor);
    void update();

    QQuickItem* item() const { return m_item.item(); }
    TCreatureHUDQmlRenderInfo* qmlRenderInfo() const { return m_pQmlRenderInfo.get(); }

private:
    qmlcomponents::TIncubatedQuickItem m_item;
    QQuickItem* m_pParentItem;
    std::shared_ptr<TCreatureHUDQmlRenderInfo> m_pQmlRenderInfo;
    TCreatureHUDRenderInfo m_renderInfo;
    QRectF m_fieldSquare;
    bool m_isOwnCharacter = false;
};

}  // namespace marok::worldmap
