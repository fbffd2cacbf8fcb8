// The stored volume of the world-map storage: margins, dropping fields that fall outside, and
// the announcements of created, replaced and removed fields.
#include "mapfixtures.h"

#include "shared/geometry/worldmapcuboid.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>
#include <set>

using marok::test::worldmap::GROUND;
using marok::test::worldmap::object;
using marok::test::worldmap::TMapWithWindow;
using marok::worldmap::TWorldMapCoordinate;
using marok::worldmap::TWorldMapCuboid;
using marok::worldmap::TWorldMapExtent;
using marok::worldmap::TWorldMapField;
using marok::worldmap::TWorldMapStorage;

namespace {

TWorldMapCoordinate announced(const QSignalSpy& spy, int index)
{
    return spy.at(index).at(0).value<TWorldMapCoordinate>();
}

std::set<TWorldMapCoordinate> announcedSet(const QSignalSpy& spy)
{
    std::set<TWorldMapCoordinate> coordinates;
    for (int index = 0; index < spy.count(); ++index)
        coordinates.insert(announced(spy, index));
    return coordinates;
}

// A storage whose every cell of a small volume holds a field.
struct TFilledVolume
{
    explicit TFilledVolume(const TWorldMapCuboid& volume)
    {
        storage.setStoredVolume(volume);
        const std::uint32_t cells = std::uint32_t(volume.extent.x * volume.extent.y * volume.extent.z);
        for (std::uint32_t index = 0; index < cells; ++index)
            storage.getOrCreateField(volume.coordinateAt(index));
    }

    TWorldMapStorage storage{nullptr, nullptr};
};

const TWorldMapCuboid SMALL_VOLUME({10, 10, 5}, {4, 3, 3});

}  // namespace

TEST(WorldMapStorageVolume, MarginsWidenTheServerWindow)
{
    TWorldMapStorage storage(nullptr, nullptr);
    storage.setHorizontalMargins(1, 2);
    storage.setVerticalMargins(1, 2);
    QSignalSpy volumes(&storage, &TWorldMapStorage::storedVolumeHasChanged);

    const TWorldMapCuboid window = marok::worldmap::getMapWindowCuboid({100, 100, 7});
    ASSERT_EQ(window.extent, TWorldMapExtent(18, 14, 8));
    storage.setStoredVolume(window);

    const TWorldMapCuboid expected({window.first.x - 1, window.first.y - 1, 0}, {21, 17, 8});
    EXPECT_EQ(storage.getStoredVolume(), expected);
    ASSERT_EQ(volumes.count(), 1);
    EXPECT_EQ(volumes.at(0).at(0).value<TWorldMapCuboid>(), expected);
    EXPECT_EQ(storage.getHorizontalMargins(), TWorldMapStorage::TMargins(1, 2));
    EXPECT_EQ(storage.getVerticalMargins(), TWorldMapStorage::TMargins(1, 2));
}

TEST(WorldMapStorageVolume, TheSameVolumeAgainChangesNothing)
{
    TFilledVolume filled(SMALL_VOLUME);
    QSignalSpy volumes(&filled.storage, &TWorldMapStorage::storedVolumeHasChanged);
    QSignalSpy fields(&filled.storage, &TWorldMapStorage::informationAtWorldMapCoordinateHasChanged);

    filled.storage.setStoredVolume(SMALL_VOLUME);

    EXPECT_EQ(volumes.count(), 0);
    EXPECT_EQ(fields.count(), 0);
    EXPECT_EQ(filled.storage.getFieldsInVolume(SMALL_VOLUME).size(), 36u);
}

