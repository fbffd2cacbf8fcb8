/*
 * Checks the index that maps a sprite id to the sheet holding it. Sheets go in one by one, are
 * kept sorted by first id, and a lookup takes the first one whose last id is not below the sprite.
 * The manager remembers its last answer, so the tests also choose the order of lookups and
 * additions with care. Sprites beyond the last sheet get a fixed invalid entry instead of an
 * error.
 */
#include "sprites/spritesheetmetadata.h"

#include "main/testfiles.h"

#include <QVariant>

#include <gtest/gtest.h>

#include <limits>

using namespace marok::sprites;

namespace {

constexpr quint32 NO_SPRITE = std::numeric_limits<quint32>::max();

// Type 0 is the default for tests in which the sprite size plays no part.
TSpritesheetMetadata sheet(const char* id, quint32 first, quint32 last, int type = 0)
{
    return {QString::fromLatin1(id), first, last, type};
}

}  // namespace

TEST(SpritesheetMetadataTest, SpriteSizesByType)
{
    const struct
    {
        int type;
        QSize size;
    } cases[] = {{0, {32, 32}}, {1, {32, 64}}, {2, {64, 32}}, {3, {64, 64}}, {4, {0, 0}}, {-1, {0, 0}}};
    // Types outside 0 to 3, on either side, give an empty size and do not fail.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(spriteSizeForType(c.type), c.size);
    }
}

// Both ends of the range sit at the largest 32-bit id, so the entry covers none of the ids looked
// up in these tests.
TEST(SpritesheetMetadataTest, InvalidMetadataHoldsNoSprite)
{
    EXPECT_EQ(TSpritesheetMetadata::invalid(),
              (TSpritesheetMetadata{QStringLiteral("invalid_spritesheet_id"), NO_SPRITE, NO_SPRITE, 0}));
}

TEST(SpritesheetsMetadataManagerTest, SheetsAreKeptInFirstIdOrderAndEqualFirstIdsInInsertionOrder)
{
    TSpritesheetsMetadataManager manager;
    manager.addSpritesheet(sheet("c", 300, 399));
    manager.addSpritesheet(sheet("a", 1, 99));
    manager.addSpritesheet(sheet("b1", 100, 199));
    // Starts at 100 like b1 but ends earlier, at 150 against 199. It still has to come second,
    // which shows that ties are not broken by the last id.
    manager.addSpritesheet(sheet("b2", 100, 150));
    EXPECT_EQ(
        manager.getSpritesheetIds(),
        (std::vector<QString>{QStringLiteral("a"), QStringLiteral("b1"), QStringLiteral("b2"), QStringLiteral("c")}));
}

TEST(SpritesheetsMetadataManagerTest, SecondSheetWithTheSameIdIsRefused)
{
    TSpritesheetsMetadataManager manager;
    manager.addSpritesheet(sheet("a", 1, 144));
    EXPECT_EQ(marok::test::thrownText<std::invalid_argument>([&] { manager.addSpritesheet(sheet("a", 145, 200)); }),
              "Spritesheet already stored");
    EXPECT_EQ(manager.getSpritesheetIds(), std::vector<QString>{QStringLiteral("a")});
    // The refused range 145 to 200 must leave no trace: 150 lies beyond 144, where the stored
    // sheet ends.
    EXPECT_EQ(manager.getSpritesheetIdForSprite(150), QStringLiteral("invalid_spritesheet_id"));
}

// The rows build on each other through the remembered answer, so reordering them changes which
// path they exercise.
TEST(SpritesheetsMetadataManagerTest, LookupFindsTheFirstSheetEndingAtOrAfterTheSprite)
{
    TSpritesheetsMetadataManager manager;
    manager.addSpritesheet(sheet("A", 1, 144, 0));
    manager.addSpritesheet(sheet("B", 145, 216, 1));
    manager.addSpritesheet(sheet("C", 301, 400, 3));
    const struct
    {
        quint32 sprite;
        TSpritesheetMetadata expected;
    } cases[] = {
        {1, sheet("A", 1, 144, 0)},
        {144, sheet("A", 1, 144, 0)},
        {145, sheet("B", 145, 216, 1)},
        {216, sheet("B", 145, 216, 1)},
        {0, sheet("A", 1, 144, 0)},      // below every sheet: the first one
        {250, sheet("C", 301, 400, 3)},  // in the gap: the next sheet, its first id is not compared
        {400, sheet("C", 301, 400, 3)},
        {401, TSpritesheetMetadata::invalid()},
        {NO_SPRITE - 1, TSpritesheetMetadata::invalid()},
        {2, sheet("A", 1, 144, 0)},  // back to the first sheet after misses
    };
    // In this order the last answer is reused (1 then 144, 145 then 216) and replaced (0, 250, 401).
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sprite);
        EXPECT_EQ(manager.getSpritesheetMetadataForSprite(c.sprite), c.expected);
        EXPECT_EQ(manager.getSpritesheetIdForSprite(c.sprite), c.expected.m_spritesheetID);
    }
}

TEST(SpritesheetsMetadataManagerTest, AddingASheetForgetsTheLastAnswer)
{
    TSpritesheetsMetadataManager manager;
    manager.addSpritesheet(sheet("wide", 1, 500));
    EXPECT_EQ(manager.getSpritesheetIdForSprite(10), QStringLiteral("wide"));
    // Sheets that overlap are a catalogue fault; the answer then follows the sorted index, not
    // the lookup history.
    manager.addSpritesheet(sheet("narrow", 0, 20));
    // Sprite 10 lies in both ranges. The new sheet starts at 0 and so sorts before the one
    // starting at 1; a remembered answer would still say "wide".
    EXPECT_EQ(manager.getSpritesheetIdForSprite(10), QStringLiteral("narrow"));
}

TEST(SpritesheetsMetadataManagerTest, EmptyManagerAnswersInvalid)
{
    TSpritesheetsMetadataManager manager;
    EXPECT_EQ(manager.getSpritesheetMetadataForSprite(1), TSpritesheetMetadata::invalid());
    EXPECT_TRUE(manager.getSpritesheetIds().empty());
    EXPECT_FALSE(manager.hasExtendedSpritesheetLayout());
}

TEST(SpritesheetsMetadataManagerTest, PointerTravelsAsARegisteredMetaType)
{
    registerSpritesMetaTypes();
    // The second call shows that registering again does no harm.
    registerSpritesMetaTypes();
    EXPECT_EQ(QMetaType::type("TSpritesMetadataManagerPointer"), qMetaTypeId<TSpritesMetadataManagerPointer>());
    const auto manager = std::make_shared<TSpritesheetsMetadataManager>();
    const QVariant value = QVariant::fromValue(manager);
    EXPECT_EQ(value.value<TSpritesMetadataManagerPointer>(), manager);
}
