// The exiva options through the live session: the server's updates change the storage; the
// player's changes leave as requests and change nothing until the server answers.
#include "serverbytesroad.h"

#include "exivaoptions/exivaoptionsstorage.h"
#include "gameactions/messageactions.h"
#include "gameactions/optionsactions.h"
#include "gameactions/socialactions.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace exivaroads_test {

using marok::exivaoptions::TExivaOptionsSettings;
using marok::exivaoptions::TExivaOptionsStorage;
using namespace marok::test::wirebytes;

// The six flags in wire order, one byte each.
QByteArray exivaFlags(const TExivaOptionsSettings& settings)
{
    // The order has to match the wire exactly: the flags are bare bytes of 0 or 1, so two swapped
    // ones would still parse and merely set the wrong options.
    return u8(settings.allowEveryone) + u8(settings.allowGuild) + u8(settings.allowParty) + u8(settings.allowVIPs)
        + u8(settings.allowCharacterWhitelist) + u8(settings.allowGuildWhitelist);
}

// The four lists are characters to add, characters to remove, guilds to add and guilds to remove.
// An empty list is still written, so the default yields a complete body. The same layout serves
// for the server's update and for the request expected from the client.
QByteArray exivaOptions(unsigned opcode, const TExivaOptionsSettings& settings,
                        const QList<QList<QByteArray>>& lists = {{}, {}, {}, {}})
{
    QByteArray bytes = u8(opcode) + exivaFlags(settings);
    for (const QList<QByteArray>& names : lists)
        bytes += texts(names);
    return bytes;
}

// The values a fresh storage starts with: guild and party may locate the player.
const TExivaOptionsSettings EXIVA_START{false, true, true, false, false, false};

class ExivaRoads : public ::testing::Test
{
protected:
    TExivaOptionsStorage& exiva() { return *m_road.session().getExivaOptionsStorage(); }
    std::vector<QByteArray> sentDuring(const std::shared_ptr<marok::gameactions::IGameAction>& pAction)
    {
        return m_road.session().bytesSentDuring([&] { m_road.act(pAction); });
    }

    marok::test::TServerBytesRoad m_road;
    // Declared after the road, because its initializer needs the road to exist.
    QSignalSpy m_errors{&m_road.road(), &marok::protocol::TGameserverReceiveRoad::protocolError};
};

TEST_F(ExivaRoads, AnUpdateAddsBeforeItRemovesAndSignalsOnlyWhatChanged)
{
    // The flags have two signals, one for everyone and one for the groups, so a change can be
    // pinned to the right one.
    QSignalSpy everyone(&exiva(), &TExivaOptionsStorage::allowEveryoneChanged);
    QSignalSpy groups(&exiva(), &TExivaOptionsStorage::allowedGroupsChanged);
    QSignalSpy characters(&exiva(), &TExivaOptionsStorage::characterWhitelistChanged);
    QSignalSpy guilds(&exiva(), &TExivaOptionsStorage::guildWhitelistChanged);

    // Bob stands in both the add and the remove list. Adding first and then removing leaves only
    // Al; the other way round, Bob would stay. The flags equal the starting values, so neither
    // flag signal may fire.
    m_road.receive(exivaOptions(202, EXIVA_START, {{"Bob", "Al"}, {"Bob"}, {"Guild"}, {}}));

    EXPECT_EQ(m_errors.count(), 0);
    EXPECT_EQ(exiva().getCharacterWhitelist(), std::set<QString>{"Al"});
    EXPECT_EQ(exiva().getGuildWhitelist(), std::set<QString>{"Guild"});
    // One signal for the additions and one for the removals, not one per name: Bob and Al together
    // count once.
    EXPECT_EQ(characters.count(), 2);
    EXPECT_EQ(guilds.count(), 1);
    EXPECT_EQ(everyone.count(), 0);
    EXPECT_EQ(groups.count(), 0);

    TExivaOptionsSettings vips = EXIVA_START;
    vips.allowVIPs = true;
    // Only the VIP flag differs and only the guild is removed, so the group and guild signals each
    // rise by one while the other two stand still.
    m_road.receive(exivaOptions(202, vips, {{}, {}, {}, {"Guild"}}));

    EXPECT_EQ(groups.count(), 1);
    EXPECT_EQ(everyone.count(), 0);
    EXPECT_TRUE(exiva().getAllowVIPs());
    EXPECT_TRUE(exiva().getGuildWhitelist().empty());
    EXPECT_EQ(guilds.count(), 2);
    EXPECT_EQ(characters.count(), 2);
}

