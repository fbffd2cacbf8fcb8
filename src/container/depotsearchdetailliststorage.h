#pragma once

#include <QObject>

#include <memory>

namespace marok::container {

// Where the depot search found one object type: depot, inbox and stash.
class TDepotSearchDetailListStorage : public QObject
{
    Q_OBJECT

public:
    explicit TDepotSearchDetailListStorage(QObject* pParent = nullptr);
    ~TDepotSearchDetailListStorage() override;
};

}  // namespace marok::container
