#pragma once

#include <QString>

namespace marok::store {

// The store's two special category names, each a single global constant defined once; every
// comparison with them is exact and case-sensitive.
extern const QString STORE_HOME_CATEGORY_NAME;    // "Home"
extern const QString STORE_SEARCH_CATEGORY_NAME;  // "Search"

}  // namespace marok::store
