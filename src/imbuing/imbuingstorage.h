#pragma once

#include "imbuing/imbuingrecords.h"

#include <QObject>

namespace marok::imbuing {

// The imbuing dialog's data: the item, its slots, the offered imbuements and the ingredient stock.
class TImbuingStorage : public QObject
{
    Q_OBJECT

public:
    explicit TImbuingStorage(QObject* pParent = nullptr);
    ~TImbuingStorage() override;

    // Replaces all of it.
    virtual void setImbuingData(quint16 objectTypeId, TImbuingTier tier, std::vector<TImbuingSlot> itemSlots,
                                std::vector<TImbuementData> applicableImbuements,
                                std::vector<TAstralSource> astralSourceStock);
    virtual const TImbuingData& getImbuingData() const { return m_data; }

Q_SIGNALS:
    void imbuingDataChanged();

private:
    TImbuingData m_data;
};

}  // namespace marok::imbuing
