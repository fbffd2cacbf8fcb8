/*
 * Turns raw house numbers (seconds, error codes, counts and limits) into translated display texts,
 * and a picked day back into server seconds. The three public error functions share one lookup
 * that composes a text id from a prefix and the code; three of the bid errors then have numbers or
 * a date filled in. Nothing is kept between calls.
 */
#include "gamewindow/cyclopedia/housetexts.h"

#include "cyclopedia/housesstorage.h"
#include "game/servertime.h"
#include "uihelpers/texts.h"

#include <QDateTime>

#include <limits>

namespace marok::gamewindow {

namespace {

// The highest code of each error table; numberedErrorText accepts 1 up to and including it.
constexpr int BID_ERROR_COUNT = 23;
constexpr int OWN_HOUSE_ERROR_COUNT = 28;
constexpr int INCOMING_TRANSFER_ERROR_COUNT = 18;
constexpr int BID_ERROR_DATE = 4;
constexpr int BID_ERROR_KIND_LIMIT = 12;
constexpr int BID_ERROR_OVERALL_LIMIT = 13;

QString numberedErrorText(const char* prefix, int errorCode, int count)
{
    if (errorCode == 0)
        return QString();
    if (errorCode < 0 || errorCode > count)
        return qtTrId("error_code_internal");
    // The prefix and the code form the text id: "houses_error_message_bid" with 4 gives
    // "houses_error_message_bid4".
    return qtTrId(QByteArray(prefix).append(QByteArray::number(errorCode)).constData());
}

QDateTime fromServerSeconds(quint32 secondsSinceEpoch)
{
    return QDateTime::fromSecsSinceEpoch(qint64(secondsSinceEpoch), Qt::UTC);
}

}  // namespace

QString houseDateText(quint32 secondsSinceEpoch)
{
    return uihelpers::serverDateTimeText(fromServerSeconds(secondsSinceEpoch));
}

QString houseDateTextMulti(quint32 secondsSinceEpoch)
{
    const QDateTime dateTime = fromServerSeconds(secondsSinceEpoch);
    return uihelpers::multiLengthText(
        {uihelpers::serverDateTimeText(dateTime), uihelpers::serverShortDateTimeText(dateTime)});
}

QString houseAmountText(int count)
{
    // Only 1 takes the singular, so 0 reads with the plural word.
    return qtTrId("%1 %2").arg(QString::number(count),
                               qtTrId(count == 1 ? "houses_amount_singular" : "houses_amount_plural"));
}

quint32 houseActionTimestamp(const QDate& date)
{
    if (!date.isValid())
        return 0;
    const qint64 seconds = QDateTime(date, game::DAILY_RESET_TIME, game::SERVER_TIME_ZONE).toSecsSinceEpoch();
    // 0 already stands for "no date", so a day at or before the epoch is refused like one beyond
    // 32 bits.
    if (seconds <= 0 || seconds > qint64(std::numeric_limits<quint32>::max()))
        return 0;
    return quint32(seconds);
}

QString houseBidErrorText(int errorCode, const cyclopedia::TCharacterHousesInfo& info,
                          const std::array<quint8, 3>& limits, bool isGuildHall)
{
    const QString text = numberedErrorText("houses_error_message_bid", errorCode, BID_ERROR_COUNT);
    switch (errorCode) {
    case BID_ERROR_DATE:
        return text.arg(houseDateText(quint32(info.value)));
    case BID_ERROR_KIND_LIMIT: {
        // Both arrays share one layout: 0 overall, 1 for a house that is no guild hall, 2 for
        // guild halls. The same index must go into both, or the count is set against another
        // kind's limit.
        const std::size_t kind = isGuildHall ? 2 : 1;
        return text.arg(houseAmountText(info.flags[kind]), houseAmountText(limits[kind]));
    }
    case BID_ERROR_OVERALL_LIMIT:
        return text.arg(houseAmountText(info.flags[0]), houseAmountText(limits[0]));
    default:
        return text;
    }
}

QString houseOwnHouseErrorText(int errorCode)
{
    return numberedErrorText("houses_error_message_own_house", errorCode, OWN_HOUSE_ERROR_COUNT);
}

QString houseIncomingTransferErrorText(int errorCode)
{
    return numberedErrorText("houses_error_message_incoming_transfer", errorCode, INCOMING_TRANSFER_ERROR_COUNT);
}

}  // namespace marok::gamewindow
