/*
 * Builds small world maps for the renderer tests from named objects. The appearance types are
 * loaded once per process, object() turns a short name into an instance of its type, and place()
 * stacks such instances on one field of a storage that accepts the area around (100, 100).
 */
#include "kitmap.h"

#include "appearances/appearancesmanager.h"
#include "appearances/patternobjectappearanceinstance.h"
#include "kitappearances.h"
#include "shared/geometry/worldmapcuboid.h"
#include "worldmap/worldmapfield.h"

#include <gtest/gtest.h>

#include <map>

namespace marok::test::renderer {

namespace {

using marok::appearances::TAppearanceType;

const marok::appearances::TAppearancesManager& kit()
{
    static marok::appearances::TAppearancesManager manager;
    // The comma expression turns the loading call into an initialiser, so it runs once, at the
    // first call of kit(), and later maps share the loaded types.
    static const bool loaded = (marok::test::appearances::loadKitAppearances(manager), true);
    Q_UNUSED(loaded);
    return manager;
}

std::shared_ptr<marok::appearances::TAppearanceInstance> object(const QString& name)
{
    static const std::map<QString, TAppearanceType::ID> ids = {
        {"ground", 101}, {"wall", 119}, {"lantern", 158}, {"pebble", 100}};
    const auto it = ids.find(name);
    if (it == ids.end()) {
        ADD_FAILURE() << "no kit object named " << name.toStdString();
        return nullptr;
    }
    const TAppearanceType& type = kit().getAppearanceType(marok::appearances::APPEARANCE_CATEGORY_OBJECTS, it->second);
    return std::make_shared<marok::appearances::TPatternObjectAppearanceInstance>(
        type, marok::worldmap::TWorldMapCoordinate(), marok::appearances::TAnimationInfo{});
}

}  // namespace

TKitMap::TKitMap()
    : pStorage(std::make_shared<marok::worldmap::TWorldMapStorage>(
        std::make_shared<marok::creatures::TCreatureMovementSpeedCalculator>(), std::make_shared<TFakeClock>()))
{
    // The second triple is an extent: x and y run from 50 to 149 and z from 0 to 15.
    pStorage->setStoredVolume(marok::worldmap::TWorldMapCuboid({50, 50, 0}, {100, 100, 16}));
}

void TKitMap::place(const marok::worldmap::TWorldMapCoordinate& coordinate, const std::vector<QString>& names)
{
    const auto pField = pStorage->getOrCreateField(coordinate);
    // A failed assertion leaves place() only, so the calling test goes on with this field
    // unfilled.
    ASSERT_NE(pField, nullptr) << coordinate;
    std::vector<marok::worldmap::TWorldMapField::TInstance> instances;
    for (const QString& name : names)
        instances.push_back(object(name));
    pField->setAppearanceInstances(instances);
}

}  // namespace marok::test::renderer
