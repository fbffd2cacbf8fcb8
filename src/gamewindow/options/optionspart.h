#pragma once

#include "gamewindow/framework/featurepart.h"
#include "gamewindow/options/optionsmenudialogcontroller.h"

#include <memory>

namespace marok::gamewindow {

// What the options dialog is built with: the options it edits, the sources of what it shows,
// the files it backs up and the chooser it asks the player through.
struct TOptionsPartServices
{
    std::shared_ptr<config::TClientOptions> pClientOptions;
    std::shared_ptr<systemsurvey::TSlidingFPSCounter> pFrameRateCounter;
    std::shared_ptr<shared::TMarokFileSystemHelper> pFileSystemHelper;
    std::shared_ptr<input::TEventFilterManager> pEventFilterManager;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory;
    std::shared_ptr<minimap::TMinimapDiskIO> pMinimapDiskIO;
    std::shared_ptr<minimap::TMinimapTileStorage> pMinimapStorage;
    game::TSpellInfoStorage* pSpellInfoStorage = nullptr;
    std::shared_ptr<IOptionsFileChooser> pFileChooser;
};

using TOptionsPart = TControllerPart<TOptionsMenuDialogController>;

// The options dialog, opened by its action from the start screen, the button bar and the
// hotkeys, publishing to and hearing the client's router.
std::unique_ptr<TOptionsPart> createOptionsPart(const TFeaturePartContext& context, TOptionsPartServices services);

}  // namespace marok::gamewindow
