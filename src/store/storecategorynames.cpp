/*
 * Defines both names with QStringLiteral, so neither allocates when it is constructed.
 */
#include "store/storecategorynames.h"

namespace marok::store {

const QString STORE_HOME_CATEGORY_NAME = QStringLiteral("Home");
const QString STORE_SEARCH_CATEGORY_NAME = QStringLiteral("Search");

}  // namespace marok::store
