#pragma once

#include <QObject>

#include <memory>

namespace marok::gameactions {
class IGameAction;
class TGameActionChangeAutoPreyExtendType;
class TGameActionPreySystem;
class TGameActionSelectPreyMonsterFromBestiary;
class TGameActionSelectPreyMonsterFromList;
}  // namespace marok::gameactions

namespace marok::prey {

class TPreyProtocolMessageHandler;

// Sends the prey page's choices to the server. It never changes a slot itself: the server's
// next prey data does.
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

    void handleRequestListRerollGameAction(const marok::gameactions::TGameActionPreySystem& action);
    void handleSelectMonsterFromListGameAction(const marok::gameactions::TGameActionSelectPreyMonsterFromList& action);
    void handleRequestBonusRerollGameAction(const marok::gameactions::TGameActionPreySystem& action);
    void handleRequestFreezeAndShowBestiaryMonstersGameAction(const marok::gameactions::TGameActionPreySystem& action);
    void handleSelectPreyMonsterFromBestiaryGameAction(
        const marok::gameactions::TGameActionSelectPreyMonsterFromBestiary& action);
    // An extend type outside the three is logged and sends nothing.
    void handleRequestChangeAutoPreyExtendTypeGameAction(
        const marok::gameactions::TGameActionChangeAutoPreyExtendType& action);

private:
    std::shared_ptr<marok::prey::TPreyProtocolMessageHandler> m_pPreyProtocolMessageHandler;
};

}  // namespace marok::prey
