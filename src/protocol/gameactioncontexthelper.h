#pragma once

#include <memory>

namespace marok::gameactions {
class IGameActionContext;
}

namespace marok::input {
}

namespace marok::protobuf::protocol {
class ObjectIdentifier;
class ObjectPosition;
}  // namespace marok::protobuf::protocol

namespace marok::protocol {

// Fills the object place and the object identifier of an outgoing client message from the
// context the player acted on. Contexts that name no place (battle list, trade, chat) leave
// the message unchanged.
class TGameActionContextHelper
{
public:
    virtual ~TGameActionContextHelper();

    virtual void fillObjectPosition(const std::shared_ptr<marok::gameactions::IGameActionContext>& pContext,
                                    marok::protobuf::protocol::ObjectPosition& position) const;
    virtual void fillObjectIdentifier(const std::shared_ptr<marok::gameactions::IGameActionContext>& pContext,
                                      marok::protobuf::protocol::ObjectIdentifier& identifier) const;
};

}  // namespace marok::protocol
