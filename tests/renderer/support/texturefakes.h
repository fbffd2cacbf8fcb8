/*
 * Replaces the sprite and texture sources of the renderer, so that caching can be tested without a
 * graphics device. A number identifier goes to the resolver, which looks it up among the sprites a
 * test has added; the image of that sprite then goes to the creator, which returns a texture with
 * nothing but a size and an atlas flag. Counters and the last image or request stay readable, so a
 * test can tell a cache hit from new work.
 */
#pragma once

#include "renderer/spritetexture.h"
#include "sprites/effectwrapperspritesheetidentifier.h"
#include "sprites/qttextureatlastexturecreator.h"
#include "sprites/sprite.h"
#include "sprites/spriteidentifierhash.h"
#include "sprites/spriteresolver.h"

#include <QImage>
#include <QSGTexture>

#include <map>
#include <memory>

namespace marok::test::textures {

// A texture of a given size, in Qt's atlas or not; draws nothing.
class TFakeTexture : public QSGTexture
{
public:
    TFakeTexture(const QSize& size, bool atlas)
        : m_size(size)
        , m_atlas(atlas)
    {
    }
    int textureId() const override { return 0; }
    QSize textureSize() const override { return m_size; }
    bool hasAlphaChannel() const override { return true; }
    bool hasMipmaps() const override { return false; }
    bool isAtlasTexture() const override { return m_atlas; }
    void bind() override { }

private:
    QSize m_size;
    bool m_atlas;
};

inline std::shared_ptr<renderer::TSpriteTexture> fakeSpriteTexture(const QSize& size, bool atlas = true)
{
    // With no offset and a scale of 1, the scene rectangle is the texture size placed at the
    // origin.
    return std::make_shared<renderer::TSpriteTexture>(std::make_shared<TFakeTexture>(size, atlas), QPoint(), 1.0);
}

// Makes fake textures of the image's size; the atlas takes images while it has room.
class TFakeTextureCreator : public sprites::TQtTextureAtlasTextureCreator
{
public:
    TFakeTextureCreator()
        : TQtTextureAtlasTextureCreator(nullptr)
    {
    }
    std::shared_ptr<QSGTexture> createTextureFromImage(const QImage& image) const override
    {
        ++created;
        lastImage = image;
        // The flag is read at each call, so a test can fill the atlas halfway through. With it
        // false, this method also returns a standalone texture.
        return std::make_shared<TFakeTexture>(image.size(), atlasHasRoom);
    }
    std::shared_ptr<QSGTexture> createNonAtlasTextureFromImage(const QImage& image) const override
    {
        ++created;
        lastImage = image;
        return std::make_shared<TFakeTexture>(image.size(), false);
    }

    bool atlasHasRoom = true;
    // Mutable because the overridden methods that record into it are const. Both kinds of texture
    // add to the one counter.
    mutable int created = 0;
    mutable QImage lastImage;
};

// A sprite identifier that is a number.
class TNumberIdentifier : public sprites::ISpriteIdentifier
{
public:
    explicit TNumberIdentifier(int number)
        : m_number(number)
    {
    }
    int getType() const override { return 1; }
    std::unique_ptr<ISpriteIdentifier> clone() const override
    {
        // Counts calls of clone(); constructing an identifier directly leaves the counter alone.
        ++clones;
        return std::make_unique<TNumberIdentifier>(m_number);
    }
    bool equals(const ISpriteIdentifier& other) const override
    {
        // The cast is unchecked, so the other identifier must be a number too. Compare getType()
        // before calling this when kinds can mix.
        return static_cast<const TNumberIdentifier&>(other).m_number == m_number;
    }
    quint32 hash() const override { return sprites::hashContribution(m_number); }
    int number() const { return m_number; }

    // Shared by all tests of the process and not reset between them, so compare a value read
    // before with one read after.
    static inline int clones = 0;

private:
    int m_number;
};

// Resolves the sprites the test gives it; counts the requests.
class TFakeResolver : public sprites::TSpriteResolver
{
public:
    TFakeResolver()
        : TSpriteResolver(nullptr, nullptr)
    {
    }
    // A recoloured number resolves as the number itself.
    std::shared_ptr<sprites::TSprite> resolve(const sprites::ISpriteIdentifier& identifier) override
    {
        ++requests;
        // Keeps a copy, as the identifier passed in may be a temporary. For a number this also
        // raises TNumberIdentifier::clones.
        lastRequest = identifier.clone();
        const sprites::ISpriteIdentifier* pNumber = &identifier;
        if (identifier.getType() == sprites::SPRITE_IDENTIFIER_TYPE_EFFECT_WRAPPER)
            pNumber = &static_cast<const sprites::TEffectWrapperSpritesheetIdentifier&>(identifier).getWrapped();
        // One wrapper is taken off at most. What is left and is no number gives null here, which
        // ends as an unknown sprite.
        const auto* pKnown = dynamic_cast<const TNumberIdentifier*>(pNumber);
        const auto found = pKnown != nullptr ? sprites.find(pKnown->number()) : sprites.end();
        return found == sprites.end() ? nullptr : found->second;
    }
    std::shared_ptr<sprites::TSprite> add(int number, const QSize& size, QRgb fill = 0xff336699)
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(fill);
        auto pSprite = std::make_shared<sprites::TSingleSprite>(image);
        // Adding a number a second time replaces its sprite for later requests.
        sprites[number] = pSprite;
        return pSprite;
    }

    // Public so that a test can enter a sprite that add() can't build, such as one with its own
    // scale.
    std::map<int, std::shared_ptr<sprites::TSprite>> sprites;
    int requests = 0;
    std::unique_ptr<sprites::ISpriteIdentifier> lastRequest;
};

}  // namespace marok::test::textures
