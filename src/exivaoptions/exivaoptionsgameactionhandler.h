#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace marok::gameactions {
class IGameAction;
class TGameActionUpdateExivaOptions;
}  // namespace marok::gameactions

namespace marok::input {
}

namespace marok::exivaoptions {

class TExivaOptionsProtocolMessageHandler;
class TExivaOptionsStorage;

// Turns the player's changes of the exiva options into requests to the server. The storage
// changes only when the server confirms them.
class TExivaOptionsGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TExivaOptionsGameActionHandler(
        std::shared_ptr<marok::exivaoptions::TExivaOptionsProtocolMessageHandler> pExivaOptionsProtocolMessageHandler,
        std::shared_ptr<marok::exivaoptions::TExivaOptionsStorage> pExivaOptionsStorage, QObject* pParent = nullptr);
    ~TExivaOptionsGameActionHandler() override;

    std::shared_ptr<marok::exivaoptions::TExivaOptionsProtocolMessageHandler> getExivaOptionsProtocolMessageHandler()
        const
    {
        return m_pExivaOptionsProtocolMessageHandler;
    }
    std::shared_ptr<marok::exivaoptions::TExivaOptionsStorage> getExivaOptionsStorage() const
    {
        return m_pExivaOptionsStorage;
    }

public Q_SLOTS:
    // Every publication of the session's router; actions of other kinds are ignored.
    virtual void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    void toggleAllowEveryone();
    void requestUpdate(const marok::gameactions::TGameActionUpdateExivaOptions& action);
    void requestVipChange(const QString& name, bool add);

    std::shared_ptr<marok::exivaoptions::TExivaOptionsProtocolMessageHandler> m_pExivaOptionsProtocolMessageHandler;
    std::shared_ptr<marok::exivaoptions::TExivaOptionsStorage> m_pExivaOptionsStorage;
};

}  // namespace marok::exivaoptions
