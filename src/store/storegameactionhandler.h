#pragma once

#include <QObject>

#include <memory>

namespace marok::gameactions {
class IGameAction;
}

namespace marok::input {
}

namespace marok::store {

class TStoreProtocolMessageHandler;

// Carries out the store actions through the store protocol handler. Carrying them out is not
// modelled yet: every action is ignored.
class TStoreGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TStoreGameActionHandler(std::shared_ptr<marok::store::TStoreProtocolMessageHandler> pStoreProtocolMessageHandler,
                            QObject* pParent = nullptr);
    ~TStoreGameActionHandler() override;

    std::shared_ptr<marok::store::TStoreProtocolMessageHandler> getStoreProtocolMessageHandler() const
    {
        return m_pStoreProtocolMessageHandler;
    }

public Q_SLOTS:
    // Every publication of the session's router; actions of other kinds are ignored.
    virtual void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    std::shared_ptr<marok::store::TStoreProtocolMessageHandler> m_pStoreProtocolMessageHandler;
};

}  // namespace marok::store
