#pragma once

#include <QObject>

#include <memory>

namespace marok::cyclopedia {

// The bestiary's monster races and the player's progress with them.
class TMonsterRaceStorage : public QObject
{
    Q_OBJECT

public:
    explicit TMonsterRaceStorage(QObject* pParent = nullptr);
    ~TMonsterRaceStorage() override;
};

}  // namespace marok::cyclopedia
