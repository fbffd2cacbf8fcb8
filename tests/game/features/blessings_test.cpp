/*
 * Checks the way of a blessings message from the protocol handler to the data shown in the dialog.
 * Most tests fill a protobuf message, pass it through a fresh handler that emits a dialog record,
 * wrap the record in the QML data object and compare its texts and properties. The premium state
 * is not part of the record: it is given to the QML object separately. Other tests cover a message
 * that is refused and the request sent in the opposite direction. No state is shared between
 * tests.
 */
#include "game/blessingsprotocolmessagehandler.h"
#include "game/qmlblessingdialogdata.h"
#include "protobuf/protocol/gameclient_reports_requests.pb.h"
#include "protobuf/protocol/gameserver_player_data.pb.h"

#include <QDateTime>

#include <QVariant>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using marok::game::EBlessing;
using marok::game::TBlessingDialogData;
using marok::game::TBlessingsProtocolMessageHandler;
using marok::game::TQmlBlessingDialogData;
namespace protocol = marok::protobuf::protocol;

// Runs one message through a handler of its own and returns each record it emitted. The lambda is
// connected without a receiver object, so Qt calls it directly during the emit and the list is
// complete when the handler returns. Callers assert a size of 1 before they index it; an exception
// from the handler passes through to the caller.
std::vector<TBlessingDialogData> handle(const protocol::GameserverMessageBlessingsDialog& message)
{
    TBlessingsProtocolMessageHandler handler;
    std::vector<TBlessingDialogData> dialogs;
    QObject::connect(&handler, &TBlessingsProtocolMessageHandler::requestBlessingsDialog,
                     [&dialogs](const TBlessingDialogData& data) { dialogs.push_back(data); });
    handler.handleBlessingsDialogMessage(message);
    return dialogs;
}

// Appends one entry per call, so the order of calls is the order in the message, and a second call
// with the same blessing adds a second entry.
void addBlessing(protocol::GameserverMessageBlessingsDialog& message, protocol::BLESSING blessing, quint32 charges,
                 quint32 chargesFromStore)
{
    auto* pCount = message.add_blessing_counts();
    pCount->set_blessing(blessing);
    pCount->set_charges(charges);
    pCount->set_charges_from_store(chargesFromStore);
}

// Reads by property name, as QML does, and keeps the order of the objects. Everything is compared
// as text: a bool becomes "true" or "false". A misspelt name gives an invalid variant and so an
// empty string, which shows up in the comparison.
QStringList propertyValues(const QList<QObject*>& objects, const char* property)
{
    QStringList values;
    for (const QObject* pObject : objects)
        values << pObject->property(property).toString();
    return values;
}

TEST(Blessings, AnEmptyMessageGivesEmptyListsAndTheFourFigureLinesWithZero)
{
    const auto dialogs = handle({});
    ASSERT_EQ(dialogs.size(), 1u);
    const TQmlBlessingDialogData data(dialogs[0], false);
    EXPECT_TRUE(data.blessingsWithCharges().isEmpty());
    EXPECT_TRUE(data.blessingHistory().isEmpty());
    // Without a translation, qtTrId gives the id; the missing %1 shows that 0 was inserted.
    EXPECT_EQ(data.deathPenaltyText(),
              (QStringList{"blessings_dialog_pvp_death_single_chance", "blessings_dialog_pve_death",
                           "blessings_dialog_backpack_loss", "blessings_dialog_items_loss"}));
}

TEST(Blessings, FiguresAndFlagsChooseTheirLines)
{
    protocol::GameserverMessageBlessingsDialog message;
    // The bounds 10 and 20 differ, which gives the range line; equal bounds, as in the empty
    // message, give the single-chance line.
    message.set_pvp_death_penalty_from_percent(10);
    message.set_pvp_death_penalty_to_percent(20);
    // Backpack loss is the same in both kinds of death and keeps the plain line, while the item
    // losses of 10 and 7 differ and need the line that names both.
    message.set_pvp_backpack_loss_percent(100);
    message.set_pve_backpack_loss_percent(100);
    message.set_pvp_item_loss_percent(10);
    message.set_pve_item_loss_percent(7);
    // Together with the skull the amulet gives the "disabled" line, and the skull adds a line of
    // its own after it.
    message.set_has_amulet_of_loss(true);
    message.set_has_skull(true);
    addBlessing(message, protocol::BLESSING_ADVENTURER, 1, 0);
    const auto dialogs = handle(message);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(TQmlBlessingDialogData(dialogs[0], true).deathPenaltyText(),
              (QStringList{"blessings_dialog_pvp_death_range_chance", "blessings_dialog_pve_death",
                           "blessings_dialog_backpack_loss", "blessings_dialog_items_loss_pvp_pve",
                           "blessings_dialog_adventurers_blessing", "blessings_dialog_amulet_of_loss_disabled_by_skull",
                           "blessings_dialog_has_skull"}));
}

