#pragma once

#include <QtGlobal>

#include <vector>

namespace marok::gamewindow {

// One widget of a sidebar's lower pane as the fit sees it, in its order on screen.
struct TSidebarFitWidget
{
    // The content height the player last gave the widget, or its content's natural one.
    int wantedHeight = 0;
    // Below this the content is no longer usable: one row and its title, or all of a shorter content.
    int leastHeight = 0;
    // Caption and resizer around the shown content.
    int frameHeight = 0;
    bool minimisedByPlayer = false;
    // The widget shows only the words of an empty list: it gives room before the others.
    bool showsOnlyEmptyState = false;
    // When the player last used the widget; of two used at once, the one higher on screen counts as
    // used first.
    qint64 lastUsed = 0;
    // What is left of the widget while it is minimised, its caption; below 0, the whole frame.
    int minimisedFrameHeight = -1;
};

struct TSidebarFitPlacement
{
    int contentHeight = 0;
    bool minimisedByFit = false;

    bool operator==(const TSidebarFitPlacement& other) const
    {
        return contentHeight == other.contentHeight && minimisedByFit == other.minimisedByFit;
    }
};

struct TSidebarFit
{
    // One placement per widget, in the order given.
    std::vector<TSidebarFitPlacement> placements;
    // The room left below the lowest widget.
    int freeHeight = 0;
    // How far the widgets reach below the room where even all but the one used last minimised do
    // not fit into it: the sidebar scrolls that far.
    int overflowHeight = 0;
    // False where the fit minimised a widget, or the widget used last is below its least usable
    // height because nothing else was left to give.
    bool fits = true;
};

// Each widget's height in `roomHeight` (the lower pane's room in the window). Where the wanted
// heights do not fit, the least recently used widgets give room first (the one used last after all
// the others), only as much as needed and never below their least usable height; where even that
// does not fit, the least recently used are minimised, never the one used last. A widget that shows only an empty state gives before the
// others. Room left over goes back to every widget below its wanted
// height, the most recently used first, and shows widgets it minimised where their least fits.
TSidebarFit fitSidebarWidgets(int roomHeight, const std::vector<TSidebarFitWidget>& widgets);

}  // namespace marok::gamewindow
