#pragma once

#include <QObject>

#include <memory>

namespace marok::gameactions {
class IGameAction;
}

namespace marok::input {
}
namespace marok::protobuf::protocol {
class GameclientMessageMoveObject;
}

namespace marok::worldmap {

// Carries out moves of objects on the map as client messages. Carrying them out is not modelled
// yet: every action is ignored.
class TWorldMapGameActionHandler : public QObject
{
    Q_OBJECT

public:
    explicit TWorldMapGameActionHandler(QObject* pParent = nullptr);
    ~TWorldMapGameActionHandler() override;

public Q_SLOTS:
    // Every publication of the session's router; actions of other kinds are ignored.
    virtual void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

Q_SIGNALS:
    void sendMoveObject(const marok::protobuf::protocol::GameclientMessageMoveObject& Message);
};

}  // namespace marok::worldmap
