// Building a frame's light map over a real storage: cell by cell against the independent
// reference (tests/fixtures/worldmap/lightmapreference.py), the memoised storage questions and
// how they follow the map, and the edge column and row.
#include "appearances/appearanceinstancefactory.h"
#include "colorprinter.h"
#include "config/clientoptions.h"
#include "kitappearances.h"
#include "main/casenames.h"
#include "main/checkoutpaths.h"
#include "main/fakeclock.h"
#include "main/jsonlinesprocess.h"
#include "worldmap/ambientlightstorage.h"
#include "worldmap/cacheforworldmapstoragelookupmembers.h"
#include "worldmap/lightmap.h"
#include "worldmap/lightmapbuilder.h"
#include "worldmap/worldmapfield.h"
#include "worldmap/worldmapstorage.h"

#include <QJsonArray>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

using marok::config::EClientOption;
using marok::worldmap::TLightMap;
using marok::worldmap::TLightMapBuilder;
using marok::worldmap::TLightMapLookups;
using marok::worldmap::TLightSource;
using marok::worldmap::TWorldMapCoordinate;
using marok::worldmap::TWorldMapCuboid;
using marok::worldmap::TWorldMapExtent;
using marok::worldmap::TWorldMapSubfieldCoordinate;

namespace {

// Types of the synthetic asset kit.
constexpr quint32 PEBBLE = 100;      // an ordinary object
constexpr quint32 FLAGSTONE = 101;   // ground; covers the floors below
constexpr quint32 STONE_WALL = 119;  // blocks the view
constexpr quint32 GLASS_PANE = 159;  // translucent

std::shared_ptr<marok::appearances::TAppearancesManager> kitAppearances()
{
    // The kit is shared between tests, so treat it as read-only here.
    return marok::test::appearances::sharedKitAppearances();
}

// The six numbers are the first corner and then the extent, not two corners.
TWorldMapCuboid cuboid(const QJsonArray& values)
{
    return TWorldMapCuboid({values[0].toInt(), values[1].toInt(), values[2].toInt()},
                           {values[3].toInt(), values[4].toInt(), values[5].toInt()});
}

// A storage, the options and light a light map reads, and the builder over them.
struct TLightRig
{
    explicit TLightRig(const TWorldMapCuboid& storedVolume, qint64 clockMilliseconds = 0)
        : pClock(std::make_shared<marok::test::TFakeClock>(clockMilliseconds))
        , pStorage(std::make_shared<marok::worldmap::TWorldMapStorage>(nullptr, pClock))
    {
        // Without margins the storage keeps exactly the given cuboid. The edge cases depend on
        // this, because they compare the render volume with the stored one.
        pStorage->setHorizontalMargins(0, 0);
        pStorage->setVerticalMargins(0, 0);
        pStorage->setStoredVolume(storedVolume);
    }

    // Replaces the whole stack of the field, and an empty list leaves the field without objects. A
    // failed assertion here ends only this helper; the calling test goes on.
    void place(const TWorldMapCoordinate& coordinate, const std::vector<quint32>& typeIds)
    {
        std::vector<std::shared_ptr<marok::appearances::TAppearanceInstance>> instances;
        for (const quint32 id : typeIds)
            instances.push_back(factory.createObject(id, coordinate, {}));
        auto pField = pStorage->getOrCreateField(coordinate);
        ASSERT_TRUE(pField) << coordinate;
        pField->setAppearanceInstances(instances);
    }

    void setOptions(float ambientLevel, float separatorLevel, float cloudAttenuation)
    {
        pOptions->setFloatOption(EClientOption::LightAmbientLevel, ambientLevel);
        pOptions->setFloatOption(EClientOption::LightLevelSeparatorLevel, separatorLevel);
        // This one option supplies the outdoor attenuation and, squared, the indoor one: 0.5 lets
        // clouds go down to 0.5 and gives indoor fields 0.25.
        pOptions->setFloatOption(EClientOption::LightAttenuationCloudsIndoor, cloudAttenuation);
    }

    std::shared_ptr<TLightMap> build(const std::vector<TLightSource>& lights, const TWorldMapCuboid& renderVolume,
                                     qint32 playerFloor)
    {
        // The lookups belong to the rig and go into every build, so answers remembered in one
        // frame can serve the next. A fresh set per call would hide faults in how they follow the
        // storage.
        return builder.build(lights, renderVolume, playerFloor, lookups);
    }

