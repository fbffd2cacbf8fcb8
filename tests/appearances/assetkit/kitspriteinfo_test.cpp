// The kit's appearances, parsed with the generated classes, laid out against the kit's sheets:
// every sprite of every frame group lands on the sheet and rectangle the kit drew it at.
#include "appearances/appearances.pb.h"
#include "appearances/spriteinfoconversion.h"
#include "assetkitfiles.h"
#include "sprites/spritesheetmetadata.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace marok;
namespace kit = marok::test::assetkit;

namespace {

// Expects x, y, width, height. Entries that are missing read as 0, so an absent array becomes a
// null rectangle, which then fails the comparisons below instead of crashing.
QRect rectFromJson(const QJsonArray& values)
{
    return QRect(values.at(0).toInt(), values.at(1).toInt(), values.at(2).toInt(), values.at(3).toInt());
}

void addKitSheets(sprites::TSpritesheetsMetadataManager& metadata)
{
    for (const QJsonValue& value : kit::manifest().value(QStringLiteral("sheets")).toArray()) {
        const QJsonObject sheet = value.toObject();
        // Ids go through toInt, so manifest ids have to fit a signed int; a value that doesn't
        // would turn into 0.
        metadata.addSpritesheet({sheet.value(QStringLiteral("file")).toString(),
                                 static_cast<quint32>(sheet.value(QStringLiteral("firstSpriteId")).toInt()),
                                 static_cast<quint32>(sheet.value(QStringLiteral("lastSpriteId")).toInt()),
                                 sheet.value(QStringLiteral("spriteType")).toInt()});
    }
}

protobuf::appearances::Appearances parseKitAppearances()
{
    const QJsonObject info = kit::manifest().value(QStringLiteral("appearances")).toObject();
    const QByteArray bytes = kit::readKitAsset(QStringLiteral("assets"),
                                               info.value(QStringLiteral("catalogName")).toString());
    protobuf::appearances::Appearances appearances;
    // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and can't
    // be used in a function that returns one. After a failed parse the caller still goes on with
    // whatever was read.
    EXPECT_TRUE(appearances.ParseFromArray(bytes.constData(), bytes.size()));
    return appearances;
}

}  // namespace

