#include "gamewindow/mapwindow/lightmapquickitem.h"

#include "game/igamesession.h"
#include "gamewindow/mapwindow/lightmultiplynode.h"
#include "renderer/worldmaprenderprovider.h"
#include "worldmap/lightmap.h"

#include <QQuickWindow>
#include <QSGRendererInterface>

namespace marok::worldmap {

TLightmapQuickItem::TLightmapQuickItem(QQuickItem* pParent)
    : QQuickItem(pParent)
{
    setFlag(ItemHasContents, true);
    // Long enough for the coarse timers of the window (the text cursor's blink) and of the
    // frame's work to miss each other by, short enough that nothing shows late.
    constexpr int FRAME_WAIT_MSEC = 60;
    m_frameWait.setSingleShot(true);
    m_frameWait.setInterval(FRAME_WAIT_MSEC);
    connect(&m_frameWait, &QTimer::timeout, this, [this] {
        if (m_imageChanged)
            askForFrame();
    });
}

TLightmapQuickItem::~TLightmapQuickItem() = default;

void TLightmapQuickItem::setGameSession(const std::shared_ptr<marok::game::IGameSession>& pGameSession)
{
    m_pViewport = pGameSession ? pGameSession->getWorldMapViewport() : nullptr;
    m_pRenderProvider = pGameSession ? pGameSession->getWorldMapRenderProvider() : nullptr;
    m_image = QImage();
    pictureChanged();
}

bool TLightmapQuickItem::repaint(bool inWindowFrame)
{
    const std::shared_ptr<TLightMap> pLightMap = m_pRenderProvider ? m_pRenderProvider->getLightMap() : nullptr;
    if (!pLightMap) {
        if (m_image.isNull())
            return false;
        m_image = QImage();
        pictureChanged();
        return true;
    }
    // The light map is built anew every frame, mostly with the same colours: it is compared with
    // the picture drawn last in place, and only a change is written and uploaded.
    const bool changed = pLightMap->writeImage(m_image);
    const bool resized = !m_image.isNull() && (width() != m_image.width() || height() != m_image.height());
    if (resized)
        setSize(QSizeF(m_image.width(), m_image.height()));
    if (!changed)
        return false;
    if (m_pNode == nullptr || resized || !m_synchronizing) {
        pictureChanged();
        return true;
    }
    m_imageChanged = true;
    if (!inWindowFrame && !m_frameWait.isActive())
        m_frameWait.start();
    return true;
}

void TLightmapQuickItem::pictureChanged()
{
    m_imageChanged = true;
    askForFrame();
}

void TLightmapQuickItem::askForFrame()
{
    ++m_askedFrames;
    update();
}

QSGNode* TLightmapQuickItem::updatePaintNode(QSGNode* pOldNode, UpdatePaintNodeData*)
{
    auto* pNode = static_cast<TLightMultiplyNode*>(pOldNode);
    // Only OpenGL multiplies: elsewhere the world shows unlit.
    const bool drawn = !m_image.isNull() && window() != nullptr
        && window()->rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL;
    if (!drawn) {
        delete pNode;
        m_pNode = nullptr;
        m_imageChanged = true;
        return nullptr;
    }
    if (pNode == nullptr)
        pNode = new TLightMultiplyNode;
    m_pNode = pNode;
    if (smooth() != m_drawnSmooth)
        m_imageChanged = true;
    takePictureIntoFrame();
    return pNode;
}

void TLightmapQuickItem::takePictureIntoFrame()
{
    if (!m_imageChanged || m_pNode == nullptr || window() == nullptr || m_image.isNull())
        return;
    m_drawnSmooth = smooth();
    m_pNode->setPicture(m_image, m_drawnSmooth);
    m_imageChanged = false;
}

void TLightmapQuickItem::itemChange(ItemChange change, const ItemChangeData& value)
{
    if (change == ItemSceneChange) {
        // The render thread calls in while the window synchronises, when this thread waits.
        QObject::disconnect(m_synchronizing);
        QObject::disconnect(m_invalidated);
        m_pNode = nullptr;
        m_imageChanged = true;
        if (value.window != nullptr) {
            m_synchronizing = connect(value.window, &QQuickWindow::beforeSynchronizing, this,
                                      &TLightmapQuickItem::takePictureIntoFrame, Qt::DirectConnection);
            m_invalidated = connect(value.window, &QQuickWindow::sceneGraphInvalidated, this,
                                    &TLightmapQuickItem::forgetNode, Qt::DirectConnection);
        }
    }
    QQuickItem::itemChange(change, value);
}

void TLightmapQuickItem::releaseResources()
{
    forgetNode();
}

void TLightmapQuickItem::forgetNode()
{
    m_pNode = nullptr;
    m_imageChanged = true;
}

}  // namespace marok::worldmap
