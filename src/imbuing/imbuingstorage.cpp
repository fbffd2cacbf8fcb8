#include "imbuing/imbuingstorage.h"

namespace marok::imbuing {

TImbuingStorage::TImbuingStorage(QObject* pParent)
    : QObject(pParent)
{
}

TImbuingStorage::~TImbuingStorage() = default;

void TImbuingStorage::setImbuingData(quint16 objectTypeId, TImbuingTier tier, std::vector<TImbuingSlot> itemSlots,
                                     std::vector<TImbuementData> applicableImbuements,
                                     std::vector<TAstralSource> astralSourceStock)
{
    m_data = TImbuingData{objectTypeId, tier, std::move(itemSlots), std::move(applicableImbuements),
                          std::move(astralSourceStock)};
    Q_EMIT imbuingDataChanged();
}

}  // namespace marok::imbuing
