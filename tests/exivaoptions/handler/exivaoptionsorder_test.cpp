// The whitelist differences the exiva options send, in the order the server compares names.
#include "exivaoptions/exivaoptionsgameactionhandler.h"
#include "exivaoptions/exivaoptionsprotocolmessagehandler.h"
#include "exivaoptions/exivaoptionsstorage.h"
#include "gameactions/optionsactions.h"
#include "protobuf/protocol/gameclient_prey_rewards_forge.pb.h"
#include "protobuf/protocol/shared_store_services.pb.h"

#include <gtest/gtest.h>

#include <QObject>

#include <memory>
#include <string>
#include <vector>

namespace exivaoptionsorder_test {

using namespace marok::exivaoptions;

// Feeds actions straight into the game action handler and records what the protocol handler emits
// through sendSetExivaOptions, so both tests judge the outgoing message. Both handlers share one
// storage, which must be filled before the action arrives, because the added and removed names are
// the differences between it and the action's whitelists. This helper copies a repeated field into
// a vector, so the comparisons check the order of the names as well as their presence.
std::vector<std::string> exivaSentNames(const google::protobuf::RepeatedPtrField<std::string>& names)
{
    return std::vector<std::string>(names.begin(), names.end());
}

TEST(ExivaOptionsOrder, NamesAreSortedByUtf16CodeUnitsNotByCodePoints)
{
    const auto pStorage = std::make_shared<TExivaOptionsStorage>();
    pStorage->addToGuildWhitelist({QStringLiteral("Zeta"), QString::fromUtf8("\xF0\x9F\x98\x80 Den")});
    const auto pProtocol = std::make_shared<TExivaOptionsProtocolMessageHandler>(pStorage);
    TExivaOptionsGameActionHandler handler(pProtocol, pStorage);
    std::vector<marok::protobuf::protocol::ExivaOptionsUpdate> sent;
    QObject::connect(pProtocol.get(), &TExivaOptionsProtocolMessageHandler::sendSetExivaOptions,
                     [&sent](const marok::protobuf::protocol::GameclientMessageUpdateExivaOptions& message) {
                         sent.push_back(message.options());
                     });

    // U+FF21 is one code unit, 0xFF21; U+1F600 starts with the surrogate 0xD83D and sorts first.
    const QString fullwidthA = QString::fromUtf8("\xEF\xBC\xA1");
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    handler.handleGameAction(std::make_shared<marok::gameactions::TGameActionUpdateExivaOptions>(
        TExivaOptionsSettings{}, TExivaOptionsWhitelists{{fullwidthA, emoji, QStringLiteral("b")}, {}}));

    ASSERT_EQ(sent.size(), 1u);
    // "b" is 0x0062, so the order is 0x0062, 0xD83D, 0xFF21. Sorting by code point or by UTF-8
    // bytes would put the emoji last, since 0xF0 is above 0xEF.
    EXPECT_EQ(exivaSentNames(sent.front().character_whitelist_added()),
              (std::vector<std::string>{"b", emoji.toStdString(), fullwidthA.toStdString()}));
    // The action's guild list is empty, so both stored guilds count as removed.
    EXPECT_EQ(exivaSentNames(sent.front().guild_whitelist_removed()),
              (std::vector<std::string>{"Zeta", "\xF0\x9F\x98\x80 Den"}));
    // Presence and value are checked apart: the false from the default settings has to be set
    // explicitly, not left out.
    EXPECT_TRUE(sent.front().has_allow_everyone());
    EXPECT_FALSE(sent.front().allow_everyone());
}

TEST(ExivaOptionsOrder, AnEmptyActionPointerAndOtherActionsSendNothing)
{
    const auto pStorage = std::make_shared<TExivaOptionsStorage>();
    const auto pProtocol = std::make_shared<TExivaOptionsProtocolMessageHandler>(pStorage);
    TExivaOptionsGameActionHandler handler(pProtocol, pStorage);
    int sends = 0;
    QObject::connect(pProtocol.get(), &TExivaOptionsProtocolMessageHandler::sendSetExivaOptions,
                     [&sends](const auto&) { ++sends; });
    // A null pointer has to be ignored, not dereferenced.
    handler.handleGameAction(nullptr);
    for (const int typeId : {263, 262, 264, 1})
        handler.handleGameAction(std::make_shared<marok::gameactions::TGameActionSimple>(typeId));
    EXPECT_EQ(sends, 0);
}

}  // namespace exivaoptionsorder_test
