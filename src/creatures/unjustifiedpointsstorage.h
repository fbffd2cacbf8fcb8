#pragma once

#include <QObject>

#include <memory>

namespace marok::creatures {

// The player's unjustified kills and the open PvP situations.
class TUnjustifiedPointsStorage : public QObject
{
    Q_OBJECT

public:
    explicit TUnjustifiedPointsStorage(QObject* pParent = nullptr);
    ~TUnjustifiedPointsStorage() override;
};

}  // namespace marok::creatures
