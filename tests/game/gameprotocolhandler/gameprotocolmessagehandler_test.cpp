// The game protocol message handler: login success, entering the world, death, session end,
// inspections, the outfit memorial, spell data modifications and the inspect-object request.
#include "creatures/creaturemovementspeedcalculator.h"
#include "game/gameprotocolmessagehandler.h"
#include "game/spellinfostorage.h"
#include "gameactions/gameactioncontext.h"
#include "main/fakeclock.h"
#include "network/unencryptedrawmessagestream.h"
#include "protobuf/protocol/envelopes.pb.h"
#include "protobuf/protocol/gameclient_login.pb.h"
#include "protobuf/protocol/gameclient_outfits_contacts.pb.h"
#include "protobuf/protocol/gameserver_friends_inspection.pb.h"
#include "protobuf/protocol/gameserver_highscores_trackers.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_teamfinder_skillgrid.pb.h"
#include "protobuf/protocol/world_appearances.pb.h"
#include "protocol/protobufclientmessagetranslator.h"
#include "protocol/protobufobjectpositionhelper.h"
#include "protocol/protocolclientmessageprocessor.h"
#include "protocol/protocolwriter.h"
#include "shared/io/iodevicewriter.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace marok::protobuf::protocol;
using marok::game::TGameProtocolMessageHandler;

namespace {

// The speed calculator's calls and the handler's signals, in the order they came.
class TRecordingSpeedCalculator : public marok::creatures::TCreatureMovementSpeedCalculator
{
public:
    // Only a reference is kept, so the log must outlive the recorder.
    explicit TRecordingSpeedCalculator(QStringList& log)
        : m_log(log)
    {
    }
    // Neither override calls the base class; the calls are only logged. By default arg() writes a
    // double with six significant digits, just enough for -4795.01, so a longer test figure would
    // be rounded in the log.
    void setSpeedFormula(double A, double B, double C) override
    {
        m_log << QStringLiteral("speedFormula %1 %2 %3").arg(A).arg(B).arg(C);
    }
    void setBeatDuration(quint16 beat) override { m_log << QStringLiteral("beat %1").arg(beat); }

private:
    QStringList& m_log;
};

// The member order matters. The recorder binds to m_log, and the handler is built from m_pSpeed
// and a raw pointer to m_spells, so all three must be declared before m_handler. Destruction runs
// in reverse, so the handler goes first.
class GameProtocolMessageHandler : public ::testing::Test
{
protected:
    // Must be called before the message is handled. The connections are direct, as everything
    // lives in one thread, so each lambda appends during the emit and the log order is the emit
    // order. Booleans come out as 0 or 1.
    void recordSignals()
    {
        QObject::connect(&m_handler, &TGameProtocolMessageHandler::settingHintsFromServer, &m_handler,
                         [this](bool value) { m_log << QStringLiteral("settingHints %1").arg(value); });
        QObject::connect(&m_handler, &TGameProtocolMessageHandler::canReportBugsSettingReceived, &m_handler,
                         [this](bool value) { m_log << QStringLiteral("canReportBugs %1").arg(value); });
        QObject::connect(&m_handler, &TGameProtocolMessageHandler::worldTypeReceived, &m_handler,
                         [this](marok::game::EWorldType value) { m_log << QStringLiteral("worldType %1").arg(value); });
        QObject::connect(&m_handler, &TGameProtocolMessageHandler::worldTournamentTypeRecieved, &m_handler,
                         [this](marok::game::EWorldTournamentType value) {
                             m_log << QStringLiteral("tournamentType %1").arg(value);
                         });
        QObject::connect(&m_handler, &TGameProtocolMessageHandler::loginSuccess, &m_handler,
                         [this] { m_log << QStringLiteral("loginSuccess"); });
    }