    marok::appearances::TAppearanceInstanceFactory factory{kitAppearances()};
    std::shared_ptr<marok::test::TFakeClock> pClock;
    std::shared_ptr<marok::worldmap::TWorldMapStorage> pStorage;
    std::shared_ptr<marok::config::TClientOptions> pOptions = std::make_shared<marok::config::TClientOptions>();
    std::shared_ptr<marok::worldmap::TAmbientLightStorage> pAmbient =
        std::make_shared<marok::worldmap::TAmbientLightStorage>(0);
    // Must stay below the members it is built from, since members are initialised in the order of
    // their declaration.
    TLightMapBuilder builder{pStorage, pOptions, pAmbient, pClock};
    TLightMapLookups lookups;
};

// Goes by the map's own origin, so it also fits maps whose render volume is shifted against the
// stored one.
TWorldMapCoordinate cellOf(const TLightMap& map, qint32 column, qint32 row)
{
    const TWorldMapCoordinate origin = map.getOrigin();
    return TWorldMapCoordinate(origin.x + column, origin.y + row, origin.z);
}

// Runs the reference script and gathers its scenario lines until it reports that it is done. If it
// fails to start or to finish in time, the expectations fail and the array holds whatever had
// arrived, which may be nothing.
QJsonArray loadReferenceScenarios()
{
    QJsonArray scenarios;
    bool done = false;
    // The callback writes to the two locals above. The process is declared after them, so it is
    // destroyed first and cannot call into dead variables.
    marok::test::TJsonLinesProcess process([&](const QJsonObject& line) {
        if (line.value("event").toString() == "scenario")
            scenarios.append(line);
        else if (line.value("event").toString() == "done")
            done = true;
    });
    process.start(marok::test::sourcePath(QStringLiteral("tests/fixtures/worldmap/lightmapreference.py")),
                  QJsonObject());
    EXPECT_TRUE(process.waitForStarted(30000));
    // Lines are delivered only when readAvailable() is called, so the wait has to poll it as well
    // as the flag.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            process.readAvailable();
            return done;
        },
        60000));
    return scenarios;
}

TEST(LightMapBuilder, matchesTheReferenceCellByCell)
{
    const QJsonArray scenarios = loadReferenceScenarios();
    // Stops a script that yields no scenarios from letting the loop below pass without comparing
    // anything.
    ASSERT_EQ(scenarios.size(), 3);
    for (const QJsonValue& value : scenarios) {
        const QJsonObject scenario = value.toObject();
        SCOPED_TRACE(scenario.value("name").toString().toStdString());
        // The clock is read as a double because toInt() could not hold large millisecond values.
        TLightRig rig(cuboid(scenario.value("stored").toArray()), qint64(scenario.value("clock").toDouble()));
        for (const QJsonValue& field : scenario.value("fields").toArray()) {
            const QJsonArray f = field.toArray();
            std::vector<quint32> ids;
            for (const QJsonValue& id : f[3].toArray())
                ids.push_back(quint32(id.toInt()));
            // Each field is given as x, y, floor and the list of its object types.
            rig.place({f[0].toInt(), f[1].toInt(), f[2].toInt()}, ids);
        }
        const QJsonObject options = scenario.value("options").toObject();
        rig.setOptions(float(options.value("ambient").toDouble()), float(options.value("separator").toDouble()),
                       float(options.value("clouds").toDouble()));
        const QJsonArray ambient = scenario.value("ambient_color").toArray();
        rig.pAmbient->setTargetAmbientLight({255, QColor(ambient[0].toInt(), ambient[1].toInt(), ambient[2].toInt())});
        std::vector<TLightSource> lights;
        for (const QJsonValue& light : scenario.value("lights").toArray()) {
            const QJsonArray l = light.toArray();
            lights.push_back({TWorldMapSubfieldCoordinate(l[0].toInt(), l[1].toInt(), l[2].toInt()),
                              quint8(l[3].toInt()), QColor(l[4].toInt(), l[5].toInt(), l[6].toInt())});
        }

        // Storage, options and ambient light must all be in place by now, since the build reads
        // them.
        const auto pMap = rig.build(lights, cuboid(scenario.value("render").toArray()),
                                    scenario.value("player_floor").toInt());
        ASSERT_TRUE(pMap);
        const qint32 width = scenario.value("width").toInt();
        const qint32 height = scenario.value("height").toInt();
        ASSERT_EQ(pMap->getWidth(), width);
        ASSERT_EQ(pMap->getHeight(), height);
        const QJsonArray cells = scenario.value("cells").toArray();
        ASSERT_EQ(cells.size(), width * height);
        for (qint32 row = 0; row < height; ++row) {
            for (qint32 column = 0; column < width; ++column) {
                // The reference lists its cells row by row, starting with the top one.
                const QJsonArray expected = cells[row * width + column].toArray();
                const QColor actual = pMap->colorAt(cellOf(*pMap, column, row));
                // The reference computes in real numbers; the map keeps 16 bits per channel.
                EXPECT_LE(std::abs(actual.red() - expected[0].toInt()), 1) << column << "," << row;
                EXPECT_LE(std::abs(actual.green() - expected[1].toInt()), 1) << column << "," << row;
                EXPECT_LE(std::abs(actual.blue() - expected[2].toInt()), 1) << column << "," << row;
            }
        }
    }
}

// Floors 5 to 7, with x, y = 50 as the corner on the top floor. Each floor further down starts one
// field further up and left, so floor 7 covers x 48 to 57 and y 48 to 55. The tests below place
// their fields by these numbers.
const TWorldMapCuboid STORED({50, 50, 5}, {10, 8, 3});

