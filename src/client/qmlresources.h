#pragma once

namespace marok::client {

// Registers the client window's QML file and the English texts built into the client library;
// every feature registers its own views in gamewindow::registerEveryFeatureQml.
void initClientQmlResources();

}  // namespace marok::client
