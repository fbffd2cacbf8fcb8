#pragma once

#include "container/objectcountstorage.h"

#include <QObject>
#include <QtGlobal>

#include <memory>
#include <optional>
#include <vector>

namespace marok::appearances {
class TObjectAppearanceInstance;
}

namespace marok::container {

// Where the depot search found one object type: depot, inbox and stash.
class TDepotSearchDetailListStorage : public QObject
{
    Q_OBJECT

public:
    using TObjectPtr = std::shared_ptr<marok::appearances::TObjectAppearanceInstance>;

    struct TDetailList
    {
        quint16 typeId = 0;
        std::optional<quint8> tier;
        std::vector<TObjectPtr> depotObjects;
        quint32 depotCount = 0;
        std::vector<TObjectPtr> inboxObjects;
        quint32 inboxCount = 0;
        TObjectCountStorage::TObjectCounts stashCounts;
    };

    explicit TDepotSearchDetailListStorage(QObject* pParent = nullptr);
    ~TDepotSearchDetailListStorage() override;

    virtual void clear();
    virtual void setDetailList(quint16 typeId, std::optional<quint8> tier, std::vector<TObjectPtr> depotObjects,
                               quint32 depotCount, std::vector<TObjectPtr> inboxObjects, quint32 inboxCount,
                               TObjectCountStorage::TObjectCounts stashCounts);
    virtual const TDetailList& getDetailList() const { return m_detailList; }

Q_SIGNALS:
    void detailListChanged();

private:
    TDetailList m_detailList;
};

}  // namespace marok::container