// The lookups survive from build to build as long as they are of use. The outdoor lookup is needed
// only when indoor fields are darker than outdoor ones, so it goes away at attenuation 1 and
// returns below it.
TEST(LightMapBuilder, makesTheLookupsOnceAndTheOutdoorOneOnlyWhileIndoorsIsDarker)
{
    TLightRig rig(STORED);
    rig.setOptions(0.5f, 0.8f, 0.75f);
    rig.build({}, STORED, 7);
    ASSERT_TRUE(rig.lookups.pGround);
    ASSERT_TRUE(rig.lookups.pTranslucent);
    ASSERT_TRUE(rig.lookups.pOutdoor);
    // The copy keeps the first lookups alive. Without it, a new lookup could land at the address
    // of a deleted one and look like the same object.
    const TLightMapLookups first = rig.lookups;

    rig.build({}, STORED, 7);
    EXPECT_EQ(rig.lookups.pGround, first.pGround);
    EXPECT_EQ(rig.lookups.pTranslucent, first.pTranslucent);
    EXPECT_EQ(rig.lookups.pOutdoor, first.pOutdoor);

    rig.setOptions(0.5f, 0.8f, 1.0f);
    rig.build({}, STORED, 7);
    EXPECT_EQ(rig.lookups.pGround, first.pGround);
    EXPECT_FALSE(rig.lookups.pOutdoor);

    rig.setOptions(0.5f, 0.8f, 0.5f);
    rig.build({}, STORED, 7);
    EXPECT_TRUE(rig.lookups.pOutdoor);
}

// What the plan of a frame is kept by: the lookups' generations stay through changes that
// change no answer, such as a thing that walks over the ground, and move with one that does.
TEST(LightMapBuilder, keepsTheLookupGenerationsThroughChangesThatChangeNoAnswer)
{
    TLightRig rig(STORED);
    rig.setOptions(1.0f, 0.8f, 0.5f);
    // A strip of ground across the whole width of floor 7, without any roof above it.
    for (qint32 x = 48; x < 58; ++x)
        rig.place({x, 52, 7}, {FLAGSTONE});
    // Reads the generations through the rig at each call, so it follows the builder even if a
    // lookup were replaced.
    const auto generations = [&rig] {
        return std::vector<std::uint64_t>{rig.lookups.pGround->getGeneration(),
                                          rig.lookups.pTranslucent->getGeneration(),
                                          rig.lookups.pOutdoor->getGeneration()};
    };
    const QImage before = rig.build({}, STORED, 7)->toImage();
    const std::vector<std::uint64_t> kept = generations();

    for (qint32 x = 52; x < 56; ++x) {
        // The pebble steps east from 52 to 55, and the field it has left gets its bare ground
        // back. Ground, translucency and view of the sky are the same with and without it, so
        // neither picture nor generations may move.
        rig.place({x, 52, 7}, {FLAGSTONE, PEBBLE});
        rig.place({x - 1, 52, 7}, {FLAGSTONE});
        EXPECT_EQ(rig.build({}, STORED, 7)->toImage(), before);
        EXPECT_EQ(generations(), kept) << x;
    }

    // A flagstone one floor up gives (53, 52, 6) ground and takes the sky from the field below it.
    // At least one generation must therefore change, and with it the picture.
    rig.place({53, 52, 6}, {FLAGSTONE});
    const QImage roofed = rig.build({}, STORED, 7)->toImage();
    EXPECT_NE(generations(), kept);
    EXPECT_NE(roofed, before);
}

struct TRoofCase
{
    std::string name;
    std::vector<quint32> fieldTypes;  // of the field (53, 52, 7) that is watched
    TWorldMapCoordinate roof;
};

class LightMapBuilderRoof : public ::testing::TestWithParam<TRoofCase>
{
};

// Checks that remembered outdoor answers follow the storage: a roof laid between two builds must
// show in the next one, and so must its removal. The clock stands still, so clouds cannot account
// for a difference.
TEST_P(LightMapBuilderRoof, aNewRoofMakesTheFieldsBelowIndoorInTheNextFrame)
{
    const TRoofCase& c = GetParam();
    TLightRig rig(STORED);
    // With the cloud factor at least the attenuation (0.5) outdoors, indoor fields get 0.25.
    rig.setOptions(1.0f, 0.8f, 0.5f);
    const TWorldMapCoordinate watched(53, 52, 7);
    rig.place(watched, c.fieldTypes);

    const auto pBefore = rig.build({}, STORED, 7);
    const QColor base = pBefore->ambientBaseColor(true);
    // Outdoors the cloud may take the field down to half its base, but not to the quarter that
    // marks it as indoor. One 8-bit step is allowed for rounding.
    EXPECT_GE(pBefore->colorAt(watched).blueF(), base.blueF() * 0.5 - 1.0 / 255);

    // The roof itself is drawn in another cell than the watched field. At (53, 52, 6) it falls in
    // cell (4, 3), while (53, 52, 7) lies in cell (5, 4), so the colour read there changes only by
    // the loss of sky.
    rig.place(c.roof, {FLAGSTONE});
    const auto pAfter = rig.build({}, STORED, 7);
    EXPECT_NEAR(pAfter->colorAt(watched).blueF(), base.blueF() * 0.25, 1.0 / 255);

    // Taking the roof away again lets the sky back in.
    rig.pStorage->setField(c.roof, nullptr);
    const auto pOpen = rig.build({}, STORED, 7);
    // An exact match, because the same field under the same clouds must get its old colour back.
    EXPECT_EQ(pOpen->colorAt(watched), pBefore->colorAt(watched));
}

