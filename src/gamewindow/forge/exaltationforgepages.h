#pragma once

#include "gamewindow/forge/forgepagesupport.h"

#include <memory>

namespace marok::config {
class TClientOptions;
}

namespace marok::gamewindow {

class IDialogTabPage;

// The forge dialog's tab pages. Each hands its requests to publish; the dialog owns the page and
// activates it under its tab.

// An object the server offers and a second one of its fusion group, with the optional core-bought
// improvements.
std::unique_ptr<IDialogTabPage> createExaltationForgeFusionPage(
    std::shared_ptr<marok::config::TClientOptions> pClientOptions, TForgeActionPublisher publish);
// A source that gives its tier, less one, to a target of its transfer group.
std::unique_ptr<IDialogTabPage> createExaltationForgeTransferPage(
    std::shared_ptr<marok::config::TClientOptions> pClientOptions, TForgeActionPublisher publish);
// Dust into slivers, slivers into a core, dust into a higher dust limit.
std::unique_ptr<IDialogTabPage> createExaltationForgeConversionPage(TForgeActionPublisher publish);
// The history, a server page at a time, newest first.
std::unique_ptr<IDialogTabPage> createExaltationForgeHistoryPage(TForgeActionPublisher publish);

}  // namespace marok::gamewindow
