#pragma once

#include <QObject>

#include <memory>

namespace marok::gameactions {
class IGameAction;
}

namespace marok::input {
}

namespace marok::exaltation {

class TExaltationProtocolMessageHandler;
class TExaltationStorage;

// Carries out the exaltation actions through the exaltation protocol handler. Carrying them out
// is not modelled yet: every action is ignored.
class TExaltationGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TExaltationGameActionHandler(
        std::shared_ptr<marok::exaltation::TExaltationProtocolMessageHandler> pExaltationProtocolMessageHandler,
        std::shared_ptr<marok::exaltation::TExaltationStorage> pExaltationStorage, QObject* pParent = nullptr);
    ~TExaltationGameActionHandler() override;

    std::shared_ptr<marok::exaltation::TExaltationProtocolMessageHandler> getExaltationProtocolMessageHandler() const
    {
        return m_pExaltationProtocolMessageHandler;
    }
    std::shared_ptr<marok::exaltation::TExaltationStorage> getExaltationStorage() const { return m_pExaltationStorage; }

public Q_SLOTS:
    // Every publication of the session's router; actions of other kinds are ignored.
    virtual void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    std::shared_ptr<marok::exaltation::TExaltationProtocolMessageHandler> m_pExaltationProtocolMessageHandler;
    std::shared_ptr<marok::exaltation::TExaltationStorage> m_pExaltationStorage;
};

}  // namespace marok::exaltation
