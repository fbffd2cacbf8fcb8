#pragma once

#include <QObject>

#include <memory>

namespace marok::bossbestiary {

// The bosses the player tracks.
class TBossTrackerStorage : public QObject
{
    Q_OBJECT

public:
    explicit TBossTrackerStorage(QObject* pParent = nullptr);
    ~TBossTrackerStorage() override;
};

}  // namespace marok::bossbestiary