TEST_F(ExivaRoads, TheToggleAsksForTheInverseAndSaysSoButWaitsForTheServer)
{
    TExivaOptionsSettings wanted = EXIVA_START;
    wanted.allowEveryone = true;

    // The request carries the full settings with one flag inverted and four empty lists, not just
    // the flag that was toggled.
    EXPECT_EQ(sentDuring(std::make_shared<marok::gameactions::TGameActionSimple>(261)),
              std::vector<QByteArray>{exivaOptions(202, wanted)});

    const auto lines = m_road.published<marok::gameactions::TGameActionSetStatusLine>(
        marok::gameactions::TGameActionSetStatusLine::TYPE_ID);
    ASSERT_EQ(lines.size(), 1u);
    // No translation is loaded in this test, so the line shows its text id, which ends in the
    // value asked for, not the current one.
    EXPECT_EQ(lines.front()->getText(), QStringLiteral("exivaoptions_toggle_allow_everyone_to_true"));
    EXPECT_EQ(lines.front()->getColour(), QColor(240, 240, 240));
    // The request has left, but the stored flag changes only with the server's update, fed in
    // next.
    EXPECT_FALSE(exiva().getAllowEveryone());

    m_road.receive(exivaOptions(202, wanted));
    EXPECT_TRUE(exiva().getAllowEveryone());
    // The storage now holds true, so the toggle asks for false. The bytes are ignored here; only
    // the newest status line matters.
    sentDuring(std::make_shared<marok::gameactions::TGameActionSimple>(261));
    EXPECT_EQ(m_road
                  .published<marok::gameactions::TGameActionSetStatusLine>(
                      marok::gameactions::TGameActionSetStatusLine::TYPE_ID)
                  .back()
                  ->getText(),
              QStringLiteral("exivaoptions_toggle_allow_everyone_to_false"));
}

TEST_F(ExivaRoads, PlayerChangesLeaveAsDifferencesWithTheSettingsTheyCarry)
{
    m_road.receive(exivaOptions(202, EXIVA_START, {{"Cid", "Dana"}, {}, {"Old Guild"}, {}}));
    // Differs from the starting values in three flags: guild off, VIPs and the character whitelist
    // on. A request built from the stored settings would therefore not match.
    const TExivaOptionsSettings wanted{false, false, true, true, true, false};
    using marok::gameactions::TGameActionVip;
    struct TCase
    {
        const char* name;
        std::shared_ptr<marok::gameactions::IGameAction> pAction;
        QByteArray bytes;
    };
    // The stored characters are Cid and Dana. A dialog naming Bob, Al and Dana thus adds Al and
    // Bob and removes Cid, while Dana, on both sides, is not mentioned. The two VIP actions bring
    // no settings of their own and send the stored ones.
    const TCase cases[] = {
        {"dialog update: sorted additions and removals, the dialog's settings",
         std::make_shared<marok::gameactions::TGameActionUpdateExivaOptions>(
             wanted, marok::exivaoptions::TExivaOptionsWhitelists{{"Bob", "Al", "Dana"}, {"Old Guild"}}),
         exivaOptions(202, wanted, {{"Al", "Bob"}, {"Cid"}, {}, {}})},
        {"dialog update equal to the storage still sends the settings",
         std::make_shared<marok::gameactions::TGameActionUpdateExivaOptions>(
             wanted, marok::exivaoptions::TExivaOptionsWhitelists{{"Cid", "Dana"}, {"Old Guild"}}),
         exivaOptions(202, wanted)},
        {"add a vip", std::make_shared<TGameActionVip>("Erin", 264),
         exivaOptions(202, EXIVA_START, {{"Erin"}, {}, {}, {}})},
        {"remove a vip", std::make_shared<TGameActionVip>("Cid", 265),
         exivaOptions(202, EXIVA_START, {{}, {"Cid"}, {}, {}})},
    };
    // All cases run in one session. That works because a request leaves the storage as it is, so
    // each difference is taken against the same two characters and one guild; the check after the
    // loop confirms it for the characters.
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(sentDuring(testCase.pAction), std::vector<QByteArray>{testCase.bytes});
    }
    EXPECT_EQ(exiva().getCharacterWhitelist(), (std::set<QString>{"Cid", "Dana"}));
}

TEST_F(ExivaRoads, ASuppressedExivaReachesTheDialogsAndTheOptionsIgnoreIt)
{
    // The message is its opcode alone, with no body.
    m_road.receive(u8(201));

    EXPECT_EQ(m_errors.count(), 0);
    ASSERT_EQ(m_road.published(263).size(), 1u);
    // The published action is played back through the road as if a dialog had raised it, and no
    // request may follow.
    EXPECT_TRUE(sentDuring(m_road.published(263).front()).empty());
}

}  // namespace exivaroads_test
