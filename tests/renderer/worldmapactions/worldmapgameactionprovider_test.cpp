// The candidate actions at a point of the map, on a real session (picker, generic object
// provider, render provider and light map) fed through its receive road with the click
// scenario of tests/fixtures/worldmap/clickmap.py over the synthetic asset kit.

#include "renderer/worldmapgameactionprovider.h"

#include "appearances/creatureplaceholderappearanceinstance.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "config/rendererchoice.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "creatures/genericobjectgameactionprovider.h"
#include "gameactions/contextmenuactions.h"
#include "gameactions/creatureactions.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/messageactions.h"
#include "gameactions/objectactions.h"
#include "gameactions/reportactions.h"
#include "input/playermovementintent.h"
#include "renderer/worldmappicker.h"
#include "worldmap/worldmapfield.h"
#include "worldmap/worldmapstorage.h"

#include "kitsession.h"
#include "main/messagecapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace worldmapgameactionprovider_test {

using marok::gameactions::TGameActions;
using marok::worldmap::TWorldMapCoordinate;

// Gives each test its own session, already logged in and showing the click scenario's map in
// light. Tests name fields by their key in m_fields and turn them into points with pointOver, so
// they do not depend on the coordinates the scenario chose.
class WorldMapGameActions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The order matters: the kit must be loaded before its feeder is used, and the login body
        // comes before the first event. A failed ASSERT here also keeps the test body from running
        // on a half-built session.
        ASSERT_TRUE(m_kit.isLoaded());
        ASSERT_FALSE(m_scenario.fields.empty());
        ASSERT_TRUE(m_kit.pFeeder->feed(m_scenario.reference.loginBody));
        ASSERT_TRUE(m_kit.pFeeder->feedEvent(m_scenario.reference.events[0].toObject()));
        // Prepares a frame from the fed map before a test asks for a point; the 20000 used once
        // the light is out is a later time than this one.
        m_pSession->onPrepareNextFrameToRender(10000);
    }

    // Night without ambient light, where only the lamp shines; lighting needs a renderer that
    // multiplies the light map over the world. Gives back the renderer to restore.
    marok::config::EQtRenderer turnOutTheLight()
    {
        // Read before it is overwritten. The active renderer is set through free functions and not
        // on the session, so it would carry over into later tests if the caller did not put it
        // back.
        const auto renderer = marok::config::activeRenderer();
        marok::config::setActiveRenderer(marok::config::EQtRenderer::OpenGL);
        m_services.pClientOptions->setBoolOption(marok::config::EClientOption::LightEffectsEnabled, true);
        m_services.pClientOptions->setFloatOption(marok::config::EClientOption::LightAmbientLevel, 0.0f);
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_TRUE(m_pFeeder->feedEvent(m_scenario.reference.events[1].toObject()));
        // The new light level has to go through another frame before points are asked for in the
        // dark.
        m_pSession->onPrepareNextFrameToRender(20000);
        return renderer;
    }

    // The centre of a field in world pixels. Each floor shifts the drawing by one field down and
    // right, so field (100, 100, 7) has its centre at 32 * 107 + 16 = 3440 on both axes. An
    // unknown name throws from at().
    QPoint pointOver(const QString& name)
    {
        const TWorldMapCoordinate c = m_fields.at(name);
        return QPoint(32 * (c.x + c.z) + 16, 32 * (c.y + c.z) + 16);
    }

    marok::test::TKitSession m_kit;
    // The references below are short names for parts of m_kit and m_scenario. Members are
    // initialised in the order of declaration, so each must stay below the object it refers to.
    marok::test::TGameSessionServices& m_services = m_kit.services;
    std::shared_ptr<marok::test::TGameSessionDouble>& m_pSession = m_kit.pSession;
    std::unique_ptr<marok::test::TSessionBodyFeeder>& m_pFeeder = m_kit.pFeeder;
    marok::test::TClickScenario m_scenario = marok::test::loadClickScenario();
    // Not const, because a test adds a field of its own to the map.
    std::map<QString, TWorldMapCoordinate>& m_fields = m_scenario.fields;
};

// The type ids of a result, a smart click written with what it wraps: 198 wrapping 41 is 198041.
std::vector<int> typesOf(const TGameActions& actions)
{
    std::vector<int> types;
    for (const auto& pAction : actions) {
        const auto pSmartClick = std::dynamic_pointer_cast<marok::gameactions::TGameActionSmartClick>(pAction);
        // The factor of 1000 leaves room for wrapped types of up to three digits, such as 259.
        types.push_back(pSmartClick ? 198000 + pSmartClick->getAction()->getType() : pAction->getType());
    }
    return types;
}

