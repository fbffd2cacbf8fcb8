// The game constants, one group per test.
#include "game/inventoryslotnames.h"
#include "game/servertime.h"
#include "game/vocationconstants.h"

#include <QDateTime>

#include <gtest/gtest.h>

TEST(Vocations, AllAndNone)
{
    // The sets must match exactly, so a fifth id or a missing one fails here; order and duplicates
    // play no part in a std::set.
    EXPECT_EQ(marok::game::ALL_VOCATIONS, (std::set<std::uint8_t>{1, 2, 3, 4}));
    EXPECT_TRUE(marok::game::NO_VOCATIONS.empty());
}

TEST(ServerTime, ZoneAndDailyReset)
{
    using namespace marok::game;
    // An assertion that stops the test, because each later check computes with this zone.
    ASSERT_TRUE(SERVER_TIME_ZONE.isValid());
    EXPECT_EQ(SERVER_TIME_ZONE.id(), QByteArray("Europe/Berlin"));
    EXPECT_EQ(DAILY_RESET_TIME, QTime(10, 0, 0, 0));

    // The most recent reset: t in the server zone; one day earlier when before the reset time.
    const auto lastReset = [&](const QDateTime& moment) {
        // Converted first, so that both the time compared with the reset and the date taken are
        // those of the server's calendar, whatever zone the moment came in.
        const QDateTime local = moment.toTimeZone(SERVER_TIME_ZONE);
        // Strictly less: 09:59 on 1 July belongs to the reset of 30 June, while 10:00 sharp
        // already counts as the reset of 1 July.
        const QDate date = local.time() < DAILY_RESET_TIME ? local.date().addDays(-1) : local.date();
        return QDateTime(date, DAILY_RESET_TIME, SERVER_TIME_ZONE);
    };
    const QDateTime before(QDate(2022, 7, 1), QTime(9, 59), SERVER_TIME_ZONE);
    EXPECT_EQ(lastReset(before), QDateTime(QDate(2022, 6, 30), QTime(10, 0), SERVER_TIME_ZONE));
    const QDateTime at(QDate(2022, 7, 1), QTime(10, 0), SERVER_TIME_ZONE);
    EXPECT_EQ(lastReset(at), at);
    // Summer and winter time follow the zone.
    EXPECT_EQ(SERVER_TIME_ZONE.offsetFromUtc(at), 2 * 3600);
    EXPECT_EQ(SERVER_TIME_ZONE.offsetFromUtc(QDateTime(QDate(2022, 1, 15), QTime(10, 0), Qt::UTC)), 3600);
}

TEST(InventorySlotNames, ElevenSlots)
{
    // Comparing whole maps checks numbers and names together, so a shifted, missing or additional
    // slot fails; numbering starts at 1.
    const std::map<int, QString> expected{{1, "head"},       {2, "neck"},      {3, "back"},        {4, "torso"},
                                          {5, "right-hand"}, {6, "left-hand"}, {7, "legs"},        {8, "feet"},
                                          {9, "finger"},     {10, "hip"},      {11, "store-inbox"}};
    EXPECT_EQ(marok::game::INVENTORY_SLOT_NAMES, expected);
}
