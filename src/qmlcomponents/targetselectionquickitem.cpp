/*
 * Holds only construction and destruction, since the item is just a carrier for its signal.
 */
#include "qmlcomponents/targetselectionquickitem.h"

namespace marok::qmlcomponents {

TTargetSelectionQuickItem::TTargetSelectionQuickItem(QQuickItem* pParent)
    : QQuickItem(pParent)
{
}

TTargetSelectionQuickItem::~TTargetSelectionQuickItem() = default;

}  // namespace marok::qmlcomponents
