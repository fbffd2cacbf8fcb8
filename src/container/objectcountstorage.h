#pragma once

#include <QObject>

#include <memory>

namespace marok::container {

// Object counts by type, as the depot search reports them.
class TObjectCountStorage : public QObject
{
    Q_OBJECT

public:
    explicit TObjectCountStorage(QObject* pParent = nullptr);
    ~TObjectCountStorage() override;
};

}  // namespace marok::container
