#pragma once

namespace marok::gamewindow {

// Registers the lens help's view and "Lenshelp" in the component module. A row of
// registerEveryFeatureQml.
void registerLenshelpQml();

}  // namespace marok::gamewindow
