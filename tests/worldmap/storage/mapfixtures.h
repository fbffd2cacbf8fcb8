#pragma once

#include "appearances/appearancetype.h"
#include "appearances/creatureplaceholderappearanceinstance.h"
#include "appearances/patternobjectappearanceinstance.h"
#include "creatures/creature.h"
#include "creatures/creaturemovementspeedcalculator.h"
#include "creatures/creaturestep.h"
#include "main/fakeclock.h"
#include "worldmap/worldmapfield.h"
#include "worldmap/worldmapstorage.h"

#include <memory>
#include <vector>

namespace marok::test::worldmap {

using marok::worldmap::TWorldMapCoordinate;

// Appearance types by what the storage reads of them.
enum EKind {
    GROUND,       // bank with speed 150 and a minimap colour; covers lower floors
    FAST_GROUND,  // bank with speed 300
    STILL_WATER,  // bank with speed 0
    WALL,         // bottom, unsight, unpass, unmove: blocks the view, covers, unpassable
    BOULDER,      // unpass
    CAMPFIRE,     // avoid
    TABLE,        // raises what stands on it by 8
    PEBBLE,       // no flags, id 100
    GLASS,        // translucent
};

constexpr marok::appearances::TAppearanceType::ID PEBBLE_ID = 100;
constexpr quint16 GROUND_SPEED = 150;
extern const QColor GROUND_COLOUR;

std::shared_ptr<marok::appearances::TAppearanceInstance> object(EKind kind);

// A creature with its placeholder; the test holds the creature, a field only the placeholder.
// It records the steps the world map starts and how often it ends one, instead of animating.
class TStepRecordingCreature : public marok::creatures::TCreature
{
public:
    void startMovement(const marok::creatures::TCreatureStep& step) override { m_steps.push_back(step); }
    void resetMovement() override { ++m_resets; }

    std::vector<marok::creatures::TCreatureStep> m_steps;
    int m_resets = 0;
};

struct TStandingCreature
{
    std::shared_ptr<TStepRecordingCreature> pCreature = std::make_shared<TStepRecordingCreature>();
    std::shared_ptr<marok::appearances::TCreaturePlaceholderAppearanceInstance> pPlaceholder =
        std::make_shared<marok::appearances::TCreaturePlaceholderAppearanceInstance>(pCreature);
};

// Steps take 10 ms per unit of ground speed, plus 1; the calculator keeps what it was asked.
class TKnownStepCalculator : public marok::creatures::TCreatureMovementSpeedCalculator
{
public:
    struct TQuestion
    {
        marok::worldmap::TWorldMapExtent step;
        quint16 groundSpeed;
    };

    static qint64 durationFor(quint16 groundSpeed) { return 10 * qint64(groundSpeed) + 1; }

    qint64 getStepDuration(const marok::creatures::TCreature&, const marok::worldmap::TWorldMapExtent& step,
                           quint16 groundSpeed) const override
    {
        m_questions.push_back({step, groundSpeed});
        return durationFor(groundSpeed);
    }

    mutable std::vector<TQuestion> m_questions;
};

// A storage holding the server's map window around a centre, without margins.
struct TMapWithWindow
{
    explicit TMapWithWindow(const TWorldMapCoordinate& center = {100, 100, 7});

    // The field at the coordinate, created, holding the instances in stack order.
    std::shared_ptr<marok::worldmap::TWorldMapField> place(
        const TWorldMapCoordinate& coordinate,
        const std::vector<std::shared_ptr<marok::appearances::TAppearanceInstance>>& instances);

    std::shared_ptr<marok::test::TFakeClock> pClock = std::make_shared<marok::test::TFakeClock>(5000);
    std::shared_ptr<TKnownStepCalculator> pCalculator = std::make_shared<TKnownStepCalculator>();
    std::shared_ptr<marok::worldmap::TWorldMapStorage> pStorage;
};

}  // namespace marok::test::worldmap
