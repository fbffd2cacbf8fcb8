#pragma once

#include <QImage>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

#include <map>
#include <memory>

class QQmlContext;

namespace marok::sprites {

// One of the client's own icon images: a horizontal strip of square icons.
struct TResourceSpriteEntry
{
    QImage m_image;
    // Side × side with the side the image's height; -1 × -1 for an entry without a resource.
    QSize m_iconSize;
    QString m_resourcePath;
};

// A rectangle of the size centred at (x, y); the corner is truncated toward zero, as the
// icons are drawn on whole pixels.
QRect rectCenteredAt(const QSize& size, double x, double y);

// The client's own icon images (minimap markers, NPC, passage, raid, player and house icons),
// loaded once and published to QML (root-context property "ResourceSpritesManager"), so that
// QML-side renderers find them.
class TResourceSpritesManager
    : public QObject
    , public std::enable_shared_from_this<TResourceSpritesManager>
{
    Q_OBJECT

public:
    // A resource that cannot be loaded gives a null image and size 0 × 0.
    explicit TResourceSpritesManager(QObject* pParent = nullptr);
    ~TResourceSpritesManager() override;

    // Null when the context has no such property or it holds another object.
    static TResourceSpritesManager* fromQmlContext(QQmlContext* pContext);

    // Throws std::out_of_range "invalid map<K, T> key" for an id without an entry.
    QRect getRectCenteredAt(int resourceId, double x, double y) const;
    // An id without an entry gets an empty one, which is kept.
    const TResourceSpriteEntry& getEntry(int resourceId);
    const std::map<int, TResourceSpriteEntry>& getEntries() const { return m_entries; }

private:
    std::map<int, TResourceSpriteEntry> m_entries;
};

}  // namespace marok::sprites
