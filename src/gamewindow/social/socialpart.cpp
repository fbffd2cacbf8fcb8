/*
 * Builds the social dialog's controller, puts it in a part and passes each session on to it. The
 * factory makes the controller from the context and the client options and connects it to the
 * router before the part is returned. The part holds the premium time and map data storages for as
 * long as it lives and hands them to the controller again with each session.
 */
#include "gamewindow/social/socialpart.h"

#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "game/premiumtimestorage.h"
#include "gamewindow/cyclopedia/cyclopediadialogcontroller.h"
#include "gamewindow/framework/routedcontroller.h"

namespace marok::gamewindow {

TSocialPart::TSocialPart(std::shared_ptr<TSocialDialogController> pController,
                         std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage,
                         std::shared_ptr<marok::cyclopedia::TCyclopediaMapStaticDataStorage> pCyclopediaMapStaticData)
    : TControllerPart(std::move(pController))
    , m_pPremiumTimeStorage(std::move(pPremiumTimeStorage))
    , m_pCyclopediaMapStaticData(std::move(pCyclopediaMapStaticData))
{
}

void TSocialPart::connectToGameSession(const std::shared_ptr<marok::game::IGameSession>& pGameSession)
{
    // The session goes in first, then the two storages. They are passed as copies of the shared
    // pointers, not moved, so the part still has them for the next session; a storage left at its
    // default arrives as null.
    controller().connectToGameSession(pGameSession);
    controller().setPremiumTimeStorage(m_pPremiumTimeStorage);
    controller().setCyclopediaMapStaticDataStorage(m_pCyclopediaMapStaticData);
}

std::unique_ptr<TSocialPart> createSocialPart(
    const TFeaturePartContext& context, std::shared_ptr<marok::config::TClientOptions> pClientOptions,
    std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage,
    std::shared_ptr<marok::cyclopedia::TCyclopediaMapStaticDataStorage> pCyclopediaMapStaticData)
{
    auto pPart = std::make_unique<TSocialPart>(std::make_shared<TSocialDialogController>(context.pEngine,
                                                                                         context.pDialogPlaceholder,
                                                                                         std::move(pClientOptions)),
                                               std::move(pPremiumTimeStorage), std::move(pCyclopediaMapStaticData));
    // The controller now belongs to the part, so it is reached through pPart.
    connectControllerToRouter(context, pPart->controller());
    return pPart;
}

}  // namespace marok::gamewindow
