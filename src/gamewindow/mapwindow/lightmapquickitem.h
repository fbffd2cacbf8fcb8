#pragma once

#include <QImage>
#include <QQuickItem>
#include <QTimer>

#include <memory>

namespace marok::game {
class IGameSession;
}

namespace marok::worldmap {

class TLightMultiplyNode;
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
    // an unchanged picture is not uploaded again. A drawn item hands a new picture to the next
    // frame instead: inside a window's frame (`inWindowFrame`, before its synchronisation) that
    // very frame, where asking would add a frame that draws the same picture again; elsewhere
    // the first frame to come within a few milliseconds, for anything (a blink of the text
    // cursor), or else the one it asks for then. Whether the picture changed.
    bool repaint(bool inWindowFrame = false);
    // The picture drawn: one pixel per field, premultiplied; null while nothing is drawn.
    const QImage& picture() const { return m_image; }
    // How many frames the item asked for so far, and whether it waits for a frame to take a new
    // picture (before it asks for one): what the frame checks look at.
    int askedFrames() const { return m_askedFrames; }
    bool waitsForFrame() const { return m_frameWait.isActive(); }

protected:
    QSGNode* updatePaintNode(QSGNode* pOldNode, UpdatePaintNodeData* pData) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void releaseResources() override;

private:
    void pictureChanged();
    void askForFrame();
    // At the synchronisation of a frame: the picture changed inside it goes to the drawn node.
    void takePictureIntoFrame();
    void forgetNode();

    std::shared_ptr<TWorldMapViewport> m_pViewport;
    std::shared_ptr<TWorldMapRenderProvider> m_pRenderProvider;
    // The picture drawn last; null draws nothing.
    QImage m_image;
    // Whether the picture changed since the scene graph took it, and how it was drawn then.
    bool m_imageChanged = false;
    bool m_drawnSmooth = true;
    // The node drawn, while the scene graph holds it; touched only while the window synchronises.
    TLightMultiplyNode* m_pNode = nullptr;
    QMetaObject::Connection m_synchronizing;
    QMetaObject::Connection m_invalidated;
    // Asks for a frame for a new picture that no frame took meanwhile.
    QTimer m_frameWait;
    int m_askedFrames = 0;
};

}  // namespace marok::worldmap
