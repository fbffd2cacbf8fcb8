#pragma once

#include <QObject>

#include <memory>

namespace marok::gameactions {
class IGameAction;
class TGameActionMoveObject;
}  // namespace marok::gameactions

namespace marok::input {
}  // namespace marok::input
namespace marok::protobuf::protocol {
class GameclientMessageMoveObject;
}
namespace marok::protocol {
class TGameActionContextHelper;
}

namespace marok::worldmap {

// Sends the moves of objects onto map fields (a drop on the map, the map's own move entry) as
// client messages. Moves to containers and inventory slots belong to their own handlers; a move
// onto the field the object lies on says nothing new and is not sent.
class TWorldMapGameActionHandler : public QObject
{
    Q_OBJECT

public:
    explicit TWorldMapGameActionHandler(std::shared_ptr<marok::protocol::TGameActionContextHelper> pContextHelper,
                                        QObject* pParent = nullptr);
    ~TWorldMapGameActionHandler() override;

public Q_SLOTS:
    // Every publication of the session's router; actions of other kinds are ignored.
    virtual void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    virtual void handleMoveObjectGameAction(
        std::shared_ptr<marok::gameactions::TGameActionMoveObject> pGameActionMoveObject);

Q_SIGNALS:
    void sendMoveObject(const marok::protobuf::protocol::GameclientMessageMoveObject& MoveObjectMessage);

private:
    std::shared_ptr<marok::protocol::TGameActionContextHelper> m_pContextHelper;
};

}  // namespace marok::worldmap