TEST(Blessings, TheAdventurersBlessingIsNeverListedAndCountsOnlyWithCharges)
{
    struct TCase
    {
        const char* name;
        quint32 charges;
        quint32 chargesFromStore;
        bool expectLine;
    };
    // The middle case separates the two counters: three store charges with no ordinary charge must
    // not bring up the line.
    const TCase cases[] = {
        {"no charges", 0, 0, false},
        {"store charges only", 0, 3, false},
        {"charges", 2, 0, true},
    };
    for (const TCase& testCase : cases) {
        protocol::GameserverMessageBlessingsDialog message;
        addBlessing(message, protocol::BLESSING_TWIST_OF_FATE, 1, 0);
        // Placed between two listed blessings, so the checks also show that leaving it out keeps
        // the order of its neighbours.
        addBlessing(message, protocol::BLESSING_ADVENTURER, testCase.charges, testCase.chargesFromStore);
        addBlessing(message, protocol::BLESSING_EMBRACE_OF_MAROK, 300, 2);
        const auto dialogs = handle(message);
        ASSERT_EQ(dialogs.size(), 1u) << testCase.name;
        const TQmlBlessingDialogData data(dialogs[0], true);
        // The id and the number in the image address are different numberings: id 2 goes with
        // image 8, id 64 with image 1.
        EXPECT_EQ(propertyValues(data.blessingsWithCharges(), "blessingId"), (QStringList{"2", "64"})) << testCase.name;
        EXPECT_EQ(propertyValues(data.blessingsWithCharges(), "blessingImage"),
                  (QStringList{"image://blessings-icons/8", "image://blessings-icons/1"}))
            << testCase.name;
        EXPECT_EQ(propertyValues(data.blessingsWithCharges(), "blessingName"),
                  (QStringList{"blessing_twist_of_fate", "blessing_embrace_of_marok"}))
            << testCase.name;
        // 300 charges show as full, not as their low byte 44.
        EXPECT_EQ(propertyValues(data.blessingsWithCharges(), "blessingCharges"), (QStringList{"1", "255"}))
            << testCase.name;
        // QStringList::contains compares whole entries, so a longer id that merely includes this
        // text would not count.
        EXPECT_EQ(data.deathPenaltyText().contains("blessings_dialog_adventurers_blessing"), testCase.expectLine)
            << testCase.name;
    }
}

TEST(Blessings, HistoryUsagesTellGainedFromLost)
{
    protocol::GameserverMessageBlessingsDialog message;
    // Lost and gained alternate, so the expected list below reads false, true, false, true in
    // message order. A usage sorted into the wrong group changes exactly one entry.
    for (const auto usage : {protocol::BLESSING_USAGE_BY_DEATH, protocol::BLESSING_USAGE_GIVEN_BY_STORE,
                             protocol::BLESSING_USAGE_BY_SUBSEQUENT_BLESSING,
                             protocol::BLESSING_USAGE_GIVEN_BY_SUBSEQUENT_BLESSING_REFUND}) {
        auto* pEntry = message.add_history();
        pEntry->set_usage(usage);
        pEntry->set_timestamp(1700000000);
        pEntry->set_description("Bought <b>one</b>");
    }
    const auto dialogs = handle(message);
    ASSERT_EQ(dialogs.size(), 1u);
    const TQmlBlessingDialogData data(dialogs[0], false);
    EXPECT_EQ(propertyValues(data.blessingHistory(), "blessingWasGained"),
              (QStringList{"false", "true", "false", "true"}));
    // The markup must arrive unchanged, neither escaped nor stripped.
    EXPECT_EQ(data.blessingHistory().at(0)->property("description").toString(), QStringLiteral("Bought <b>one</b>"));
    // The expected text goes through the same conversion to local time, so the test does not
    // depend on the time zone of the machine.
    EXPECT_EQ(data.blessingHistory().at(0)->property("timestamp").toString(),
              QDateTime::fromSecsSinceEpoch(1700000000).toLocalTime().toString("yyyy-MM-dd, HH:mm:ss"));
}

TEST(Blessings, AnUnknownBlessingDropsTheWholeMessage)
{
    protocol::GameserverMessageBlessingsDialog message;
    addBlessing(message, protocol::BLESSING_TWIST_OF_FATE, 1, 0);
    // The entry that cannot be mapped comes after a valid one, so a handler that emitted what it
    // had read so far would be caught by the count of 0.
    addBlessing(message, protocol::BLESSING_NONE, 1, 0);
    TBlessingsProtocolMessageHandler handler;
    int emitted = 0;
    QObject::connect(&handler, &TBlessingsProtocolMessageHandler::requestBlessingsDialog, [&emitted] { ++emitted; });
    EXPECT_THROW(handler.handleBlessingsDialogMessage(message), std::invalid_argument);
    EXPECT_EQ(emitted, 0);
}

TEST(Blessings, ThePromotionTextFollowsPremiumAndPromotion)
{
    struct TCase
    {
        bool isPremium;
        bool isPromoted;
        const char* expected;
    };
    const TCase cases[] = {
        {true, true, "blessings_dialog_premium_promoted"},
        {true, false, "blessings_dialog_premium_unpromoted"},
        {false, true, "blessings_dialog_nopremium_promoted"},
        {false, false, "blessings_dialog_nopremium_unpromoted"},
    };
    for (const TCase& testCase : cases) {
        // Only the promotion flag is set in the record; premium comes in through the constructor,
        // so the four cases cover each combination of the two sources.
        TBlessingDialogData record;
        record.m_isPromoted = testCase.isPromoted;
        const TQmlBlessingDialogData data(record, testCase.isPremium);
        EXPECT_EQ(data.property("promotionLossReductionText").toString(), QString::fromLatin1(testCase.expected));
        EXPECT_EQ(data.isPremium(), testCase.isPremium);
    }
}

TEST(Blessings, TheRequestSendsAnEmptyMessage)
{
    TBlessingsProtocolMessageHandler handler;
    int sent = 0;
    QObject::connect(&handler, &TBlessingsProtocolMessageHandler::sendBlessingsDialog,
                     [&sent](const protocol::GameclientMessageBlessingsDialog& message) {
                         // A serialized size of 0 bytes means that no field was filled in.
                         EXPECT_EQ(message.ByteSizeLong(), 0u);
                         ++sent;
                     });
    handler.sendBlessingsDialogRequest();
    // Also proves that the lambda ran: without this count, a signal that is never emitted would
    // skip the size check and pass.
    EXPECT_EQ(sent, 1);
}

}  // namespace
