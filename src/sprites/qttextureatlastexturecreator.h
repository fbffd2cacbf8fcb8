#pragma once

#include <QPointer>

#include <memory>

class QImage;
class QQuickWindow;
class QSGTexture;

namespace marok::sprites {

// Makes scene-graph textures of sprite images through the window that draws them. A texture is
// released with deleteLater, so the scene graph may still use it for the current frame.
class TQtTextureAtlasTextureCreator
{
public:
    explicit TQtTextureAtlasTextureCreator(QQuickWindow* pWindow);
    virtual ~TQtTextureAtlasTextureCreator();

    // A texture that may share the atlas; null while the window has no scene graph, without a
    // window, or for a null image.
    virtual std::shared_ptr<QSGTexture> createTextureFromImage(const QImage& image) const;
    // A texture of its own, with the same null cases.
    virtual std::shared_ptr<QSGTexture> createNonAtlasTextureFromImage(const QImage& image) const;

private:
    QPointer<QQuickWindow> m_pWindow;
};

}  // namespace marok::sprites