TEST(KitSpriteInfoTest, EverySpriteLandsOnItsManifestSheetAndRectangle)
{
    sprites::TSpritesheetsMetadataManager metadata;
    addKitSheets(metadata);
    const protobuf::appearances::Appearances appearances = parseKitAppearances();
    // Protobuf keeps fields the generated classes don't declare instead of failing the parse, so a
    // mismatch between schema and asset shows up here. The set covers this message alone, not
    // nested ones, which is why types and flags are checked again in the loop.
    EXPECT_TRUE(appearances.unknown_fields().empty());

    const QJsonObject manifestSprites = kit::manifest().value(QStringLiteral("sprites")).toObject();
    const QJsonObject manifestTypes =
        kit::manifest().value(QStringLiteral("appearances")).toObject().value(QStringLiteral("types")).toObject();
    // Holds pointers into appearances, which must outlive the loop and stay unmodified.
    const std::pair<const char*, const google::protobuf::RepeatedPtrField<protobuf::appearances::Appearance>*>
        categories[] = {{"object", &appearances.object()},
                        {"outfit", &appearances.outfit()},
                        {"effect", &appearances.effect()},
                        {"missile", &appearances.missile()}};
    int frameGroups = 0;
    std::size_t spritesPlaced = 0;
    for (const auto& [category, types] : categories) {
        const QJsonObject expectedTypes = manifestTypes.value(QLatin1String(category)).toObject();
        // The loop walks the parsed types, so a type that is listed in the manifest but absent
        // from the asset is noticed by this count alone.
        EXPECT_EQ(types->size(), expectedTypes.size()) << category;
        for (const auto& type : *types) {
            SCOPED_TRACE(testing::Message() << category << " " << type.id());
            EXPECT_TRUE(type.unknown_fields().empty());
            EXPECT_TRUE(type.flags().unknown_fields().empty());
            // An id unknown to the manifest falls through the chain as an empty array, and the
            // group count below then stops the test.
            const QJsonArray expectedGroups = expectedTypes.value(QString::number(type.id()))
                                                  .toObject()
                                                  .value(QStringLiteral("frameGroups"))
                                                  .toArray();
            ASSERT_EQ(type.frame_group_size(), expectedGroups.size());
            for (int groupIndex = 0; groupIndex < type.frame_group_size(); ++groupIndex) {
                const auto& group = type.frame_group(groupIndex);
                const QJsonObject expectedGroup = expectedGroups.at(groupIndex).toObject();
                // The call under test: it combines the message's sprite ids with the sheet ranges.
                // Everything after it compares the result with the manifest.
                const appearances::TSpriteInfo info = appearances::makeSpriteInfo(group.sprite_info(), metadata);
                ++frameGroups;
                const QJsonArray pattern = expectedGroup.value(QStringLiteral("pattern")).toArray();
                EXPECT_EQ(info.m_patternWidth, pattern.at(0).toInt());
                EXPECT_EQ(info.m_patternHeight, pattern.at(1).toInt());
                EXPECT_EQ(info.m_patternDepth, pattern.at(2).toInt());
                EXPECT_EQ(info.m_layers, expectedGroup.value(QStringLiteral("layers")).toInt());
                EXPECT_EQ(info.m_hasAnimation, expectedGroup.value(QStringLiteral("animated")).toBool());
                EXPECT_EQ(info.m_opaque, expectedGroup.value(QStringLiteral("opaque")).toBool());
                // A lower bound: at least one bounding box for each step of the pattern's width.
                EXPECT_GE(info.m_boundingBoxes.size(), static_cast<std::size_t>(info.m_patternWidth));
                const QJsonArray expectedIds = expectedGroup.value(QStringLiteral("spriteIds")).toArray();
                // Has to stop on a mismatch, since the loop below indexes both lists with the same
                // i.
                ASSERT_EQ(info.m_sprites.size(), static_cast<std::size_t>(expectedIds.size()));
                for (std::size_t i = 0; i < info.m_sprites.size(); ++i) {
                    const auto& sprite = *info.m_sprites[i];
                    // Looked up by the id the conversion produced; the next line then ties that id
                    // to the manifest's order within the group.
                    const QJsonObject expected = manifestSprites.value(QString::number(sprite.m_spriteID)).toObject();
                    ASSERT_EQ(sprite.m_spriteID, static_cast<quint32>(expectedIds.at(static_cast<int>(i)).toInt()));
                    EXPECT_EQ(sprite.m_spritesheetID, expected.value(QStringLiteral("sheet")).toString())
                        << "sprite " << sprite.m_spriteID;
                    EXPECT_EQ(sprite.m_rect, rectFromJson(expected.value(QStringLiteral("rect")).toArray()))
                        << "sprite " << sprite.m_spriteID;
                    // The kit draws every bounding box so that it keeps the sprite's id marker.
                    const QRect marker = rectFromJson(expected.value(QStringLiteral("markerRect")).toArray());
                    // Each sprite is tested against all boxes of its group, not just one matching
                    // box. QRect::contains is false for a null rectangle, so a missing markerRect
                    // fails here too.
                    for (const QRect& box : info.m_boundingBoxes)
                        EXPECT_TRUE(box.contains(marker)) << "sprite " << sprite.m_spriteID;
                    // Counts placements, not distinct ids. A kit that used one sprite in two
                    // groups would count it twice and overshoot the total compared at the end.
                    ++spritesPlaced;
                }
            }
        }
    }
    // Guards against loops that ran over little or nothing and so passed without checking much.
    EXPECT_GT(frameGroups, 50);
    // Every sprite of the kit belongs to some frame group.
    EXPECT_EQ(spritesPlaced, static_cast<std::size_t>(manifestSprites.size()));
}

TEST(KitSpriteInfoTest, GapIdsAreNotPlacedOnTheNextSheet)
{
    sprites::TSpritesheetsMetadataManager metadata;
    addKitSheets(metadata);
    const QJsonArray gaps = kit::manifest().value(QStringLiteral("gaps")).toArray();
    // The rest reads just the first gap, so a second one in the manifest must fail here and not go
    // untested.
    ASSERT_EQ(gaps.size(), 1);
    // A gap is a pair of first and last id, both inside the gap.
    const quint32 first = static_cast<quint32>(gaps.at(0).toArray().at(0).toInt());
    const quint32 last = static_cast<quint32>(gaps.at(0).toArray().at(1).toInt());
    protobuf::appearances::SpriteInfo message;
    message.add_sprite_id(first);
    message.add_sprite_id(last);
    // The first id after the gap, which opens the next sheet; it shows that normal placement
    // resumes right there.
    message.add_sprite_id(last + 1);
    const appearances::TSpriteInfo info = appearances::makeSpriteInfo(message, metadata);
    const QString nextSheet = metadata.getSpritesheetIdForSprite(last + 1);
    // The plain lookup does answer a gap id with the next sheet. With made-up sheets 1 to 10 and
    // 15 to 20, asking for 11 would name the second one. The conversion therefore can't rely on
    // this lookup alone to reject gap ids.
    EXPECT_EQ(metadata.getSpritesheetIdForSprite(first), nextSheet);
    // Gap ids keep their entry in m_sprites, marked with the invalid sheet id. Dropping them would
    // shift the index of each later sprite.
    EXPECT_EQ(info.m_sprites[0]->m_spritesheetID, sprites::INVALID_SPRITESHEET_ID);
    EXPECT_EQ(info.m_sprites[1]->m_spritesheetID, sprites::INVALID_SPRITESHEET_ID);
    EXPECT_EQ(info.m_sprites[2]->m_spritesheetID, nextSheet);
    // As the sheet's first sprite it sits in the top left corner; an offset counted from the gap's
    // start would move it.
    EXPECT_EQ(info.m_sprites[2]->m_rect.topLeft(), QPoint(0, 0));
}
