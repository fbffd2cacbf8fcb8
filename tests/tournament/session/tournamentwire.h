/*
 * Builds server message bodies for the tournament tests: plain structs describe the content, and
 * the functions write it field by field in the order the client reads it. Information bodies share
 * one opcode, and the byte after it tells purchase, phase and configuration apart. Leaderboard
 * bodies share another, with a form byte and an error byte in front. A sample page with
 * overlapping reward ranges serves both the live and the session tests.
 */
#pragma once

// The tournament's server bodies as the game server writes them.
#include "serverbodywriter.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace marok::test::tournamentwire {

using marok::test::TWireWriter;

constexpr quint8 TOURNAMENT_INFORMATION_OPCODE = 196;
constexpr quint8 TOURNAMENT_LEADERBOARD_OPCODE = 197;

// The tests fill this struct by position, as in {1, 100, std::nullopt, 0}, so a changed field
// order would silently change what they send.
struct TWirePurchase
{
    quint8 state = 0;
    quint32 goldPrice = 0;
    std::optional<quint32> coinPrice;
    quint8 action = 0;
    // Sent only with action 1 or 2.
    bool regularCharacter = false;
    bool restrictedCharacter = false;
    quint16 minimumLevel = 0;
};

inline QByteArray tournamentPurchaseBody(const TWirePurchase& purchase)
{
    TWireWriter writer(TOURNAMENT_INFORMATION_OPCODE);
    writer.u8(0).u8(purchase.state).u32(purchase.goldPrice).u8(purchase.coinPrice.has_value());
    // A missing coin price is still written, as 0, so the action after it keeps its place.
    writer.u32(purchase.coinPrice.value_or(0)).u8(purchase.action);
    // With another action the body ends here, and the reader must not expect the three fields.
    if (purchase.action == 1 || purchase.action == 2)
        writer.u8(purchase.regularCharacter).u8(purchase.restrictedCharacter).u16(purchase.minimumLevel);
    return writer.bytes();
}

inline QByteArray tournamentPhaseBody(quint8 phase, quint32 completeSeconds, quint32 remainingSeconds)
{
    TWireWriter writer(TOURNAMENT_INFORMATION_OPCODE);
    // The three numbers before the phase are the same in each phase body; the tests vary what
    // follows them.
    writer.u8(1).u32(1700000000).u32(1700100000).u32(1700200000).u8(phase).u32(completeSeconds).u32(remainingSeconds);
    return writer.bytes();
}

// Daily playtime only, on an open world.
inline QByteArray tournamentConfigurationBody(const QString& cycleName)
{
    TWireWriter writer(TOURNAMENT_INFORMATION_OPCODE);
    // The 120 is the daily playtime that the tests read back.
    writer.u8(2).u8(0).u8(1).u8(0).u32(120);
    writer.u16(50).u16(2).u16(3).u16(1).u16(100).u8(10).u8(3);
    writer.text(QStringLiteral("{}")).text(QStringLiteral("{\"reward_set\": []}")).text(cycleName);
    return writer.bytes();
}

// Any resource can be sent, so the tests can also show that a balance of another type leaves the
// vouchers alone.
inline QByteArray resourceBalanceBody(quint8 resourceType, quint64 balance)
{
    TWireWriter writer(238);
    writer.u8(resourceType).u64(balance);
    return writer.bytes();
}

// A message whose mode carries nothing before its text.
inline QByteArray plainMessageBody(quint8 mode, const QString& text)
{
    TWireWriter writer(180);
    writer.u8(mode).text(text);
    return writer.bytes();
}

// Filled by position too. Rank and name have no defaults, while the rest can be left out, as in
// {1, "Eve"}.
struct TWireLeaderboardEntry
{
    quint32 rank;
    QString name;
    quint8 vocation = 1;
    bool promoted = false;
    quint64 score = 0;
    quint8 movement = 0;
    bool online = false;
    quint32 previousRank = 0;
    bool intense = false;
};

struct TWireWorld
{
    QString name;
    QString info;
};

struct TWireLeaderboardPage
{
    std::vector<TWireWorld> worlds;
    QString selectedWorld;
    quint16 refreshSeconds = 0;
    quint16 page = 0;
    quint16 pageCount = 0;
    std::vector<TWireLeaderboardEntry> entries;
    quint8 selectedIndex = 0;
    QString rewardsJson;
};

