#include "gamewindow/mapwindow/effectsourceframerequests.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSGTexture>
#include <QSGTextureProvider>

namespace marok::gamewindow {

TEffectSourceFrameRequests::TEffectSourceFrameRequests(std::vector<QQuickItem*> sources)
{
    for (QQuickItem* pItem : sources) {
        if (pItem == nullptr)
            continue;
        m_sources.push_back(TSource{pItem, nullptr});
        // The sources belong to one effect, hence to one window.
        connect(pItem, &QQuickItem::windowChanged, this, &TEffectSourceFrameRequests::followWindow);
    }
    if (!m_sources.empty())
        followWindow(m_sources.front().pItem->window());
}

TEffectSourceFrameRequests::~TEffectSourceFrameRequests()
{
    disconnect(m_beforeRendering);
}

void TEffectSourceFrameRequests::followWindow(QQuickWindow* pWindow)
{
    if (pWindow == m_pWindow)
        return;
    disconnect(m_beforeRendering);
    m_pWindow = pWindow;
    if (pWindow != nullptr)
        m_beforeRendering = connect(pWindow, &QQuickWindow::beforeRendering, this,
                                    &TEffectSourceFrameRequests::cutRequestsOfNewTextures, Qt::DirectConnection);
}

void TEffectSourceFrameRequests::cutRequestsOfNewTextures()
{
    // Only OpenGL's layers ask for that frame; the software scene graph's sources answer for
    // their textures here with a warning and none.
    if (m_pWindow.isNull() || m_pWindow->rendererInterface() == nullptr
        || m_pWindow->rendererInterface()->graphicsApi() != QSGRendererInterface::OpenGL)
        return;
    for (TSource& source : m_sources) {
        if (source.pItem.isNull() || !source.pItem->isTextureProvider())
            continue;
        const QSGTextureProvider* pProvider = source.pItem->textureProvider();
        QSGTexture* pTexture = pProvider ? pProvider->texture() : nullptr;
        if (pTexture == nullptr || pTexture == source.pCutTexture)
            continue;
        // Not part of the texture's public interface: without that connection nothing is cut and
        // the source only keeps its extra frame.
        QObject::disconnect(pTexture, SIGNAL(updateRequested()), source.pItem, SLOT(update()));
        source.pCutTexture = pTexture;
    }
}

}  // namespace marok::gamewindow
