#pragma once

#include <QObject>

#include <memory>

namespace marok::store {

// The store's categories, offers and the player's coin balances.
class TStoreStorage : public QObject
{
    Q_OBJECT

public:
    explicit TStoreStorage(QObject* pParent = nullptr);
    ~TStoreStorage() override;
};

}  // namespace marok::store