    // Written by both the recorder and the signal lambdas, which lets one comparison check the
    // order between calculator calls and signals.
    QStringList m_log;
    std::shared_ptr<TRecordingSpeedCalculator> m_pSpeed = std::make_shared<TRecordingSpeedCalculator>(m_log);
    marok::game::TSpellInfoStorage m_spells;
    TGameProtocolMessageHandler m_handler{m_pSpeed, nullptr, std::make_shared<marok::test::TFakeClock>(), &m_spells};
};

// The two flags differ on purpose of the check: with reporting bugs true and the frame setting
// false, swapping them in the handler would show up in the log.
GameserverMessageLoginSuccess loginSuccess(PVP_TYPE worldType, WorldTournamentType tournamentType)
{
    GameserverMessageLoginSuccess message;
    message.set_speed_formula_a(857.36);
    message.set_speed_formula_b(261.29);
    message.set_speed_formula_c(-4795.01);
    message.set_beat_duration(50);
    message.set_can_report_bugs(true);
    message.set_can_change_pvp_frame_setting(false);
    message.set_world_type(worldType);
    message.set_world_tournament_type(tournamentType);
    return message;
}

}  // namespace

// The formula and beat are set before the first signal, and loginSuccess comes last, so whoever
// reacts to it can rely on the speed data and the world types having been delivered.
TEST_F(GameProtocolMessageHandler, LoginSuccessSetsTheSpeedFormulaThenSignalsInOrder)
{
    recordSignals();
    m_handler.handleLoginSuccessMessage(loginSuccess(RETRO_OPEN_PVP, TOURNAMENT_RESTRICTED_STORE));
    EXPECT_EQ(m_log,
              (QStringList{"speedFormula 857.36 261.29 -4795.01", "beat 50", "settingHints 0", "canReportBugs 1",
                           "worldType 3", "tournamentType 2", "loginSuccess"}));
}

TEST_F(GameProtocolMessageHandler, EveryProtocolWorldTypeHasItsClientValue)
{
    QSignalSpy worldType(&m_handler, &TGameProtocolMessageHandler::worldTypeReceived);
    // Each login message emits the world type once, so the signal's index equals the position in
    // this list. The expected array below must keep the same order.
    for (const PVP_TYPE type : {OPEN_PVP, OPTIONAL_PVP, HARDCORE_PVP, RETRO_OPEN_PVP, RETRO_HARDCORE_PVP})
        m_handler.handleLoginSuccessMessage(loginSuccess(type, NO_TOURNAMENT_WORLD));
    // A fatal check, because the loop below reads five entries by index.
    ASSERT_EQ(worldType.count(), 5);
    const marok::game::EWorldType expected[] = {marok::game::WorldTypeOpenPvP, marok::game::WorldTypeOptionalPvp,
                                                marok::game::WorldTypeHardcorePvP, marok::game::WorldTypeRetroOpenPvP,
                                                marok::game::WorldTypeRetroHardcorePvP};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(worldType.at(i).at(0).value<marok::game::EWorldType>(), expected[i]);
}

// The handler keeps a switch for entering automatically. It starts on, so each pending state sends
// one message; a death turns it off, and an explicit send turns it on again. The running count
// goes 2, 2, 3, 4.
TEST_F(GameProtocolMessageHandler, EachPendingStateEntersTheWorldUntilADeath)
{
    QSignalSpy enterWorld(&m_handler, &TGameProtocolMessageHandler::sendEnterWorldMessage);
    m_handler.handlePendingStateEnteredMessage({});
    m_handler.handlePendingStateEnteredMessage({});
    EXPECT_EQ(enterWorld.count(), 2);

    m_handler.handleDeadMessage({});
    // With the switch off this pending state sends nothing, which is why the count stays at 2.
    m_handler.handlePendingStateEnteredMessage({});
    EXPECT_EQ(enterWorld.count(), 2);
    EXPECT_FALSE(m_handler.isAutoEnterWorldEnabled());

    // Does two things: it sends at once, giving 3, and re-enables the automatic entry, so the next
    // pending state gives 4.
    m_handler.emitSendEnterWorldMessage();
    EXPECT_EQ(enterWorld.count(), 3);
    m_handler.handlePendingStateEnteredMessage({});
    EXPECT_EQ(enterWorld.count(), 4);
}

