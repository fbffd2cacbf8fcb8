#pragma once

#include <QObject>
#include <QtGlobal>

#include <map>
#include <tuple>

namespace marok::container {

// One object kind as the stash and the depot search count it.
struct TObjectCountKey
{
    quint16 typeId = 0;
    quint8 tier = 0;

    bool operator<(const TObjectCountKey& other) const
    {
        return std::tie(typeId, tier) < std::tie(other.typeId, other.tier);
    }
    bool operator==(const TObjectCountKey& other) const { return typeId == other.typeId && tier == other.tier; }
};

// Object counts by type, as the stash and the depot search report them.
class TObjectCountStorage : public QObject
{
    Q_OBJECT

public:
    using TObjectCounts = std::map<TObjectCountKey, quint32>;

    explicit TObjectCountStorage(QObject* pParent = nullptr);
    ~TObjectCountStorage() override;

    // Replacing the counts with equal ones stays silent, so views do not rebuild for nothing.
    virtual void setObjectCounts(const TObjectCounts& objectCounts);
    virtual void clear();
    virtual const TObjectCounts& getObjectCounts() const { return m_objectCounts; }
    virtual quint32 getObjectCount(quint16 typeId, quint8 tier) const;
    virtual quint32 getObjectCount(quint16 typeId) const { return getObjectCount(typeId, 0); }

Q_SIGNALS:
    void objectCountsChanged();

private:
    TObjectCounts m_objectCounts;
};

}  // namespace marok::container
