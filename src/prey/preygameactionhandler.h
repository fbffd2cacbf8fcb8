#pragma once

#include <QObject>

#include <memory>

namespace marok::gameactions {
class IGameAction;
}

namespace marok::input {
}

namespace marok::prey {

class TPreyProtocolMessageHandler;

// Carries out the prey actions through the prey protocol handler. Carrying them out is not
// modelled yet: every action is ignored.
class TPreyGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TPreyGameActionHandler(std::shared_ptr<marok::prey::TPreyProtocolMessageHandler> pPreyProtocolMessageHandler,
                           QObject* pParent = nullptr);
    ~TPreyGameActionHandler() override;

    std::shared_ptr<marok::prey::TPreyProtocolMessageHandler> getPreyProtocolMessageHandler() const
    {
        return m_pPreyProtocolMessageHandler;
    }

public Q_SLOTS:
    // Every publication of the session's router; actions of other kinds are ignored.
    virtual void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    std::shared_ptr<marok::prey::TPreyProtocolMessageHandler> m_pPreyProtocolMessageHandler;
};

}  // namespace marok::prey
