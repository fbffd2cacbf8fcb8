#pragma once

#include <QObject>

namespace marok::game {

// The static passive-ability table. The client makes one before any session and hands every
// session a plain pointer to it.
class TPassiveAbilityInfoStorage : public QObject
{
    Q_OBJECT

public:
    explicit TPassiveAbilityInfoStorage(QObject* pParent = nullptr);
    ~TPassiveAbilityInfoStorage() override;
};

}  // namespace marok::game
