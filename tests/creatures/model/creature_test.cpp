// The creature model: initial values, names, change signals, frames and the temporary mark,
// the party and inspection predicates, the arrival numbers and the icons.
#include "appearances/creatureplaceholderappearanceinstance.h"
#include "creatures/creature.h"
#include "creatures/creaturemovementtween.h"
#include "shared/displayvalues.h"
#include "sprites/appearanceinstancespriteinfos.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using marok::creatures::TCreature;
using marok::creatures::TCreatureOtherIcon;

namespace {

// The process-wide frame flags as a test sets them, restored afterwards.
class TFrameFlags
{
public:
    // The old values are copied in the initialiser list, before the body overwrites them. The last
    // argument is turned round, because the stored option says that there is no highlight.
    TFrameFlags(bool target, bool pvp, bool marks, bool mouseHighlight)
        : m_saved(marok::shared::displayValues)
    {
        auto& values = marok::shared::displayValues;
        values.showTargetFrame = target;
        values.showPvpFrames = pvp;
        values.showCreatureFrames = marks;
        values.noMouseHighlight = !mouseHighlight;
        // A fixed duration makes the end of a mark predictable: one shown at 5000 is over at 6000.
        values.temporaryMarkDisplayDurationMsec = 1000;
    }
    // Runs on each way out of the scope, including the early return of a failed ASSERT, so changed
    // options do not leak into the next test or table row.
    ~TFrameFlags() { marok::shared::displayValues = m_saved; }

private:
    marok::shared::TDisplayValues m_saved;
};

// A step of half a second from time 0 out of the field {99, 100, 7}, in the direction given.
marok::creatures::TCreatureStep stepOutOf99x100(quint32 direction)
{
    // The elevations are not set here; a test that needs them fills them in on the returned step.
    marok::creatures::TCreatureStep step;
    step.startTime = 0;
    step.endTime = 500;
    step.origin = {99, 100, 7};
    step.direction = direction;
    return step;
}

}  // namespace

TEST(Creature, ANewCreature)
{
    // Made through create() because the shared pointer itself is compared below with the one the
    // placeholder hands back.
    const auto pCreature = TCreature::create(42);
    EXPECT_EQ(pCreature->getId(), 42u);
    EXPECT_FLOAT_EQ(pCreature->getHealthFraction(), 1.0f);
    EXPECT_FLOAT_EQ(pCreature->getManaFraction(), 1.0f);
    EXPECT_TRUE(pCreature->getShowsStatus());
    EXPECT_EQ(pCreature->getLight().intensity, 0);
    EXPECT_EQ(pCreature->getLight().color, QColor(0, 0, 102));
    // Alpha 0 stands for no target frame, so a new creature has none.
    EXPECT_EQ(pCreature->getTargetFrameColor(), QColor(0, 0, 0, 0));
    EXPECT_FALSE(pCreature->isDead());
    EXPECT_FALSE(pCreature->isMoving());
    // An ASSERT, as the next lines dereference the placeholder.
    ASSERT_TRUE(pCreature->getPlaceholderInstance());
    EXPECT_EQ(pCreature->getPlaceholderInstance()->getCreature(), pCreature);
    EXPECT_EQ(pCreature->getPlaceholderInstance()->getAppearanceType().m_id, 99u);
    EXPECT_EQ(pCreature->getPlaceholderInstance()->getAppearanceType().m_category, 1);
    EXPECT_TRUE(pCreature->getMovementTween());
}

