#pragma once

#include "container/objectcountstorage.h"

#include <memory>

namespace marok::container {

// The object counts of the player's stash and its free slots.
class TStashStorage : public TObjectCountStorage
{
    Q_OBJECT

public:
    explicit TStashStorage(QObject* pParent = nullptr);
    ~TStashStorage() override;

    virtual void setRemainingDepotStashSlots(qint16 remainingSlots);
    virtual qint16 getRemainingDepotStashSlots() const { return m_remainingDepotStashSlots; }
    // Before the first stash message, and whenever the server sends all 16 bits set.
    virtual bool isRemainingDepotStashSlotsUnknown() const { return quint16(m_remainingDepotStashSlots) == 0xFFFF; }

Q_SIGNALS:
    void remainingDepotStashSlotsChanged();

private:
    qint16 m_remainingDepotStashSlots = qint16(-1);
};

}  // namespace marok::container
