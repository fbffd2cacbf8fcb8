#pragma once

#include <QObject>

namespace marok::container {

// The objects the player wears and carries in the inventory slots.
class TInventoryContainer : public QObject
{
    Q_OBJECT

public:
    explicit TInventoryContainer(QObject* pParent = nullptr);
    ~TInventoryContainer() override;

Q_SIGNALS:
    void inventoryChanged();
};

}  // namespace marok::container
