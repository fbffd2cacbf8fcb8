#pragma once

#include "appearances/objectappearanceinstancetypeid.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtGlobal>

#include <map>
#include <tuple>

namespace marok::container {

// What the client knows of one object type.
struct TObjectInfo
{
    // Kept in 32 bits: the server counts carried objects in 32 bits.
    qint32 inventoryCount = 0;
    QString name;
    qint32 value = 0;
};

// Names of object types and the counts the player carries. Changes within one pass of the
// event loop are announced once, so a whole PlayerInventory message redraws the views once.
class TObjectAppearanceInstanceInfoStorage : public QObject
{
    Q_OBJECT

public:
    using TIdentity = marok::appearances::TObjectAppearanceInstanceTypeID;

    // Kind and stack count do not tell object types apart here.
    struct TCompareIdentity
    {
        bool operator()(const TIdentity& left, const TIdentity& right) const
        {
            return std::tie(left.typeId, left.liquidType, left.tier)
                < std::tie(right.typeId, right.liquidType, right.tier);
        }
    };

    explicit TObjectAppearanceInstanceInfoStorage(QObject* pParent = nullptr);
    ~TObjectAppearanceInstanceInfoStorage() override;

    // Stays silent: the counts that follow announce what ends different.
    virtual void resetInventoryCounts();
    virtual void setInventoryCount(const TIdentity& identity, qint32 count);
    virtual qint32 getInventoryCount(const TIdentity& identity) const;
    virtual void setName(const TIdentity& identity, const QString& name);
    virtual QString getName(const TIdentity& identity) const;
    virtual void setValue(const TIdentity& identity, qint32 value);
    virtual qint32 getValue(const TIdentity& identity) const;

Q_SIGNALS:
    void objectInfosChanged();

public Q_SLOTS:
    void onAsyncEmitObjectInfosChanged();

private:
    const TObjectInfo* find(const TIdentity& identity) const;

    std::map<TIdentity, TObjectInfo, TCompareIdentity> m_objectInfos;
    QTimer m_changedTimer;
};

}  // namespace marok::container