// A regular death becomes an unfair fight only when a factor below 100 is present, and only then
// is the factor passed on: 99 arrives as 99, while 100 and a missing factor both arrive as 0.
TEST_F(GameProtocolMessageHandler, DeathTypeAndFairFightFactor)
{
    struct TCase
    {
        const char* name;
        DeathType deathType;
        int fairFightFactor;  // -1: none in the message
        marok::game::EDeathType expectedType;
        int expectedFactor;
    };
    const TCase cases[] = {
        {"fair fight", REGULAR, 100, marok::game::DeathTypeRegular, 0},
        {"unfair fight", REGULAR, 99, marok::game::DeathTypeUnfairFight, 99},
        {"no factor", REGULAR, -1, marok::game::DeathTypeRegular, 0},
        {"pvp with blessing", PVP_WITH_BLESSING, -1, marok::game::DeathTypePvpWithBlessing, 0},
        {"no penalty zone", NO_PENALTY_ZONE, -1, marok::game::DeathTypeNoPenaltyZone, 0},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The spies are created anew in each round, so their counts start at 0 although the
        // handler is shared by all rounds.
        QSignalSpy dead(&m_handler, &TGameProtocolMessageHandler::deadMessage);
        QSignalSpy dialog(&m_handler, &TGameProtocolMessageHandler::requestOpenDeathDialog);
        GameserverMessageDead message;
        message.set_death_type(testCase.deathType);
        // The field stays unset for -1, so the handler meets a truly absent factor. Casting -1
        // would instead send 4294967295.
        if (testCase.fairFightFactor >= 0)
            message.set_fair_fight_factor(quint32(testCase.fairFightFactor));
        // True in just one row, so the third dialog argument is seen both set and unset.
        message.set_applicable_for_subsequent_blessing(testCase.deathType == PVP_WITH_BLESSING);
        m_handler.handleDeadMessage(message);
        EXPECT_EQ(dead.count(), 1);
        // Fatal, because first() on an empty spy would be invalid.
        ASSERT_EQ(dialog.count(), 1);
        EXPECT_EQ(dialog.first().at(0).value<marok::game::EDeathType>(), testCase.expectedType);
        EXPECT_EQ(dialog.first().at(1).value<marok::game::TFairFightFactor>(), testCase.expectedFactor);
        EXPECT_EQ(dialog.first().at(2).toBool(), testCase.deathType == PVP_WITH_BLESSING);
    }
}

