// The sidebar's fit as a function of its state: named sequences of what a player does, each step
// checked against the heights it must give and against the rules every fit keeps.
#include "gamewindow/sidebar/sidebarfit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace marok::gamewindow::test {

namespace {

constexpr int FRAME = 24;
// In an expected row: the fit minimised the widget.
constexpr int FIT_MINIMISED = -1;

struct TStep
{
    enum EKind { OPEN, CLOSE, MINIMISE, MAXIMISE, RESIZE_ROOM, WANT, EMPTY };
    EKind kind;
    // OPEN: wanted and least height; CLOSE, MINIMISE, MAXIMISE: the widget's index; RESIZE_ROOM:
    // the room; WANT: the widget's index and its new wanted height; EMPTY: the widget's index and
    // whether it shows only an empty state.
    int first;
    int second;
    // Each widget's content height after the step (0 for one the player minimised).
    std::vector<int> expected;
};

TStep open(int wanted, int least, std::vector<int> expected)
{
    return {TStep::OPEN, wanted, least, std::move(expected)};
}
TStep close(int index, std::vector<int> expected)
{
    return {TStep::CLOSE, index, 0, std::move(expected)};
}
TStep minimise(int index, std::vector<int> expected)
{
    return {TStep::MINIMISE, index, 0, std::move(expected)};
}
TStep maximise(int index, std::vector<int> expected)
{
    return {TStep::MAXIMISE, index, 0, std::move(expected)};
}
TStep resizeRoom(int room, std::vector<int> expected)
{
    return {TStep::RESIZE_ROOM, room, 0, std::move(expected)};
}
TStep want(int index, int wanted, std::vector<int> expected)
{
    return {TStep::WANT, index, wanted, std::move(expected)};
}
TStep showOnlyEmptyState(int index, bool empty, std::vector<int> expected)
{
    return {TStep::EMPTY, index, empty ? 1 : 0, std::move(expected)};
}

struct TSequence
{
    std::string name;
    int room;
    std::vector<TStep> steps;
    // What a minimised widget keeps of its frame; below 0, all of it.
    int minimisedFrame = -1;
};

MAROK_PRINT_CASE_AS(TSequence, testCase.name)

// The sidebar's state as the player changes it; every change is used last.
class TSidebarState
{
public:
    TSidebarState(int room, int minimisedFrame)
        : m_room(room)
        , m_minimisedFrame(minimisedFrame)
    {
    }

    void apply(const TStep& step)
    {
        switch (step.kind) {
        case TStep::OPEN:
            m_widgets.push_back({step.first, step.second, FRAME, false, false, ++m_clock, m_minimisedFrame});
            break;
        case TStep::CLOSE:
            m_widgets.erase(m_widgets.begin() + step.first);
            break;
        case TStep::MINIMISE:
        case TStep::MAXIMISE:
            m_widgets[step.first].minimisedByPlayer = step.kind == TStep::MINIMISE;
            m_widgets[step.first].lastUsed = ++m_clock;
            break;
        case TStep::RESIZE_ROOM:
            m_room = step.first;
            break;
        case TStep::WANT:
            m_widgets[step.first].wantedHeight = step.second;
            break;
        case TStep::EMPTY:
            m_widgets[step.first].showsOnlyEmptyState = step.second != 0;
            break;
        }
    }

