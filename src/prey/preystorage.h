#pragma once

#include <QObject>

#include <memory>

namespace marok::prey {

// The player's prey slots.
class TPreyStorage : public QObject
{
    Q_OBJECT

public:
    explicit TPreyStorage(QObject* pParent = nullptr);
    ~TPreyStorage() override;
};

}  // namespace marok::prey
