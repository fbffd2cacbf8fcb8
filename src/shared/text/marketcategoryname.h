#pragma once

#include <QString>
#include <QtGlobal>

namespace marok::gamewindow {

// The translated display name of an object (market) category; "market_category_unknown" for a
// number without a name.
QString marketCategoryName(quint32 categoryId);

}  // namespace marok::gamewindow
