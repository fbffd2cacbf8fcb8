// Highscores through the live session: the server's pages reach the storage and its model, and
// the dialog's requests leave as the client bytes of their wire layout.
#include "serverbytesroad.h"

#include "highscores/highscoresentriesmodel.h"
#include "highscores/highscoresprotocolmessagehandler.h"
#include "highscores/highscoresstorage.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <stdexcept>

namespace highscoressession_test {

using marok::highscores::THighscoreEntry;
using marok::highscores::THighscoresEntriesModel;
using marok::highscores::THighscoresRequest;
using marok::highscores::THighscoresStorage;
using namespace marok::test::wirebytes;

// Field order on the wire: rank, name, loyalty title, vocation, world, level, own-character flag,
// score. The flag is set only for rank 2, so every page with at least two numbered rows has
// exactly one own character.
QByteArray highscoreRow(unsigned rank, const QByteArray& name, unsigned vocationByte, unsigned long long score)
{
    return u32(rank) + text(name) + text("Loyal") + u8(vocationByte) + text("Forta") + u16(300) + u8(rank == 2)
        + u64(score);
}

// A valid page holding the rows; every filter field set to a value of its own.
QByteArray highscoresPage(const QList<QByteArray>& rows)
{
    // Status 0 marks a page with data. Then come two worlds and the selected one, two world types
    // (0 and 3), and the protection type 1.
    QByteArray bytes = u8(177) + u8(0) + u8(2) + text("Forta") + text("Belo") + text("Forta") + u8(2) + u8(0) + u8(3)
        + u8(1);
    // Each vocation choice is a 32-bit id with its label, and the selected id follows the list.
    // 0xFFFFFFFF is read as the signed value -1, the "All" choice.
    bytes += u8(2) + u32(0xFFFFFFFFu) + text("All") + u32(4) + text("Druids") + u32(4);
    // One category with a one-byte id, the selected category 6, then page 3 of 17 as two 16-bit
    // numbers.
    bytes += u8(1) + u8(6) + text("Magic") + u8(6) + u16(3) + u16(17);
    // The row count is a single byte, so a page built here can hold at most 255 rows; a longer
    // list would wrap the count and leave the reader out of step with the bytes.
    bytes += u8(unsigned(rows.size()));
    for (const QByteArray& row : rows)
        bytes += row;
    // After the rows come the selected index and the loyalty title flag, both 1, then the value
    // type 2 and the 32-bit timestamp.
    return bytes + u8(1) + u8(1) + u8(2) + u32(1682949787);
}

// Ranks run from 1 to count with no gaps, so the row at index i has rank i + 1. A count of 0 gives
// an empty list.
QList<QByteArray> numberedHighscoreRows(int count)
{
    QList<QByteArray> rows;
    for (int rank = 1; rank <= count; ++rank)
        rows.append(highscoreRow(unsigned(rank), "Player " + QByteArray::number(rank), 1, 1000));
    return rows;
}

class HighscoresRoads : public ::testing::Test
{
protected:
    THighscoresStorage& storage() { return *m_road.session().getHighscoresStorage(); }

