#pragma once

#include <QObject>

#include <memory>

namespace marok::gameactions {
class IGameAction;
class TGameActionGatherAll;
}  // namespace marok::gameactions

namespace marok::input {

class TGatherAllProtocolMessageHandler;

// Carries out gathering all objects of a kind through the gather-all protocol handler.
class TGatherAllGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TGatherAllGameActionHandler(
        std::shared_ptr<marok::input::TGatherAllProtocolMessageHandler> pGatherAllProtocolMessageHandler,
        QObject* pParent = nullptr);
    ~TGatherAllGameActionHandler() override;

    std::shared_ptr<marok::input::TGatherAllProtocolMessageHandler> getGatherAllProtocolMessageHandler() const
    {
        return m_pGatherAllProtocolMessageHandler;
    }

public Q_SLOTS:
    // Every publication of the session's router; actions of other kinds are ignored.
    virtual void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    virtual void handleGatherAllAction(std::shared_ptr<marok::gameactions::TGameActionGatherAll> pGameAction);

private:
    std::shared_ptr<marok::input::TGatherAllProtocolMessageHandler> m_pGatherAllProtocolMessageHandler;
};

}  // namespace marok::input