TEST(WorldMapStorageVolume, OneColumnEastDropsTheWesternColumnOnEveryFloor)
{
    TFilledVolume filled(SMALL_VOLUME);
    const auto pWestern = filled.storage.getField({10, 10, 5});
    QSignalSpy volumes(&filled.storage, &TWorldMapStorage::storedVolumeHasChanged);
    QSignalSpy fields(&filled.storage, &TWorldMapStorage::informationAtWorldMapCoordinateHasChanged);

    const TWorldMapCuboid moved({11, 10, 5}, SMALL_VOLUME.extent);
    filled.storage.setStoredVolume(moved);

    EXPECT_EQ(volumes.count(), 1);
    // The western column leans with the floors: x + (z - 5) == 10.
    std::set<TWorldMapCoordinate> western;
    for (int floor = 5; floor < 8; ++floor)
        for (int y = 10 - (floor - 5); y < 13 - (floor - 5); ++y)
            western.insert({10 - (floor - 5), y, floor});
    EXPECT_EQ(fields.count(), 9);
    EXPECT_EQ(announcedSet(fields), western);
    for (const TWorldMapCoordinate& coordinate : western)
        EXPECT_FALSE(filled.storage.hasField(coordinate)) << coordinate;
    EXPECT_EQ(filled.storage.getFieldsInVolume(SMALL_VOLUME).size(), 27u);

    // A dropped field is no longer heard.
    fields.clear();
    pWestern->insertAppearanceInstance(object(GROUND), 0);
    EXPECT_EQ(fields.count(), 0);
}

TEST(WorldMapStorageVolume, GetOrCreateFieldOnlyInsideTheVolume)
{
    TWorldMapStorage storage(nullptr, nullptr);
    QSignalSpy fields(&storage, &TWorldMapStorage::informationAtWorldMapCoordinateHasChanged);
    EXPECT_EQ(storage.getOrCreateField({10, 10, 5}), nullptr) << "before the first volume";

    storage.setStoredVolume(SMALL_VOLUME);
    EXPECT_EQ(storage.getOrCreateField({14, 10, 5}), nullptr) << "east of the volume";
    EXPECT_EQ(storage.getOrCreateField({10, 10, 8}), nullptr) << "below the volume";
    EXPECT_EQ(fields.count(), 0);

    // One floor down the volume leans one field north-west.
    const auto pField = storage.getOrCreateField({9, 9, 6});
    ASSERT_NE(pField, nullptr);
    EXPECT_EQ(pField->getCoordinate(), TWorldMapCoordinate(9, 9, 6));
    ASSERT_EQ(fields.count(), 1);
    EXPECT_EQ(announced(fields, 0), TWorldMapCoordinate(9, 9, 6));

    EXPECT_EQ(storage.getOrCreateField({9, 9, 6}), pField);
    EXPECT_EQ(fields.count(), 1) << "an existing field is not announced again";

    pField->insertAppearanceInstance(object(GROUND), 0);
    ASSERT_EQ(fields.count(), 2) << "a changed stack is announced";
    EXPECT_EQ(announced(fields, 1), TWorldMapCoordinate(9, 9, 6));
}

TEST(WorldMapStorageVolume, SetFieldReplacesRemovesAndReconnects)
{
    TWorldMapStorage storage(nullptr, nullptr);
    storage.setStoredVolume(SMALL_VOLUME);
    const TWorldMapCoordinate here(11, 11, 5);
    const auto pOld = storage.getOrCreateField(here);
    QSignalSpy fields(&storage, &TWorldMapStorage::informationAtWorldMapCoordinateHasChanged);

    const auto pNew = std::make_shared<TWorldMapField>(here);
    storage.setField(here, pNew);
    EXPECT_EQ(storage.getField(here), pNew);
    EXPECT_EQ(fields.count(), 1);

    pOld->insertAppearanceInstance(object(GROUND), 0);
    EXPECT_EQ(fields.count(), 1) << "the replaced field is not heard";
    pNew->insertAppearanceInstance(object(GROUND), 0);
    EXPECT_EQ(fields.count(), 2) << "the new field is heard";

    storage.setField(here, nullptr);
    EXPECT_FALSE(storage.hasField(here));
    EXPECT_EQ(fields.count(), 3);
    pNew->insertAppearanceInstance(object(GROUND), 0);
    EXPECT_EQ(fields.count(), 3) << "the removed field is not heard";

    storage.setField({20, 20, 5}, std::make_shared<TWorldMapField>(TWorldMapCoordinate(20, 20, 5)));
    EXPECT_FALSE(storage.hasField({20, 20, 5}));
    EXPECT_EQ(fields.count(), 3) << "outside the volume nothing happens";
}