INSTANTIATE_TEST_SUITE_P(Table, LightMapBuilderRoof,
                         ::testing::Values(TRoofCase{"roof_right_above", {FLAGSTONE}, {53, 52, 6}},
                                           TRoofCase{"roof_three_floors_up", {FLAGSTONE}, {53, 52, 5}},
                                           // A field that blocks the view is judged against the roofs south-east of it.
                                           TRoofCase{
                                               "wall_under_roof_south_east", {FLAGSTONE, STONE_WALL}, {54, 53, 5}}),
                         marok::test::TCaseNameMember());

struct TEdgeCase
{
    std::string name;
    TWorldMapCuboid renderVolume;
    bool columnCopied;
    bool rowCopied;
};

class LightMapBuilderEdges : public ::testing::TestWithParam<TEdgeCase>
{
};

// A lone light in cell (1, 1) works as a marker: wherever its colour appears in the first column
// or row, that cell was copied. Cell (2, 2) stays dark in every case and shows that the light did
// not spread.
TEST_P(LightMapBuilderEdges, repeatTheSecondColumnOrRowWhereTheVolumesDisagree)
{
    const TEdgeCase& c = GetParam();
    TLightRig rig(STORED);
    // No ambient light: only the light shows, in cell (1, 1) alone, at full strength over the
    // empty map.
    rig.setOptions(0.0f, 1.0f, 1.0f);
    // The player stands one floor below the top of the volume, so the map's origin lies one field
    // up and left of the volume's first corner.
    const qint32 playerFloor = c.renderVolume.first.z + 1;
    const TWorldMapCoordinate origin(c.renderVolume.first.x - 1, c.renderVolume.first.y - 1, playerFloor);
    // Brightness 1 lights only its own cell, with a fifth of full light: 255 / 5 = 51.
    const TLightSource light{TWorldMapSubfieldCoordinate(32 * (origin.x + 1), 32 * (origin.y + 1), playerFloor), 1,
                             Qt::white};
    const auto pMap = rig.build({light}, c.renderVolume, playerFloor);
    ASSERT_EQ(pMap->getOrigin(), origin);
    const QColor lit(51, 51, 51);
    const QColor dark(Qt::black);
    EXPECT_EQ(pMap->colorAt(cellOf(*pMap, 1, 1)), lit);
    EXPECT_EQ(pMap->colorAt(cellOf(*pMap, 0, 1)), c.columnCopied ? lit : dark);
    EXPECT_EQ(pMap->colorAt(cellOf(*pMap, 1, 0)), c.rowCopied ? lit : dark);
    // The corner is lit only when both copies happen: the column copy brings the light to (0, 1),
    // and the row copy takes it on to (0, 0).
    EXPECT_EQ(pMap->colorAt(cellOf(*pMap, 0, 0)), c.columnCopied && c.rowCopied ? lit : dark);
    EXPECT_EQ(pMap->colorAt(cellOf(*pMap, 2, 2)), dark);
}

// What counts is the first corner less the number of floors. The stored volume gives 50 - 3 = 47
// on both axes. One field east gives 51 - 3 = 48, so the column is copied. With four floors, 51 -
// 4 = 47 matches again and nothing is copied. Width and height play no part, as the narrower
// volume shows.
INSTANTIATE_TEST_SUITE_P(
    Table, LightMapBuilderEdges,
    ::testing::Values(TEdgeCase{"same_volume", STORED, false, false},
                      TEdgeCase{"one_field_east", TWorldMapCuboid({51, 50, 5}, {10, 8, 3}), true, false},
                      TEdgeCase{"one_field_north", TWorldMapCuboid({50, 49, 5}, {10, 8, 3}), false, true},
                      TEdgeCase{"both", TWorldMapCuboid({49, 51, 5}, {10, 8, 3}), true, true},
                      // One floor deeper and one field east: the same corner less the depth.
                      TEdgeCase{"deeper_and_east", TWorldMapCuboid({51, 51, 5}, {10, 8, 4}), false, false},
                      TEdgeCase{"narrower", TWorldMapCuboid({50, 50, 5}, {8, 6, 3}), false, false}),
    marok::test::TCaseNameMember());

