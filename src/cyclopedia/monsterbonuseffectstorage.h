#pragma once

#include <QObject>

#include <memory>

namespace marok::cyclopedia {

// The bestiary's charms and their bonus effects.
class TMonsterBonusEffectStorage : public QObject
{
    Q_OBJECT

public:
    explicit TMonsterBonusEffectStorage(QObject* pParent = nullptr);
    ~TMonsterBonusEffectStorage() override;
};

}  // namespace marok::cyclopedia
