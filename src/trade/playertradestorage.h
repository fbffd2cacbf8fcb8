#pragma once

#include <QObject>

#include <memory>

namespace marok::trade {

// The two offers of a trade between players.
class TPlayerTradeStorage : public QObject
{
    Q_OBJECT

public:
    explicit TPlayerTradeStorage(QObject* pParent = nullptr);
    ~TPlayerTradeStorage() override;
};

}  // namespace marok::trade
