/*
 * Maps category numbers to translated names and creates the three category objects that the lists
 * share.
 */
#include "gamewindow/qmlobjectcategory.h"

namespace marok::gamewindow {

namespace {

constexpr int GOLD_CATEGORY = 30;
constexpr int UNSORTED_CATEGORY = 28;
constexpr int ALL_CATEGORY = 255;

}  // namespace

TQmlObjectCategory::TQmlObjectCategory(int categoryIdentifier, QObject* pParent)
    : QObject(pParent)
    , m_categoryIdentifier(categoryIdentifier)
{
}

TQmlObjectCategory::~TQmlObjectCategory() = default;

QString TQmlObjectCategory::text() const
{
    // The text is looked up at each call: 28 gives the unsorted name, while 5 has no case and
    // gives an empty string.
    switch (m_categoryIdentifier) {
    case GOLD_CATEGORY:
        return qtTrId("market_category_gold");
    case UNSORTED_CATEGORY:
        return qtTrId("market_category_unsorted");
    case ALL_CATEGORY:
        return qtTrId("market_category_all");
    default:
        return QString();
    }
}

// Built during static initialisation, so static initialisers in other source files must not rely
// on these pointers being set.
const std::shared_ptr<TQmlObjectCategory> GOLD_OBJECT_CATEGORY = std::make_shared<TQmlObjectCategory>(GOLD_CATEGORY);
const std::shared_ptr<TQmlObjectCategory> UNSORTED_OBJECT_CATEGORY = std::make_shared<TQmlObjectCategory>(
    UNSORTED_CATEGORY);
const std::shared_ptr<TQmlObjectCategory> ALL_OBJECT_CATEGORY = std::make_shared<TQmlObjectCategory>(ALL_CATEGORY);

}  // namespace marok::gamewindow
