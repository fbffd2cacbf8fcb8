#pragma once

#include "imbuing/imbuingrecords.h"

#include <QObject>

#include <vector>

namespace marok::imbuing {

// The remaining durations of the imbuements of the items the player wears.
class TImbuementDurationsStorage : public QObject
{
    Q_OBJECT

public:
    explicit TImbuementDurationsStorage(QObject* pParent = nullptr);
    ~TImbuementDurationsStorage() override;

    virtual void setImbuedObjects(std::vector<TImbuedObjectInformation> objects);
    virtual const std::vector<TImbuedObjectInformation>& getImbuedObjects() const { return m_objects; }

Q_SIGNALS:
    void imbuedObjectsChanged();

private:
    std::vector<TImbuedObjectInformation> m_objects;
};

}  // namespace marok::imbuing
