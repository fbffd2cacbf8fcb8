#pragma once

#include "tutorial/sessiondumphint.h"

#include <QJsonObject>

#include <memory>

namespace marok::gameactions {
class IGameActionContext;
}

namespace marok::tutorial {

// Stops the tutorial until the player does one expected thing. When shown it publishes its
// markers and hints; a matching action of the player fulfils it, and it then publishes the
// removal of all markers once.
class TSessiondumpHintCondition : public TSessiondumpHintBase
{
public:
    enum EState : qint32 {
        NotShown = 0,
        Waiting = 1,
        Fulfilled = 2,
    };

    explicit TSessiondumpHintCondition(std::shared_ptr<marok::gameactions::IGameAction> pExpectedGameAction);

    TGameActions takeGameActionsToPublish() override;
    void handleGameAction(const std::shared_ptr<marok::gameactions::IGameAction>& pGameAction) override;
    virtual std::shared_ptr<marok::gameactions::IGameAction> getExpectedGameAction() const;
    virtual TGameActions getGameActions() const;
    virtual void addGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    EState getState() const { return m_state; }

    // Empty for a condition type this client does not know; throws std::invalid_argument for a
    // malformed one.
    static std::shared_ptr<TSessiondumpHintCondition> createFromJsonObject(const QJsonObject& hint);
    // The context a JSON location object names: an inventory slot, a container slot or a field.
    static std::shared_ptr<marok::gameactions::IGameActionContext> createLocationContextFromJsonObject(
        const QJsonObject& location);

private:
    static std::shared_ptr<TSessiondumpHintCondition> createAutowalkHintFromJsonObject(const QJsonObject& data);
    static std::shared_ptr<TSessiondumpHintCondition> createMoveHintFromJsonObject(const QJsonObject& data);
    static std::shared_ptr<TSessiondumpHintCondition> createAttackOrGreetHintFromJsonObject(const QJsonObject& data,
                                                                                            int actionType);
    static std::shared_ptr<TSessiondumpHintCondition> createUseHintFromJsonObject(const QJsonObject& data,
                                                                                  int actionType);
    static std::shared_ptr<TSessiondumpHintCondition> createTalkHintFromJsonObject(const QJsonObject& data);
    static std::shared_ptr<TSessiondumpHintCondition> createUseWithHintFromJsonObject(const QJsonObject& data);
    void createTextHintsFromJsonObject(const QJsonObject& data, quint32 firstMarkerId, quint32 secondMarkerId);
    // Appends a marker and returns its id.
    quint32 addMarker(std::shared_ptr<marok::gameactions::IGameActionContext> pLocation,
                      std::shared_ptr<marok::gameactions::IGameActionContext> pObject = {});

    std::shared_ptr<marok::gameactions::IGameAction> m_pExpectedGameAction;
    EState m_state = NotShown;
    TGameActions m_gameActions;
};

}  // namespace marok::tutorial
