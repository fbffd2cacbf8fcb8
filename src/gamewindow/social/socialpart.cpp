#include "gamewindow/social/socialpart.h"

#include "gamewindow/cyclopedia/cyclopediadialogcontroller.h"
#include "gamewindow/routedcontroller.h"

namespace marok::gamewindow {

std::unique_ptr<TSocialPart> createSocialPart(const TFeaturePartContext& context,
                                              std::shared_ptr<marok::config::TClientOptions> pClientOptions)
{
    // The pages name their values by the dialog's and the pages' enumerations; the embedded
    // character view by the cyclopedia's.
    static const bool typesRegistered = [] {
        registerSocialDialogQmlTypes();
        registerCyclopediaDialogQmlTypes();
        return true;
    }();
    static_cast<void>(typesRegistered);
    auto pPart = std::make_unique<TSocialPart>(std::make_unique<TSocialDialogController>(
        context.pEngine, context.pDialogPlaceholder, std::move(pClientOptions)));
    connectControllerToRouter(context, pPart->controller());
    return pPart;
}

}  // namespace marok::gamewindow
