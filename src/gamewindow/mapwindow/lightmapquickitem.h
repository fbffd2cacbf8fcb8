#pragma once

#include <QImage>
#include <QQuickItem>

#include <memory>

namespace marok::game {
class IGameSession;
}

namespace marok::worldmap {

class TWorldMapRenderProvider;
class TWorldMapViewport;

// The light over the world (QML "LightMap"): the render provider's current light map, one pixel
// per field, which the map window scales to the fields. It multiplies what is drawn below it in
// the same pass, so the world needs no picture of its own for the light. It draws nothing while
// there is no light map (lighting off, the software renderer, no session) and takes the size of
// the light map it draws.
class TLightmapQuickItem : public QQuickItem
{
    Q_OBJECT

public:
    explicit TLightmapQuickItem(QQuickItem* pParent = nullptr);
    ~TLightmapQuickItem() override;

    // Takes the session's viewport and render provider; an empty session drops both.
    void setGameSession(const std::shared_ptr<marok::game::IGameSession>& pGameSession);
    const std::shared_ptr<TWorldMapViewport>& getViewport() const { return m_pViewport; }
    // Takes the size of the current light map and asks for a frame when its picture changed: an
    // item without a size is never drawn, so it cannot wait for its frame to learn the size, and
    // an unchanged picture is not uploaded again. Whether it asked for a frame.
    bool repaint();
    // The picture drawn: one pixel per field, premultiplied; null while nothing is drawn.
    const QImage& picture() const { return m_image; }

protected:
    QSGNode* updatePaintNode(QSGNode* pOldNode, UpdatePaintNodeData* pData) override;

private:
    void pictureChanged();

    std::shared_ptr<TWorldMapViewport> m_pViewport;
    std::shared_ptr<TWorldMapRenderProvider> m_pRenderProvider;
    // The picture drawn last; null draws nothing.
    QImage m_image;
    // Whether the picture changed since the scene graph took it.
    bool m_imageChanged = false;
};

}  // namespace marok::worldmap