// The light map made field by field with the map's own colour operations, asking the storage
// itself: what the builder must give, to the last bit of every channel.
std::shared_ptr<TLightMap> lightFieldByField(TLightRig& rig, const std::vector<TLightSource>& lights,
                                             const TWorldMapCuboid& volume, qint32 playerFloor)
{
    const float separator = rig.pOptions->getFloatOption(EClientOption::LightLevelSeparatorLevel);
    const float clouds = rig.pOptions->getFloatOption(EClientOption::LightAttenuationCloudsIndoor);
    // The number of floors between the top of the volume and the player. The origin moves up and
    // left by as much: for STORED and player floor 7, from (50, 50) to (48, 48).
    const qint32 depth = playerFloor - volume.first.z;
    auto pMap = std::make_shared<TLightMap>(
        TWorldMapCoordinate(volume.first.x - depth, volume.first.y - depth, playerFloor), volume.extent.x,
        volume.extent.y, rig.pOptions->getFloatOption(EClientOption::LightAmbientLevel), separator, clouds, clouds,
        rig.pAmbient->getAmbientLightColor(), playerFloor <= 7, rig.pClock->currentTimestampMilliseconds());
    const TWorldMapCuboid stored = rig.pStorage->getStoredVolume();
    const marok::worldmap::TWorldMapStorage& storage = *rig.pStorage;
    // The volume is checked first, so a field outside it counts as having no ground and the
    // storage is not asked about it.
    const auto ground = [&](const TWorldMapCoordinate& c) { return stored.contains(c) && storage.hasGround(c); };
    const auto glass = [&](const TWorldMapCoordinate& c) { return stored.contains(c) && storage.isTranslucent(c); };
    // At attenuation 1 this answers no for every field, which changes nothing, because indoor and
    // outdoor factors are then both 1.
    const auto open = [&](const TWorldMapCoordinate& c) {
        return pMap->getIndoorAttenuation() != 1.0f && stored.contains(c) && storage.isUncoveredFromAbove(c);
    };
    // Floors are laid from the deepest to the highest, so ground higher up replaces what lies
    // below it in the same cell.
    for (qint32 level = volume.extent.z - 1; level >= 0; --level) {
        const qint32 floor = volume.first.z + level;
        // Happens after the deeper floors and before the player's own, so only light from below is
        // dimmed. The player's floor and those above keep their full colour.
        if (floor == playerFloor)
            pMap->dimBySeparatorLevel();
        for (qint32 row = 0; row < volume.extent.y; ++row) {
            for (qint32 column = 0; column < volume.extent.x; ++column) {
                // Subtracting the level cancels the shift of the projection, so a given column and
                // row means the same cell on each floor.
                const TWorldMapCoordinate field(volume.first.x - level + column, volume.first.y - level + row, floor);
                // A field without ground leaves the cell as it is, and the light from below shows
                // through the hole.
                if (!ground(field))
                    continue;
                // Has to be read before the reset, which overwrites the cell with the ambient
                // colour; the translucent case below still needs the light from underneath.
                const QColor before = pMap->colorAt(field);
                pMap->resetToSurfaceAmbient(field, open(field));
                if (!glass(field))
                    continue;
                const QColor now = pMap->colorAt(field);
                const QColor dimmed = QColor::fromRgbF(before.redF() * separator, before.greenF() * separator,
                                                       before.blueF() * separator);
                // Through translucent ground the light from below still counts, dimmed by the
                // separator level. In each channel the brighter of that and the field's own
                // ambient light wins.
                pMap->setColorAt(field,
                                 QColor::fromRgbF(std::max(dimmed.redF(), now.redF()),
                                                  std::max(dimmed.greenF(), now.greenF()),
                                                  std::max(dimmed.blueF(), now.blueF())));
            }
        }
        // Runs for floor 8 alone. Where the field above on floor 7 is translucent, the cell gets
        // surface light in place of the underground colour. It comes before the lights of floor 8,
        // which would otherwise be wiped out.
        for (qint32 row = 0; floor == 8 && row < volume.extent.y; ++row) {
            for (qint32 column = 0; column < volume.extent.x; ++column) {
                const TWorldMapCoordinate above(volume.first.x - level + column, volume.first.y - level + row, 7);
                if (glass(above))
                    pMap->resetToAmbient({above.x, above.y, 8}, TLightMap::SURFACE_KEY, open(above));
            }
        }
        // Lights are added after the ground of their floor, since the resets would erase them.
        // Ground on higher floors is laid later and so covers them.
        for (const TLightSource& light : lights) {
            if (light.position.z == floor)
                pMap->addLightSource(light, ground);
        }
    }
    // The copies come last, when the second column and row have their final colours, and the
    // column goes first so that the corner passes through both.
    if (volume.first.x - volume.extent.z != stored.first.x - stored.extent.z)
        pMap->copySecondColumnToFirst();
    if (volume.first.y - volume.extent.z != stored.first.y - stored.extent.z)
        pMap->copySecondRowToFirst();
    return pMap;
}

struct TSameAsByFieldCase
{
    std::string name;
    TWorldMapCuboid stored;
    TWorldMapCuboid render;
    qint32 playerFloor;
    float ambientLevel;
    float separatorLevel;
    float cloudAttenuation;
};

class LightMapBuilderSameAsByField : public ::testing::TestWithParam<TSameAsByFieldCase>
{
};

