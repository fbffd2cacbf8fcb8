#pragma once

#include <QObject>

#include <memory>

namespace marok::trade {

// The settings of the character trade.
class TCharacterTradeStorage : public QObject
{
    Q_OBJECT

public:
    explicit TCharacterTradeStorage(QObject* pParent = nullptr);
    ~TCharacterTradeStorage() override;
};

}  // namespace marok::trade
