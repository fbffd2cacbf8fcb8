/*
 * Fills the shared contextMenuControllerInstance with a controller built from the feature part's
 * engine and content item.
 */
#include "gamewindow/contextmenu/contextmenupart.h"

namespace marok::gamewindow {

void createProcessWideContextMenuController(const TFeaturePartContext& context,
                                            std::shared_ptr<marok::input::TEventFilterManager> pEventFilterManager)
{
    // The new controller is built before the assignment releases the former one, so both can exist
    // for a moment.
    contextMenuControllerInstance = std::shared_ptr<TContextMenuController>(
        new TContextMenuController(context.pEngine, context.pWindowContentItem, std::move(pEventFilterManager)));
}

}  // namespace marok::gamewindow
