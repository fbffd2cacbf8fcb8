/*
 * Loads a fixed table of icon strips at construction and keeps them in a map by id, each with its
 * icon size. Drawing code finds the object through a QML context property and asks it for entries
 * or for icon rectangles centred on a point.
 */
#include "sprites/resourcespritesmanager.h"

#include <QMetaType>
#include <QQmlContext>
#include <QVariant>

#include <cmath>
#include <stdexcept>
#include <utility>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initResourceSpritesArt()
{
    Q_INIT_RESOURCE(spritesresources);
}

namespace marok::sprites {

namespace {

const QString RESOURCE_SPRITES_MANAGER_PROPERTY = QStringLiteral("ResourceSpritesManager");

// Ids must be unique: the constructor's emplace keeps the first entry of a duplicate and drops the
// later one.
const std::pair<int, const char*> RESOURCES[] = {
    {2, ":/images/minimap/markers.png"},          {3, ":/images/icon-map-npc.png"},
    {4, ":/images/icon-map-passage-idle.png"},    {5, ":/images/icon-map-passage-selected.png"},
    {6, ":/images/icon-map-pointofinterest.png"}, {7, ":/images/icon-raid.png"},
    {8, ":/images/icon-map-player.png"},          {9, ":/images/icon-map-house-status.png"},
};

}  // namespace

QRect rectCenteredAt(const QSize& size, double x, double y)
{
    // A 32 wide icon centred at x 15.5 gives -0.5, which becomes 0; flooring would give -1.
    const int left = static_cast<int>(std::trunc(x - size.width() / 2.0));
    const int top = static_cast<int>(std::trunc(y - size.height() / 2.0));
    return QRect(left, top, size.width(), size.height());
}

TResourceSpritesManager::TResourceSpritesManager(QObject* pParent)
    : QObject(pParent)
{
    // Has to come before the loop, whose paths point into the compiled resources.
    initResourceSpritesArt();
    for (const auto& [id, path] : RESOURCES) {
        TResourceSpriteEntry entry;
        entry.m_resourcePath = QString::fromLatin1(path);
        entry.m_image = QImage(entry.m_resourcePath);
        // Both sides take the height, so a 96 × 16 strip has 16 × 16 icons.
        entry.m_iconSize = QSize(entry.m_image.height(), entry.m_image.height());
        m_entries.emplace(id, std::move(entry));
    }
}

TResourceSpritesManager::~TResourceSpritesManager() = default;

TResourceSpritesManager* TResourceSpritesManager::fromQmlContext(QQmlContext* pContext)
{
    static const int META_TYPE_ID = qRegisterMetaType<TResourceSpritesManager*>();
    Q_UNUSED(META_TYPE_ID);
    if (!pContext)
        return nullptr;
    return qobject_cast<TResourceSpritesManager*>(
        pContext->contextProperty(RESOURCE_SPRITES_MANAGER_PROPERTY).value<QObject*>());
}

QRect TResourceSpritesManager::getRectCenteredAt(int resourceId, double x, double y) const
{
    const auto found = m_entries.find(resourceId);
    if (found == m_entries.end())
        throw std::out_of_range("invalid map<K, T> key");
    return rectCenteredAt(found->second.m_iconSize, x, y);
}

const TResourceSpriteEntry& TResourceSpritesManager::getEntry(int resourceId)
{
    // operator[] inserts a default entry for an unknown id, so the method cannot be const.
    // References handed out earlier stay valid, as std::map does not move its entries.
    return m_entries[resourceId];
}

}  // namespace marok::sprites