// Gives nothing for an action that is no movement, for a movement with another kind of intent and
// for a null pointer, as a cast of null stays null. A smart click is not unwrapped here, so
// callers pass what it wraps.
std::optional<TWorldMapCoordinate> walkTargetOf(const std::shared_ptr<marok::gameactions::IGameAction>& pAction)
{
    const auto pMovement = std::dynamic_pointer_cast<marok::input::TGameActionPlayerMovementIntent>(pAction);
    const auto pTarget = pMovement
        ? std::dynamic_pointer_cast<marok::input::TMovementIntentTargetCoordinate>(pMovement->getIntent())
        : nullptr;
    return pTarget ? std::optional(pTarget->getTarget()) : std::nullopt;
}

// The action wrapped by the first smart click in the list, or null when there is none. A second
// smart click would go unnoticed here; the comparison of the full type lists catches it.
std::shared_ptr<marok::gameactions::IGameAction> defaultOf(const TGameActions& actions)
{
    for (const auto& pAction : actions)
        if (const auto pSmartClick = std::dynamic_pointer_cast<marok::gameactions::TGameActionSmartClick>(pAction))
            return pSmartClick->getAction();
    return nullptr;
}

// Compares the whole type list for each kind of field, so an extra, lost or reordered action
// fails. For the wall, the first four types are the main list, 198009 is the default wrapping the
// look 9, and the rest are the other lists.
TEST_F(WorldMapGameActions, EachKindOfPointGetsItsListsInOrderWithOneDefault)
{
    enum EPoint { FIELD, OUTSIDE };
    struct TCase
    {
        const char* name;
        // A key of m_fields; the point asked for is the centre of that field.
        const char* field;
        // The field the default walks to, when it is a walk.
        const char* walkTo;
        // Each expected type in its order, written as typesOf writes it.
        std::vector<int> types;
    };
    // Main list (walk 41, browse 25, report map bug 171, context menu 2), the default, then
    // look, use, move, target, creature, loot-list and corpse lists.
    const TCase cases[] = {
        {"a ground that walks on a smart click", "ground", "ground", {41, 25, 171, 2, 198041, 9, 3, 78, 37}},
        {"a plain object's look becomes a walk to its field",
         "pebble",
         "pebble",
         {41, 25, 171, 2, 198041, 9, 3, 39, 78, 37}},
        {"a look stays a look on a blocked field", "wall", nullptr, {41, 25, 171, 2, 198009, 9, 195, 3, 78, 37}},
        {"an object used on a smart click", "lamp", nullptr, {41, 25, 171, 2, 198003, 9, 11, 3, 144, 39, 78, 37, 259}},
        {"no corpse list when the corpse is the use target",
         "remains",
         "remains",
         {41, 25, 171, 2, 198041, 9, 195, 27, 12, 39, 78, 37}},
        {"a corpse under another use target gives its quick loot last",
         "remainsBelowLamp",
         nullptr,
         {41, 25, 171, 2, 198003, 9, 11, 3, 144, 39, 78, 37, 259, 12}},
        {"a field seen on another floor walks to the player's floor",
         "upper",
         "upperOnPlayerFloor",
         {41, 25, 171, 2, 198041, 9, 3, 39, 78, 37}},
        {"a walk to the player's own field becomes looking at him",
         "player",
         nullptr,
         {41, 25, 171, 2, 198010, 9, 195, 3, 39, 78, 102, 64, 82, 38, 78, 10, 37}},
        {"a hireling is the use target",
         "hireling",
         nullptr,
         {41, 25, 171, 2, 198070, 9, 195, 3, 39, 78, 70, 102, 151, 225, 38, 78, 10, 37}},
        {"a monster's attack is the default",
         "monster",
         nullptr,
         {41, 25, 171, 2, 198033, 9, 195, 3, 39, 78, 33, 35, 38, 78, 10, 37}},
    };
    const auto pProvider = m_pSession->getWorldMapGameActionProvider();
    // Set on the provider itself, since each expected list holds the 171.
    pProvider->setCanReportBugs(true);
    const TWorldMapCoordinate upper = m_fields.at("upper");
    // One field less on x and y and one floor more leaves x + z and y + z as they were, so this is
    // the field drawn at the same pixels one floor value further.
    m_fields["upperOnPlayerFloor"] = TWorldMapCoordinate(upper.x - 1, upper.y - 1, upper.z + 1);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TGameActions actions = pProvider->getGameActions(pointOver(c.field));
        EXPECT_EQ(typesOf(actions), c.types);
        // Protects the front() below; a fatal failure ends the test, so the cases after it are not
        // run.
        ASSERT_FALSE(actions.empty());
        const QString field = QString::fromLatin1(c.field);
        // The walk heads the list in each case, whatever the default is. Only for the upper field
        // does its target differ from the field that was pointed at.
        EXPECT_EQ(walkTargetOf(actions.front()), m_fields.at(field == "upper" ? "upperOnPlayerFloor" : field))
            << "the walk goes to the field on the player's floor";
        const auto pDefault = defaultOf(actions);
        // Where walkTo is null the default is not a walk, and the type list above has already
        // fixed which action it is.
        if (c.walkTo != nullptr) {
            EXPECT_EQ(walkTargetOf(pDefault), m_fields.at(c.walkTo));
        }
    }
}