// Frame after frame over a changing storage, with lights of every brightness and place (within
// their fields, outside the map) and clocks that move the clouds, the builder's map is the map the
// colour operations make field by field, channel for channel.
TEST_P(LightMapBuilderSameAsByField, everyChannelOfEveryFrame)
{
    const TSameAsByFieldCase& c = GetParam();
    // A large clock value, so that the clouds are also compared far away from time 0.
    TLightRig rig(c.stored, 98752810500);
    rig.setOptions(c.ambientLevel, c.separatorLevel, c.cloudAttenuation);
    rig.pAmbient->setTargetAmbientLight({255, QColor(180, 140, 90)});
    // A fixed seed draws the same sequence of numbers in each run, so a failing frame can be met
    // again.
    std::mt19937 random(7);
    // Both ends are included, which is why callers pass the size less one.
    const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const auto placeAnything = [&](const TWorldMapCoordinate& field) {
        // Bare ground is listed twice, so two fields in six get it. The list also has an empty
        // field and a pane without ground, which must count as a hole although it is translucent.
        static const std::vector<std::vector<quint32>> stacks = {
            {}, {FLAGSTONE}, {FLAGSTONE}, {FLAGSTONE, GLASS_PANE}, {FLAGSTONE, STONE_WALL}, {GLASS_PANE}};
        rig.place(field, stacks[std::size_t(pick(0, int(stacks.size()) - 1))]);
    };
    // Fills exactly the stored volume. Each deeper level starts one field further up and left, as
    // the volume itself does.
    for (qint32 level = 0; level < c.stored.extent.z; ++level)
        for (qint32 y = c.stored.first.y - level; y < c.stored.first.y - level + c.stored.extent.y; ++y)
            for (qint32 x = c.stored.first.x - level; x < c.stored.first.x - level + c.stored.extent.x; ++x)
                placeAnything({x, y, c.stored.first.z + level});

    std::vector<TLightSource> lights;
    for (int frame = 0; frame < 12; ++frame) {
        SCOPED_TRACE(frame);
        // Every other frame keeps the lights of the one before, as most lights of a game stay.
        if (frame % 2 == 0) {
            lights.clear();
            for (int i = 0; i < 14; ++i) {
                const qint32 floor = c.render.first.z + pick(0, c.render.extent.z - 1);
                // Places are drawn in single sub-field units, so lights also stand inside their
                // fields, and the range starts six fields before the volume's corner. About one
                // light in six has a brightness from 12 to 20, the others 0 to 8, so lights
                // without effect occur as well.
                lights.push_back({TWorldMapSubfieldCoordinate(32 * (c.render.first.x - 6) + pick(0, 32 * 22),
                                                              32 * (c.render.first.y - 6) + pick(0, 32 * 20), floor),
                                  quint8(pick(0, 5) == 0 ? pick(12, 20) : pick(0, 8)),
                                  QColor(pick(0, 255), pick(0, 255), pick(0, 255))});
            }
        }
        // The map is let go at the end of each round, so later frames can be built in its memory.
        // Anything left over from an earlier frame would show as a difference here.
        const auto pBuilt = rig.build(lights, c.render, c.playerFloor);
        // Made after the build from the same storage, options and clock, none of which changes in
        // between.
        const auto pExpected = lightFieldByField(rig, lights, c.render, c.playerFloor);
        ASSERT_TRUE(pBuilt);
        ASSERT_EQ(pBuilt->getWidth(), pExpected->getWidth());
        ASSERT_EQ(pBuilt->getHeight(), pExpected->getHeight());
        for (qint32 row = 0; row < pExpected->getHeight(); ++row)
            for (qint32 column = 0; column < pExpected->getWidth(); ++column)
                EXPECT_EQ(pBuilt->colorAt(cellOf(*pBuilt, column, row)),
                          pExpected->colorAt(cellOf(*pExpected, column, row)))
                    << column << "," << row;

        // The next frame: a few fields change (or none), the clock moves on (or not).
        for (int change = frame % 3 == 1 ? 0 : 3; change > 0; --change) {
            const qint32 level = pick(0, c.stored.extent.z - 1);
            placeAnything({c.stored.first.x - level + pick(0, c.stored.extent.x - 1),
                           c.stored.first.y - level + pick(0, c.stored.extent.y - 1), c.stored.first.z + level});
        }
        // The clock stands still after frames 0, 3, 6 and 9. With the rule above, the next frame
        // thus sees changed fields alone, a moved clock alone, or both. The separator level is
        // halved after frame 6, and frame 7 is an odd one that keeps its lights, so remembered
        // lights must follow the new level.
        rig.pClock->advanceMilliseconds(frame % 3 == 0 ? 0 : pick(1, 40000));
        // A new separator level under the same lights.
        if (frame == 6)
            rig.setOptions(c.ambientLevel, c.separatorLevel * 0.5f, c.cloudAttenuation);
    }
}

// Floors 6 to 10 cross the border between surface and underground, so the pass for translucent
// fields above floor 8 is used too.
const TWorldMapCuboid UNDERGROUND({50, 50, 6}, {10, 8, 5});

