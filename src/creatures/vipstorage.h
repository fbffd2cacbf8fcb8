#pragma once

#include <QObject>

#include <memory>

namespace marok::input {
class IGameAction;
}

namespace marok::creatures {

// The player's VIP list with its groups and online states.
class TVipStorage : public QObject
{
    Q_OBJECT

public:
    explicit TVipStorage(QObject* pParent = nullptr);
    ~TVipStorage() override;

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);
};

}  // namespace marok::creatures
