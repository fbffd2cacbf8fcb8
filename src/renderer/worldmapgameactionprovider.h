#pragma once

#include "gameactions/gameaction.h"
#include "renderer/worldmappicker.h"

#include <QPoint>

#include <memory>
#include <optional>

namespace marok::appearances {
class TAppearanceInstance;
}
namespace marok::input {
class TGenericObjectGameActionProvider;
}

namespace marok::worldmap {

class TWorldMapStorage;

// What the actions at a point of the map follow from besides the storages they read: the pick
// there and the creature whose picture covers the point.
struct TWorldMapPointContent
{
    std::optional<TWorldMapPickResult> pick;
    std::shared_ptr<marok::appearances::TAppearanceInstance> pCreatureUnderPoint;
};

// What the player can do at a point of the map: the candidate actions for a click there, in a
// fixed order, with at most one smart click (the default of a plain click) right after the
// walk, browse-field and context-menu entries. Button and modifiers are the mouse mapper's
// business; this class only says which candidates exist. Reporting a map bug is offered only
// where the server allows bug reports. Keeps no state between calls but the storage of its
// working lists, so one thread asks at a time (the GUI thread's map window and clicks).
class TWorldMapGameActionProvider
{
public:
    TWorldMapGameActionProvider(std::shared_ptr<TWorldMapPicker> pPicker,
                                std::shared_ptr<marok::input::TGenericObjectGameActionProvider> pGenericProvider);
    virtual ~TWorldMapGameActionProvider();

    // The point is in world-map pixels (the view point through the inverse of the camera's view
    // matrix). Never throws: a failure inside is logged and gives no actions.
    virtual marok::gameactions::TGameActions getGameActions(const QPoint& point) const;
    // The same in two steps, for a caller that keeps the actions while what lies under a moving
    // pointer stays the same. Neither throws: a failure is logged and gives no content or no
    // actions.
    virtual TWorldMapPointContent getPointContent(const QPoint& point) const;
    virtual marok::gameactions::TGameActions getGameActions(const TWorldMapPointContent& content) const;
    // The same into a list the caller keeps, for one that asks at every move: `actions` is
    // cleared first and keeps its storage.
    virtual void fillGameActions(const TWorldMapPointContent& content, marok::gameactions::TGameActions& actions) const;
    // Whether two contents give the same actions as long as the storages do not change: the
    // same fields and instances, both dark or both lit, the same creature under the point.
    static bool giveSameGameActions(const TWorldMapPointContent& first, const TWorldMapPointContent& second);

    // The instance on the map that the action aims at, for the hover highlight; none for
    // actions that aim at nothing on the map.
    const marok::appearances::TAppearanceInstance* getHighlightedAppearanceInstance(
        const marok::gameactions::IGameAction* pAction, const TWorldMapStorage& storage) const;

    virtual void setCanReportBugs(bool canReportBugs);
    bool getCanReportBugs() const { return m_canReportBugs; }

private:
    struct TPointActions;

    void collectGameActions(const TWorldMapPointContent& content, TPointActions& lists) const;

    std::shared_ptr<TWorldMapPicker> m_pPicker;
    std::shared_ptr<marok::input::TGenericObjectGameActionProvider> m_pGenericProvider;
    bool m_canReportBugs = false;
    // Emptied after each call; only their storage is kept, so that a pointer entering field
    // after field does not allocate them anew.
    std::unique_ptr<TPointActions> m_pLists;
};

}  // namespace marok::worldmap
