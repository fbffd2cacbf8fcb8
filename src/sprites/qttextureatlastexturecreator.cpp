/*
 * Turns images into shared scene-graph textures through one window; the two public methods differ
 * only in the option they pass to a common helper.
 */
#include "sprites/qttextureatlastexturecreator.h"

#include <QImage>
#include <QQuickWindow>
#include <QSGTexture>

namespace marok::sprites {

namespace {

std::shared_ptr<QSGTexture> createTexture(QQuickWindow* pWindow, const QImage& image,
                                          QQuickWindow::CreateTextureOptions options)
{
    if (pWindow == nullptr || image.isNull() || !pWindow->isSceneGraphInitialized())
        return nullptr;
    QSGTexture* pTexture = pWindow->createTextureFromImage(image, options);
    if (pTexture == nullptr)
        return nullptr;
    // The deleter runs when the last owner lets go and only schedules the deletion, which then
    // happens in the event loop of the texture's thread.
    return std::shared_ptr<QSGTexture>(pTexture, [](QSGTexture* pToDelete) { pToDelete->deleteLater(); });
}

}  // namespace

TQtTextureAtlasTextureCreator::TQtTextureAtlasTextureCreator(QQuickWindow* pWindow)
    : m_pWindow(pWindow)
{
}

TQtTextureAtlasTextureCreator::~TQtTextureAtlasTextureCreator() = default;

std::shared_ptr<QSGTexture> TQtTextureAtlasTextureCreator::createTextureFromImage(const QImage& image) const
{
    // The QPointer reads as null once the window is destroyed, and the helper then answers with a
    // null texture.
    return createTexture(m_pWindow.data(), image, QQuickWindow::TextureCanUseAtlas);
}

std::shared_ptr<QSGTexture> TQtTextureAtlasTextureCreator::createNonAtlasTextureFromImage(const QImage& image) const
{
    return createTexture(m_pWindow.data(), image, QQuickWindow::CreateTextureOptions());
}

}  // namespace marok::sprites
