#pragma once

#include <QObject>

#include <memory>

namespace marok::gameactions {
class IGameAction;
class TGameActionExaltationForgeFusion;
class TGameActionExaltationForgeTransfer;
}  // namespace marok::gameactions

namespace marok::input {
}

namespace marok::exaltation {

class TExaltationProtocolMessageHandler;
class TExaltationStorage;

// Carries out the forge dialog's actions: fusions, transfers and history pages go to the server
// through the protocol handler; a closed dialog makes the storage forget its groups and history.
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
    virtual void handleExaltationForgeDialogClosedGameAction();
    virtual void handleExaltationForgeTransferGameAction(
        const marok::gameactions::TGameActionExaltationForgeTransfer& action);
    virtual void handleExaltationForgeFusionGameAction(
        const marok::gameactions::TGameActionExaltationForgeFusion& action);
    // The next page while there is one; the previous page unless on the first.
    virtual void handleExaltationForgeHistoryNextPageGameAction();
    virtual void handleExaltationForgeHistoryPreviousPageGameAction();

private:
    std::shared_ptr<marok::exaltation::TExaltationProtocolMessageHandler> m_pExaltationProtocolMessageHandler;
    std::shared_ptr<marok::exaltation::TExaltationStorage> m_pExaltationStorage;
};

}  // namespace marok::exaltation
