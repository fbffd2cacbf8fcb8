#pragma once

#include "sprites/spriteidentifier.h"

#include <QColor>
#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <memory>
#include <typeinfo>

namespace marok::sprites {

// Folds `value` into `hash` as Boost's hash_combine does in its 32-bit form (one MurmurHash3
// mixing step). Written out because the Boost of a 64-bit platform mixes differently. Every
// identifier hash starts from 0.
constexpr quint32 combineHash(quint32 hash, quint32 value)
{
    value *= 0xcc9e2d51u;
    value = (value << 15) | (value >> 17);
    value *= 0x1b873593u;
    hash ^= value;
    hash = (hash << 13) | (hash >> 19);
    return hash * 5u + 0xe6546b64u;
}

// The contributions of single values to an identifier hash.
quint32 hashContribution(const QString& text);
// 0 for 0.0 and -0.0 alike, else the IEEE bit pattern.
quint32 hashContribution(float value);
inline quint32 hashContribution(int value)
{
    return static_cast<quint32>(value);
}
inline quint32 hashContribution(const QColor& colour)
{
    return colour.rgba();
}

// An identifier as one value: its type folded with its hash. Used where identifiers of any
// class are hashed together (wrappers, layers). Inline, as the next one: texture lookups run them
// for every sprite of every frame.
inline quint32 typedHash(const ISpriteIdentifier& identifier)
{
    return combineHash(combineHash(0, hashContribution(identifier.getType())), identifier.hash());
}

// The same identifier for containers: identical dynamic classes, equal getType and equals.
inline bool isSameSpriteIdentifier(const ISpriteIdentifier& first, const ISpriteIdentifier& second)
{
    return typeid(first) == typeid(second) && first.getType() == second.getType() && first.equals(second);
}
// Both empty, or both set and the same identifier.
bool isSameSpriteIdentifier(const ISpriteIdentifier* pFirst, const ISpriteIdentifier* pSecond);

// Hash-map functors over identifiers held by reference or by pointer; an empty pointer hashes
// to 0 and equals only another empty pointer.
struct TSpriteIdentifierHash
{
    std::size_t operator()(const ISpriteIdentifier& identifier) const { return identifier.hash(); }
    std::size_t operator()(const ISpriteIdentifier* pIdentifier) const { return pIdentifier ? pIdentifier->hash() : 0; }
    std::size_t operator()(const std::unique_ptr<ISpriteIdentifier>& pIdentifier) const
    {
        return (*this)(pIdentifier.get());
    }
    std::size_t operator()(const std::shared_ptr<ISpriteIdentifier>& pIdentifier) const
    {
        return (*this)(pIdentifier.get());
    }
};

struct TSpriteIdentifierEqual
{
    bool operator()(const ISpriteIdentifier& first, const ISpriteIdentifier& second) const
    {
        return isSameSpriteIdentifier(first, second);
    }
    bool operator()(const ISpriteIdentifier* pFirst, const ISpriteIdentifier* pSecond) const
    {
        return isSameSpriteIdentifier(pFirst, pSecond);
    }
    bool operator()(const std::unique_ptr<ISpriteIdentifier>& pFirst,
                    const std::unique_ptr<ISpriteIdentifier>& pSecond) const
    {
        return isSameSpriteIdentifier(pFirst.get(), pSecond.get());
    }
    bool operator()(const std::shared_ptr<ISpriteIdentifier>& pFirst,
                    const std::shared_ptr<ISpriteIdentifier>& pSecond) const
    {
        return isSameSpriteIdentifier(pFirst.get(), pSecond.get());
    }
};

}  // namespace marok::sprites
