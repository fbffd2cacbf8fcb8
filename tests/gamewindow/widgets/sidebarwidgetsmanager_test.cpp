// The widgets manager's toggles and close routing: where a toggled widget lands, when it is
// maximised, that a widget's own close request closes it once the event loop turns, and what a
// new session leaves.
#include "widgetsmanagerfixture.h"

#include "config/sidebaroptions.h"
#include "gamewindow/sidebar/contentoptionswidgetcontroller.h"
#include "gamewindow/sidebar/sidebarcontroller.h"
#include "main/casenames.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <iterator>
#include <set>

namespace marok::gamewindow::test {

namespace sidebarwidgetsmanager_test {

using SidebarOptions = config::TSidebarOptions;

// One row of the parameterised suite. The lambdas in the rows capture nothing, so each converts to
// the plain function pointer and a row can be copied as a test parameter without carrying options
// state. The access is built afresh on each call, and the caller passes in the options object to
// read or write.
struct TToggleCase
{
    std::string name;
    EWidgetType type;
    // Where the kind keeps its size.
    TWidgetContentOptionsAccess (*optionsAccess)();
};

// Nineteen kinds, one row each. ANewSessionClosesEverything... compares its number of hidden
// signals with the size of this table, so a row added or taken away here changes what that test
// expects as well.
const TToggleCase TOGGLE_CASES[] = {
    {"Skills", WIDGET_SKILLS,
     [] {
         // Getter and setter must name the same kind. With a mixed pair, storeMinimised would
         // write one kind's options while the final read looked at another's, and the maximised
         // check would no longer speak about the toggled widget.
         return widgetContentOptionsAccess(nullptr, &SidebarOptions::getSkillsWidgetOptions,
                                           &SidebarOptions::setSkillsWidgetOptions);
     }},
    {"Vip", WIDGET_VIP,
     [] {
         return widgetContentOptionsAccess(nullptr, &SidebarOptions::getVipWidgetOptions,
                                           &SidebarOptions::setVipWidgetOptions);
     }},
    {"UnjustifiedPoints", WIDGET_UNJUSTIFIED_POINTS,
     [] {
         return widgetContentOptionsAccess(nullptr, &SidebarOptions::getUnjustifiedPointsWidgetOptions,
                                           &SidebarOptions::setUnjustifiedPointsWidgetOptions);
     }},
    {"Prey", WIDGET_PREY,
     [] {
         return widgetContentOptionsAccess(nullptr, &SidebarOptions::getPreyWidgetOptions,
                                           &SidebarOptions::setPreyWidgetOptions);
     }},
    {"SpellList", WIDGET_SPELL_LIST,
     [] {
         return widgetContentOptionsAccess(nullptr, &SidebarOptions::getSpellListWidgetOptions,
                                           &SidebarOptions::setSpellListWidgetOptions);
     }},
    {"QuestTracker", WIDGET_QUEST_TRACKER,
     [] {
         return widgetContentOptionsAccess(nullptr, &SidebarOptions::getQuestTrackerWidgetOptions,
                                           &SidebarOptions::setQuestTrackerWidgetOptions);
     }},
    {"BestiaryTracker", WIDGET_BESTIARY_TRACKER,
     [] {
         return widgetContentOptionsAccess(nullptr, &SidebarOptions::getBestiaryTrackerWidgetOptions,
                                           &SidebarOptions::setBestiaryTrackerWidgetOptions);
     }},
    {"BossTracker", WIDGET_BOSS_TRACKER,
     [] {
         return widgetContentOptionsAccess(nullptr, &SidebarOptions::getBossTrackerWidgetOptions,
                                           &SidebarOptions::setBossTrackerWidgetOptions);
     }},
    {"LootTracker", WIDGET_LOOT_TRACKER,
     [] {
         return widgetContentOptionsAccess(nullptr, &SidebarOptions::getLootTrackerWidgetOptions,
                                           &SidebarOptions::setLootTrackerWidgetOptions);
     }},
    {"ProgressAnalyser", WIDGET_PROGRESS_ANALYSER,
     [] {
         return widgetContentOptionsAccess(nullptr, &SidebarOptions::getProgressAnalyserWidgetOptions,
                                           &SidebarOptions::setProgressAnalyserWidgetOptions);
     }},
    {"LootAnalyser", WIDGET_LOOT_ANALYSER,
     [] {
         return widgetContentOptionsAccess(nullptr, &SidebarOptions::getLootAnalyserWidgetOptions,
                                           &SidebarOptions::setLootAnalyserWidgetOptions);
     }},
    {"WasteAnalyser", WIDGET_WASTE_ANALYSER,
     [] {
         return widgetContentOptionsAccess(nullptr, &SidebarOptions::getWasteAnalyserWidgetOptions,
                                           &SidebarOptions::setWasteAnalyserWidgetOptions);
     }},
    {"ImpactAnalyser", WIDGET_IMPACT_ANALYSER,
     [] {
         return widgetContentOptionsAccess(nullptr, &SidebarOptions::getImpactAnalyserWidgetOptions,
                                           &SidebarOptions::setImpactAnalyserWidgetOptions);
     }},
    {"DamageInputAnalyser", WIDGET_DAMAGE_INPUT_ANALYSER,
     [] {
         return widgetContentOptionsAccess(nullptr, &SidebarOptions::getDamageInputAnalyserWidgetOptions,
                                           &SidebarOptions::setDamageInputAnalyserWidgetOptions);
     }},
    {"HuntingSessionAnalyser", WIDGET_HUNTING_SESSION_ANALYSER,
     [] {
         return widgetContentOptionsAccess(nullptr, &SidebarOptions::getHuntingSessionAnalyserWidgetOptions,
                                           &SidebarOptions::setHuntingSessionAnalyserWidgetOptions);
     }},
    {"AnalyticsSelector", WIDGET_ANALYTICS_SELECTOR,
     [] {
         return widgetContentOptionsAccess(nullptr, &SidebarOptions::getAnalyticsSelectorWidgetOptions,
                                           &SidebarOptions::setAnalyticsSelectorWidgetOptions);
     }},
    {"TournamentLeaderboard", WIDGET_TOURNAMENT_LEADERBOARD,
     [] {
         return widgetContentOptionsAccess(nullptr, &SidebarOptions::getTournamentLeaderboardWidgetOptions,
                                           &SidebarOptions::setTournamentLeaderboardWidgetOptions);
     }},
    {"PartyHuntAnalyser", WIDGET_PARTY_HUNT_ANALYSER,
     [] {
         return widgetContentOptionsAccess(nullptr, &SidebarOptions::getPartyHuntAnalyserWidgetOptions,
                                           &SidebarOptions::setPartyHuntAnalyserWidgetOptions);
     }},
    {"ImbuementTracker", WIDGET_IMBUEMENT_TRACKER,
     [] {
         return widgetContentOptionsAccess(nullptr, &SidebarOptions::getImbuementTrackerWidgetOptions,
                                           &SidebarOptions::setImbuementTrackerWidgetOptions);
     }},
};

// Stores the kind's options as a minimised widget.
void storeMinimised(const TToggleCase& toggleCase, config::TSidebarOptions& options)
{
    // Starting from false is what gives the later checks their meaning: a contentMaximized read
    // back as true must have been written by the widget's own opening and closing.
    toggleCase.optionsAccess().write(options, config::TWidgetContentOptions{80, false});
}

// Reads the widget type that widgetVisible and widgetHidden carry as their first argument. The
// index must be below spy.count(), so callers either assert the count first or loop up to it.
// Returning int lets the result go into a std::set<int> and be compared with the enum values.
int typeOfSignal(const QSignalSpy& spy, int index)
{
    return spy.at(index).at(0).value<EWidgetType>();
}

}  // namespace sidebarwidgetsmanager_test

// Base of the suites that go through whole tables of kinds, the prey widget among them. The
// placement and closing tests open just the boss and bestiary trackers and stay on the plain
// fixture.
class WidgetsWithImages : public WidgetsManagerTest
{
protected:
    // Widgets whose rows show marks (the prey widget's) draw them from the graphics resources.
    void SetUp() override
    {
        // The base fixture comes first, so that provideWidgetImages runs on one that is already
        // set up.
        WidgetsManagerTest::SetUp();
        provideWidgetImages();
    }
};

// Both tests below run once for each row of TOGGLE_CASES, each time on a new fixture, so no open
// widget or stored option passes from one kind to the next.
class WidgetToggle
    : public WidgetsWithImages
    , public ::testing::WithParamInterface<sidebarwidgetsmanager_test::TToggleCase>
{
};

// Follows one kind through a full round: stored minimised, opened after login, closed again. The
// order of the setup matters, since the options must be stored and the end of the login ramp-up
// reported before the first toggle; otherwise the widget would not open maximised and the last
// check would read false.
TEST_P(WidgetToggle, OpensThenClosesWithItsOptionsSavedAndTheLayoutFollows)
{
    const EWidgetType type = GetParam().type;
    TSidebarWidgetsManager& widgets = createWidgetsManager();
    letEveryKindOpen();
    sidebarwidgetsmanager_test::storeMinimised(GetParam(), *sidebarOptions());
    m_pSession->onMessageAtEndOfLoginRampUpReceived();
    // Both spies exist before the first toggle, because a QSignalSpy records only what is emitted
    // after its construction.
    QSignalSpy visible(&widgets, &TSidebarWidgetsManager::widgetVisible);
    QSignalSpy hidden(&widgets, &TSidebarWidgetsManager::widgetHidden);

    toggle(type);

    // openWidget gives null while the kind is closed, so this one call serves as the check for
    // open here and for closed after the second toggle.
    TSidebarWidgetControllerBase* pWidget = widgets.openWidget(type);
    ASSERT_NE(pWidget, nullptr);
    EXPECT_EQ(pWidget->getParentSidebarId(), 0);
    // An assert rather than an expect, because reading signal 0 from an empty spy would be out of
    // range.
    ASSERT_EQ(visible.count(), 1);
    EXPECT_EQ(sidebarwidgetsmanager_test::typeOfSignal(visible, 0), type);
    // The sidebars tell their change a moment later; that change is what is saved.
    QSignalSpy layoutChanged(sidebarOptions().get(), &config::TSidebarOptions::sidebarWidgetsManagerOptionsChanged);
    // wait() runs the event loop and succeeds only if a further signal arrives meanwhile. A change
    // told synchronously inside toggle would have come before the spy existed, and this line would
    // time out.
    ASSERT_TRUE(layoutChanged.wait());
    // The saved layout holds one sidebar, and in it the one widget just opened.
    EXPECT_EQ(sidebarOptions()->getSidebarWidgetsManagerOptions(), widgetsLayout({{{type, 0}}}, 0));

    toggle(type);

    // Closing by toggle takes effect within the call: the widget, the signal and the saved layout
    // are all checked without turning the event loop, unlike the opening above.
    EXPECT_EQ(widgets.openWidget(type), nullptr);
    ASSERT_EQ(hidden.count(), 1);
    EXPECT_EQ(sidebarwidgetsmanager_test::typeOfSignal(hidden, 0), type);
    // The inner empty braces are a sidebar without widgets: the sidebar itself stays in the layout
    // when its last widget closes.
    EXPECT_EQ(sidebarOptions()->getSidebarWidgetsManagerOptions(), widgetsLayout({{}}, 0));
    // The closing stored the maximised size it was opened with.
    EXPECT_TRUE(GetParam().optionsAccess().read(*sidebarOptions()).contentMaximized);
}

// Opens the same kind twice from the same minimised options, once before and once after the end of
// the login ramp-up. The stored size is equal both times, so a difference in isMaximized can come
// only from the moment of opening. During login the stored size is respected, so a player's
// minimised widgets come back minimised.
TEST_P(WidgetToggle, IsMaximisedOnlyWhenOpenedAfterTheLoginRampUp)
{
    const EWidgetType type = GetParam().type;
    TSidebarWidgetsManager& widgets = createWidgetsManager();
    letEveryKindOpen();

    sidebarwidgetsmanager_test::storeMinimised(GetParam(), *sidebarOptions());

    toggle(type);
    ASSERT_NE(widgets.openWidget(type), nullptr);
    // Kept as a plain bool because the next toggle closes the widget, after which openWidget has
    // nothing left to ask.
    const bool maximisedDuringLogin = widgets.openWidget(type)->isMaximized();
    toggle(type);
    // Stored again because closing a widget writes its size back to the options. Without this the
    // second opening would depend on what the first closing saved.
    sidebarwidgetsmanager_test::storeMinimised(GetParam(), *sidebarOptions());
    m_pSession->onMessageAtEndOfLoginRampUpReceived();
    toggle(type);

    EXPECT_FALSE(maximisedDuringLogin);
    ASSERT_NE(widgets.openWidget(type), nullptr);
    EXPECT_TRUE(widgets.openWidget(type)->isMaximized());
}

INSTANTIATE_TEST_SUITE_P(EveryToggleableKind, WidgetToggle,
                         ::testing::ValuesIn(sidebarwidgetsmanager_test::TOGGLE_CASES), marok::test::TCaseNameMember());

namespace sidebarwidgetsmanager_test {

// Names a case by its number, so a type of value 7 becomes "Type7". Googletest accepts only
// letters, digits and underscores here and wants the names unique, which distinct enum values
// give.
std::string widgetTypeName(const ::testing::TestParamInfo<EWidgetType>& info)
{
    return "Type" + std::to_string(static_cast<int>(info.param));
}

// The public toggle slots, each with the kind it opens.
struct TToggleSlotCase
{
    std::string name;
    // A pointer to member, called as (widgets.*toggle)(id), so the public slot itself is tested
    // and not the fixture's toggle helper.
    void (TSidebarWidgetsManager::*toggle)(TSidebarID);
    EWidgetType type;
};

// Seventeen slots. A slot paired with the wrong kind fails at once, because the test asks
// openWidget for the kind of the row. Vip and ImbuementTracker are toggled by type in TOGGLE_CASES
// and have no row here.
const TToggleSlotCase TOGGLE_SLOT_CASES[] = {
    {"Skills", &TSidebarWidgetsManager::onToggleSkillsWidget, WIDGET_SKILLS},
    {"UnjustifiedPoints", &TSidebarWidgetsManager::onToggleUnjustifiedPointsWidget, WIDGET_UNJUSTIFIED_POINTS},
    {"Prey", &TSidebarWidgetsManager::onTogglePreyWidget, WIDGET_PREY},
    {"SpellList", &TSidebarWidgetsManager::onToggleSpellListWidget, WIDGET_SPELL_LIST},
    {"BestiaryTracker", &TSidebarWidgetsManager::onToggleBestiaryTrackerWidget, WIDGET_BESTIARY_TRACKER},
    {"BossTracker", &TSidebarWidgetsManager::onToggleBossTrackerWidget, WIDGET_BOSS_TRACKER},
    {"QuestTracker", &TSidebarWidgetsManager::onToggleQuestTrackerWidget, WIDGET_QUEST_TRACKER},
    {"LootTracker", &TSidebarWidgetsManager::onToggleLootTrackerWidget, WIDGET_LOOT_TRACKER},
    {"LootAnalyser", &TSidebarWidgetsManager::onToggleLootAnalyserWidget, WIDGET_LOOT_ANALYSER},
    {"WasteAnalyser", &TSidebarWidgetsManager::onToggleWasteAnalyserWidget, WIDGET_WASTE_ANALYSER},
    {"ImpactAnalyser", &TSidebarWidgetsManager::onToggleImpactAnalyserWidget, WIDGET_IMPACT_ANALYSER},
    {"DamageInputAnalyser", &TSidebarWidgetsManager::onToggleDamageInputAnalyserWidget, WIDGET_DAMAGE_INPUT_ANALYSER},
    {"HuntingSessionAnalyser", &TSidebarWidgetsManager::onToggleHuntingSessionAnalyserWidget,
     WIDGET_HUNTING_SESSION_ANALYSER},
    {"ProgressAnalyser", &TSidebarWidgetsManager::onToggleProgressAnalyserWidget, WIDGET_PROGRESS_ANALYSER},
    {"AnalyticsSelector", &TSidebarWidgetsManager::onToggleAnalyticsSelectorWidget, WIDGET_ANALYTICS_SELECTOR},
    {"TournamentLeaderboard", &TSidebarWidgetsManager::onToggleTournamentLeaderboardWidget,
     WIDGET_TOURNAMENT_LEADERBOARD},
    {"PartyHuntAnalyser", &TSidebarWidgetsManager::onTogglePartyHuntAnalyserWidget, WIDGET_PARTY_HUNT_ANALYSER},
};

}  // namespace sidebarwidgetsmanager_test

// The parameter is the bare enum value, with no table of expectations beside it, so a type needs
// no more than its place in EVERY_WIDGET_TYPE to be tested.
class EveryWidgetType
    : public WidgetsWithImages
    , public ::testing::WithParamInterface<EWidgetType>
{
};

// The kinds the client's list registers answer every value of the widget types: a value that no
// feature registers fails here, whatever the other tests name.
TEST_P(EveryWidgetType, HasAKindInTheClientsListThatItsToggleReaches)
{
    const EWidgetType type = GetParam();
    TSidebarWidgetsManager& widgets = createWidgetsManager();
    letEveryKindOpen();
    m_pSession->onMessageAtEndOfLoginRampUpReceived();
    QSignalSpy visible(&widgets, &TSidebarWidgetsManager::widgetVisible);

    toggle(type);

    // A kind kept per instance is its storage's; the server opens the containers, so their kind
    // answers with the storage alone.
    const bool shown = std::any_of(visible.cbegin(), visible.cend(), [type](const QList<QVariant>& signal) {
        // Looks through all recorded signals instead of the first alone, so the check holds even
        // if another kind becomes visible in the same toggle.
        return signal.at(0).value<EWidgetType>() == type;
    });
    // The storage counts for WIDGET_CONTAINER alone. Another type that has instance storage but
    // sends no widgetVisible for itself still fails.
    EXPECT_TRUE(shown || (widgets.instancedWidgets(type) != nullptr && type == WIDGET_CONTAINER))
        << "no registered kind opened for widget type " << static_cast<int>(type);
}

INSTANTIATE_TEST_SUITE_P(EveryValue, EveryWidgetType, ::testing::ValuesIn(EVERY_WIDGET_TYPE),
                         sidebarwidgetsmanager_test::widgetTypeName);

class WidgetToggleSlot
    : public WidgetsWithImages
    , public ::testing::WithParamInterface<sidebarwidgetsmanager_test::TToggleSlotCase>
{
};

// Calls each slot twice with the same sidebar id, 255. The first call must put the widget into
// sidebar 0, and the second must close it and not place it anew. The end of the login ramp-up is
// not reported here, since the widget's size plays no part.
TEST_P(WidgetToggleSlot, OpensItsKindIntoTheFirstSidebarWithRoomAndClosesItAgain)
{
    TSidebarWidgetsManager& widgets = createWidgetsManager();
    letEveryKindOpen();

    (widgets.*GetParam().toggle)(255);

    ASSERT_NE(widgets.openWidget(GetParam().type), nullptr);
    EXPECT_EQ(widgets.openWidget(GetParam().type)->getParentSidebarId(), 0);

    (widgets.*GetParam().toggle)(255);

    EXPECT_EQ(widgets.openWidget(GetParam().type), nullptr);
}

INSTANTIATE_TEST_SUITE_P(EverySlot, WidgetToggleSlot,
                         ::testing::ValuesIn(sidebarwidgetsmanager_test::TOGGLE_SLOT_CASES),
                         marok::test::TCaseNameMember());

using WidgetPlacement = WidgetsManagerTest;

// The additional right sidebar gets id 1, beside sidebar 0. Two widgets sent to it must stand in
// the order they were opened, which shows that a new one is added at the bottom.
TEST_F(WidgetPlacement, AnOpenSidebarTakesTheWidgetAtItsBottomElseItGoesWhereThereIsRoom)
{
    TSidebarWidgetsManager& widgets = createWidgetsManager();
    m_pManager->openAdditionalSidebar(QStringLiteral("right"));

    toggle(WIDGET_BOSS_TRACKER, 1);
    toggle(WIDGET_BESTIARY_TRACKER, 1);
    EXPECT_EQ(widgetTypesIn(1), (std::vector<int>{WIDGET_BOSS_TRACKER, WIDGET_BESTIARY_TRACKER}));

    // Closes the boss tracker although it sits in sidebar 1 and no sidebar is named: for a kind
    // already open, the toggle closes it wherever it is.
    toggle(WIDGET_BOSS_TRACKER);
    // No sidebar 101 was opened in this test, so the widget falls back to sidebar 0 and does not
    // return to sidebar 1, where it was before.
    toggle(WIDGET_BOSS_TRACKER, 101);
    ASSERT_NE(widgets.openWidget(WIDGET_BOSS_TRACKER), nullptr);
    EXPECT_EQ(widgets.openWidget(WIDGET_BOSS_TRACKER)->getParentSidebarId(), 0);
}

TEST_F(WidgetPlacement, AToggleOfAKindWithoutToggleOrOfAnUnknownSidebarStillPlaces)
{
    TSidebarWidgetsManager& widgets = createWidgetsManager();
    QSignalSpy visible(&widgets, &TSidebarWidgetsManager::widgetVisible);

    // Must pass without effect. The single widgetVisible counted below belongs to the bestiary
    // tracker, so a signal from this toggle would make the count two.
    toggle(static_cast<EWidgetType>(7));
    // An id that matches no sidebar does not cancel the toggle; the widget is placed in sidebar 0.
    toggle(WIDGET_BESTIARY_TRACKER, 100000);

    ASSERT_EQ(visible.count(), 1);
    ASSERT_NE(widgets.openWidget(WIDGET_BESTIARY_TRACKER), nullptr);
    EXPECT_EQ(widgets.openWidget(WIDGET_BESTIARY_TRACKER)->getParentSidebarId(), 0);
}

using WidgetClosing = WidgetsManagerTest;

// The request comes from the widget's own controller, whose handler is still running when it is
// made. The widget must therefore outlive the call and go away later, whereas a toggle closes it
// at once.
TEST_F(WidgetClosing, ACloseClickRemovesTheWidgetOnlyAfterTheEventLoopTurns)
{
    TSidebarWidgetsManager& widgets = createWidgetsManager();
    toggle(WIDGET_BOSS_TRACKER);
    QSignalSpy hidden(&widgets, &TSidebarWidgetsManager::widgetHidden);

    widgets.openWidget(WIDGET_BOSS_TRACKER)->onCloseClicked();

    // Has to be checked before wait(), which turns the event loop and so lets the pending close
    // run.
    EXPECT_NE(widgets.openWidget(WIDGET_BOSS_TRACKER), nullptr);
    ASSERT_TRUE(hidden.wait());
    EXPECT_EQ(widgets.openWidget(WIDGET_BOSS_TRACKER), nullptr);
}

// Widgets are spread over an additional right and an additional left sidebar, so the test can tell
// closed widgets, removed sidebars and the saved layout apart.
TEST_F(WidgetClosing, ANewSessionClosesEverythingLeavesOneRightSidebarAndKeepsThePreviousLayout)
{
    TSidebarWidgetsManager& widgets = createWidgetsManager();
    m_pManager->openAdditionalSidebar(QStringLiteral("right"));
    m_pManager->openAdditionalSidebar(QStringLiteral("left"));
    toggle(WIDGET_BOSS_TRACKER, 1);
    // The first left sidebar has id 100, while the additional right one has id 1.
    toggle(WIDGET_BESTIARY_TRACKER, 100);
    // Saves at once. The layout change of an opening is otherwise told only when the event loop
    // turns, and the copy taken next could still be an older layout.
    widgets.saveCurrentOpenWidgets();
    const config::TSidebarWidgetLayout before = sidebarOptions()->getSidebarWidgetsManagerOptions();
    // Proves that there is something to lose: the layout lists sidebar 0 empty, then sidebar 1 and
    // sidebar 100 with one widget each. If it were empty already, the comparison at the end would
    // prove little.
    ASSERT_EQ(before, widgetsLayout({{}, {{WIDGET_BOSS_TRACKER, 0}}, {{WIDGET_BESTIARY_TRACKER, 0}}}, 1));
    QSignalSpy hidden(&widgets, &TSidebarWidgetsManager::widgetHidden);

    widgets.connectToGameSession(makeSession());

    EXPECT_EQ(widgets.openWidget(WIDGET_BOSS_TRACKER), nullptr);
    EXPECT_EQ(widgets.openWidget(WIDGET_BESTIARY_TRACKER), nullptr);
    // Every kind's close handler tells it hidden, the two open ones among them.
    std::set<int> hiddenTypes;
    for (int i = 0; i < hidden.count(); ++i)
        hiddenTypes.insert(sidebarwidgetsmanager_test::typeOfSignal(hidden, i));
    // One signal per row of TOGGLE_CASES, nineteen in all, though two widgets were open. A
    // listener must therefore accept widgetHidden for a kind that was not showing.
    EXPECT_EQ(hidden.count(), static_cast<int>(std::size(sidebarwidgetsmanager_test::TOGGLE_CASES)));
    // A set's count is 0 or 1 for each type, so the sum is 2 only if both are there; one type told
    // twice could not stand in for the other.
    EXPECT_EQ(hiddenTypes.count(WIDGET_BOSS_TRACKER) + hiddenTypes.count(WIDGET_BESTIARY_TRACKER), 2U);
    EXPECT_EQ(m_pManager->sidebarCount(TSidebarManager::RIGHT), 1);
    EXPECT_EQ(m_pManager->sidebarCount(TSidebarManager::LEFT), 0);
    // Closing by toggle saves the emptied layout, but the closing for a new session must not, or
    // the layout of the previous session would be overwritten.
    EXPECT_EQ(sidebarOptions()->getSidebarWidgetsManagerOptions(), before);
}

}  // namespace marok::gamewindow::test