// The shifted render volumes bring in the edge copies. (51, 49, 5) differs from STORED on both
// axes, since 48 and 46 are not 47, while (51, 50, 6) differs from UNDERGROUND only in x, so only
// its column is copied.
INSTANTIATE_TEST_SUITE_P(
    Table, LightMapBuilderSameAsByField,
    ::testing::Values(TSameAsByFieldCase{"surface_clouds", STORED, STORED, 7, 0.6f, 0.8f, 0.75f},
                      TSameAsByFieldCase{"surface_no_clouds", STORED, STORED, 7, 0.6f, 0.8f, 1.0f},
                      TSameAsByFieldCase{"surface_deepest_shadow", STORED, STORED, 7, 1.0f, 0.3f, 0.0f},
                      TSameAsByFieldCase{"surface_separator_extremes", STORED, TWorldMapCuboid({51, 49, 5}, {10, 8, 3}),
                                         7, 0.4f, 0.0f, 0.5f},
                      TSameAsByFieldCase{"surface_full_separator", STORED, STORED, 6, 0.25f, 1.0f, 0.9f},
                      TSameAsByFieldCase{"underground_clouds", UNDERGROUND, TWorldMapCuboid({51, 50, 6}, {10, 8, 5}), 8,
                                         0.3f, 0.7f, 0.6f},
                      TSameAsByFieldCase{"underground_no_clouds", UNDERGROUND, UNDERGROUND, 9, 0.3f, 0.7f, 1.0f},
                      // Factors above 1, which a channel cannot hold in 16 bits.
                      TSameAsByFieldCase{"separator_above_one", STORED, STORED, 7, 0.6f, 1.5f, 0.75f},
                      TSameAsByFieldCase{"attenuation_above_one", STORED, STORED, 7, 0.6f, 0.8f, 1.25f}),
    marok::test::TCaseNameMember());

// Clouds at half strength over flagstone ground on the player's floor around the stored volume.
void placeCloudyFlagstones(TLightRig& rig)
{
    // At half strength the factors vary from field to field. No roof is placed, so these fields
    // are all outdoor and show the clouds themselves.
    rig.setOptions(1.0f, 0.8f, 0.5f);
    for (qint32 y = 48; y < 56; ++y)
        for (qint32 x = 48; x < 58; ++x)
            rig.place({x, y, 7}, {FLAGSTONE});
}

// Frame after frame the builder rebuilds a map its user let go, never one still held.
TEST(LightMapBuilder, rebuildsALetGoMapInPlaceAndNeverOneStillHeld)
{
    TLightRig rig(STORED, 5000000);
    placeCloudyFlagstones(rig);
    const std::vector<TLightSource> lights = {{TWorldMapSubfieldCoordinate(32 * 52, 32 * 51, 7), 4, Qt::red}};
    // Holding this pointer is what forbids the builder to use the map again.
    auto pShown = rig.build(lights, STORED, 7);
    const TLightMap* pFirst = pShown.get();
    const QImage shownBefore = pShown->toImage();

    // Built without lights, so writing into the held map would visibly change its picture.
    auto pNext = rig.build({}, STORED, 7);
    EXPECT_NE(pNext.get(), pFirst);
    EXPECT_EQ(pShown->toImage(), shownBefore) << "a held map stays as it was";

    // The assignment lets go of the first map and keeps the second, so only the first is free for
    // the next build.
    pShown = std::move(pNext);
    const auto pReused = rig.build(lights, STORED, 7);
    // The same address shows that the memory was used again, and the equal picture that nothing of
    // the map's earlier use remained.
    EXPECT_EQ(pReused.get(), pFirst);
    EXPECT_EQ(pReused->toImage(), shownBefore);
}

TEST(LightMapBuilder, takesTheCloudsFromTheClock)
{
    TLightRig rig(STORED, 5000000);
    placeCloudyFlagstones(rig);
    const auto pEarly = rig.build({}, STORED, 7);
    // Exactly one period later the clouds must be back where they were. The second advance then
    // moves them away from that place.
    rig.pClock->advanceMilliseconds(TLightMap::CLOUD_TIME_PERIOD);
    const auto pRepeated = rig.build({}, STORED, 7);
    rig.pClock->advanceMilliseconds(30000);
    const auto pLater = rig.build({}, STORED, 7);
    bool moved = false;
    for (qint32 row = 0; row < 8; ++row) {
        for (qint32 column = 0; column < 10; ++column) {
            const TWorldMapCoordinate field = cellOf(*pEarly, column, row);
            EXPECT_EQ(pEarly->colorAt(field), pRepeated->colorAt(field));
            moved = moved || pEarly->colorAt(field) != pLater->colorAt(field);
        }
    }
    EXPECT_TRUE(moved);
}

