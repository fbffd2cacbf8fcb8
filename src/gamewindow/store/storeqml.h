#pragma once

namespace marok::store {

// Registers the store's offer quantity, visualisation and history entry in the component module,
// so that the store dialogs' QML reads their enumerations.
void registerStoreQmlTypes();

}  // namespace marok::store
