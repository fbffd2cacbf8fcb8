#pragma once

#include <QObject>

#include <memory>

namespace marok::prey {

// The player's hunting-task slots.
class TPreyHuntingTaskStorage : public QObject
{
    Q_OBJECT

public:
    explicit TPreyHuntingTaskStorage(QObject* pParent = nullptr);
    ~TPreyHuntingTaskStorage() override;
};

}  // namespace marok::prey
