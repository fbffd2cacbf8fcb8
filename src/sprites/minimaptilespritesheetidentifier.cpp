/*
 * Implements the value identity of one minimap tile layer at one scale. Unlike in the whole-sheet
 * identifier, the scale counts here: the same tile at two scales gives two different identifiers.
 */
#include "sprites/minimaptilespritesheetidentifier.h"

#include "sprites/spriteidentifierhash.h"

namespace marok::sprites {

TMinimapTileSpritesheetIdentifier::TMinimapTileSpritesheetIdentifier(const worldmap::TWorldMapCoordinate& coordinate,
                                                                     int layer, float scale)
    : m_coordinate(coordinate)
    , m_layer(layer)
    , m_scale(scale)
{
}

std::unique_ptr<ISpriteIdentifier> TMinimapTileSpritesheetIdentifier::clone() const
{
    return std::make_unique<TMinimapTileSpritesheetIdentifier>(*this);
}

bool TMinimapTileSpritesheetIdentifier::equals(const ISpriteIdentifier& other) const
{
    const auto* pOther = dynamic_cast<const TMinimapTileSpritesheetIdentifier*>(&other);
    return pOther != nullptr && pOther->m_coordinate == m_coordinate && pOther->m_layer == m_layer
        && pOther->m_scale == m_scale;
}

quint32 TMinimapTileSpritesheetIdentifier::hash() const
{
    // The casts make the products wrap as unsigned numbers, so negative or large coordinates still
    // give a defined value. With x 1, y 2 and z 0 it is 1 ^ 2066 = 2067.
    const quint32 coordinateHash = static_cast<quint32>(m_coordinate.x) ^ (static_cast<quint32>(m_coordinate.y) * 1033u)
        ^ (static_cast<quint32>(m_coordinate.z) * 1000037u);
    quint32 result = combineHash(0, coordinateHash);
    result = combineHash(result, hashContribution(m_scale));
    return combineHash(result, hashContribution(m_layer));
}

}  // namespace marok::sprites
