#pragma once

#include "shared/geometry/worldmapcoordinate.h"

#include <QQuickItem>

#include <map>
#include <memory>

class QQmlComponent;

namespace marok::effects {
class TNumericalEffectRenderProvider;
}
namespace marok::game {
class IGameSession;
}
namespace marok::renderer {
class TRenderVolumeProvider;
class TWorldMapCamera;
}  // namespace marok::renderer

namespace marok::worldmap {

class TNumericEffecstItemController;
class TWorldMapStorage;

// The rising numbers over the map window: one QML item per field that has numbers, kept while
// the field keeps them.
class TNumericalEffectOverlayQuickItem : public QQuickItem
{
    Q_OBJECT

public:
    explicit TNumericalEffectOverlayQuickItem(QQuickItem* pParent = nullptr);
    ~TNumericalEffectOverlayQuickItem() override;

    // The first session loads the item QML; a QML error is thrown as std::runtime_error.
    void setGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);
    void updateNumericalEffects();

    bool isReady() const { return m_ready; }
    std::size_t count() const { return m_controllers.size(); }
    // Null for a field without numbers.
    TNumericEffecstItemController* controllerAt(const TWorldMapCoordinate& coordinate) const;

protected:
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    std::map<TWorldMapCoordinate, std::shared_ptr<TNumericEffecstItemController>> m_controllers;
    std::shared_ptr<QQmlComponent> m_pComponent;
    bool m_ready = false;
    std::shared_ptr<effects::TNumericalEffectRenderProvider> m_pRenderProvider;
    std::shared_ptr<renderer::TRenderVolumeProvider> m_pRenderVolumeProvider;
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera;
    std::shared_ptr<TWorldMapStorage> m_pWorldMapStorage;
};

}  // namespace marok::worldmap