    int room() const { return m_room; }
    const std::vector<TSidebarFitWidget>& widgets() const { return m_widgets; }

private:
    int m_room;
    int m_minimisedFrame;
    qint64 m_clock = 0;
    std::vector<TSidebarFitWidget> m_widgets;
};

std::vector<int> heightsOf(const TSidebarFit& fit, const std::vector<TSidebarFitWidget>& widgets)
{
    std::vector<int> heights;
    for (std::size_t i = 0; i < widgets.size(); ++i)
        heights.push_back(fit.placements[i].minimisedByFit ? FIT_MINIMISED : fit.placements[i].contentHeight);
    return heights;
}

// The rules every fit keeps, whatever the state; empty when it keeps them all.
std::string brokenRulesOf(const TSidebarFit& fit, int room, const std::vector<TSidebarFitWidget>& widgets)
{
    std::string broken;
    qint64 used = 0;
    bool anyBelowWanted = false;
    int shownCount = 0;
    for (std::size_t i = 0; i < widgets.size(); ++i)
        shownCount += !widgets[i].minimisedByPlayer && !fit.placements[i].minimisedByFit ? 1 : 0;
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const TSidebarFitPlacement& placement = fit.placements[i];
        const bool shown = !widgets[i].minimisedByPlayer && !placement.minimisedByFit;
        const int minimisedFrame = widgets[i].minimisedFrameHeight < 0 ? widgets[i].frameHeight
                                                                       : widgets[i].minimisedFrameHeight;
        used += (shown ? widgets[i].frameHeight : minimisedFrame) + placement.contentHeight;
        if (!shown && placement.contentHeight != 0)
            broken += " a minimised widget has a content height;";
        // Only a widget left alone may be lower, where the room is.
        if (shown && shownCount > 1
            && placement.contentHeight < std::min(widgets[i].leastHeight, widgets[i].wantedHeight))
            broken += " a widget is below its least usable height;";
        if (shown && placement.contentHeight > widgets[i].wantedHeight)
            broken += " a widget is above its wanted height;";
        anyBelowWanted = anyBelowWanted || (shown && placement.contentHeight < widgets[i].wantedHeight);
        if (placement.minimisedByFit
            && widgets[i].leastHeight + widgets[i].frameHeight - minimisedFrame <= fit.freeHeight)
            broken += " a minimised widget's least height is free;";
    }
    if (used + fit.freeHeight != std::max<qint64>(used, room))
        broken += " the widgets and the free room do not make the room;";
    // Only where all but the widget used last are minimised may the widgets reach below the room,
    // and then the sidebar scrolls exactly that far.
    const qint64 overflow = std::max<qint64>(0, used - room);
    if (fit.overflowHeight != overflow)
        broken += " the widgets go out of the window further than the sidebar scrolls;";
    if (overflow > 0 && shownCount > 1)
        broken += " the widgets go out of the window while one could still be minimised;";
    if (fit.freeHeight > 0 && anyBelowWanted)
        broken += " room is free while a widget is below its wanted height;";
    return broken;
}

class SidebarFitRule : public ::testing::TestWithParam<TSequence>
{
};

TEST_P(SidebarFitRule, EveryStepGivesItsHeightsAndKeepsTheRules)
{
    const TSequence& sequence = GetParam();
    TSidebarState state(sequence.room, sequence.minimisedFrame);
    for (std::size_t s = 0; s < sequence.steps.size(); ++s) {
        state.apply(sequence.steps[s]);
        const TSidebarFit fit = fitSidebarWidgets(state.room(), state.widgets());
        ASSERT_EQ(fit.placements.size(), state.widgets().size());
        EXPECT_EQ(heightsOf(fit, state.widgets()), sequence.steps[s].expected) << "after step " << s;
        EXPECT_EQ(brokenRulesOf(fit, state.room(), state.widgets()), "") << "after step " << s;
    }
}

