#pragma once

#include <QObject>

#include <memory>

namespace marok::gameactions {
class IGameAction;
}

namespace marok::input {
}

namespace marok::market {

class TMarketProtocolMessageHandler;

// Carries out the market actions through the market protocol handler. Carrying them out is not
// modelled yet: every action is ignored.
class TMarketGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TMarketGameActionHandler(
        std::shared_ptr<marok::market::TMarketProtocolMessageHandler> pMarketProtocolMessageHandler,
        QObject* pParent = nullptr);
    ~TMarketGameActionHandler() override;

    std::shared_ptr<marok::market::TMarketProtocolMessageHandler> getMarketProtocolMessageHandler() const
    {
        return m_pMarketProtocolMessageHandler;
    }

public Q_SLOTS:
    // Every publication of the session's router; actions of other kinds are ignored.
    virtual void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    std::shared_ptr<marok::market::TMarketProtocolMessageHandler> m_pMarketProtocolMessageHandler;
};

}  // namespace marok::market
