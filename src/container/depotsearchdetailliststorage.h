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

// An optional tier in one 16-bit value: the low byte is 1 when a tier is present, the high
// byte holds the tier; 0 without a tier.
quint16 packOptionalTier(std::optional<quint8> tier);
std::optional<quint8> unpackOptionalTier(quint16 packedTier);

// Where the depot search found one object type: the objects in the depot and in the inbox,
// their totals, and the counts of the type by tier.
class TDepotSearchDetailListStorage : public QObject
{
    Q_OBJECT

public:
    using TObjectPtr = std::shared_ptr<marok::appearances::TObjectAppearanceInstance>;

    explicit TDepotSearchDetailListStorage(QObject* pParent = nullptr);
    ~TDepotSearchDetailListStorage() override;

    virtual void clear();
    // The tier is packed as packOptionalTier gives it.
    virtual void setDetails(const quint16& objectTypeId, quint16 tier, const std::vector<TObjectPtr>& depotObjects,
                            const quint32& depotCount, const std::vector<TObjectPtr>& inboxObjects,
                            const quint32& inboxCount, const TObjectCountStorage::TObjectCounts& counts);
    virtual quint16 getObjectTypeId() const { return m_objectTypeId; }
    virtual std::vector<TObjectPtr> getDepotObjects() const { return m_depotObjects; }
    virtual quint32 getDepotCount() const { return m_depotCount; }
    virtual std::vector<TObjectPtr> getInboxObjects() const { return m_inboxObjects; }
    virtual quint32 getInboxCount() const { return m_inboxCount; }
    virtual TObjectCountStorage::TObjectCounts getObjectCounts() const;
    virtual std::shared_ptr<TObjectCountStorage> getObjectCountStorage() const { return m_pObjectCounts; }
    virtual int getObjectCountEntries() const;
    virtual quint16 getTier() const { return m_tier; }

Q_SIGNALS:
    void detailListChanged();

private:
    quint16 m_objectTypeId = 0;
    quint16 m_tier = 0;
    std::vector<TObjectPtr> m_depotObjects;
    quint32 m_depotCount = 0;
    std::vector<TObjectPtr> m_inboxObjects;
    quint32 m_inboxCount = 0;
    std::shared_ptr<TObjectCountStorage> m_pObjectCounts;
};

}  // namespace marok::container
