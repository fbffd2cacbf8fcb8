#pragma once

#include <QImage>
#include <QQuickPaintedItem>

#include <memory>

namespace marok::game {
class IGameSession;
}

namespace marok::worldmap {

class TWorldMapRenderProvider;
class TWorldMapViewport;

// The light over the world (QML "LightMap"): the render provider's current light map, one pixel
// per field, which the map window scales to the fields and multiplies over the world. It paints
// nothing while there is no light map (lighting off, the software renderer, no session) and
// takes the size of the light map it paints.
class TLightmapPaintedItem : public QQuickPaintedItem
{
    Q_OBJECT

public:
    explicit TLightmapPaintedItem(QQuickItem* pParent = nullptr);
    ~TLightmapPaintedItem() override;

    // Takes the session's viewport and render provider; an empty session drops both.
    void setGameSession(const std::shared_ptr<marok::game::IGameSession>& pGameSession);
    const std::shared_ptr<TWorldMapViewport>& getViewport() const { return m_pViewport; }
    // Takes the size of the current light map and asks for a paint when its picture changed: an
    // item without a size is never painted, so it cannot wait for its paint to learn the size,
    // and an unchanged picture is not uploaded again. Whether it asked for a paint.
    bool repaint();

    void paint(QPainter* pPainter) override;

private:
    std::shared_ptr<TWorldMapViewport> m_pViewport;
    std::shared_ptr<TWorldMapRenderProvider> m_pRenderProvider;
    // The picture painted last; null paints nothing.
    QImage m_image;
};

}  // namespace marok::worldmap
