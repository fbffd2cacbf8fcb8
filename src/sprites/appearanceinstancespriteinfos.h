#pragma once

#include "sprites/appearanceinstancespriteinfo.h"
#include "sprites/spritefromspritesheetinfo.h"

#include <QColor>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace marok::appearances {

using TSpriteFromSpritesheetInfoPointer = std::shared_ptr<sprites::TSpriteFromSpritesheetInfo>;

// One sprite cut from a spritesheet.
class TSpritesheetAppearanceInstanceSpriteInfo : public IAppearanceInstanceSpriteInfo
{
public:
    TSpritesheetAppearanceInstanceSpriteInfo(TSpriteFromSpritesheetInfoPointer pSprite, const QRect& boundingRect);

    std::unique_ptr<sprites::ISpriteIdentifier> clone() const override;
    bool equals(const sprites::ISpriteIdentifier& other) const override;
    quint32 hash() const override;
    int getKind() const override { return APPEARANCE_INSTANCE_SPRITE_INFO_KIND_SPRITESHEET; }
    QRect getBoundingRect() const override { return m_boundingRect; }
    QSize getSize() const override;
    // 0 without a sprite.
    virtual quint32 getSpriteId() const;

    const TSpriteFromSpritesheetInfoPointer& getSprite() const { return m_pSprite; }

private:
    TSpriteFromSpritesheetInfoPointer m_pSprite;
    QRect m_boundingRect;
};

// The four colours of an outfit in its colour order.
struct TOutfitColours
{
    QColor m_head;
    QColor m_torso;
    QColor m_legs;
    QColor m_feet;

    bool operator==(const TOutfitColours& other) const
    {
        return m_head == other.m_head && m_torso == other.m_torso && m_legs == other.m_legs && m_feet == other.m_feet;
    }
    // head XOR torso * 7 XOR legs * 11 XOR feet * 13 over the rgba values, 32-bit wrap-around.
    quint32 hash() const;
};

// An outfit sprite coloured through a colour mask: yellow, red, green and blue areas of the
// mask take the head, torso, legs and feet colours.
class TMaskedAppearanceInstanceSpriteInfo : public IAppearanceInstanceSpriteInfo
{
public:
    TMaskedAppearanceInstanceSpriteInfo(TSpriteFromSpritesheetInfoPointer pSprite,
                                        TSpriteFromSpritesheetInfoPointer pMask, const TOutfitColours& colours,
                                        const QRect& boundingRect);

    std::unique_ptr<sprites::ISpriteIdentifier> clone() const override;
    bool equals(const sprites::ISpriteIdentifier& other) const override;
    quint32 hash() const override;
    int getKind() const override { return APPEARANCE_INSTANCE_SPRITE_INFO_KIND_MASKED; }
    QRect getBoundingRect() const override { return m_boundingRect; }
    QSize getSize() const override;

    const TSpriteFromSpritesheetInfoPointer& getSprite() const { return m_pSprite; }
    const TSpriteFromSpritesheetInfoPointer& getMask() const { return m_pMask; }
    const TOutfitColours& getColours() const { return m_colours; }
    quint32 getColourHash() const { return m_colourHash; }

private:
    TSpriteFromSpritesheetInfoPointer m_pSprite;
    TSpriteFromSpritesheetInfoPointer m_pMask;
    TOutfitColours m_colours;
    quint32 m_colourHash;
    QRect m_boundingRect;
};

// Several sprite infos drawn over each other, bottom layer first.
class TLayeredAppearanceInstanceSpriteInfo : public IAppearanceInstanceSpriteInfo
{
public:
    using TLayers = std::vector<std::shared_ptr<IAppearanceInstanceSpriteInfo>>;

    TLayeredAppearanceInstanceSpriteInfo(TLayers layers, const QRect& boundingRect);

    std::unique_ptr<sprites::ISpriteIdentifier> clone() const override;
    bool equals(const sprites::ISpriteIdentifier& other) const override;
    quint32 hash() const override;
    int getKind() const override { return APPEARANCE_INSTANCE_SPRITE_INFO_KIND_LAYERED; }
    QRect getBoundingRect() const override { return m_boundingRect; }
    // The first layer's size; 0 x 0 without a layer.
    QSize getSize() const override;

    const TLayers& getLayers() const { return m_layers; }

private:
    TLayers m_layers;
    QRect m_boundingRect;
};

// The coloured square frames that mark a creature, outermost first.
class TCreatureMarkAppearanceInstanceSpriteInfo : public IAppearanceInstanceSpriteInfo
{
public:
    explicit TCreatureMarkAppearanceInstanceSpriteInfo(std::vector<QColor> colours);

    std::unique_ptr<sprites::ISpriteIdentifier> clone() const override;
    bool equals(const sprites::ISpriteIdentifier& other) const override;
    // Over the colours' rgb: alpha counts for equality only.
    quint32 hash() const override;
    int getKind() const override { return APPEARANCE_INSTANCE_SPRITE_INFO_KIND_CREATURE_MARK; }
    QRect getBoundingRect() const override { return QRect(0, 0, 32, 32); }
    QSize getSize() const override { return QSize(32, 32); }
    virtual const std::vector<QColor>& getColours() const { return m_colours; }

private:
    std::vector<QColor> m_colours;
};

// One 32 x 32 tile of the strip that highlights world-map fields.
class TWorldmapHighlightBaseplateSpriteInfo : public IAppearanceInstanceSpriteInfo
{
public:
    explicit TWorldmapHighlightBaseplateSpriteInfo(quint8 tileIndex);

    std::unique_ptr<sprites::ISpriteIdentifier> clone() const override;
    bool equals(const sprites::ISpriteIdentifier& other) const override;
    quint32 hash() const override { return m_tileIndex; }
    int getKind() const override { return APPEARANCE_INSTANCE_SPRITE_INFO_KIND_HIGHLIGHT_BASEPLATE; }
    QRect getBoundingRect() const override { return QRect(0, 0, 32, 32); }
    QSize getSize() const override { return QSize(32, 32); }
    virtual quint8 getTileIndex() const { return m_tileIndex; }

private:
    quint8 m_tileIndex;
};

// Nothing to draw; every dummy is the same.
class TDummyAppearanceInstanceSpriteInfo : public IAppearanceInstanceSpriteInfo
{
public:
    explicit TDummyAppearanceInstanceSpriteInfo(quint32 value = 0);

    std::unique_ptr<sprites::ISpriteIdentifier> clone() const override;
    bool equals(const sprites::ISpriteIdentifier& other) const override;
    quint32 hash() const override { return 0; }
    int getKind() const override { return APPEARANCE_INSTANCE_SPRITE_INFO_KIND_DUMMY; }
    QRect getBoundingRect() const override { return QRect(); }
    QSize getSize() const override { return QSize(0, 0); }
};

}  // namespace marok::appearances
