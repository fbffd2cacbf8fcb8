#pragma once

#include "prey/preytypes.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace marok::appearances {
class TAppearanceInstanceFactory;
}
namespace marok::prey {
class TPreyHuntingTaskStorage;
class TPreyStorage;
}  // namespace marok::prey
namespace marok::protobuf::protocol {
class GameclientMessagePreyAction;
class GameclientMessagePreyHuntingTaskAction;
class GameserverMessagePreyData;
class GameserverMessagePreyHuntingTaskBaseData;
class GameserverMessagePreyHuntingTaskData;
class GameserverMessagePreyPrices;
class GameserverMessagePreyTimeLeft;
class GameserverMessageResourceBalance;
class GameserverMessageShowMessageDialog;
class NameAndOutfit;
class PreyHuntingTaskRaceAndUnlockState;
}  // namespace marok::protobuf::protocol

namespace marok::prey {

// Keeps the prey and hunting-task slots in step with the server and sends the player's prey
// and task choices. A message whose enumerations the translator had to drop changes no slot
// (logged); the cross-update of prey and tasks still runs after every slot message.
class TPreyProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TPreyProtocolMessageHandler(
        std::shared_ptr<TPreyStorage> pPreyStorage, std::shared_ptr<TPreyHuntingTaskStorage> pPreyHuntingTaskStorage,
        std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        TPreyMonsterLookup monsterLookup = {}, QObject* pParent = nullptr);
    ~TPreyProtocolMessageHandler() override;

    std::shared_ptr<TPreyStorage> getPreyStorage() const { return m_pPreyStorage; }
    std::shared_ptr<TPreyHuntingTaskStorage> getPreyHuntingTaskStorage() const { return m_pPreyHuntingTaskStorage; }
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const
    {
        return m_pAppearanceInstanceFactory;
    }

    // The player's prey choices.
    virtual void preyBonusReroll(TPreyId preyId);
    virtual void preyListReroll(TPreyId preyId);
    virtual void preySelectMonsterFromList(TPreyId preyId, quint8 index);
    virtual void preyFreezeAndShowBestiary(TPreyId preyId);
    virtual void preySelectBestiaryMonster(TPreyId preyId, TMonsterRaceID raceId);
    // Throws std::invalid_argument "Invalid enum value" for a type outside the three, and sends
    // nothing then.
    virtual void preySetAutoExtendType(TPreyId preyId, const EPreyAutomaticExtendType& type);
    // The player's hunting-task choices.
    virtual void huntingTaskListReroll(TPreyHuntingTaskID slotId);
    virtual void huntingTaskEnableRaceSelection(TPreyHuntingTaskID slotId);
    virtual void huntingTaskStart(TPreyHuntingTaskID slotId, TMonsterRaceID raceId, bool bigAmountSelected);
    virtual void huntingTaskCancel(TPreyHuntingTaskID slotId);
    virtual void huntingTaskRewardReroll(TPreyHuntingTaskID slotId);
    virtual void huntingTaskClaimReward(TPreyHuntingTaskID slotId);
    // The creature with its look facing south and its word-capitalised name.
    virtual TPreyMonsterInfo toPreyMonsterInfo(const marok::protobuf::protocol::NameAndOutfit& entry) const;

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handlePreyTimeLeftMessage(const marok::protobuf::protocol::GameserverMessagePreyTimeLeft& Message);
    virtual void handlePreyDataMessage(const marok::protobuf::protocol::GameserverMessagePreyData& Message);
    virtual void handlePreyPricesMessage(const marok::protobuf::protocol::GameserverMessagePreyPrices& Message);
    virtual void handleResourceBalanceMessage(
        const marok::protobuf::protocol::GameserverMessageResourceBalance& Message);
    virtual void handleShowMessageDialogMessage(
        const marok::protobuf::protocol::GameserverMessageShowMessageDialog& Message);
    virtual void handlePreyHuntingTaskBaseDataMessage(
        const marok::protobuf::protocol::GameserverMessagePreyHuntingTaskBaseData& Message);
    virtual void handlePreyHuntingTaskDataMessage(
        const marok::protobuf::protocol::GameserverMessagePreyHuntingTaskData& Message);

Q_SIGNALS:
    void sendPreyAction(const marok::protobuf::protocol::GameclientMessagePreyAction& Message);
    void sendPreyHuntingTaskAction(const marok::protobuf::protocol::GameclientMessagePreyHuntingTaskAction& Message);
    // A prey message or error of the server for the prey dialog to show.
    void requestShowMessageDialog(const QString& Message);

private:
    // The slot's part of a message whose enumerations are all there.
    void applyPreyData(const marok::protobuf::protocol::GameserverMessagePreyData& Message);
    void applyHuntingTaskState(const marok::protobuf::protocol::GameserverMessagePreyHuntingTaskData& Message);
    std::vector<TPreyMonsterInfo> toPreyMonsterInfos(
        const marok::protobuf::protocol::GameserverMessagePreyData& Message) const;
    std::vector<TPreyHuntingTaskRaceInfo> toHuntingTaskRaces(
        const marok::protobuf::protocol::GameserverMessagePreyHuntingTaskData& Message) const;
    // Tells every prey slot the hunted races and every offered race whether it is an active prey.
    void crossUpdatePreyAndHuntingTasks();
    void sendSimpleHuntingTaskAction(TPreyHuntingTaskID slotId, int action);

    std::shared_ptr<TPreyStorage> m_pPreyStorage;
    std::shared_ptr<TPreyHuntingTaskStorage> m_pPreyHuntingTaskStorage;
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    TPreyMonsterLookup m_monsterLookup;
};

}  // namespace marok::prey
