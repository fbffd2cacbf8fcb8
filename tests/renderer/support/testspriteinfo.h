/*
 * Gives renderer tests a sprite info whose identity is one integer. Equality and hash read that
 * number alone, while the rectangle and size travel with it as plain data. makeSpriteInfo builds
 * one in a shared pointer with the same 32 by 32 defaults.
 */
#pragma once

#include "sprites/appearanceinstancespriteinfo.h"

#include <memory>

namespace marok::renderer::test {

// A sprite info told apart by a number, with a chosen frame size and bounding rectangle.
class TTestSpriteInfo : public appearances::IAppearanceInstanceSpriteInfo
{
public:
    explicit TTestSpriteInfo(int value, const QRect& boundingRect = QRect(0, 0, 32, 32),
                             const QSize& size = QSize(32, 32))
        : m_value(value)
        , m_boundingRect(boundingRect)
        , m_size(size)
    {
    }

    std::unique_ptr<sprites::ISpriteIdentifier> clone() const override
    {
        return std::make_unique<TTestSpriteInfo>(*this);
    }
    bool equals(const sprites::ISpriteIdentifier& other) const override
    {
        // An identifier of another class makes the cast yield null, so it compares unequal. Two
        // infos with one number but different rectangles are equal.
        const auto* pOther = dynamic_cast<const TTestSpriteInfo*>(&other);
        return pOther && pOther->m_value == m_value;
    }
    // A negative number wraps modulo 2^32: -1 hashes to 4294967295.
    quint32 hash() const override { return static_cast<quint32>(m_value); }
    int getKind() const override { return 0; }
    QRect getBoundingRect() const override { return m_boundingRect; }
    QSize getSize() const override { return m_size; }

    int m_value;
    QRect m_boundingRect;
    QSize m_size;
};

inline std::shared_ptr<TTestSpriteInfo> makeSpriteInfo(int value, const QRect& boundingRect = QRect(0, 0, 32, 32),
                                                       const QSize& size = QSize(32, 32))
{
    return std::make_shared<TTestSpriteInfo>(value, boundingRect, size);
}

}  // namespace marok::renderer::test
