#pragma once

#include "sprites/spriteidentifier.h"

#include <QRect>
#include <QString>

namespace marok::sprites {

// The only resource kind: an image that QImage can load.
constexpr int RESOURCE_TYPE_IMAGE = 1;

// A picture of the client's own resources.
class IResourceSpriteIdentifier : public ISpriteIdentifier
{
public:
    int getType() const override { return SPRITE_IDENTIFIER_TYPE_RESOURCE; }
    virtual int getResourceType() const = 0;
};

// A rectangle of an image resource (a Qt resource path or a file name).
class TImageResourceSpriteIdentifier : public IResourceSpriteIdentifier
{
public:
    TImageResourceSpriteIdentifier(QString imagePath, const QRect& sourceRect);

    std::unique_ptr<ISpriteIdentifier> clone() const override;
    bool equals(const ISpriteIdentifier& other) const override;
    quint32 hash() const override;
    int getResourceType() const override { return RESOURCE_TYPE_IMAGE; }

    const QString& getImagePath() const { return m_imagePath; }
    const QRect& getSourceRect() const { return m_sourceRect; }

private:
    QString m_imagePath;
    QRect m_sourceRect;
};

}  // namespace marok::sprites