    marok::test::TServerBytesRoad m_road;
    // Must stay below m_road, whose receive road it watches from its initialiser. It is created
    // before any bytes are fed, so it also catches errors in a test's first message.
    QSignalSpy m_errors{&m_road.road(), &marok::protocol::TGameserverReceiveRoad::protocolError};
};

TEST_F(HighscoresRoads, AFullPageStoresEveryFieldAndTheModelShowsIt)
{
    QSignalSpy updated(&storage(), &THighscoresStorage::highScoresUpdated);
    // The first score is 2 to the power of 40, too large for 32 bits, so it proves that the score
    // stays 64 bits wide from the wire to the model's text.
    m_road.receive(highscoresPage({highscoreRow(1, "Amra", 14, 1099511627776ull), highscoreRow(2, "Nil", 0, 1234567)}));

    ASSERT_EQ(m_errors.count(), 0);
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(storage().getStatus(), 0);
    EXPECT_EQ(storage().getWorlds(), (std::vector<QString>{"Forta", "Belo"}));
    EXPECT_EQ(storage().getWorld(), QStringLiteral("Forta"));
    EXPECT_EQ(storage().getWorldTypes(), (std::vector<int>{0, 3}));
    EXPECT_EQ(storage().getWorldProtectionType(), 1);
    EXPECT_EQ(storage().getVocations(),
              (std::vector<marok::highscores::THighscoresFilterChoice>{{-1, "All"}, {4, "Druids"}}));
    EXPECT_EQ(storage().getVocation(), 4);
    EXPECT_EQ(storage().getCategories(), (std::vector<marok::highscores::THighscoresFilterChoice>{{6, "Magic"}}));
    EXPECT_EQ(storage().getCategory(), 6u);
    EXPECT_EQ(storage().getPage(), 3u);
    EXPECT_EQ(storage().getTotalPages(), 17u);
    EXPECT_EQ(storage().getSelectedIndex(), 1);
    EXPECT_TRUE(storage().getShowLoyaltyTitle());
    EXPECT_EQ(storage().getValueType(), 2);
    EXPECT_EQ(storage().getDataTimestamp(), 1682949787u);
    // An assertion and not an expectation, because front() and back() below are undefined on an
    // empty list.
    ASSERT_EQ(storage().getEntries().size(), 2u);
    const THighscoreEntry& first = storage().getEntries().front();
    EXPECT_EQ(first.rank, 1u);
    EXPECT_EQ(first.character, QStringLiteral("Amra"));
    EXPECT_EQ(first.loyaltyTitle, QStringLiteral("Loyal"));
    EXPECT_EQ(first.world, QStringLiteral("Forta"));
    EXPECT_EQ(first.level, 300);
    EXPECT_FALSE(first.isOwnCharacter);
    EXPECT_TRUE(storage().getEntries().back().isOwnCharacter);

    marok::highscores::THighscoresData data;
    THighscoresEntriesModel& model = *data.getHighscoreEntryModel();
    // The model is filled by hand from the storage; in this test nothing links the two, so a new
    // page would not reach the model without another call.
    model.setEntries(storage().getEntries());
    // Finds the role number by searching the role names backwards. A misspelt name gives 0, which
    // is Qt::DisplayRole, and the model returns an invalid value for that role, as checked further
    // down.
    const auto role = [&model](int row, const char* name) {
        return model.data(model.index(row), model.roleNames().key(name));
    };
    // Both sides go through qtTrId, so the check holds with or without a loaded translation.
    // Vocation byte 14 shows as the promoted druid and 0 as none.
    EXPECT_EQ(role(0, "vocation").toString(), qtTrId("druid_promoted"));
    EXPECT_EQ(role(1, "vocation").toString(), qtTrId("none"));
    EXPECT_EQ(role(0, "score").toString(), QStringLiteral("1,099,511,627,776"));
    EXPECT_EQ(role(1, "score").toString(), QStringLiteral("1,234,567"));
    EXPECT_EQ(role(0, "rank").userType(), int(QMetaType::UInt));
    EXPECT_EQ(role(0, "level"), QVariant(300));
    EXPECT_EQ(role(1, "isOwnCharacter"), QVariant(true));
    EXPECT_EQ(role(0, "loyaltyTitle").toString(), QStringLiteral("Loyal"));
    EXPECT_FALSE(model.data(model.index(0), Qt::DisplayRole).isValid());
    // Qt::UserRole is 256, so rank is the first number after it and isOwnCharacter is the eighth.
    EXPECT_EQ(model.roleNames().key("rank"), 257);
    EXPECT_EQ(model.roleNames().key("isOwnCharacter"), 264);
}

TEST_F(HighscoresRoads, AnErrorAnswerKeepsTheLastPage)
{
    m_road.receive(highscoresPage(numberedHighscoreRows(3)));
    // The spies are made after the valid page has arrived, so their counts cover the two error
    // answers alone.
    QSignalSpy updated(&storage(), &THighscoresStorage::highScoresUpdated);
    QSignalSpy failed(&storage(), &THighscoresStorage::highScoresError);

    // Status 1; then a status outside the enumeration, whose message is dropped before the storage.
    m_road.receive(u8(177) + u8(1));
    m_road.receive(u8(177) + u8(9));

    // Only status 1 is signalled as a failure; status 9 adds nothing to either count. The entries,
    // page and vocation are still those of the first page.
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(updated.count(), 0);
    EXPECT_EQ(storage().getEntries().size(), 3u);
    EXPECT_EQ(storage().getPage(), 3u);
    EXPECT_EQ(storage().getVocation(), 4);
}

TEST_F(HighscoresRoads, AShorterPageRemovesTheSurplusRowsAndChangesTheRest)
{
    marok::highscores::THighscoresData data;
    THighscoresEntriesModel& model = *data.getHighscoreEntryModel();
    // Attached while the model is still empty, so the first fill is checked as well. In Fatal mode
    // a break of the item model rules ends the test run at once.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    m_road.receive(highscoresPage(numberedHighscoreRows(35)));
    model.setEntries(storage().getEntries());
    ASSERT_EQ(model.rowCount(), 35);

    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    m_road.receive(highscoresPage(numberedHighscoreRows(20)));
    model.setEntries(storage().getEntries());

    ASSERT_EQ(removed.count(), 1);
    // Arguments 1 and 2 of rowsRemoved are the first and last removed row. Going from 35 rows to
    // 20 removes rows 20 to 34, which is 15 rows in one step.
    EXPECT_EQ(removed.front().at(1).toInt(), 20);
    EXPECT_EQ(removed.front().at(2).toInt(), 34);
    // The 20 rows that stay are announced as one changed range, 0 to 19, and nothing is inserted,
    // so a view can keep its rows instead of rebuilding them.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.front().at(0).toModelIndex().row(), 0);
    EXPECT_EQ(changed.front().at(1).toModelIndex().row(), 19);
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(model.rowCount(), 20);
}

TEST_F(HighscoresRoads, RequestsLeaveAsTheirBytesAndABadWorldTypeSendsNothing)
{
    auto& handler = *m_road.session().getHighscoresProtocolMessageHandler();
    THighscoresRequest opening;
    opening.world = QStringLiteral("OWN");
    // A request with only the world set shows the defaults: kind 0, category 0, vocation -1
    // written as 0xFFFFFFFF, no world types, protection filter 0xFF and page 1.
    EXPECT_EQ(m_road.session().bytesSentDuring([&] { handler.sendRequestHighscores(opening); }),
              std::vector<QByteArray>{u8(177) + u8(0) + u8(0) + u32(0xFFFFFFFFu) + text("OWN") + u8(0) + u8(0xFF)
                                      + u16(1) + u8(20)});

    THighscoresRequest filtered;
    filtered.kind = 1;
    filtered.page = 4;
    filtered.category = 6;
    filtered.vocation = 2;
    filtered.worldTypes = {1, 4};
    filtered.worldProtectionFilter = 2;
    // With kind 1 the page is not written: page 4 is set above, yet the protection filter 2 is
    // followed directly by the closing 20. The world types are preceded by their count, and the
    // unset world goes out as an empty text.
    EXPECT_EQ(
        m_road.session().bytesSentDuring([&] { handler.sendRequestHighscores(filtered); }),
        std::vector<QByteArray>{u8(177) + u8(1) + u8(6) + u32(2) + text("") + u8(2) + u8(1) + u8(4) + u8(2) + u8(20)});

    THighscoresRequest badWorldType = filtered;
    // World type 4 was accepted in the request above, while 5 is refused with an exception and no
    // message leaves.
    badWorldType.worldTypes = {5};
    std::vector<QByteArray> sent;
    EXPECT_THROW(sent = m_road.session().bytesSentDuring([&] { handler.sendRequestHighscores(badWorldType); }),
                 std::invalid_argument);
    EXPECT_TRUE(sent.empty());
}

}  // namespace highscoressession_test
