#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <array>

namespace marok::cyclopedia {
struct TCharacterHousesInfo;
}

namespace marok::gamewindow {

// The texts the houses tab builds from the server's house numbers.

// A server date: "yyyy-MM-dd, HH:mm" in the game world's zone, then "CET" or "CEST".
QString houseDateText(quint32 secondsSinceEpoch);
// That text and a short one joined for the view, which shows the longest that fits.
QString houseDateTextMulti(quint32 secondsSinceEpoch);
// "1 house", "3 houses".
QString houseAmountText(int count);
// The day the player picked, as the daily server save of that day (10:00 in the game world's
// zone), in seconds since the epoch; 0 for an invalid date or one that does not fit 32 bits.
quint32 houseActionTimestamp(const QDate& date);

// Why an action is refused, by the server's error code; empty for 0, the internal-error text
// for a code outside the table.
QString houseBidErrorText(int errorCode, const marok::cyclopedia::TCharacterHousesInfo& info,
                          const std::array<quint8, 3>& limits, bool isGuildHall);
QString houseOwnHouseErrorText(int errorCode);
QString houseIncomingTransferErrorText(int errorCode);

}  // namespace marok::gamewindow
