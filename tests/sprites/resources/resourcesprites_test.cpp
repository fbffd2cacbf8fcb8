// The client's own icon images: their sizes from the compiled placeholder strips, centring,
// the QML context lookup and the image-resource draw commands.
#include "renderer/imageresourcespritedrawcommand.h"
#include "sprites/resourcespriteidentifier.h"
#include "sprites/resourcespritesmanager.h"

#include <QQmlContext>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <stdexcept>

using marok::sprites::TResourceSpritesManager;

// Icons lie side by side in a strip, so the image height gives the side of one square icon and the
// width says nothing about it.
TEST(ResourceSprites, EveryResourceLoadsWithTheStripHeightAsIconSide)
{
    const struct
    {
        int id;
        const char* path;
        int side;
    } cases[] = {
        {2, ":/images/minimap/markers.png", 11},          {3, ":/images/icon-map-npc.png", 12},
        {4, ":/images/icon-map-passage-idle.png", 12},    {5, ":/images/icon-map-passage-selected.png", 12},
        {6, ":/images/icon-map-pointofinterest.png", 12}, {7, ":/images/icon-raid.png", 16},
        {8, ":/images/icon-map-player.png", 12},          {9, ":/images/icon-map-house-status.png", 12},
    };
    TResourceSpritesManager manager;
    // Comes before any getEntry() call, because looking up an unknown id adds an entry and would
    // change the count. A new resource in the manager needs a row here.
    ASSERT_EQ(manager.getEntries().size(), std::size(cases));
    for (const auto& c : cases) {
        const auto& entry = manager.getEntry(c.id);
        EXPECT_EQ(entry.m_resourcePath, QString::fromLatin1(c.path)) << c.id;
        ASSERT_FALSE(entry.m_image.isNull()) << c.path;
        EXPECT_EQ(entry.m_iconSize, QSize(c.side, c.side)) << c.path;
    }
    EXPECT_GT(manager.getEntry(2).m_image.width(), 11) << "a strip of several markers";
}

// The corner is the centre minus half the side, converted to an integer by dropping the fraction.
// For x = 5.5 and 12 pixels that is -0.5, giving 0, where rounding down would give -1.
TEST(ResourceSprites, RectCentredAtTruncatesTheCorner)
{
    const struct
    {
        int id;
        double x;
        double y;
        QRect expected;
    } cases[] = {
        {3, 10.7, 10.7, QRect(QPoint(4, 4), QPoint(15, 15))},  // 12 pixels: 4.7 -> 4
        {2, 10.7, 10.7, QRect(5, 5, 11, 11)},                  // 11 pixels: 5.2 -> 5
        {3, 0.0, 0.0, QRect(-6, -6, 12, 12)},
        {3, 5.5, -0.5, QRect(0, -6, 12, 12)},  // -6.5 truncates toward zero
    };
    const TResourceSpritesManager manager;
    for (const auto& c : cases)
        EXPECT_EQ(manager.getRectCenteredAt(c.id, c.x, c.y), c.expected) << c.id << " " << c.x << " " << c.y;
}

TEST(ResourceSprites, UnknownIdsThrowWhenCentredAndGetAnEmptyEntryWhenDrawn)
{
    TResourceSpritesManager manager;
    try {
        // Centring does not add a missing id, unlike getEntry(), so it throws. The exact text is
        // checked as well as the type.
        manager.getRectCenteredAt(1, 0, 0);
        FAIL() << "expected std::out_of_range";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "invalid map<K, T> key");
    }
    // The lookup stores an empty entry for id 42. From then on the id counts as known, and the
    // last check, which would have thrown before this line, returns a rect of size (-1, -1).
    const auto& entry = manager.getEntry(42);
    EXPECT_TRUE(entry.m_image.isNull());
    EXPECT_EQ(entry.m_iconSize, QSize(-1, -1));
    EXPECT_TRUE(entry.m_resourcePath.isEmpty());
    EXPECT_EQ(manager.getEntries().count(42), 1u) << "the empty entry is kept";
    EXPECT_EQ(manager.getRectCenteredAt(42, 0, 0).size(), QSize(-1, -1));
}

TEST(ResourceSprites, FoundThroughTheQmlContextProperty)
{
    QQmlEngine engine;
    QQmlContext* pContext = engine.rootContext();
    EXPECT_EQ(TResourceSpritesManager::fromQmlContext(pContext), nullptr) << "no property";
    // A property with the right name but another type of object must give null and not a wrongly
    // cast pointer.
    QObject other;
    pContext->setContextProperty(QStringLiteral("ResourceSpritesManager"), &other);
    EXPECT_EQ(TResourceSpritesManager::fromQmlContext(pContext), nullptr) << "another object";
    TResourceSpritesManager manager;
    // Replaces the earlier value. The context does not take ownership, so both objects can live on
    // the stack.
    pContext->setContextProperty(QStringLiteral("ResourceSpritesManager"), &manager);
    EXPECT_EQ(TResourceSpritesManager::fromQmlContext(pContext), &manager);
    EXPECT_EQ(TResourceSpritesManager::fromQmlContext(nullptr), nullptr);
}

TEST(ResourceSprites, DrawCommandsTakeConsecutiveIdsAndCentreTheSourceRect)
{
    const QString path = QStringLiteral(":/images/minimap/markers.png");
    // x = 22 is the third 11-pixel marker of the strip.
    const QRect source(22, 0, 11, 11);
    const auto pFirst = marok::renderer::makeImageResourceSpriteDrawCommand(path, source, 10.7, 20.2);
    const auto pSecond = marok::renderer::makeImageResourceSpriteDrawCommand(path, source, 0, 0);
    // Only the difference is checked, so the test does not depend on how many commands were made
    // before. Creating another command between these two would break it.
    EXPECT_EQ(pSecond->getId(), pFirst->getId() + 1);
    // The target takes its size from the source rect and its corner from the centre: 10.7 - 5.5 =
    // 5.2 gives 5, and 20.2 - 5.5 = 14.7 gives 14.
    EXPECT_EQ(pFirst->getTargetRect(), QRect(5, 14, 11, 11));
    EXPECT_EQ(pFirst->getOpacity(), 1.0);
    EXPECT_EQ(pFirst->getHighlightMode(), 0);
    EXPECT_EQ(pFirst->getSmoothFiltering(), 0);
    EXPECT_EQ(pFirst->needsRepaint(), 0);
    const auto* pIdentifier = dynamic_cast<const marok::sprites::TImageResourceSpriteIdentifier*>(
        pFirst->getSpriteIdentifier());
    ASSERT_NE(pIdentifier, nullptr);
    EXPECT_EQ(pIdentifier->getImagePath(), path);
    EXPECT_EQ(pIdentifier->getSourceRect(), source);
}
