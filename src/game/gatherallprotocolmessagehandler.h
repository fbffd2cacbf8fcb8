#pragma once

#include <QObject>

#include <memory>

namespace marok::protocol {
class TGameActionContextHelper;
}
namespace marok::protobuf::protocol {
class GameclientMessageGatherAll;
}

namespace marok::gameactions {
class IGameActionContext;
}

namespace marok::input {

// Sends the player's requests to gather all objects of a kind.
class TGatherAllProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TGatherAllProtocolMessageHandler(
        std::shared_ptr<marok::protocol::TGameActionContextHelper> pGameActionContextHelper,
        QObject* pParent = nullptr);
    ~TGatherAllProtocolMessageHandler() override;

    std::shared_ptr<marok::protocol::TGameActionContextHelper> getGameActionContextHelper() const
    {
        return m_pGameActionContextHelper;
    }

    // Asks the server to gather every object like the one at that place.
    virtual void gatherAll(const std::shared_ptr<gameactions::IGameActionContext>& pLocation,
                           const std::shared_ptr<gameactions::IGameActionContext>& pObject);

Q_SIGNALS:
    void sendGatherAll(const marok::protobuf::protocol::GameclientMessageGatherAll& Message);

private:
    std::shared_ptr<marok::protocol::TGameActionContextHelper> m_pGameActionContextHelper;
};

}  // namespace marok::input
