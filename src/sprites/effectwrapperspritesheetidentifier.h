/*
 * Declares the identifier that stands for another identifier's picture with an effect applied.
 * Wrappers may nest, since the wrapped identifier can itself be a wrapper. The sprite resolver
 * resolves the wrapped one first and then applies mode and colour.
 */
#pragma once

#include "sprites/spriteidentifier.h"

#include <QColor>

namespace marok::sprites {

// Another identifier's picture, recoloured.
class TEffectWrapperSpritesheetIdentifier : public ISpriteIdentifier
{
public:
    static constexpr int EFFECT_MODE_TINT = 0;
    static constexpr int EFFECT_MODE_SILHOUETTE = 1;

    // `pWrapped` must not be empty.
    TEffectWrapperSpritesheetIdentifier(std::unique_ptr<ISpriteIdentifier> pWrapped, int effectMode,
                                        const QColor& colour);
    TEffectWrapperSpritesheetIdentifier(const TEffectWrapperSpritesheetIdentifier& other);
    TEffectWrapperSpritesheetIdentifier& operator=(const TEffectWrapperSpritesheetIdentifier&) = delete;

    int getType() const override { return SPRITE_IDENTIFIER_TYPE_EFFECT_WRAPPER; }
    // A deep copy: the clone owns a clone of the wrapped identifier.
    std::unique_ptr<ISpriteIdentifier> clone() const override;
    bool equals(const ISpriteIdentifier& other) const override;
    quint32 hash() const override;

    const ISpriteIdentifier& getWrapped() const { return *m_pWrapped; }
    int getEffectMode() const { return m_effectMode; }
    const QColor& getColour() const { return m_colour; }

private:
    // Set for the object's whole life: the constructor rejects an empty pointer, and the declared
    // copy constructor leaves no implicit move that could empty it.
    std::unique_ptr<ISpriteIdentifier> m_pWrapped;
    int m_effectMode;
    QColor m_colour;
};

}  // namespace marok::sprites
