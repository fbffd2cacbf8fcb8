#pragma once

#include <QObject>

#include <memory>

namespace marok::bossbestiary {

// The bosstiary's bosses, slots and the player's progress.
class TBosstiaryStorage : public QObject
{
    Q_OBJECT

public:
    explicit TBosstiaryStorage(QObject* pParent = nullptr);
    ~TBosstiaryStorage() override;
};

}  // namespace marok::bossbestiary