// With a step the clouds stay put until they have drifted that far; then they are exactly the
// clouds of the clock's time, as a builder without a step draws them.
TEST(LightMapBuilder, holdsTheCloudsUntilTheyHaveDriftedByTheStep)
{
    constexpr double HALF_A_FIELD = 0.5;
    TLightRig rig(STORED, 5000000);
    // A second rig without a step shows the clouds of the current time at every build. It serves
    // as the expected picture whenever its clock agrees with the first one's.
    TLightRig unheld(STORED, 5000000);
    placeCloudyFlagstones(rig);
    placeCloudyFlagstones(unheld);
    rig.builder.setCloudStep(HALF_A_FIELD);
    const QImage placed = rig.build({}, STORED, 7)->toImage();
    EXPECT_EQ(placed, unheld.build({}, STORED, 7)->toImage());
    const qint64 wait = rig.builder.msecUntilCloudsMove();
    // The wait is counted from the time at which the clouds were placed, here the starting clock.
    EXPECT_EQ(wait, TLightMap::msecUntilCloudsDrift(HALF_A_FIELD, 5000000));
    // The test goes to one millisecond before the end of the wait, which must still be a real step
    // forward.
    ASSERT_GT(wait, 1);

    rig.pClock->advanceMilliseconds(wait - 1);
    EXPECT_EQ(rig.build({}, STORED, 7)->toImage(), placed) << "not yet drifted by the step";
    // Building while the clouds are held must not start the wait anew: wait - 1 milliseconds have
    // gone, so 1 is left.
    EXPECT_EQ(rig.builder.msecUntilCloudsMove(), 1);

    rig.pClock->advanceMilliseconds(1);
    // The other clock jumps the whole wait at once, so both rigs now stand at the same time.
    unheld.pClock->advanceMilliseconds(wait);
    const QImage moved = rig.build({}, STORED, 7)->toImage();
    EXPECT_NE(moved, placed);
    EXPECT_EQ(moved, unheld.build({}, STORED, 7)->toImage());
    EXPECT_EQ(unheld.builder.msecUntilCloudsMove(), 0) << "without a step the clouds move with every build";

    // A clock set back places them anew.
    rig.pClock->advanceMilliseconds(-10000);
    // The time now lies before the last placing. A check that only asks whether enough time has
    // passed would hold the old clouds until the clock had caught up.
    unheld.pClock->advanceMilliseconds(-10000);
    EXPECT_EQ(rig.build({}, STORED, 7)->toImage(), unheld.build({}, STORED, 7)->toImage());
}

// A shortest wait keeps the clouds past their step until it is over, counted from where they
// were placed; the build after it shows exactly the clouds of its time. Dropped while they are
// held (something else started moving), the step alone holds them again.
TEST(LightMapBuilder, holdsTheCloudsForTheShortestWaitAndLetsThemGoOnceItIsDropped)
{
    constexpr double PIXEL = 1.0 / 64;
    constexpr qint64 SHORTEST_WAIT = 200;
    TLightRig rig(STORED, 5000000);
    TLightRig unheld(STORED, 5000000);
    placeCloudyFlagstones(rig);
    placeCloudyFlagstones(unheld);
    // How long the clouds need to drift by one step at the starting time. At 0.43 to 1.23 fields a
    // second, 1/64 of a field takes about 13 to 36 milliseconds, well below the 200 of the
    // shortest wait.
    const qint64 step = TLightMap::msecUntilCloudsDrift(PIXEL, 5000000);
    ASSERT_LT(step, SHORTEST_WAIT);
    rig.builder.setCloudStep(PIXEL, SHORTEST_WAIT);
    const QImage placed = rig.build({}, STORED, 7)->toImage();
    // The longer of the two times decides, so the answer is the shortest wait and not the step.
    EXPECT_EQ(rig.builder.msecUntilCloudsMove(), SHORTEST_WAIT);

    rig.pClock->advanceMilliseconds(SHORTEST_WAIT - 1);
    EXPECT_EQ(rig.build({}, STORED, 7)->toImage(), placed) << "drifted by the step, but within the wait";
    EXPECT_EQ(rig.builder.msecUntilCloudsMove(), 1);
    rig.pClock->advanceMilliseconds(1);
    unheld.pClock->advanceMilliseconds(SHORTEST_WAIT);
    const QImage moved = rig.build({}, STORED, 7)->toImage();
    EXPECT_NE(moved, placed);
    EXPECT_EQ(moved, unheld.build({}, STORED, 7)->toImage()) << "placed at the build's own time";

    // The clouds were last placed at the build just before. Advancing by the step leaves the 200
    // milliseconds far from over, so the following build can move them only because the wait is
    // dropped.
    rig.pClock->advanceMilliseconds(step);
    rig.builder.setCloudStep(PIXEL);
    unheld.pClock->advanceMilliseconds(step);
    EXPECT_EQ(rig.build({}, STORED, 7)->toImage(), unheld.build({}, STORED, 7)->toImage())
        << "without the wait, the step alone holds them";
}

// The fastest of the waves moves between 0.43 and 1.23 fields a second, whatever the time.
TEST(LightMap, theCloudsDriftAFieldWithinTheirFastestWavesTime)
{
    // No distance needs no time, which matches the 0 that a builder without a step reports.
    EXPECT_EQ(TLightMap::msecUntilCloudsDrift(0.0, 0), 0);
    for (qint64 clock = 0; clock < 1600000; clock += 7919) {
        SCOPED_TRACE(clock);
        // The time to drift one whole field: by the speeds above, between about 813 and 2326
        // milliseconds.
        const qint64 field = TLightMap::msecUntilCloudsDrift(1.0, clock);
        EXPECT_GE(field, 1000 / 1.23);
        EXPECT_LE(field, 1000 / 0.43);
        // The time grows in proportion to the distance, so 1/64 of a field takes 1/64 of the time.
        // Whole milliseconds explain the tolerance of 1.
        EXPECT_NEAR(double(TLightMap::msecUntilCloudsDrift(1.0 / 64, clock)), double(field) / 64.0, 1.0);
    }
}

}  // namespace