// Rooms as a 600 px sidebar below no panel leaves them; each widget's frame is 24 px.
INSTANTIATE_TEST_SUITE_P(
    Sequences, SidebarFitRule,
    ::testing::Values(
        TSequence{"MaximisedInAFullSidebarTakesFromTheLeastRecentlyUsed",
                  600,
                  {open(150, 40, {150}), open(150, 40, {150, 150}), open(150, 40, {150, 150, 150}),
                   minimise(0, {0, 150, 150}), open(150, 40, {0, 150, 150, 150}), maximise(0, {150, 54, 150, 150})}},
        TSequence{"AFillingWidgetGetsBackWhatItGaveWhenTheOthersClose",
                  600,
                  {open(576, 40, {576}), open(200, 40, {576 - 224, 200}), open(200, 40, {128, 200, 200}),
                   close(1, {352, 200}), close(1, {576})}},
        TSequence{"NoWidgetGoesBelowItsLeastUsableHeight",
                  600,
                  {open(200, 60, {200}), open(200, 60, {200, 200}), open(200, 60, {128, 200, 200}),
                   open(200, 60, {60, 60, 184, 200})}},
        TSequence{"OnlyAsManyAreMinimisedAsNeededTheLeastRecentlyUsedFirst",
                  600,
                  {open(100, 80, {100}), open(100, 80, {100, 100}), open(100, 80, {100, 100, 100}),
                   open(100, 80, {100, 100, 100, 100}), open(240, 240, {FIT_MINIMISED, 80, 80, 80, 240})}},
        TSequence{"AWidgetMinimisedByTheFitComesBackLowerWhenItsLeastFits",
                  600,
                  {open(300, 200, {300}), open(250, 250, {300, 250}), open(200, 150, {FIT_MINIMISED, 250, 200}),
                   minimise(2, {278, 250, 0})}},
        TSequence{"AWidgetMinimisedBeyondTheNeedShowsAgainInWhatWasFreed",
                  600,
                  {open(100, 20, {100}), open(300, 300, {100, 300}), open(250, 250, {100, FIT_MINIMISED, 250}),
                   close(2, {100, 300})}},
        TSequence{"AWindowMadeLowerAndHigherAgainGivesEveryHeightBack",
                  600,
                  {open(150, 40, {150}), open(150, 40, {150, 150}), open(150, 40, {150, 150, 150}),
                   resizeRoom(400, {40, 138, 150}), resizeRoom(200, {40, 40, 48}),
                   resizeRoom(150, {FIT_MINIMISED, FIT_MINIMISED, 78}), resizeRoom(600, {150, 150, 150})}},
        TSequence{"ContentThatGrowsTakesRoomAndGivesItBackWhenItShrinks",
                  600,
                  {open(150, 40, {150}), open(150, 40, {150, 150}), want(1, 500, {52, 500}), want(1, 100, {150, 100})}},
        // Even the widget used last gives first while it shows only an empty list.
        TSequence{"AWidgetShowingOnlyAnEmptyListGivesFirst",
                  600,
                  {open(200, 40, {200}), open(200, 40, {200, 200}), open(200, 40, {128, 200, 200}),
                   showOnlyEmptyState(1, true, {200, 128, 200}), showOnlyEmptyState(2, true, {200, 128, 200}),
                   showOnlyEmptyState(1, false, {200, 200, 128}), showOnlyEmptyState(2, false, {128, 200, 200})}},
        TSequence{"TheWidgetUsedLastShowsEvenWhereNothingElseFits",
                  100,
                  {open(60, 40, {60}), open(200, 150, {FIT_MINIMISED, 52})}},
        // A minimised widget shows only its caption, 20 px: the room its resizer leaves is enough for
        // one widget fewer to be minimised.
        TSequence{"AMinimisedWidgetKeepsOnlyItsCaptionSoFewerAreMinimised",
                  300,
                  {open(100, 40, {100}), open(100, 40, {100, 100}), open(100, 40, {40, 88, 100}),
                   open(166, 166, {FIT_MINIMISED, FIT_MINIMISED, 46, 166}), minimise(3, {40, 68, 100, 0})},
                  20},
        // Fixed panels leave 11 px, less than one caption: the widget used last keeps its caption,
        // the others are minimised, and the sidebar scrolls to what lies below the window.
        TSequence{"PanelsLeavingLessThanACaptionLetTheSidebarScroll",
                  11,
                  {open(150, 40, {0}), open(150, 40, {FIT_MINIMISED, 0}),
                   open(150, 40, {FIT_MINIMISED, FIT_MINIMISED, 0}), close(2, {FIT_MINIMISED, 0}),
                   resizeRoom(600, {150, 150})},
                  20},
        TSequence{"APlayerMinimisedWidgetKeepsOnlyItsFrame",
                  600,
                  {open(300, 40, {300}), open(300, 40, {252, 300}), minimise(1, {300, 0}), close(0, {0}),
                   maximise(0, {300})}}));

}  // namespace

}  // namespace marok::gamewindow::test
