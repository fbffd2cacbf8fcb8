#pragma once

namespace marok::client {

// Registers the QML types of every component, each through its own component's function, so that
// all rows of the module "com.brantel.qmlcomponents" resolve. Once per process, before any QML
// file is loaded.
void registerQmlTypesOfAllComponents();

}  // namespace marok::client
