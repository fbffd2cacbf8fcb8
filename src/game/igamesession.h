#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

namespace marok::exaltation {
class TExaltationStorage;
}

namespace marok::game {

// How the played character looks and stands at the moment of asking; what the character list
// needs to show it as it is now after a game session.
struct TPlayedCharacterState
{
    QString name;
    // Present when the creature wears an outfit (not an object or an invisible look).
    struct TOutfit
    {
        quint16 lookType = 0;
        quint8 headColor = 0;
        quint8 torsoColor = 0;
        quint8 legsColor = 0;
        quint8 detailColor = 0;
        bool addon1 = false;
        bool addon2 = false;
    };
    std::optional<TOutfit> outfit;
    quint32 level = 0;
    quint8 profession = 0;
    bool isPromoted = false;
    qint64 remainingDailyTournamentPlaytime = 0;
    qint64 remainingEntireTournamentPlaytime = 0;
    // Present when the session has a daily-reward storage: its collection flag.
    std::optional<bool> dailyRewardCollected;
};

// A running game session as the rest of the client sees it.
class IGameSession
{
public:
    virtual ~IGameSession() = default;

    // Empty while the session knows no own creature or no player data.
    virtual std::optional<TPlayedCharacterState> playedCharacterState() const = 0;
    // The session's forge data, with the upgrade classifications and tiers item filters use.
    // Every session has one.
    virtual std::shared_ptr<marok::exaltation::TExaltationStorage> getExaltationStorage() const = 0;
};

}  // namespace marok::game
