/*
 * Implements an identifier that owns another identifier together with an effect mode and a colour.
 * All three take part in both equals and hash, so one picture tinted in two colours counts as two
 * pictures. The wrapped identifier is cloned on copying, not shared.
 */
#include "sprites/effectwrapperspritesheetidentifier.h"

#include "sprites/spriteidentifierhash.h"

#include <stdexcept>

namespace marok::sprites {

TEffectWrapperSpritesheetIdentifier::TEffectWrapperSpritesheetIdentifier(std::unique_ptr<ISpriteIdentifier> pWrapped,
                                                                         int effectMode, const QColor& colour)
    : m_pWrapped(std::move(pWrapped))
    , m_effectMode(effectMode)
    , m_colour(colour)
{
    // getWrapped, equals and hash dereference m_pWrapped without a check, so an empty pointer is
    // turned away here.
    if (!m_pWrapped)
        throw std::invalid_argument("an effect wrapper needs an identifier to wrap");
}

TEffectWrapperSpritesheetIdentifier::TEffectWrapperSpritesheetIdentifier(
    const TEffectWrapperSpritesheetIdentifier& other)
    : m_pWrapped(other.m_pWrapped->clone())
    , m_effectMode(other.m_effectMode)
    , m_colour(other.m_colour)
{
}

std::unique_ptr<ISpriteIdentifier> TEffectWrapperSpritesheetIdentifier::clone() const
{
    return std::make_unique<TEffectWrapperSpritesheetIdentifier>(*this);
}

bool TEffectWrapperSpritesheetIdentifier::equals(const ISpriteIdentifier& other) const
{
    const auto* pOther = dynamic_cast<const TEffectWrapperSpritesheetIdentifier*>(&other);
    return pOther != nullptr && isSameSpriteIdentifier(*pOther->m_pWrapped, *m_pWrapped) && pOther->m_colour == m_colour
        && pOther->m_effectMode == m_effectMode;
}

quint32 TEffectWrapperSpritesheetIdentifier::hash() const
{
    // The wrapped identifier may be of any class, so its type is folded in along with its hash.
    quint32 result = combineHash(0, typedHash(*m_pWrapped));
    result = combineHash(result, hashContribution(m_colour));
    return combineHash(result, hashContribution(m_effectMode));
}

}  // namespace marok::sprites