// Writes the row count and then the rows. The page and the widget share this layout, so a change
// here changes both bodies.
inline void writeTournamentLeaderboardRows(TWireWriter& writer, const std::vector<TWireLeaderboardEntry>& entries)
{
    writer.u8(entries.size());
    for (const TWireLeaderboardEntry& entry : entries) {
        writer.u32(entry.rank).u32(entry.previousRank).text(entry.name);
        // Promotion has no field of its own: it adds 10 to the vocation, so a promoted knight goes
        // out as 11.
        writer.u8(entry.vocation + (entry.promoted ? 10 : 0)).u64(entry.score).u8(entry.movement);
        writer.u8(entry.intense).u8(entry.online);
    }
}

inline QByteArray tournamentLeaderboardPageBody(const TWireLeaderboardPage& page)
{
    TWireWriter writer(TOURNAMENT_LEADERBOARD_OPCODE);
    // The first 0 marks a page and the second says that there is no error; then come the worlds,
    // with their count in front.
    writer.u8(0).u8(0).u8(page.worlds.size());
    for (const TWireWorld& world : page.worlds)
        writer.text(world.name).text(world.info);
    writer.text(page.selectedWorld).u16(page.refreshSeconds).u16(page.page).u16(page.pageCount);
    writeTournamentLeaderboardRows(writer, page.entries);
    writer.u8(page.selectedIndex).text(page.rewardsJson);
    return writer.bytes();
}

inline QByteArray tournamentLeaderboardWidgetBody(const std::vector<TWireLeaderboardEntry>& entries)
{
    TWireWriter writer(TOURNAMENT_LEADERBOARD_OPCODE);
    writer.u8(1).u8(0);
    writeTournamentLeaderboardRows(writer, entries);
    // The widget body ends like a page, with a selected index and the rewards, here 0 and an empty
    // text.
    writer.u8(0).text(QString());
    return writer.bytes();
}

inline QByteArray tournamentLeaderboardErrorBody(quint8 error)
{
    TWireWriter writer(TOURNAMENT_LEADERBOARD_OPCODE);
    // An error ends the body: no worlds, rows or rewards follow the code.
    writer.u8(0).u8(error);
    return writer.bytes();
}

// The second and third ranges overlap on purpose of the checks: rank 7 lies in both 2 to 10 and 5
// to 20, and the first match gives it 100 coins and not 7. Ranks above 20 earn nothing.
const QString TOURNAMENT_REWARDS_JSON = QStringLiteral(
    "{\"reward_set\": ["
    "{\"level_range_start\": 1, \"level_range_end\": 1, \"marok_coins\": 500, \"tournament_coins\": 900,"
    " \"voucher\": 3, \"trophy\": 31001, \"rewarditem\": 31002, \"deed\": 31003},"
    "{\"level_range_start\": 2, \"level_range_end\": 10, \"marok_coins\": 100, \"tournament_coins\": 300,"
    " \"voucher\": 1},"
    "{\"level_range_start\": 5, \"level_range_end\": 20, \"marok_coins\": 7}]}");

// World "Alpha", refresh 60, page 1 of 3: Bob first, a promoted knight moving up and online, and
// Ann seventh.
inline TWireLeaderboardPage alphaLeaderboardPage()
{
    TWireLeaderboardPage page;
    page.worlds = {{QStringLiteral("Alpha"), QStringLiteral("open")},
                   {QStringLiteral("Beta"), QStringLiteral("retro")}};
    page.selectedWorld = QStringLiteral("Alpha");
    page.refreshSeconds = 60;
    page.page = 1;
    page.pageCount = 3;
    // By position: rank, name, vocation, promoted, score, movement, online, previous rank.
    page.entries = {{1, QStringLiteral("Bob"), 1, true, 1234567, 1, true, 2},
                    {7, QStringLiteral("Ann"), 3, false, 900, 2, false, 5}};
    // Points at Ann, the second row, as the index counts from 0.
    page.selectedIndex = 1;
    page.rewardsJson = TOURNAMENT_REWARDS_JSON;
    return page;
}

}  // namespace marok::test::tournamentwire
