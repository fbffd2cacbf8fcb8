#pragma once

#include "gamewindow/sidebar/contentoptionswidgetcontroller.h"

#include <memory>

namespace marok::creatures {
class TCreature;
class TUnjustifiedPointsStorage;
}  // namespace marok::creatures

namespace marok::gamewindow {

// How close the player is to a red or black skull: the progress and the kills still allowed for
// the last day, week and month, the current skull with its remaining duration, the next skull,
// and the open PvP situations. It follows the session's unjustified points and the player
// creature's skull, which may arrive after the widget opened.
class TUnjustifiedPointsWidgetController : public TContentOptionsWidgetController
{
    Q_OBJECT
    Q_PROPERTY(float progressDay READ progressDay NOTIFY displayDataChanged)
    Q_PROPERTY(uint fullKillsToNextSkullDay READ fullKillsToNextSkullDay NOTIFY displayDataChanged)
    Q_PROPERTY(float progressWeek READ progressWeek NOTIFY displayDataChanged)
    Q_PROPERTY(uint fullKillsToNextSkullWeek READ fullKillsToNextSkullWeek NOTIFY displayDataChanged)
    Q_PROPERTY(float progressMonth READ progressMonth NOTIFY displayDataChanged)
    Q_PROPERTY(uint fullKillsToNextSkullMonth READ fullKillsToNextSkullMonth NOTIFY displayDataChanged)
    Q_PROPERTY(uint skullDuration READ skullDuration NOTIFY displayDataChanged)
    Q_PROPERTY(uint openPvpSituationCount READ openPvpSituationCount NOTIFY displayDataChanged)
    Q_PROPERTY(QString currentSkullSource READ currentSkullSource NOTIFY displayDataChanged)
    Q_PROPERTY(QString nextSkullSource READ nextSkullSource NOTIFY displayDataChanged)

public:
    static const char* const WIDGET_URL;
    static constexpr quint8 RED_SKULL = 4;
    static constexpr quint8 BLACK_SKULL = 5;

    TUnjustifiedPointsWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TUnjustifiedPointsWidgetController() override;

    // Without a session every value reads 0 or empty.
    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;

    float progressDay() const;
    uint fullKillsToNextSkullDay() const;
    float progressWeek() const;
    uint fullKillsToNextSkullWeek() const;
    float progressMonth() const;
    uint fullKillsToNextSkullMonth() const;
    uint skullDuration() const;
    uint openPvpSituationCount() const;
    QString currentSkullSource() const;
    QString nextSkullSource() const;

Q_SIGNALS:
    void displayDataChanged();

private Q_SLOTS:
    void connectPlayerKillerModeChangedToDisplayDataChanged();
    void onPlayerCreatureAddedToCreatureStorage();

protected:
    void onGameSessionConnected() override;

private:
    std::shared_ptr<creatures::TCreature> playerCreature() const;
    // 0 without a player creature.
    quint8 playerKillerFlag() const;

    std::shared_ptr<creatures::TUnjustifiedPointsStorage> m_pUnjustifiedPointsStorage;
};

}  // namespace marok::gamewindow
