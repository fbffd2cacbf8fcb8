#pragma once

#include <QObject>

#include <memory>

namespace marok::game {
class IPlayerProgressProvider;
}
namespace marok::gameactions {
class IGameAction;
class TGameActionCollectPickItemsDailyReward;
}  // namespace marok::gameactions

namespace marok::dailyreward {

class TDailyRewardProtocolMessageHandler;
class TDailyRewardStorage;

// Sends the reward wall's requests: opening it once the character has reached the main game,
// the history, and collecting a reward at a shrine or with an instant reward access.
class TDailyRewardGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TDailyRewardGameActionHandler(
        std::shared_ptr<marok::dailyreward::TDailyRewardProtocolMessageHandler> pDailyRewardProtocolMessageHandler,
        std::shared_ptr<marok::dailyreward::TDailyRewardStorage> pDailyRewardStorage,
        std::shared_ptr<marok::game::IPlayerProgressProvider> pPlayerData, QObject* pParent = nullptr);
    ~TDailyRewardGameActionHandler() override;

    std::shared_ptr<marok::dailyreward::TDailyRewardProtocolMessageHandler> getDailyRewardProtocolMessageHandler() const
    {
        return m_pDailyRewardProtocolMessageHandler;
    }
    std::shared_ptr<marok::dailyreward::TDailyRewardStorage> getDailyRewardStorage() const
    {
        return m_pDailyRewardStorage;
    }
    std::shared_ptr<marok::game::IPlayerProgressProvider> getPlayerData() const { return m_pPlayerData; }

public Q_SLOTS:
    // Every publication of the session's router; actions of other kinds are ignored.
    virtual void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void handleRequestOpenRewardWallGameAction();
    void handleRequestDailyRewardHistoryGameAction();
    void handleCollectFixedItemsDailyRewardGameAction();
    void handleCollectPickItemsDailyRewardGameAction(
        const marok::gameactions::TGameActionCollectPickItemsDailyReward& action);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    std::shared_ptr<marok::dailyreward::TDailyRewardProtocolMessageHandler> m_pDailyRewardProtocolMessageHandler;
    std::shared_ptr<marok::dailyreward::TDailyRewardStorage> m_pDailyRewardStorage;
    std::shared_ptr<marok::game::IPlayerProgressProvider> m_pPlayerData;
};

}  // namespace marok::dailyreward
