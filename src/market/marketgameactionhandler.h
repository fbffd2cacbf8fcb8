#pragma once

#include <QObject>

#include <memory>

namespace marok::gameactions {
class IGameAction;
class TGameActionMarketBrowse;
}  // namespace marok::gameactions

namespace marok::market {

class TMarketProtocolMessageHandler;

// Turns the market-browse action, which opens the market on an item, into a browse request.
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
    void handleMarketBrowseGameAction(
        std::shared_ptr<marok::gameactions::TGameActionMarketBrowse> pGameActionMarketBrowse);

private:
    void browse(const marok::gameactions::TGameActionMarketBrowse& action);

    std::shared_ptr<marok::market::TMarketProtocolMessageHandler> m_pMarketProtocolMessageHandler;
};

}  // namespace marok::market