// The client's enum must have the same numbers as the protocol's for these seven reasons. The
// values are compared as integers, so renumbering either side breaks the test.
TEST_F(GameProtocolMessageHandler, SessionEndValuesAreTakenOver)
{
    QSignalSpy ended(&m_handler, &TGameProtocolMessageHandler::sessionEndInformation);
    const SessionEndInformation reasons[] = {
        SESSION_END_INFORMATION_CONFIRM_QUIT_GAME, SESSION_END_INFORMATION_OFFLINE_TRAINING,
        SESSION_END_INFORMATION_TAKEOVER,          SESSION_END_INFORMATION_CHARACTER_DEAD_TIMEOUT,
        SESSION_END_INFORMATION_CHARACTER_TRADE,   SESSION_END_INFORMATION_OTHER,
        SESSION_END_INFORMATION_REJECTQUITGAME};
    // One signal per message, in the order sent, lets the spy be compared with the array by index.
    for (const SessionEndInformation reason : reasons) {
        GameserverMessageSessionEndInformation message;
        message.set_reason(reason);
        m_handler.handleSessionEndInformationMessage(message);
    }
    ASSERT_EQ(ended.count(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(int(ended.at(i).at(0).value<marok::game::ESessionEndInformation>()), int(reasons[i]));
}

namespace {

// The count sits in an extension of the object, not in the entry itself; MutableExtension creates
// it on first use.
InspectObjectInformation inspectedObject(const std::string& name, quint32 count)
{
    InspectObjectInformation entry;
    entry.set_name(name);
    entry.mutable_object()->set_type_id(3031);
    entry.mutable_object()->MutableExtension(CumulativeObject::cumulative_object)->set_count(count);
    return entry;
}

}  // namespace

// An object inspection emits one signal with the whole list as first argument and the window as
// second, and never touches the player dialog.
TEST_F(GameProtocolMessageHandler, AnObjectInspectionGoesToItsWindow)
{
    QSignalSpy objects(&m_handler, &TGameProtocolMessageHandler::inspectObjectDataReceived);
    QSignalSpy players(&m_handler, &TGameProtocolMessageHandler::requestOpenInspectPlayerDialog);
    GameserverMessageInspectionList message;
    message.set_inspected_kind(INSPECT_OBJECT);
    message.set_window(INSPECT_WINDOW_CYCLOPEDIA_ITEMINFO);
    InspectObjectInformation* pEntry = message.add_objects();
    *pEntry = inspectedObject("gold co\xc3\xafns", 25);
    // Pairs and icon ids have to be added after the assignment above, since copying a message
    // replaces the whole entry and would drop them.
    KeyValuePair* pPair = pEntry->add_key_value_pairs();
    pPair->set_key("Weight");
    pPair->set_value("2.50 oz");
    // A key without a value is kept and arrives as a pair with an empty text.
    pEntry->add_key_value_pairs()->set_key("Imbuements");
    // Added in falling order, so the check for 7, 3 would notice sorting.
    pEntry->add_imbuement_icon_ids(7);
    pEntry->add_imbuement_icon_ids(3);
    *message.add_objects() = inspectedObject("gold coin", 1);
    m_handler.handleInspectionListMessage(message);

    EXPECT_EQ(players.count(), 0);
    ASSERT_EQ(objects.count(), 1);
    EXPECT_EQ(objects.first().at(1).value<marok::game::EInspectionListWindow>(),
              marok::game::InspectionListWindowCyclopediaItemInfo);
    const auto list = objects.first().at(0).value<std::vector<marok::gamewindow::TInspectObjectData>>();
    ASSERT_EQ(list.size(), 2u);
    // The name contains a two-byte UTF-8 character; reading the bytes as Latin-1 would give a
    // string one character longer.
    EXPECT_EQ(list[0].name, QString::fromUtf8("gold co\xc3\xafns"));
    EXPECT_EQ(list[0].countText, "25");
    // A count of 1 yields an empty text, whereas 25 yields "25".
    EXPECT_EQ(list[1].countText, "");
    // The message gave no inventory position, and 99 is the value that marks this.
    EXPECT_EQ(list[0].inventoryPosition, 99);
    EXPECT_EQ(list[0].values, (std::vector<quint32>{7, 3}));
    ASSERT_EQ(list[0].details.size(), 2u);
    EXPECT_EQ(list[0].details[0], std::make_pair(QString("Weight"), QString("2.50 oz")));
    EXPECT_EQ(list[0].details[1], std::make_pair(QString("Imbuements"), QString()));
}

// The window decides: from the inspect window a player inspection opens the dialog, from the item
// info window it emits neither signal.
TEST_F(GameProtocolMessageHandler, APlayerInspectionOpensItsDialogOnlyFromTheInspectWindow)
{
    struct TCase
    {
        const char* name;
        InspectWindow window;
        bool hasPlayerId;
        int dialogs;
        // Held as a signed 64-bit value, in which -1 says that the message named no player.
        qint64 playerId;
    };
    const TCase cases[] = {
        {"inspect window", INSPECT_WINDOW_INSPECT, true, 1, 0x10000001},
        {"no player id", INSPECT_WINDOW_INSPECT, false, 1, -1},
        {"item info window", INSPECT_WINDOW_CYCLOPEDIA_ITEMINFO, true, 0, 0},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        QSignalSpy objects(&m_handler, &TGameProtocolMessageHandler::inspectObjectDataReceived);
        QSignalSpy players(&m_handler, &TGameProtocolMessageHandler::requestOpenInspectPlayerDialog);
        GameserverMessageInspectionList message;
        message.set_inspected_kind(INSPECT_PLAYER);
        message.set_window(testCase.window);
        if (testCase.hasPlayerId)
            message.set_inspected_player_id(0x10000001);
        InspectObjectInformation* pEntry = message.add_objects();
        pEntry->set_name("Aldric Vane");
        pEntry->set_inventory_position(INVENTORY_POSITION_LEFT_HAND);
        m_handler.handleInspectionListMessage(message);
        EXPECT_EQ(objects.count(), 0);
        ASSERT_EQ(players.count(), testCase.dialogs);
        // Without a dialog there is no first signal to look into, so the remaining checks are
        // skipped.
        if (testCase.dialogs == 0)
            continue;
        EXPECT_EQ(players.first().at(1).value<qint64>(), testCase.playerId);
        const auto list = players.first().at(0).value<std::vector<marok::gamewindow::TInspectObjectData>>();
        ASSERT_EQ(list.size(), 1u);
        // The protocol's left hand position arrives as the plain number 6.
        EXPECT_EQ(list[0].inventoryPosition, 6);
    }
}

// Neither kind signals for a list without objects, so no window opens empty. The counts cannot be
// negative, so a sum of 0 proves both are 0.
TEST_F(GameProtocolMessageHandler, AnEmptyInspectionListEmitsNothing)
{
    QSignalSpy objects(&m_handler, &TGameProtocolMessageHandler::inspectObjectDataReceived);
    QSignalSpy players(&m_handler, &TGameProtocolMessageHandler::requestOpenInspectPlayerDialog);
    GameserverMessageInspectionList message;
    message.set_inspected_kind(INSPECT_OBJECT);
    m_handler.handleInspectionListMessage(message);
    message.set_inspected_kind(INSPECT_PLAYER);
    m_handler.handleInspectionListMessage(message);
    EXPECT_EQ(objects.count() + players.count(), 0);
}

// Each cost and token figure is different, so two fields swapped in the handler would be noticed.
// Two owner lists are never filled and must arrive empty, not with a neighbour's names.
TEST_F(GameProtocolMessageHandler, TheOutfitMemorialKeepsEveryFigureAndOwner)
{
    QSignalSpy memorial(&m_handler, &TGameProtocolMessageHandler::requestOpenOutfitMemorialDialog);
    GameserverMessageOutfitMemorial message;
    message.set_base_golden_outfit_cost(500000000);
    message.set_one_addon_golden_outfit_cost(750000000);
    message.set_full_golden_outfit_cost(1000000000);
    message.add_base_golden_outfit_owners("Aldric Vane");
    message.add_full_golden_outfit_owners("Mira");
    message.add_full_golden_outfit_owners("Tolk");
    message.set_base_token_outfit_silver_tokens(10);
    message.set_base_token_outfit_gold_tokens(1);
    message.set_one_addon_token_outfit_silver_tokens(20);
    message.set_one_addon_token_outfit_gold_tokens(2);
    message.set_full_token_outfit_silver_tokens(30);
    message.set_full_token_outfit_gold_tokens(3);
    message.add_one_addon_token_outfit_owners("Berit");
    message.add_full_token_outfit_owners("Cal");
    m_handler.handleOutfitMemorialMessage(message);
    ASSERT_EQ(memorial.count(), 1);
    const auto data = memorial.first().at(0).value<marok::game::TOutfitMemorialData>();
    EXPECT_EQ(data.baseGoldenOutfitCost, 500000000u);
    EXPECT_EQ(data.oneAddonGoldenOutfitCost, 750000000u);
    EXPECT_EQ(data.fullGoldenOutfitCost, 1000000000u);
    // Checks silver before gold for base, one addon and full, in that order, so a failure prints
    // all six figures together.
    EXPECT_EQ((std::vector<quint32>{data.baseTokenOutfitSilverTokens, data.baseTokenOutfitGoldTokens,
                                    data.oneAddonTokenOutfitSilverTokens, data.oneAddonTokenOutfitGoldTokens,
                                    data.fullTokenOutfitSilverTokens, data.fullTokenOutfitGoldTokens}),
              (std::vector<quint32>{10, 1, 20, 2, 30, 3}));
    EXPECT_EQ(data.baseGoldenOutfitOwners, QStringList{"Aldric Vane"});
    EXPECT_EQ(data.oneAddonGoldenOutfitOwners, QStringList{});
    // Repeated names keep the order of the message.
    EXPECT_EQ(data.fullGoldenOutfitOwners, (QStringList{"Mira", "Tolk"}));
    EXPECT_EQ(data.baseTokenOutfitOwners, QStringList{});
    EXPECT_EQ(data.oneAddonTokenOutfitOwners, QStringList{"Berit"});
    EXPECT_EQ(data.fullTokenOutfitOwners, QStringList{"Cal"});
}

// The modifications are grouped by spell, yet the storage reports them once for the whole message.
// Three entries for spells 23, 42 and 23 give two groups and one signal.
TEST_F(GameProtocolMessageHandler, SpellDataModificationsReachTheStorageInOneCall)
{
    QSignalSpy applied(&m_spells, &marok::game::TSpellInfoStorage::spellModificationsApplied);
    GameserverMessageSpellDataModification message;
    const auto add = [&message](quint32 spell, SPELL_MODIFICATION kind, qint32 value) {
        SpellDataModification* pModification = message.add_modifications();
        pModification->set_spell_id(spell);
        pModification->set_kind(kind);
        pModification->set_value(value);
    };
    add(23, SPELL_MODIFICATION_MANA, -5);
    add(42, SPELL_MODIFICATION_COOLDOWN_MILLISECONDS, 1500);
    // A second change for spell 23, with another spell in between. It must join the first one
    // behind it, neither replacing it nor starting a new group.
    add(23, SPELL_MODIFICATION_SECONDARY_GROUP_COOLDOWN_MILLISECONDS, 300);
    m_handler.handleSpellDataModificationMessage(message);

    EXPECT_EQ(applied.count(), 1);
    using marok::game::ESpellModification;
    const marok::game::TSpellDataModifications& stored = m_spells.getSpellDataModifications();
    ASSERT_EQ(stored.size(), 2u);
    // The value is signed, so the mana change stays -5.
    EXPECT_EQ(stored.at(23),
              (std::vector<std::pair<ESpellModification, qint32>>{
                  {ESpellModification::ManaCost, -5}, {ESpellModification::SecondaryGroupCooldownMilliseconds, 300}}));
    EXPECT_EQ(stored.at(42),
              (std::vector<std::pair<ESpellModification, qint32>>{{ESpellModification::CooldownMilliseconds, 1500}}));
}

// Follows a request from the handler's signal through the envelope and the translator to the final
// payload, tying the handler's output to the exact bytes.
TEST_F(GameProtocolMessageHandler, AnInspectObjectRequestBecomesItsClientBytes)
{
    std::vector<GameclientMessageInspectObject> sent;
    // The message is copied, because the reference is only sure to be valid during the emit.
    QObject::connect(&m_handler, &TGameProtocolMessageHandler::sendInspectObject, &m_handler,
                     [&sent](const GameclientMessageInspectObject& message) { sent.push_back(message); });
    m_handler.requestInspectObject(
        std::make_shared<marok::gameactions::TLocationWorldMapCoordinateWithStackPositionContext>(
            marok::worldmap::TWorldMapCoordinate(1000, 2000, 7), 2));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front().location_type(), LOCATION_IDENTIFIER_POSITION);
    // The envelope carries the message as an extension and names its type separately; the two must
    // match.
    auto pEnvelope = std::make_shared<GameclientMessage>();
    pEnvelope->set_type(GAMECLIENT_MESSAGE_TYPE_INSPECTOBJECT);
    *pEnvelope->MutableExtension(GameclientMessageInspectObject::extension) = sent.front();

    // The writer and the processor both work on this one stream, so it is declared first and
    // outlives them.
    marok::network::TUnencryptedRawMessageStream stream;
    marok::protocol::TProtocolClientMessageProcessor processor(
        std::make_shared<marok::protocol::TProtobufClientMessageTranslator>(
            std::make_shared<marok::protocol::TProtobufObjectPositionHelper>(),
            marok::appearances::TAppearanceTypeSets{},
            std::make_shared<marok::protocol::TProtocolWriter>(
                std::make_shared<marok::shared::TIODeviceWriter>(QDataStream::LittleEndian, stream)),
            nullptr),
        stream);
    const auto packet = processor.createPacket(pEnvelope);
    ASSERT_TRUE(packet.has_value());
    // After the leading cd00 the coordinates follow, low byte first: 1000 is 0x03e8 and becomes
    // e803, 2000 is 0x07d0 and becomes d007, and the floor 7 takes one byte. The stack position 2
    // does not appear in the payload.
    EXPECT_EQ(packet->payload.toHex(), QByteArray("cd00e803d00707"));
}
