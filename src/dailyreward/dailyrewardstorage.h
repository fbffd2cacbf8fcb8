#pragma once

#include <QObject>

namespace marok::dailyreward {

// What the server says about the character's daily reward, per game session.
class TDailyRewardStorage : public QObject
{
    Q_OBJECT

public:
    explicit TDailyRewardStorage(QObject* pParent = nullptr);
    ~TDailyRewardStorage() override;

    // Whether a daily reward is ready to be collected.
    virtual void setDailyRewardReadyToPickUp(bool readyToPickUp);
    virtual bool isDailyRewardReadyToPickUp() const { return m_DailyRewardReadyToPickUp; }

Q_SIGNALS:
    void dailyRewardReadyToPickUpChanged();

private:
    bool m_DailyRewardReadyToPickUp = false;
};

}  // namespace marok::dailyreward
