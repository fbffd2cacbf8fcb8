#include "gamewindow/sidebar/sidebarfit.h"

#include <algorithm>
#include <cstddef>

namespace marok::gamewindow {

namespace {

// The shown widgets' indexes, the least recently used first.
std::vector<std::size_t> shownLeastRecentlyUsedFirst(const std::vector<TSidebarFitWidget>& widgets)
{
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        if (!widgets[i].minimisedByPlayer)
            shown.push_back(i);
    }
    std::stable_sort(shown.begin(), shown.end(), [&](std::size_t left, std::size_t right) {
        return widgets[left].lastUsed < widgets[right].lastUsed;
    });
    return shown;
}

}  // namespace

TSidebarFit fitSidebarWidgets(int roomHeight, const std::vector<TSidebarFitWidget>& widgets)
{
    TSidebarFit fit;
    fit.placements.resize(widgets.size());
    // 64 bits: the heights come from stored options and QML and may be anything.
    qint64 available = roomHeight;
    std::vector<qint64> wanted(widgets.size());
    std::vector<qint64> least(widgets.size());
    std::vector<qint64> height(widgets.size(), 0);
    // What minimising a widget frees beyond its content: the part of its frame it no longer shows.
    std::vector<qint64> frameFreed(widgets.size());
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const int frame = std::max(0, widgets[i].frameHeight);
        const int minimisedFrame = widgets[i].minimisedFrameHeight < 0
            ? frame
            : std::min(widgets[i].minimisedFrameHeight, frame);
        frameFreed[i] = frame - minimisedFrame;
        available -= widgets[i].minimisedByPlayer ? minimisedFrame : frame;
        wanted[i] = std::max(0, widgets[i].wantedHeight);
        least[i] = std::clamp<qint64>(widgets[i].leastHeight, 0, wanted[i]);
    }
    const std::vector<std::size_t> shown = shownLeastRecentlyUsedFirst(widgets);
    if (shown.empty()) {
        fit.freeHeight = static_cast<int>(std::max<qint64>(0, available));
        fit.overflowHeight = static_cast<int>(std::max<qint64>(0, -available));
        return fit;
    }
    const std::size_t kept = shown.back();
    std::vector<std::size_t> others(shown.begin(), shown.end() - 1);
    std::stable_partition(others.begin(), others.end(), [&](std::size_t i) { return widgets[i].showsOnlyEmptyState; });

    qint64 need = -available;
    for (std::size_t i : shown) {
        height[i] = wanted[i];
        need += wanted[i];
    }
    // The widget used last gives down to its least only after all the others, unless it shows only
    // an empty list: its words are all it needs, even just opened.
    std::vector<std::size_t> giving = others;
    const auto firstFull = std::find_if(giving.begin(), giving.end(),
                                        [&](std::size_t i) { return !widgets[i].showsOnlyEmptyState; });
    giving.insert(widgets[kept].showsOnlyEmptyState ? firstFull : giving.end(), kept);
    for (std::size_t i : giving) {
        if (need <= 0)
            break;
        const qint64 taken = std::min(height[i] - least[i], need);
        height[i] -= taken;
        need -= taken;
    }
    std::vector<std::size_t> minimised;
    for (std::size_t i : others) {
        if (need <= 0)
            break;
        if (height[i] <= 0 && frameFreed[i] <= 0)
            continue;
        need -= height[i] + frameFreed[i];
        height[i] = 0;
        fit.placements[i].minimisedByFit = true;
        minimised.push_back(i);
    }
    // Alone, it takes what room there is.
    if (need > 0) {
        const qint64 taken = std::min(height[kept], need);
        height[kept] -= taken;
        need -= taken;
    }
    fit.fits = height[kept] >= least[kept] && minimised.empty();

    qint64 surplus = std::max<qint64>(0, -need);
    // The last one minimised met the need; one minimised before it may fit in what it freed.
    for (auto it = minimised.rbegin(); it != minimised.rend(); ++it) {
        if (least[*it] > 0 && least[*it] + frameFreed[*it] <= surplus) {
            fit.placements[*it].minimisedByFit = false;
            height[*it] = least[*it];
            surplus -= least[*it] + frameFreed[*it];
        }
    }
    for (auto it = shown.rbegin(); it != shown.rend() && surplus > 0; ++it) {
        if (fit.placements[*it].minimisedByFit)
            continue;
        const qint64 grown = std::min(wanted[*it] - height[*it], surplus);
        height[*it] += grown;
        surplus -= grown;
    }
    for (std::size_t i = 0; i < widgets.size(); ++i)
        fit.placements[i].contentHeight = static_cast<int>(height[i]);
    fit.freeHeight = static_cast<int>(surplus);
    fit.overflowHeight = static_cast<int>(std::max<qint64>(0, need));
    return fit;
}

}  // namespace marok::gamewindow
