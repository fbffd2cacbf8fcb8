#pragma once

#include <QObject>

#include <memory>

namespace marok::game {
class IPlayerDataProvider;
}
namespace marok::gameactions {
class IGameAction;
}

namespace marok::input {
}

namespace marok::dailyreward {

class TDailyRewardProtocolMessageHandler;
class TDailyRewardStorage;

// Carries out the reward wall's actions. Carrying them out is not modelled yet: every action is
// ignored.
class TDailyRewardGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TDailyRewardGameActionHandler(
        std::shared_ptr<marok::dailyreward::TDailyRewardProtocolMessageHandler> pDailyRewardProtocolMessageHandler,
        std::shared_ptr<marok::dailyreward::TDailyRewardStorage> pDailyRewardStorage,
        std::shared_ptr<marok::game::IPlayerDataProvider> pPlayerData, QObject* pParent = nullptr);
    ~TDailyRewardGameActionHandler() override;

    std::shared_ptr<marok::dailyreward::TDailyRewardProtocolMessageHandler> getDailyRewardProtocolMessageHandler() const
    {
        return m_pDailyRewardProtocolMessageHandler;
    }
    std::shared_ptr<marok::dailyreward::TDailyRewardStorage> getDailyRewardStorage() const
    {
        return m_pDailyRewardStorage;
    }
    std::shared_ptr<marok::game::IPlayerDataProvider> getPlayerData() const { return m_pPlayerData; }

public Q_SLOTS:
    // Every publication of the session's router; actions of other kinds are ignored.
    virtual void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    std::shared_ptr<marok::dailyreward::TDailyRewardProtocolMessageHandler> m_pDailyRewardProtocolMessageHandler;
    std::shared_ptr<marok::dailyreward::TDailyRewardStorage> m_pDailyRewardStorage;
    std::shared_ptr<marok::game::IPlayerDataProvider> m_pPlayerData;
};

}  // namespace marok::dailyreward