// A point that hits no field still gives one action, the creature action 37 with creature id 0,
// rather than an empty list.
TEST_F(WorldMapGameActions, APointBesideEveryFieldGivesOnlyTheActionsForNoCreature)
{
    const auto pProvider = m_pSession->getWorldMapGameActionProvider();
    // Besides points far off the map, the limits of int are tried, because adding to or negating
    // such values can overflow when pixels are turned into fields.
    const QPoint points[] = {{-100000, 5},
                             {5, -100000},
                             {0, 0},
                             {std::numeric_limits<int>::min(), 0},
                             {std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
                             {std::numeric_limits<int>::min(), std::numeric_limits<int>::min()}};
    for (const QPoint& point : points) {
        SCOPED_TRACE(testing::Message() << point.x() << "," << point.y());
        const TGameActions actions = pProvider->getGameActions(point);
        EXPECT_EQ(typesOf(actions), std::vector<int>{37});
        const auto pHighlight = std::dynamic_pointer_cast<marok::gameactions::TGameActionCreature>(actions.at(0));
        ASSERT_NE(pHighlight, nullptr);
        EXPECT_EQ(pHighlight->getCreatureId(), 0u);
    }
}

TEST_F(WorldMapGameActions, ReportingAMapBugIsOfferedOnlyAfterTheServerAllowedIt)
{
    const auto pProvider = m_pSession->getWorldMapGameActionProvider();
    // Goes through the session's handler instead of the provider's setter, so it also proves that
    // the setting is passed on.
    m_pSession->onCanReportBugsSettingReceived(false);
    EXPECT_EQ(typesOf(pProvider->getGameActions(pointOver("ground"))),
              (std::vector<int>{41, 25, 2, 198041, 9, 3, 78, 37}));
    m_pSession->onCanReportBugsSettingReceived(true);
    const TGameActions actions = pProvider->getGameActions(pointOver("ground"));
    // Fatal, because the line below indexes without a check. The 171 is back in third place,
    // between the 25 and the 2, which makes eight actions nine.
    ASSERT_EQ(actions.size(), 9u);
    const auto pReport = std::dynamic_pointer_cast<marok::gameactions::TGameActionReportMapBug>(actions[2]);
    ASSERT_NE(pReport, nullptr);
    EXPECT_EQ(pReport->getCoordinate(), m_fields.at("ground"));
}

TEST_F(WorldMapGameActions, ADarkSpotOnlySaysThatNothingIsSeen)
{
    // Lighting needs a renderer that multiplies the light map over the world.
    const auto renderer = marok::config::activeRenderer();
    marok::config::setActiveRenderer(marok::config::EQtRenderer::OpenGL);
    m_services.pClientOptions->setBoolOption(marok::config::EClientOption::LightEffectsEnabled, true);
    m_services.pClientOptions->setFloatOption(marok::config::EClientOption::LightAmbientLevel, 0.0f);
    ASSERT_TRUE(m_pFeeder->feedEvent(m_scenario.reference.events[1].toObject()));
    m_pSession->onPrepareNextFrameToRender(20000);
    const auto pProvider = m_pSession->getWorldMapGameActionProvider();
    // Both lists are taken while the light map is still in force; the checks only look at the
    // results.
    const TGameActions dark = pProvider->getGameActions(pointOver("dark"));
    const TGameActions nearTheLamp = pProvider->getGameActions(pointOver("remainsBelowLamp"));
    // Put back before the checks, so that a fatal one among them cannot leave the changed renderer
    // to the next test.
    marok::config::setActiveRenderer(renderer);

    // The walk stays, but browsing, the context menu and the look, use and move actions are gone.
    // The default wraps the text message 158, and 37 closes the list.
    EXPECT_EQ(typesOf(dark), (std::vector<int>{41, 158, 198158, 37}));
    const auto pText = std::dynamic_pointer_cast<marok::gameactions::TGameActionAddTextMessage>(dark.at(1));
    ASSERT_NE(pText, nullptr);
    EXPECT_EQ(pText->getText(), qtTrId("you_see_nothing"));
    EXPECT_EQ(pText->getColour(), QColor(Qt::green));
    // Compares pointers: the default must wrap the very message in the list, not a second one with
    // the same text.
    EXPECT_EQ(defaultOf(dark), dark.at(1));
    // The second type is the browse 25 and not the message 158, so this field counts as seen in
    // the same night.
    EXPECT_EQ(typesOf(nearTheLamp).at(1), 25) << "the lamp lights its neighbourhood";
}

// Asks the provider which instance of the map an action points at and compares by pointer, so an
// equal looking instance elsewhere does not pass.
TEST_F(WorldMapGameActions, TheHighlightFollowsWhatTheActionAimsAt)
{
    using namespace marok::gameactions;
    using namespace marok::input;
    const auto pProvider = m_pSession->getWorldMapGameActionProvider();
    const auto& storage = *m_pSession->getWorldMapStorage();
    // Stack position 0 is the ground and 1 the first thing lying on it.
    const auto place = [this](const char* field, quint8 stackPosition) {
        return std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(m_fields.at(field), stackPosition);
    };
    // A plain pointer into the storage. It stays good here because nothing is fed to the session
    // between building the cases and checking them.
    const auto instanceAt = [&](const char* field, quint8 stackPosition) {
        return storage.getField(m_fields.at(field))->getAppearanceInstance(stackPosition).get();
    };
    const auto creature = [this](const char* name) {
        return m_pSession->getCreatureStorage()->getCreature(m_scenario.creatures.at(QString::fromLatin1(name)));
    };
    const auto useWithTwo = std::make_shared<TGameActionUseWith>(place("lamp", 1), nullptr);
    // With a second context the highlight moves to the target, so the pebble is expected and not
    // the lamp the use starts from.
    useWithTwo->setTarget(place("pebble", 1), nullptr);
    const auto pMonster = creature("monster");
    const auto pHireling = creature("hireling");
    // The cases below call methods on both creatures while the table is being built, so a null one
    // has to end the test first.
    ASSERT_NE(pMonster, nullptr);
    ASSERT_NE(pHireling, nullptr);

    struct TCase
    {
        const char* name;
        std::shared_ptr<IGameAction> pAction;
        // Null means that nothing is to be highlighted.
        const marok::appearances::TAppearanceInstance* pExpected;
    };
    // Two walks differ only in their field: the one to the ground highlights the ground instance,
    // the one to the pebble gives null because its look object does not walk on a smart click.
    // Creatures are expected as the placeholder instance that represents them in the field.
    const TCase cases[] = {
        {"use on a field", std::make_shared<TGameActionUse>(place("lamp", 1), nullptr), instanceAt("lamp", 1)},
        {"open in a new window", std::make_shared<TGameActionOpenInNewWindow>(place("remains", 1), nullptr),
         instanceAt("remains", 1)},
        {"use outside the map",
         std::make_shared<TGameActionUse>(std::make_shared<TLocationInventoryGameActionContext>(1), nullptr), nullptr},
        {"use with, one context", std::make_shared<TGameActionUseWith>(place("lamp", 1), nullptr),
         instanceAt("lamp", 1)},
        {"use with, two contexts", useWithTwo, instanceAt("pebble", 1)},
        {"look at a creature", std::make_shared<TGameActionCreature>(10, pMonster->getId()),
         pMonster->getPlaceholderInstance().get()},
        {"attack", std::make_shared<TGameActionCreature>(33, pMonster->getId()),
         pMonster->getPlaceholderInstance().get()},
        {"a creature that is gone", std::make_shared<TGameActionCreature>(33, 0x40009999), nullptr},
        {"use on a creature",
         std::make_shared<TGameActionUseOnCreature>(place("lamp", 1), nullptr, int(pMonster->getId())),
         pMonster->getPlaceholderInstance().get()},
        {"talk to an NPC", std::make_shared<TGameActionStartTalkingToNPC>(pHireling->getId()),
         pHireling->getPlaceholderInstance().get()},
        {"look", std::make_shared<TGameActionLook>(place("wall", 1), nullptr), instanceAt("wall", 1)},
        {"look without a field", std::make_shared<TGameActionLook>(nullptr, nullptr), nullptr},
        {"walk to a ground that walks on a smart click", createMoveToCoordinateGameAction(m_fields.at("ground"), true),
         instanceAt("ground", 0)},
        {"walk to a field whose look object does not", createMoveToCoordinateGameAction(m_fields.at("pebble"), true),
         nullptr},
        {"walk to the zero coordinate", createMoveToCoordinateGameAction(TWorldMapCoordinate(0, 0, 0), true), nullptr},
        {"smart click",
         std::make_shared<TGameActionSmartClick>(std::make_shared<TGameActionUse>(place("lamp", 1), nullptr)),
         instanceAt("lamp", 1)},
        {"another type", std::make_shared<TGameActionBrowseField>(place("lamp", 1)), nullptr},
        {"no action", nullptr, nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pProvider->getHighlightedAppearanceInstance(c.pAction.get(), storage), c.pExpected);
    }
    // Without this the walk case for the ground would also pass if both sides were null.
    EXPECT_NE(instanceAt("ground", 0), nullptr);
}

// What a list of actions offers: each action's type (a smart click's with what it wraps), where a
// walk goes and which instance of the map it aims at.
struct TActionSummary
{
    int type;
    // Empty for an action that is not a walk.
    std::optional<TWorldMapCoordinate> walkTarget;
    // Compared by address only and not owned.
    const marok::appearances::TAppearanceInstance* pAimedAt;
    // Lets whole vectors of summaries be compared, which makes the order of the actions count too.
    bool operator==(const TActionSummary& other) const
    {
        return type == other.type && walkTarget == other.walkTarget && pAimedAt == other.pAimedAt;
    }
};

std::vector<TActionSummary> summaryOf(const TGameActions& actions,
                                      const marok::worldmap::TWorldMapGameActionProvider& provider,
                                      const marok::worldmap::TWorldMapStorage& storage)
{
    std::vector<TActionSummary> summary;
    for (const auto& pAction : actions) {
        const auto pSmartClick = std::dynamic_pointer_cast<marok::gameactions::TGameActionSmartClick>(pAction);
        // The walk target needs the wrapped action, while the highlight takes the smart click as
        // it is, since the provider looks inside it. The list given to typesOf has one entry, so
        // front() is there.
        summary.push_back({typesOf({pAction}).front(), walkTargetOf(pSmartClick ? pSmartClick->getAction() : pAction),
                           provider.getHighlightedAppearanceInstance(pAction.get(), storage)});
    }
    return summary;
}

// The map window keeps the actions of a moving pointer while the content under it agrees, so two
// points whose contents agree must get the same actions: over every pixel row and column of a
// grid on each field, lit and in the dark.
TEST_F(WorldMapGameActions, PointsWhoseContentsAgreeGetTheSameActions)
{
    const auto pProvider = m_pSession->getWorldMapGameActionProvider();
    const auto& storage = *m_pSession->getWorldMapStorage();
    struct TPoint
    {
        // Light, field and offset, such as "lit pebble +9+22"; firstOf finds points by it.
        std::string name;
        marok::worldmap::TWorldMapPointContent content;
        std::vector<TActionSummary> summary;
    };
    std::vector<TPoint> points;
    // One list refilled point after point, as the map window keeps it.
    TGameActions kept;
    const auto collect = [&](const char* light) {
        // Adds 16 points for each field, one after the other and beginning with +0+0. The check
        // that walks 16 entries on from firstOf relies on this order.
        for (const auto& [name, c] : m_fields)
            for (const int dx : {0, 9, 22, 31})
                for (const int dy : {0, 9, 22, 31}) {
                    // Offsets 0 and 31 are the first and last pixel of the field's square, 9 and
                    // 22 lie between them.
                    const QPoint point(32 * (c.x + c.z) + dx, 32 * (c.y + c.z) + dy);
                    auto content = pProvider->getPointContent(point);
                    auto summary = summaryOf(pProvider->getGameActions(content), *pProvider, storage);
                    EXPECT_EQ(summary, summaryOf(pProvider->getGameActions(point), *pProvider, storage))
                        << "the two steps give what one does";
                    // The list still holds the actions of the point before, or of the last lit
                    // point when the dark round begins, so leftovers would show up in the
                    // comparison.
                    pProvider->fillGameActions(content, kept);
                    EXPECT_EQ(summary, summaryOf(kept, *pProvider, storage)) << "a kept list refilled";
                    // Comes last because it moves the content and the summary away.
                    points.push_back({QStringLiteral("%1 %2 +%3+%4").arg(light, name).arg(dx).arg(dy).toStdString(),
                                      std::move(content), std::move(summary)});
                }
    };
    // The lit round has to come first, as turnOutTheLight changes the session for good and only
    // the renderer is put back.
    collect("lit");
    const auto renderer = turnOutTheLight();
    collect("dark");
    marok::config::setActiveRenderer(renderer);

    // Counts the pairs that were really compared. If no two contents ever agreed, the loop would
    // check nothing and still pass.
    int agreeing = 0;
    // Visits each pair once, across fields and across light and dark, so a dark point may also be
    // matched with a lit one.
    for (std::size_t first = 0; first < points.size(); ++first)
        for (std::size_t second = first + 1; second < points.size(); ++second) {
            // Only one direction is demanded: contents that differ may still give the same
            // actions, which costs a needless refill but no wrong action.
            if (!marok::worldmap::TWorldMapGameActionProvider::giveSameGameActions(points[first].content,
                                                                                   points[second].content))
                continue;
            ++agreeing;
            EXPECT_TRUE(points[first].summary == points[second].summary)
                << points[first].name << " and " << points[second].name;
        }
    // A plain field's pixels agree among themselves, whatever the light; its light going out
    // changes what it offers.
    const auto firstOf = [&](const char* field) {
        // Gives end() for an unknown name, which the callers do not test for, so they may only ask
        // for fields of the scenario. "lit dark" is the field named dark while the light is still
        // on.
        return std::find_if(points.begin(), points.end(),
                            [&](const TPoint& point) { return point.name == std::string(field) + " +0+0"; });
    };
    for (const char* field : {"lit pebble", "dark pebble", "lit dark", "dark dark"})
        for (auto it = firstOf(field); it != firstOf(field) + 16; ++it)
            EXPECT_TRUE(
                marok::worldmap::TWorldMapGameActionProvider::giveSameGameActions(firstOf(field)->content, it->content))
                << it->name;
    // The opposite check: the same pixel of the same field must not count as agreeing once its
    // light is out, or a kept list would go on offering what can no longer be seen.
    EXPECT_FALSE(marok::worldmap::TWorldMapGameActionProvider::giveSameGameActions(firstOf("lit dark")->content,
                                                                                   firstOf("dark dark")->content));
    // The right side is the number of points, 16 for each field in each light. A field whose 16
    // points all agree gives 16 * 15 / 2 = 120 pairs per light, so this bound leaves room for
    // fields with mixed contents.
    EXPECT_GT(agreeing, int(m_fields.size()) * 2 * 16);
}

// A pick that found a field without a look object, which no stored field gives.
class TPickerWithoutLookObject : public marok::worldmap::TWorldMapPicker
{
public:
    // The base gets no volume, provider or storage, which works because the pick below uses none
    // of them.
    TPickerWithoutLookObject()
        : TWorldMapPicker(nullptr, nullptr, nullptr)
    {
    }
    // Answers each point with the same field.
    std::optional<marok::worldmap::TWorldMapPickResult> pick(qint32, qint32) const override
    {
        marok::worldmap::TWorldMapPickResult result;
        result.pickedCoordinate = TWorldMapCoordinate(100, 100, 7);
        // The walk takes its target from here; being equal to the picked field, it needs no change
        // of floor. The other members keep their defaults, so there is no look object.
        result.playerFloorCoordinate = result.pickedCoordinate;
        return result;
    }
};

TEST_F(WorldMapGameActions, AFieldWithoutALookObjectOnlyOffersTheWalk)
{
    // Built by hand around the fixed pick, with only the creature storage taken from the session.
    marok::worldmap::TWorldMapGameActionProvider provider(
        std::make_shared<TPickerWithoutLookObject>(),
        std::make_shared<marok::input::TGenericObjectGameActionProvider>(m_pSession->getCreatureStorage(), nullptr,
                                                                         nullptr, nullptr, nullptr));
    const TGameActions actions = provider.getGameActions(QPoint(1, 1));
    // One plain walk: no smart click wraps it as a default, and even the 37 given beside the map
    // is absent.
    EXPECT_EQ(typesOf(actions), std::vector<int>{41});
    EXPECT_EQ(walkTargetOf(actions.at(0)), TWorldMapCoordinate(100, 100, 7));
}

}  // namespace worldmapgameactionprovider_test
