#pragma once

#include <QPoint>
#include <QRect>
#include <QtGlobal>

#include <memory>

class QSGTexture;

namespace marok::renderer {

// One texture made from a sprite: where it lies in the sprite image (texture pixels) and in the
// scene (scene pixels, the texture rectangle divided by the sprite's scale).
class TSpriteTexture
{
public:
    // A scale that is not above 0 counts as 1, so the scene rectangle stays finite.
    TSpriteTexture(std::shared_ptr<QSGTexture> pTexture, const QPoint& offset, double scale);

    const std::shared_ptr<QSGTexture>& getTexture() const { return m_pTexture; }
    // Set when the texture serves one request and is not kept in the cache.
    bool isDoNotCache() const { return m_doNotCache; }
    void setDoNotCache(bool doNotCache) { m_doNotCache = doNotCache; }
    const QPoint& getOffset() const { return m_offset; }
    double getScale() const { return m_scale; }
    const QRect& getTextureRect() const { return m_textureRect; }
    const QRect& getSceneRect() const { return m_sceneRect; }
    // The scene-graph conversion pass that last listed the texture among those it keeps alive, so
    // that a pass lists each texture once however many sprites show it; 0 for none.
    quint64 getListedByPass() const { return m_listedByPass; }
    void setListedByPass(quint64 pass) { m_listedByPass = pass; }

private:
    std::shared_ptr<QSGTexture> m_pTexture;
    bool m_doNotCache = false;
    QPoint m_offset;
    double m_scale;
    QRect m_textureRect;
    QRect m_sceneRect;
    quint64 m_listedByPass = 0;
};

}  // namespace marok::renderer
