#pragma once

#include <QQuickItem>

namespace marok::qmlcomponents {

// Marks where a view takes the target of a target selection. It does nothing itself: the game
// window's target selection finds it under the released left button, by its class name, and
// emits targetSelected with the point in the item's own coordinates; the view turns that into
// its own action.
class TTargetSelectionQuickItem : public QQuickItem
{
    Q_OBJECT

public:
    explicit TTargetSelectionQuickItem(QQuickItem* pParent = nullptr);
    ~TTargetSelectionQuickItem() override;

Q_SIGNALS:
    void targetSelected(int MouseX, int MouseY);
};

}  // namespace marok::qmlcomponents
