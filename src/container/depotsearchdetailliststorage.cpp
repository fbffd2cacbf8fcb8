#include "container/depotsearchdetailliststorage.h"

#include "appearances/objectappearanceinstance.h"

namespace marok::container {

TDepotSearchDetailListStorage::TDepotSearchDetailListStorage(QObject* pParent)
    : QObject(pParent)
{
}

TDepotSearchDetailListStorage::~TDepotSearchDetailListStorage() = default;

void TDepotSearchDetailListStorage::clear()
{
    m_detailList = TDetailList();
    Q_EMIT detailListChanged();
}

void TDepotSearchDetailListStorage::setDetailList(quint16 typeId, std::optional<quint8> tier,
                                                  std::vector<TObjectPtr> depotObjects, quint32 depotCount,
                                                  std::vector<TObjectPtr> inboxObjects, quint32 inboxCount,
                                                  TObjectCountStorage::TObjectCounts stashCounts)
{
    m_detailList = TDetailList{
        typeId, tier, std::move(depotObjects), depotCount, std::move(inboxObjects), inboxCount, std::move(stashCounts)};
    Q_EMIT detailListChanged();
}

}  // namespace marok::container