TEST(Creature, NamesOfPlayersStayAsSentOthersAreCapitalised)
{
    // Type 0 keeps the name as sent. The other types shown, 1 and 2, get a capital at the start of
    // each word, and blanks are neither dropped nor merged, so names keep their length.
    const struct
    {
        std::string name;
        quint8 type;
        QString sent;
        QString shown;
    } cases[] = {
        {"monster", 1, "dragon lord", "Dragon Lord"},
        {"player", 0, "dragon lord", "dragon lord"},
        {"two blanks in a row stay", 2, "old  hermit", "Old  Hermit"},
        {"a leading blank", 1, " rat", " Rat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TCreature creature;
        // The type comes first, so that it is already known when the name is set; the capitals
        // depend on it.
        creature.setCreatureType(c.type);
        creature.setName(c.sent);
        EXPECT_EQ(creature.getName(), c.shown);
    }
}

TEST(Creature, FlagSettersSignalOnlyChanges)
{
    using TSetter = std::function<void(TCreature&, quint8)>;
    const struct
    {
        std::string name;
        TSetter set;
        // A pointer to the signal lets one loop body watch a different signal for each setter.
        void (TCreature::*signal)();
    } cases[] = {
        {"guild", [](TCreature& c, quint8 v) { c.setGuildFlag(v); }, &TCreature::playerGuildFlagChanged},
        {"party", [](TCreature& c, quint8 v) { c.setPartyFlag(v); }, &TCreature::playerPartyFlagChanged},
        {"inspection", [](TCreature& c, quint8 v) { c.setInspectionState(v); }, &TCreature::inspectionStateChanged},
        {"player killer", [](TCreature& c, quint8 v) { c.setPlayerKillerFlag(v); },
         &TCreature::playerKillerMarkChanged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TCreature creature;
        QSignalSpy changed(&creature, c.signal);
        c.set(creature, 3);
        // Setting 3 again must stay silent: a setter that signalled without comparing would bring
        // the count to 2 here. Going back to 0 is a change again and gives the second signal.
        c.set(creature, 3);
        EXPECT_EQ(changed.count(), 1);
        c.set(creature, 0);
        EXPECT_EQ(changed.count(), 2);
    }
}

TEST(Creature, PartyGuildAndInspectionPredicates)
{
    TCreature creature;
    // The range runs one past the highest meaningful flag, so that 11 proves the upper bound of
    // the comparisons.
    for (quint8 flag = 0; flag <= 11; ++flag) {
        SCOPED_TRACE(int(flag));
        creature.setPartyFlag(flag);
        const bool leader = flag == 1 || flag == 4 || flag == 6 || flag == 8 || flag == 10;
        EXPECT_EQ(creature.isPartyLeader(), leader);
        // Flag 3 is the edge between the two predicates: it has a shared experience state but is
        // not yet sharing, which begins at 5. Flag 4 is the same for a leader.
        EXPECT_EQ(creature.hasSharedExperienceState(), flag >= 3 && flag <= 10);
        EXPECT_EQ(creature.isSharingExperience(), flag >= 5 && flag <= 10);
        // Wider than the name suggests: flag 3 counts too, although it is neither a leader's nor a
        // sharing one. Flag 2 does not.
        EXPECT_EQ(creature.isPartyLeaderOrSharingMember(), flag == 1 || (flag >= 3 && flag <= 10));
    }
    for (quint8 flag = 0; flag <= 5; ++flag) {
        creature.setGuildFlag(flag);
        // Flags 0 and 4 are the two without war; 1, 2, 3 and 5 have it. The cast prints the flag
        // as a number, since a quint8 would be streamed as a character.
        EXPECT_EQ(creature.hasGuildWarFlag(), flag != 0 && flag != 4) << int(flag);
    }
    // Bits 1 and 3 are set and their neighbours are not, so a predicate that reads the bit next to
    // its own fails.
    creature.setInspectionState(0b1010);
    EXPECT_FALSE(creature.inspectionBit0());
    EXPECT_TRUE(creature.inspectionBit1());
    EXPECT_FALSE(creature.inspectionBit2());
    EXPECT_TRUE(creature.inspectionBit3());
}

TEST(Creature, FramesFollowTheOptionsAndTheTemporaryMarkEnds)
{
    // All options are on, including the mouse highlight, which is what makes the map's list leave
    // out the white target frame below.
    const TFrameFlags flags(true, true, true, true);
    TCreature creature;
    EXPECT_FALSE(creature.hasVisibleFrames());

    creature.setTargetFrameColor(Qt::white);
    creature.setPvpFrameColor(QColor(0, 0, 255));
    creature.showTemporaryMark(QColor(255, 255, 0), 5000);
    EXPECT_TRUE(creature.hasVisibleFrames());
    // The order is fixed: target, PvP, then temporary mark. The extra parentheses keep the
    // preprocessor from splitting the braced list at its commas.
    EXPECT_EQ(creature.getFrameColors(), (std::vector<QColor>{Qt::white, QColor(0, 0, 255), QColor(255, 255, 0)}));
    EXPECT_EQ(creature.getMapFrameColors(), (std::vector<QColor>{QColor(0, 0, 255), QColor(255, 255, 0)}))
        << "the hover-only frame is the map's highlight";

    // The mark was shown at 5000 for 1000 ms, so it is still active at 5999 and over at exactly
    // 6000.
    creature.updateAnimations(5999);
    EXPECT_TRUE(creature.isTemporaryMarkActive());
    creature.updateAnimations(6000);
    EXPECT_FALSE(creature.isTemporaryMarkActive());

    // Clearing keeps red, green and blue and sets the alpha to 0, so a cleared frame has to be
    // recognised by its alpha and not by comparing with one fixed colour.
    creature.clearTargetFrame();
    EXPECT_EQ(creature.getTargetFrameColor(), QColor(255, 255, 255, 0)) << "only the alpha is cleared";
    creature.clearPvpFrame();
    // Needs all three steps above: the mark has run out, and both the target and the PvP frame are
    // cleared.
    EXPECT_FALSE(creature.hasVisibleFrames());
}

TEST(Creature, FramesHiddenByTheirOption)
{
    const struct
    {
        std::string name;
        bool target, pvp, marks;
        std::vector<QColor> shown;
    } cases[] = {
        {"no target frames", false, true, true, {QColor(0, 0, 255), QColor(255, 255, 0)}},
        {"no PvP frames", true, false, true, {Qt::red, QColor(255, 255, 0)}},
        {"no marks", true, true, false, {Qt::red, QColor(0, 0, 255)}},
        {"none", false, false, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each row, so the options are restored before the next one sets its own.
        // The highlight is off here, and the map's list therefore equals the full list.
        const TFrameFlags flags(c.target, c.pvp, c.marks, false);
        TCreature creature;
        creature.setTargetFrameColor(Qt::red);
        creature.setPvpFrameColor(QColor(0, 0, 255));
        // Shown at time 0 and never followed by an update, so the mark cannot run out before the
        // checks.
        creature.showTemporaryMark(QColor(255, 255, 0), 0);
        EXPECT_EQ(creature.getFrameColors(), c.shown);
        EXPECT_EQ(creature.getMapFrameColors(), c.shown);
        EXPECT_EQ(creature.hasVisibleFrames(), !c.shown.empty());
    }
}

// The map frames' sprite shows the map frame colours, and is made again only when a colour or
// an option that chooses among them changes.
TEST(Creature, TheMapFrameSpriteFollowsTheColoursAndOptions)
{
    using marok::appearances::TCreatureMarkAppearanceInstanceSpriteInfo;
    const struct
    {
        std::string name;
        // Each change touches either the creature or the global options. The option rows rely on
        // the flags object of the loop to undo them.
        std::function<void(TCreature&)> change;
    } cases[] = {
        {"the target frame's colour", [](TCreature& creature) { creature.setTargetFrameColor(Qt::red); }},
        {"the target frame cleared", [](TCreature& creature) { creature.clearTargetFrame(); }},
        {"the PvP frame's colour", [](TCreature& creature) { creature.setPvpFrameColor(QColor(0, 255, 0)); }},
        {"the PvP frame cleared", [](TCreature& creature) { creature.clearPvpFrame(); }},
        {"the mark's colour", [](TCreature& creature) { creature.showTemporaryMark(QColor(0, 255, 255), 5100); }},
        {"the mark's end", [](TCreature& creature) { creature.updateAnimations(6000); }},
        {"the target frames' option", [](TCreature&) { marok::shared::displayValues.showTargetFrame = false; }},
        {"the PvP frames' option", [](TCreature&) { marok::shared::displayValues.showPvpFrames = false; }},
        {"the marks' option", [](TCreature&) { marok::shared::displayValues.showCreatureFrames = false; }},
        {"the mouse highlight's option", [](TCreature&) { marok::shared::displayValues.noMouseHighlight = true; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TFrameFlags flags(true, true, true, true);
        TCreature creature;
        creature.setTargetFrameColor(QColor(0, 0, 255));
        creature.setPvpFrameColor(QColor(255, 0, 255));
        creature.showTemporaryMark(QColor(255, 255, 0), 5000);
        // Holding the first sprite keeps it alive, so a new one cannot be given the same address
        // and be mistaken for it.
        const auto pFirst = creature.getMapFrameSpriteInfo();
        EXPECT_EQ(creature.getMapFrameSpriteInfo(), pFirst) << "kept while nothing changes";
        // Repeats the same colours and the same mark time, so setters may run on each message
        // without costing a new sprite.
        creature.setTargetFrameColor(QColor(0, 0, 255));
        creature.setPvpFrameColor(QColor(255, 0, 255));
        creature.showTemporaryMark(QColor(255, 255, 0), 5000);
        EXPECT_EQ(creature.getMapFrameSpriteInfo(), pFirst) << "kept when the colours are set to what they were";
        c.change(creature);
        const auto pChanged = creature.getMapFrameSpriteInfo();
        EXPECT_NE(pChanged, pFirst);
        const auto* pMark = dynamic_cast<const TCreatureMarkAppearanceInstanceSpriteInfo*>(pChanged.get());
        ASSERT_NE(pMark, nullptr);
        // The expected colours are read after the change, so the sprite is compared with the list
        // that the new state yields.
        EXPECT_EQ(pMark->getColours(), creature.getMapFrameColors());
    }
}

TEST(Creature, ANewFloorResetsTheStep)
{
    const auto pCreature = TCreature::create(1);
    pCreature->setPosition({100, 100, 7});
    pCreature->startMovement(stepOutOf99x100(2));
    // This pointer keeps the old tween in use, which forces the floor change below to make a new
    // one instead of resetting it in place.
    const auto pTween = pCreature->getMovementTween();
    // A move within floor 7 leaves the tween alone; the change from 7 to 6 below replaces it and
    // ends the step.
    pCreature->setPosition({100, 101, 7});
    EXPECT_EQ(pCreature->getMovementTween(), pTween);
    pCreature->setPosition({100, 101, 6});
    EXPECT_NE(pCreature->getMovementTween(), pTween);
    EXPECT_FALSE(pCreature->isMoving());
}

// The step a new floor leaves reads as a creature's first one, whether it is made again (someone
// else still holds the old one, which keeps its step) or starts again in its own place.
TEST(Creature, TheStepANewFloorLeavesReadsAsAFreshOne)
{
    for (const bool oldStepHeld : {true, false}) {
        SCOPED_TRACE(oldStepHeld ? "old step held" : "old step not held");
        const auto pCreature = TCreature::create(1);
        pCreature->setPosition({100, 100, 7});
        marok::creatures::TCreatureStep step = stepOutOf99x100(1);
        // Elevations other than zero, together with the update to 100 of 500 ms, give the reset
        // something to clear; otherwise a forgotten field could pass as fresh.
        step.originElevation = 4;
        step.destinationElevation = 8;
        pCreature->startMovement(step);
        pCreature->updateAnimations(100);
        std::shared_ptr<marok::creatures::TCreatureMovementTween> pHeld;
        if (oldStepHeld)
            pHeld = pCreature->getMovementTween();
        // A raw pointer, so that it does not count as a holder and turn the second case into the
        // first. It is used for comparing addresses and is not dereferenced.
        const auto* pBefore = pCreature->getMovementTween().get();

        pCreature->setPosition({100, 100, 6});
        const marok::creatures::TCreatureMovementTween fresh;
        // Fetched after the floor change for the same reason: a shared pointer taken earlier would
        // itself be a holder.
        const auto pReset = pCreature->getMovementTween();
        EXPECT_EQ(pReset.get() == pBefore, !oldStepHeld) << "made again only while the old one is held";
        EXPECT_FALSE(pCreature->isMoving());
        EXPECT_EQ(pReset->getMode(), fresh.getMode());
        EXPECT_EQ(pReset->getStartTime(), fresh.getStartTime());
        EXPECT_EQ(pReset->getEndTime(), fresh.getEndTime());
        EXPECT_EQ(pReset->getOrigin(), fresh.getOrigin());
        EXPECT_EQ(pReset->getDestination(), fresh.getDestination());
        EXPECT_EQ(pReset->getDrawOffset(), fresh.getDrawOffset());
        EXPECT_EQ(pReset->getOrderingOffset(), fresh.getOrderingOffset());
        EXPECT_EQ(pReset->getCurrentElevation(), fresh.getCurrentElevation());
        EXPECT_EQ(pReset->getStretch(), fresh.getStretch());
        // The creature's own offset is checked besides the tween's, since both have to be back at
        // rest.
        EXPECT_EQ(pCreature->getMovementOffset(), fresh.getDrawOffset());
        if (pHeld) {
            // With the old step held, resetting it in place would change the end time from 500
            // under the holder.
            EXPECT_EQ(pHeld->getEndTime(), 500) << "the holder's step is left as it was";
            EXPECT_FALSE(pHeld->isFinished());
        }
    }
}

TEST(Creature, ArrivalNumbersCountUpAcrossCreatures)
{
    // Peeking does not use up a number. The checks are relative to it because the counter is
    // shared by all creatures, including those of earlier tests: if it stands at 10, the two get
    // 10 and 11.
    const quint32 next = TCreature::peekNextSequenceNumber();
    TCreature first;
    TCreature second;
    EXPECT_EQ(first.getSequenceNumber(), next);
    EXPECT_EQ(second.getSequenceNumber(), next + 1);
    // Renewing draws from the same counter, so the first creature now comes after the second: 12
    // in the example above.
    first.renewSequenceNumber();
    EXPECT_EQ(first.getSequenceNumber(), next + 2);
}

TEST(Creature, IconsKeepTheirOrderAndCompareByKindCodeAndCount)
{
    TCreature creature;
    // The two icons differ in kind alone, so a comparison by code and count would wrongly call
    // them equal.
    const TCreatureOtherIcon skull{TCreatureOtherIcon::PLAYER_ICON, 2, 1};
    const TCreatureOtherIcon weakness{TCreatureOtherIcon::CREATURE_ICON, 2, 1};
    creature.addIcon(skull);
    creature.addIcon(weakness);
    // An ASSERT, since indexing an empty list below would be undefined behaviour.
    ASSERT_EQ(creature.getIcons().size(), 2u);
    EXPECT_EQ(creature.getIcons()[0], skull);
    EXPECT_NE(skull, weakness) << "the same code of the other kind";
    EXPECT_NE(skull, (TCreatureOtherIcon{TCreatureOtherIcon::PLAYER_ICON, 2, 3}));
    creature.clearIcons();
    EXPECT_TRUE(creature.getIcons().empty());
}

TEST(Creature, HealthZeroIsDead)
{
    TCreature creature;
    creature.setHealthPercent(0);
    EXPECT_TRUE(creature.isDead());
    creature.setHealthPercent(40);
    // The setter takes a percentage and the getter returns a fraction: 40 becomes 0.4.
    EXPECT_FLOAT_EQ(creature.getHealthFraction(), 0.4f);
}
