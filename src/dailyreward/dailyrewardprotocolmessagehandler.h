#pragma once

#include "dailyreward/dailyrewardtypes.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <set>

namespace marok::appearances {
class TAppearanceInstanceFactory;
}
namespace marok::container {
class TObjectAppearanceInstanceInfoStorage;
}
namespace marok::dailyreward {
class TDailyRewardStorage;
}
namespace marok::gameactions {
class IGameAction;
}

namespace marok::protobuf::protocol {
class GameclientMessageCollectDailyReward;
class GameclientMessageDailyRewardHistory;
class GameclientMessageOpenRewardWall;
class GameserverMessageCloseRewardWall;
class GameserverMessageDailyRewardBasic;
class GameserverMessageDailyRewardCollectionState;
class GameserverMessageDailyRewardHistory;
class GameserverMessageOpenRewardWall;
class GameserverMessageResourceBalance;
class GameserverMessageRestingAreaState;
class GameserverMessageShowMessageDialog;
class DailyReward;
}  // namespace marok::protobuf::protocol

namespace marok::dailyreward {

// Keeps the daily reward and the reward wall in step with the server, tells the dialogs through
// game actions, and sends the player's requests. A message whose values the translator had to
// drop, or whose reward row is incomplete, changes nothing and is logged.
class TDailyRewardProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TDailyRewardProtocolMessageHandler(
        std::shared_ptr<TDailyRewardStorage> pDailyRewardStorage,
        std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<marok::container::TObjectAppearanceInstanceInfoStorage> pObjectAppearanceInstanceInfoStorage,
        QObject* pParent = nullptr);
    ~TDailyRewardProtocolMessageHandler() override;

    std::shared_ptr<TDailyRewardStorage> getDailyRewardStorage() const { return m_pDailyRewardStorage; }
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const
    {
        return m_pAppearanceInstanceFactory;
    }
    std::shared_ptr<marok::container::TObjectAppearanceInstanceInfoStorage> getObjectAppearanceInstanceInfoStorage()
        const
    {
        return m_pObjectAppearanceInstanceInfoStorage;
    }

    virtual void requestOpenRewardWall();
    virtual void requestDailyRewardHistory();
    // `useInstantRewardAccess`: collected away from a reward shrine.
    virtual void collectDailyReward(bool useInstantRewardAccess);
    virtual void collectDailyReward(bool useInstantRewardAccess, const TDailyRewardItemWithCountList& items);

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handleRestingAreaStateMessage(
        const marok::protobuf::protocol::GameserverMessageRestingAreaState& Message);
    virtual void handleOpenRewardWallMessage(const marok::protobuf::protocol::GameserverMessageOpenRewardWall& Message);
    virtual void handleCloseRewardWallMessage(
        const marok::protobuf::protocol::GameserverMessageCloseRewardWall& Message);
    virtual void handleResourceBalanceMessage(
        const marok::protobuf::protocol::GameserverMessageResourceBalance& Message);
    virtual void handleDailyRewardBasicMessage(
        const marok::protobuf::protocol::GameserverMessageDailyRewardBasic& Message);
    virtual void handleDailyRewardHistoryMessage(
        const marok::protobuf::protocol::GameserverMessageDailyRewardHistory& Message);
    virtual void handleDailyRewardCollectionStateMessage(
        const marok::protobuf::protocol::GameserverMessageDailyRewardCollectionState& Message);
    virtual void handleShowMessageDialogMessage(
        const marok::protobuf::protocol::GameserverMessageShowMessageDialog& Message);

Q_SIGNALS:
    void restingAreaStateChanged(bool InRestingArea, bool HasBonus, const QString& BonusText);
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void sendOpenRewardWall(const marok::protobuf::protocol::GameclientMessageOpenRewardWall& Message);
    void sendDailyRewardHistory(const marok::protobuf::protocol::GameclientMessageDailyRewardHistory& Message);
    void sendCollectDailyReward(const marok::protobuf::protocol::GameclientMessageCollectDailyReward& Message);

private:
    // Adds one half of the pending reward set: its objects' keys, names and weights.
    void addReward(const marok::protobuf::protocol::DailyReward& reward, bool premium);
    // The key of an offered object, or nothing for a liquid.
    std::optional<TObjectAppearanceInstanceTypeID> rewardObjectKey(quint16 typeId);
    void publishSimpleGameAction(int typeId);

    std::shared_ptr<TDailyRewardStorage> m_pDailyRewardStorage;
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<marok::container::TObjectAppearanceInstanceInfoStorage> m_pObjectAppearanceInstanceInfoStorage;
    // Object types the appearances lacked, each logged once.
    std::set<quint16> m_loggedUnknownObjectTypes;
};

}  // namespace marok::dailyreward
