/*
 * Supplies the string and float contributions to identifier hashes and the null-aware comparison
 * of identifiers held by pointer.
 */
#include "sprites/spriteidentifierhash.h"

#include <QHash>

#include <cstring>

namespace marok::sprites {

quint32 hashContribution(const QString& text)
{
    return qHash(text, 0);
}

quint32 hashContribution(float value)
{
    // 0.0 and -0.0 compare equal but differ in their bits, so both must give one hash.
    if (value == 0.0f)
        return 0;
    quint32 bits = 0;
    static_assert(sizeof(bits) == sizeof(value));
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

bool isSameSpriteIdentifier(const ISpriteIdentifier* pFirst, const ISpriteIdentifier* pSecond)
{
    if (pFirst == nullptr || pSecond == nullptr)
        return pFirst == pSecond;
    return isSameSpriteIdentifier(*pFirst, *pSecond);
}

}  // namespace marok::sprites
