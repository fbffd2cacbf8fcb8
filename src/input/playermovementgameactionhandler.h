#pragma once

#include <QObject>

#include <memory>

namespace marok::gameactions {
class IGameAction;
}

namespace marok::input {

class TPlayerMovementIntentHandler;

// Passes movement intents to the intent handler and ends an automatic walk when other actions
// (using a map field, attacking, following, stopping) make it pointless.
class TPlayerMovementGameActionHandler : public QObject
{
    Q_OBJECT

public:
    explicit TPlayerMovementGameActionHandler(std::shared_ptr<TPlayerMovementIntentHandler> pIntentHandler,
                                              QObject* pParent = nullptr);
    ~TPlayerMovementGameActionHandler() override;

    std::shared_ptr<TPlayerMovementIntentHandler> getIntentHandler() const { return m_pIntentHandler; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void sendCancel();

public Q_SLOTS:
    virtual void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    std::shared_ptr<TPlayerMovementIntentHandler> m_pIntentHandler;
};

}  // namespace marok::input
