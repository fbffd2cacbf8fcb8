#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include <memory>

namespace marok::sprites {

// A resolved picture: an image with its size, its scale and how the texture provider treats
// it. Held by std::shared_ptr.
class TSprite
{
public:
    virtual ~TSprite();
    virtual QImage toImage() const = 0;
    virtual const QSize& size() const { return m_size; }
    // Texture pixels per scene pixel.
    virtual double scale() const { return m_scale; }

    bool isAtlasAllowed() const { return m_atlasAllowed; }
    void setAtlasAllowed(bool allowed) { m_atlasAllowed = allowed; }
    // The texture is cropped to the pixels that are not fully transparent.
    bool isTrimToContent() const { return m_trimToContent; }
    void setTrimToContent(bool trim) { m_trimToContent = trim; }
    // The texture serves one request and is not kept.
    bool isDoNotCache() const { return m_doNotCache; }
    void setDoNotCache(bool doNotCache) { m_doNotCache = doNotCache; }
    void setScale(double scale) { m_scale = scale; }

protected:
    explicit TSprite(const QSize& size);

private:
    bool m_atlasAllowed = true;
    bool m_trimToContent = false;
    bool m_doNotCache = false;
    QSize m_size;
    double m_scale = 1.0;
};

// A sprite that owns its image.
class TSingleSprite : public TSprite
{
public:
    explicit TSingleSprite(QImage image, double scale = 1.0);
    QImage toImage() const override { return m_image; }

private:
    QImage m_image;
};

// A rectangle of a shared decoded spritesheet; pixels are copied only by toImage.
class TSpriteInSpritesheet : public TSprite
{
public:
    // `opaque`: toImage drops the alpha channel (Format_RGB32).
    TSpriteInSpritesheet(std::shared_ptr<QImage> pSheet, const QRect& sourceRect, bool opaque);
    QImage toImage() const override;

private:
    std::shared_ptr<QImage> m_pSheet;
    QRect m_sourceRect;
    QRect m_innerRect;
    bool m_opaque;
};

}  // namespace marok::sprites
