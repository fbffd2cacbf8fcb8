#pragma once

#include <QObject>

#include <memory>

namespace marok::container {

class TInventoryContainer;

// The containers the player has open, by container id, and the inventory, which is always
// there.
class TContainerStorage : public QObject
{
    Q_OBJECT

public:
    explicit TContainerStorage(QObject* pParent = nullptr);
    ~TContainerStorage() override;

    virtual std::shared_ptr<TInventoryContainer> getInventoryContainer() const { return m_pInventoryContainer; }

private:
    std::shared_ptr<TInventoryContainer> m_pInventoryContainer;
};

}  // namespace marok::container
