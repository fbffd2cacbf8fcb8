#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace marok::authentication {

// How the character of a game session looks and stands now: what the character list needs
// to show it as it is after the session.
struct TPlayedCharacter
{
    QString name;
    // The look of an outfit of its own; absent when the creature looks like an object or
    // wears nothing.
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
    quint16 level = 0;
    // 0 none, 1 knight, 2 paladin, 3 sorcerer, 4 druid.
    quint8 profession = 0;
    bool isPromoted = false;
    qint64 remainingDailyTournamentPlaytime = 0;
    qint64 remainingEntireTournamentPlaytime = 0;
    // Present when the session has a daily-reward storage.
    std::optional<bool> dailyRewardReadyToPickUp;
};

// What the login request uploader reads of a game session. The game session sits a layer
// above the login and implements this through its own accessors, so the login never
// includes the game.
class IPlayedCharacterSource
{
public:
    virtual ~IPlayedCharacterSource() = default;

    // Empty while the session knows no player creature or no player data.
    virtual std::optional<TPlayedCharacter> getPlayedCharacter() const = 0;
};

}  // namespace marok::authentication
