#pragma once

namespace marok::store {

// Registers the store's views and its value types in the component module. A row of
// registerEveryFeatureQml.
void registerStoreQml();

}  // namespace marok::store