TEST(WorldMapStorageVolume, FieldsAndCreaturesOfAVolumeInCoordinateOrder)
{
    TMapWithWindow map;
    marok::test::worldmap::TStandingCreature first;
    marok::test::worldmap::TStandingCreature second;
    marok::test::worldmap::TStandingCreature third;
    map.place({101, 100, 7}, {object(GROUND), first.pPlaceholder});
    map.place({100, 101, 7}, {object(GROUND), second.pPlaceholder, third.pPlaceholder});
    map.place({100, 100, 6}, {object(GROUND)});
    map.place({110, 100, 7}, {object(GROUND)});

    const TWorldMapCuboid volume({100, 100, 7}, {2, 2, 1});
    const auto fields = map.pStorage->getFieldsInVolume(volume);
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].first, TWorldMapCoordinate(100, 101, 7));
    EXPECT_EQ(fields[1].first, TWorldMapCoordinate(101, 100, 7));
    EXPECT_EQ(fields[1].second, map.pStorage->getField({101, 100, 7}));

    const auto creatures = map.pStorage->getCreaturesInVolume(volume);
    ASSERT_EQ(creatures.size(), 3u);
    EXPECT_EQ(creatures[0], second.pCreature);
    EXPECT_EQ(creatures[1], third.pCreature);
    EXPECT_EQ(creatures[2], first.pCreature);
}

// Moves in every direction, across floors and by more than the volume: a kept field is the same
// object at the same place, and the fields of any asked volume come sorted by coordinate.
TEST(WorldMapStorageVolume, MovesKeepTheFieldsThatStayAndListThemInCoordinateOrder)
{
    const TWorldMapCuboid moves[] = {
        TWorldMapCuboid({11, 10, 5}, SMALL_VOLUME.extent), TWorldMapCuboid({9, 11, 5}, SMALL_VOLUME.extent),
        TWorldMapCuboid({11, 11, 4}, SMALL_VOLUME.extent), TWorldMapCuboid({9, 9, 6}, {5, 4, 2}),
        TWorldMapCuboid({30, 30, 5}, SMALL_VOLUME.extent),
    };
    for (const TWorldMapCuboid& moved : moves) {
        TFilledVolume filled(SMALL_VOLUME);
        std::map<TWorldMapCoordinate, TWorldMapStorage::TField> before;
        for (const auto& entry : filled.storage.getFieldsInVolume(SMALL_VOLUME))
            before.insert(entry);
        ASSERT_EQ(before.size(), 36u);

        filled.storage.setStoredVolume(moved);

        std::map<TWorldMapCoordinate, TWorldMapStorage::TField> kept;
        for (const auto& [coordinate, pField] : before)
            if (moved.contains(coordinate))
                kept.emplace(coordinate, pField);
        const auto listed = filled.storage.getFieldsInVolume(TWorldMapCuboid({0, 0, 0}, {64, 64, 16}));
        ASSERT_EQ(listed.size(), kept.size()) << moved;
        auto expected = kept.begin();
        for (const auto& [coordinate, pField] : listed) {
            EXPECT_EQ(coordinate, expected->first) << moved;
            EXPECT_EQ(pField, expected->second) << moved;
            EXPECT_EQ(pField->getCoordinate(), coordinate) << moved;
            EXPECT_EQ(filled.storage.getField(coordinate), pField) << moved;
            ++expected;
        }
        for (const auto& [coordinate, pField] : before)
            EXPECT_EQ(filled.storage.hasField(coordinate), moved.contains(coordinate)) << coordinate;
    }
}
