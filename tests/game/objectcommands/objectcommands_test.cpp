// Object commands published on a live session's router: each leaves as the client bytes the
// translator writes, compared with bytes written out here from the wire layout.
#include "playertestsession.h"

#include "chat/hotkeychatchannelactions.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "config/hotkeyoptions.h"
#include "container/container.h"
#include "container/containerstorage.h"
#include "cyclopedia/huntingsessionstorage.h"
#include "cyclopedia/progressstorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/gameactionrouter.h"
#include "game/gatherallprotocolmessagehandler.h"
#include "game/spellinfostorage.h"
#include "game/usewithgameactionhandler.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/gameactions.h"
#include "input/actionbuttongameactionhandler.h"
#include "input/keyboardshortcuthandler.h"
#include "main/casenames.h"
#include "protobuf/protocol/gameclient_reports_requests.pb.h"
#include "protocol/gameactioncontexthelper.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>

using marok::config::EClientOption;
using marok::test::TPlayerTestSession;
using marok::test::TRecordingPlayerData;
using marok::worldmap::TWorldMapCoordinate;
using namespace marok::gameactions;
using namespace marok::input;

namespace {

// On the wire a coordinate takes five bytes, x and y as two bytes each with the low byte first,
// then z: 100, 200, 7 become 6400 c800 07.
const TWorldMapCoordinate FIELD{100, 200, 7};
constexpr quint16 OBJECT_TYPE = 3000;
constexpr quint16 TARGET_TYPE = 3001;
// Field (100, 200, 7), object 3000, stack position 1.
const char* const FIELD_OBJECT = "6400c80007b80b01";

// The 1 is the stack position, the last byte of FIELD_OBJECT.
std::shared_ptr<IGameActionContext> field()
{
    return std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(FIELD, 1);
}
// The type id goes out low byte first: 3000 is 0x0bb8 and becomes b80b, 3001 becomes b90b.
std::shared_ptr<IGameActionContext> object(quint16 typeId = OBJECT_TYPE)
{
    return std::make_shared<TObjectApperanceTypeGameActionContext>(typeId);
}
// A container slot is sent in the shape of a coordinate: x is ffff, y is 0x40 plus the container
// id, z is the slot. Container 3 with slot 5 gives ffff 4300 05, and the slot comes once more as
// the stack position after the type id.
std::shared_ptr<IGameActionContext> containerSlot(quint8 containerId, int slot)
{
    return std::make_shared<TLocationContainerWithSlotGameActionContext>(containerId, slot);
}

QByteArray hex(const QString& text)
{
    return QByteArray::fromHex(text.toLatin1());
}

// Keeps a live session with its router and notes what two of its handlers publish. The members are
// destroyed in reverse order: m_context goes before the session and takes the recording
// connections with it, so nothing published while the session is torn down is appended to
// m_published.
class ObjectCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pSession = TPlayerTestSession::makeLive(m_services, std::make_shared<TRecordingPlayerData>());
        // Only the generic handler and the use-with handler are listened to; what other publishers
        // send does not appear in m_published. Direct connections made inside makeLive come
        // earlier and so run before these.
        QObject::connect(m_pSession->getGenericGameActionHandler().get(), &TGenericGameActionHandler::publishGameAction,
                         &m_context, [this](std::shared_ptr<IGameAction> pAction) { m_published.push_back(pAction); });
        QObject::connect(m_pSession->useWithActions().get(), &TUseWithGameActionHandler::publishGameAction, &m_context,
                         [this](std::shared_ptr<IGameAction> pAction) { m_published.push_back(pAction); });
    }

    // Sends the action through the router as the client would and returns one element per message
    // that left meanwhile. An empty vector means that nothing was sent. Many tests call it just
    // for the effect and ignore the result.
    std::vector<QByteArray> bytesOf(const std::shared_ptr<IGameAction>& pAction)
    {
        return m_pSession->bytesSentDuring([&] { m_pSession->getGameActionRouter()->handleGameAction(pAction); });
    }

    // Gives the type ids in the order in which the actions were noted.
    std::vector<int> publishedTypes() const
    {
        std::vector<int> types;
        for (const auto& pAction : m_published)
            types.push_back(pAction->getType());
        return types;
    }

    // Declared ahead of the session so that the services are destroyed after it.
    marok::test::TGameSessionServices m_services;
    std::shared_ptr<TPlayerTestSession> m_pSession;
    QObject m_context;
    // Holds the published objects themselves, not copies, so changes made to an action after its
    // publication can be seen here.
    std::vector<std::shared_ptr<IGameAction>> m_published;
};

// One row of the table below: an action and the exact bytes it has to leave as.
struct TCommandCase
{
    std::string name;
    // A factory and not a finished action, so that each test builds its own action while it runs
    // and no two tests share one.
    std::function<std::shared_ptr<IGameAction>()> make;
    // Hex of the translator's bytes (opcode, then body); empty when nothing is sent.
    QString bytes;
};
// The suite is instantiated without a name generator, so GoogleTest numbers its tests; the printed
// case name tells which row failed.
MAROK_PRINT_CASE_AS(TCommandCase, testCase.name)

class ObjectCommandBytes
    : public ObjectCommands
    , public ::testing::WithParamInterface<TCommandCase>
{
};

TEST_P(ObjectCommandBytes, LeaveAsTheirClientMessage)
{
    // An empty `bytes` leaves this vector empty, which demands that no message is sent at all, as
    // opposed to one message without content.
    std::vector<QByteArray> expected;
    if (!GetParam().bytes.isEmpty())
        expected.push_back(hex(GetParam().bytes));
    // Comparing the whole vector also catches a second message that should not be there.
    EXPECT_EQ(bytesOf(GetParam().make()), expected);
}

// Each expected text starts with the opcode byte. For most object commands the eight bytes of
// FIELD_OBJECT follow, then any extra, such as the container index: ff for a use, and for an open
// the container's own id or 0 on the map. The new window gets 00 because no container is open in a
// fresh session. Wrap and unwrap share opcode 8b. Numbers go low byte first, so the creature id
// 0x10000001 ends as 01000010.
INSTANTIATE_TEST_SUITE_P(
    ObjectCommands, ObjectCommandBytes,
    ::testing::Values(
        TCommandCase{"UseSendsContainerIndex255", [] { return std::make_shared<TGameActionUse>(field(), object()); },
                     QString("82") + FIELD_OBJECT + "ff"},
        TCommandCase{"OpenInContainer3UsesIndex3",
                     [] { return std::make_shared<TGameActionOpen>(containerSlot(3, 5), object()); },
                     "82ffff430005b80b0503"},
        TCommandCase{"OpenOnTheMapUsesIndex0", [] { return std::make_shared<TGameActionOpen>(field(), object()); },
                     QString("82") + FIELD_OBJECT + "00"},
        TCommandCase{"OpenInNewWindowUsesLowestFreeId",
                     [] { return std::make_shared<TGameActionOpenInNewWindow>(containerSlot(3, 5), object()); },
                     "82ffff430005b80b0500"},
        TCommandCase{"Look", [] { return std::make_shared<TGameActionLook>(field(), object()); },
                     QString("8c") + FIELD_OBJECT},
        TCommandCase{"Wrap", [] { return std::make_shared<TGameActionWrap>(field(), object()); },
                     QString("8b") + FIELD_OBJECT},
        TCommandCase{"Unwrap", [] { return std::make_shared<TGameActionUnwrap>(field(), object()); },
                     QString("8b") + FIELD_OBJECT},
        TCommandCase{"Rotate", [] { return std::make_shared<TGameActionRotate>(field(), object()); },
                     QString("85") + FIELD_OBJECT},
        TCommandCase{"ShowOffSocket",
                     [] { return std::make_shared<TGameActionConfigureShowOffSocket>(field(), object()); },
                     QString("86") + FIELD_OBJECT},
        TCommandCase{"BrowseField",
                     [] {
                         // This location has a coordinate without a stack position, and the
                         // message ends after the coordinate: cb, then 6400c80007. The container
                         // slot in the next row has no coordinate to send.
                         return std::make_shared<TGameActionBrowseField>(
                             std::make_shared<TLocationWorldMapCoordinateContext>(FIELD));
                     },
                     "cb6400c80007"},
        TCommandCase{"BrowseFieldWithoutCoordinateSendsNothing",
                     [] { return std::make_shared<TGameActionBrowseField>(containerSlot(3, 5)); }, ""},
        TCommandCase{"Teleport", [] { return std::make_shared<TGameActionTeleportToCoordinate>(FIELD); },
                     "736400c80007"},
        TCommandCase{"QuitGame", [] { return std::make_shared<TGameActionQuitGame>(false); }, "14"},
        TCommandCase{"ResourceType72", [] { return std::make_shared<TGameActionRequestResourceBalance>(72); }, "ed48"},
        TCommandCase{"ResourceType0", [] { return std::make_shared<TGameActionRequestResourceBalance>(0); }, "ed00"},
        TCommandCase{"ResourceType80SendsNothing",
                     [] { return std::make_shared<TGameActionRequestResourceBalance>(80); }, ""},
        TCommandCase{"GatherAll", [] { return std::make_shared<TGameActionGatherAll>(field(), object()); },
                     QString("ff") + FIELD_OBJECT},
        // Contexts the helper cannot fill: both parts still go out, as zero position and object.
        TCommandCase{"GatherAllWithoutContextsSendsDefaultPositionAndObject",
                     [] { return std::make_shared<TGameActionGatherAll>(nullptr, nullptr); }, "ff0000000000000000"},
        TCommandCase{"GatherAllOfABattleListEntrySendsDefaultPositionAndObject",
                     [] {
                         // A battle list entry has no map position and a creature has no object
                         // type, so the two parts keep their zero defaults: five bytes of
                         // position, two of type and one of stack position.
                         return std::make_shared<TGameActionGatherAll>(
                             std::make_shared<TLocationBattleListGameActionContext>(),
                             std::make_shared<TObjectCreatureGameActionContext>(0x10000001));
                     },
                     "ff0000000000000000"},
        TCommandCase{"UseOnCreature",
                     [] { return std::make_shared<TGameActionUseOnCreature>(field(), object(), 0x10000001); },
                     QString("84") + FIELD_OBJECT + "01000010"},
        TCommandCase{
            "SmartClickSendsItsAction",
            [] { return std::make_shared<TGameActionSmartClick>(std::make_shared<TGameActionUse>(field(), object())); },
            QString("82") + FIELD_OBJECT + "ff"}));

// The message itself, before any translator: both parts are set even when nothing fills them.
TEST(GatherAllSender, BothPartsArePresentWhateverTheHelperFills)
{
    using marok::protobuf::protocol::GameclientMessageGatherAll;
    // Run once with the helper and once without, because a missing helper must lead to the same
    // message as one that cannot fill anything.
    for (const bool withHelper : {true, false}) {
        TGatherAllProtocolMessageHandler sender(
            withHelper ? std::make_shared<marok::protocol::TGameActionContextHelper>() : nullptr);
        std::vector<GameclientMessageGatherAll> sent;
        // Listens to the sender's signal, so the protobuf message is seen before it is turned into
        // client bytes.
        QObject::connect(&sender, &TGatherAllProtocolMessageHandler::sendGatherAll,
                         [&sent](const GameclientMessageGatherAll& message) { sent.push_back(message); });
        // Neither argument can be turned into a part: the location is null and the other context
        // names a creature.
        sender.gatherAll(nullptr, std::make_shared<TObjectCreatureGameActionContext>(7));
        // Fatal on purpose, since the checks below read sent[0].
        ASSERT_EQ(sent.size(), 1u) << withHelper;
        // Presence and content are separate in protobuf. The has_ calls show that both parts were
        // set, and the sizes of 0 below show that no field inside them was.
        EXPECT_TRUE(sent[0].has_object_position()) << withHelper;
        EXPECT_TRUE(sent[0].has_object_identifier()) << withHelper;
        EXPECT_EQ(sent[0].object_position().ByteSizeLong(), 0u) << withHelper;
        EXPECT_EQ(sent[0].object_identifier().ByteSizeLong(), 0u) << withHelper;
    }
}

TEST_F(ObjectCommands, OpenInNewWindowTakesTheLowestFreeIdAndTheLastWhenAllAreUsed)
{
    auto pStorage = m_pSession->getContainerStorage();
    // Leaves a gap at 3 with 4 in use, which tells the lowest free id from the highest used id
    // plus one.
    for (quint8 id : {0, 1, 2, 4})
        pStorage->addContainer(std::make_shared<marok::container::TContainer>(
            id, nullptr, QString(), 8, marok::container::TContainer::TFlags{}, 0, 0,
            std::vector<marok::container::TContainer::TObjectPtr>{}));
    EXPECT_EQ(pStorage->getFreeContainerId(), 3);
    // Fills all ids from 0 to 31; 0, 1, 2 and 4 are added a second time.
    for (quint8 id = 0; id < 32; ++id)
        pStorage->addContainer(std::make_shared<marok::container::TContainer>(
            id, nullptr, QString(), 8, marok::container::TContainer::TFlags{}, 0, 0,
            std::vector<marok::container::TContainer::TObjectPtr>{}));
    // With no id left, the last one is taken: 31 is 0x1f, the final byte. The bytes before it
    // describe container 3, slot 5 and object 3000 as in the table above.
    EXPECT_EQ(bytesOf(std::make_shared<TGameActionOpenInNewWindow>(containerSlot(3, 5), object())),
              std::vector<QByteArray>{hex("82ffff430005b80b051f")});
}

// Follows one use-with through both of its steps: the first action has no target and waits, and
// the selected target completes it.
TEST_F(ObjectCommands, UseWithFlowSendsOneUseTwoObjectsMessage)
{
    const auto pUseWith = std::make_shared<TGameActionUseWith>(std::make_shared<TLocationInventoryGameActionContext>(3),
                                                               object());
    // Nothing may leave yet, as the server gets source and target in a single message.
    EXPECT_TRUE(bytesOf(pUseWith).empty());
    EXPECT_EQ(publishedTypes(), std::vector<int>{TGameActionStartTargetSelection::TYPE_ID});
    // The handler keeps the very action it was given, so the target can be filled in later.
    EXPECT_EQ(m_pSession->useWithActions()->getPendingUseWith(), pUseWith);

    const auto sent = bytesOf(std::make_shared<TGameActionTargetSelected>(field(), object(TARGET_TYPE)));
    // After opcode 83 comes the source: inventory slot 3 as position ffff 0300 00, type b80b and
    // stack position 03. The target follows on the second line: field 6400c80007, type 3001 as
    // b90b, stack position 01.
    EXPECT_EQ(sent,
              std::vector<QByteArray>{hex("83ffff030000b80b03"
                                          "6400c80007b90b01")});
    // The pending action is cleared once completed, so a further selection cannot send it again.
    EXPECT_EQ(m_pSession->useWithActions()->getPendingUseWith(), nullptr);
    // Fatal, because the next check reads the second element.
    ASSERT_EQ(m_published.size(), 2u);
    // Compares pointers: the same action object is published again, now with its target.
    EXPECT_EQ(m_published[1], pUseWith);
}

// A creature as target changes the kind of message. In place of the two-object form, a
// use-on-creature action is published, which carries the source object and the creature's id.
TEST_F(ObjectCommands, TargetSelectionOfACreatureSendsUseOnCreature)
{
    bytesOf(std::make_shared<TGameActionUseWith>(field(), object()));
    const auto sent = bytesOf(
        std::make_shared<TGameActionTargetSelected>(std::make_shared<TLocationBattleListGameActionContext>(),
                                                    std::make_shared<TObjectCreatureGameActionContext>(7)));
    // The creature id takes four bytes, low byte first, so 7 becomes 07000000.
    EXPECT_EQ(sent, std::vector<QByteArray>{hex(QString("84") + FIELD_OBJECT + "07000000")});
    EXPECT_EQ(publishedTypes(), (std::vector<int>{77, TGameActionUseOnCreature::TYPE_ID}));
}

TEST_F(ObjectCommands, OnlyTheLastPendingUseWithIsCompletedAndOnlyOnce)
{
    bytesOf(std::make_shared<TGameActionUseWith>(field(), object()));
    // The type differs from the first action's, but the check below relies on the pointer to tell
    // which of the two was completed.
    const auto pSecond = std::make_shared<TGameActionUseWith>(field(), object(TARGET_TYPE));
    bytesOf(pSecond);
    // One message, not two: the second use-with replaced the first, which is dropped without being
    // sent.
    EXPECT_EQ(bytesOf(std::make_shared<TGameActionTargetSelected>(field(), object())).size(), 1u);
    EXPECT_EQ(m_published.back(), pSecond);
    // Nothing is pending any more, so a second selection has no effect.
    EXPECT_TRUE(bytesOf(std::make_shared<TGameActionTargetSelected>(field(), object())).empty());
}

// The target is set beforehand, so the action skips the selection step. That is why no start of a
// selection is published either.
TEST_F(ObjectCommands, UseWithOnABattleListTargetSendsNothing)
{
    const auto pUseWith = std::make_shared<TGameActionUseWith>(field(), object());
    // The target's location is a battle list entry, which gives no position to write, while the
    // object beside it would be valid.
    pUseWith->setTarget(std::make_shared<TLocationBattleListGameActionContext>(), object());
    EXPECT_TRUE(bytesOf(pUseWith).empty());
    EXPECT_TRUE(m_published.empty());
}

TEST_F(ObjectCommands, MoveUpPublishesAMoveToTheParentSlot)
{
    const auto sent = bytesOf(std::make_shared<TGameActionMoveUp>(containerSlot(3, 5), object(), 1));
    // Fatal, since front() on an empty vector is undefined.
    ASSERT_FALSE(m_published.empty());
    // The cast gives null if the first published action is of another kind, and the next line then
    // ends the test.
    const auto pMove = std::dynamic_pointer_cast<TGameActionMoveObject>(m_published.front());
    ASSERT_NE(pMove, nullptr);
    EXPECT_EQ(pMove->getCount(), 255);
    // Published unconfirmed; the container handler took it, marked it confirmed and sent it.
    EXPECT_TRUE(pMove->isStashConfirmed());
    EXPECT_EQ(sent.size(), 1u);
    const auto pExtra = std::dynamic_pointer_cast<TLocationContainerWithSlotGameActionContext>(pMove->getExtra());
    ASSERT_NE(pExtra, nullptr);
    // The move stays in the object's own container 3; slot 254 there stands for the parent.
    EXPECT_EQ(pExtra->containerId(), 3);
    EXPECT_EQ(pExtra->slot(), 254);
}

TEST_F(ObjectCommands, ThankYouSendsThenPublishesTwoTextMessages)
{
    // The id follows opcode e7 low byte first: 0x01020304 becomes 04 03 02 01.
    EXPECT_EQ(bytesOf(std::make_shared<TGameActionThankYou>(0x01020304)), std::vector<QByteArray>{hex("e704030201")});
    EXPECT_EQ(publishedTypes(), (std::vector<int>{157, 158}));
}

TEST_F(ObjectCommands, CreatureHudToggleCyclesThroughFourStates)
{
    auto pOptions = m_pSession->getGenericGameActionHandler()->getClientOptions();
    // Starts with the names and both HUDs switched on, so that players and creatures each have a
    // detail to show and both take part in the cycle.
    for (auto option : {EClientOption::PlayerShowName, EClientOption::CreatureShowName, EClientOption::PlayerHudEnabled,
                        EClientOption::CreatureHudEnabled})
        pOptions->setBoolOption(option, true);
    // The pairs are player HUD and creature HUD. From both on, the toggle goes to creatures only,
    // players only, none, and back to both, so the fourth step ends in the starting state.
    const std::vector<std::pair<bool, bool>> expected{{false, true}, {true, false}, {false, false}, {true, true}};
    for (const auto& [isPlayerOn, isCreatureOn] : expected) {
        bytesOf(std::make_shared<TGameActionToggleCreatureHudsVisible>());
        EXPECT_EQ(pOptions->getBoolOption(EClientOption::PlayerHudEnabled), isPlayerOn);
        EXPECT_EQ(pOptions->getBoolOption(EClientOption::CreatureHudEnabled), isCreatureOn);
    }
}

// With the creature details switched off, the creature HUD has nothing to show and drops out of
// the cycle.
TEST_F(ObjectCommands, CreatureHudToggleWithOnlyPlayerDetailsFlipsOnlyThePlayerHud)
{
    auto pOptions = m_pSession->getGenericGameActionHandler()->getClientOptions();
    for (auto option : {EClientOption::CreatureShowName, EClientOption::CreatureShowHealth,
                        EClientOption::CreatureShowMarks, EClientOption::CreatureShowNpcIcon})
        pOptions->setBoolOption(option, false);
    // Makes sure that the player has at least one detail, whatever the other player options
    // default to.
    pOptions->setBoolOption(EClientOption::PlayerShowMana, true);
    pOptions->setBoolOption(EClientOption::PlayerHudEnabled, true);
    pOptions->setBoolOption(EClientOption::CreatureHudEnabled, true);
    bytesOf(std::make_shared<TGameActionToggleCreatureHudsVisible>());
    EXPECT_FALSE(pOptions->getBoolOption(EClientOption::PlayerHudEnabled));
    // Stays on, although the same action would change both HUDs in the full cycle.
    EXPECT_TRUE(pOptions->getBoolOption(EClientOption::CreatureHudEnabled));
}

// The first toggle moves the volume 60 into SoundMasterVolumeOld and sets the master volume to 0;
// the second brings the 60 back.
TEST_F(ObjectCommands, SoundToggleRemembersTheVolume)
{
    auto pOptions = m_pSession->getGenericGameActionHandler()->getClientOptions();
    pOptions->setIntOption(EClientOption::SoundMasterVolume, 60);
    bytesOf(std::make_shared<TGameActionSimple>(303));
    EXPECT_EQ(pOptions->getIntOption(EClientOption::SoundMasterVolume), 0);
    EXPECT_EQ(pOptions->getIntOption(EClientOption::SoundMasterVolumeOld), 60);
    bytesOf(std::make_shared<TGameActionSimple>(303));
    EXPECT_EQ(pOptions->getIntOption(EClientOption::SoundMasterVolume), 60);
}

// The values are read first and compared afterwards for being different, so the test does not
// depend on the defaults.
TEST_F(ObjectCommands, TournamentIndicatorAndFullScreenToggle)
{
    auto pOptions = m_pSession->getGenericGameActionHandler()->getClientOptions();
    const auto option = EClientOption::ShowDailyRemainingTournamentPlaytimeIndicator;
    const bool wasShown = pOptions->getBoolOption(option);
    const bool wasFullScreen = pOptions->getClientWindowOptions().isBorderless;
    bytesOf(std::make_shared<TGameActionSimple>(165));
    bytesOf(std::make_shared<TGameActionSimple>(193));
    EXPECT_NE(pOptions->getBoolOption(option), wasShown);
    EXPECT_NE(pOptions->getClientWindowOptions().isBorderless, wasFullScreen);
}

// The client's hotkeys reach the session's router; the action-button handler of a live session
// turns the pressed button into its assignment.
class HotkeyCommands : public ObjectCommands
{
protected:
    // The order matters: the hotkeys have to be in the client options before the handlers that
    // read those options are created, and the recorders are connected before the router.
    void SetUp() override
    {
        ObjectCommands::SetUp();
        marok::chat::initHotkeyActionTable();
        marok::config::THotkeyOptions options;
        options.setCurrentHotkeySetName(SET);
        marok::config::TMarokHotkeyActionSetting trigger;
        // The numbers in the name are the action bar and the button on it, and have to match the
        // mapping set below.
        trigger.gameActionName = QStringLiteral("TriggerActionButton_1.1");
        options.addHotkey(SET, marok::config::CHAT_MODE_OFF, QKeySequence(QStringLiteral("F1")), trigger);
        marok::config::TMarokHotkeyActionSetting logout;
        logout.gameActionName = QStringLiteral("Logout");
        options.addHotkey(SET, marok::config::CHAT_MODE_OFF, QKeySequence(QStringLiteral("Ctrl+L")), logout);
        marok::config::TMarokHotkeyActionSetting use;
        use.setObject(OBJECT_TYPE);
        // Bar 1, button 1 holds the use of object 3000, which F1 reaches through its trigger.
        options.setActionBarMappings(SET, {{1, {{1, use}}}});
        m_services.pClientOptions->setHotkeyOptions(options);

        m_pShortcuts = std::make_shared<TKeyboardShortcutHandler>(m_services.pClientOptions);
        m_pActionButtons = std::make_shared<TActionButtonGameActionHandler>(m_services.pClientOptions, m_pShortcuts,
                                                                            m_services.pSpellInfoStorage.get());
        // Recorded before the router passes them on, so in the order they are published.
        QObject::connect(m_pShortcuts.get(), &TKeyboardShortcutHandler::publishGameAction, &m_context,
                         [this](std::shared_ptr<IGameAction> pAction) { m_published.push_back(pAction); });
        QObject::connect(m_pActionButtons.get(), &TActionButtonGameActionHandler::publishGameAction, &m_context,
                         [this](std::shared_ptr<IGameAction> pAction) { m_published.push_back(pAction); });
        // The button handler is connected both ways. The shortcut handler publishes a trigger, the
        // router gives it to the button handler, and the use that this one publishes goes through
        // the router again. Without the publisher connection the use would not reach the router;
        // without the handler connection the trigger would not reach the button.
        auto& router = *m_pSession->getGameActionRouter();
        router.connectGameActionPublisher(m_pShortcuts);
        router.connectGameActionPublisher(m_pActionButtons);
        router.connectGameActionHandler(m_pActionButtons);
    }

    // Also expects that the shortcut is taken, so a key without an assignment fails here and not
    // just through missing bytes.
    std::vector<QByteArray> press(const char* keys)
    {
        return m_pSession->bytesSentDuring(
            [&] { EXPECT_TRUE(m_pShortcuts->onShortcutPressed(QKeySequence(QString::fromLatin1(keys)), false)); });
    }

    // Initialized with the object, so it is already set when SetUp uses it as the name of the
    // hotkey set.
    const QString SET = QStringLiteral("Hotkeys");
    std::shared_ptr<TKeyboardShortcutHandler> m_pShortcuts;
    std::shared_ptr<TActionButtonGameActionHandler> m_pActionButtons;
};

TEST_F(HotkeyCommands, F1UsesTheObjectOfItsActionButtonWithoutAContainerWindow)
{
    // Use, position "not on the map" (ffff, 0, 0), object 3000, stack position 0, container index 255.
    EXPECT_EQ(press("F1"), std::vector<QByteArray>{hex("82ffff000000b80b00ff")});
    // Two actions for one key: the trigger from the shortcut handler, then the use from the button
    // handler.
    EXPECT_EQ(publishedTypes(), (std::vector<int>{TGameActionActionButtonTriggered::TYPE_ID, TGameActionUse::TYPE_ID}));
}

TEST_F(HotkeyCommands, CtrlLQuitsTheGame)
{
    EXPECT_EQ(press("Ctrl+L"), std::vector<QByteArray>{hex("14")});
    // A single entry: this hotkey names its action directly, so no button trigger comes before it.
    EXPECT_EQ(publishedTypes(), std::vector<int>{TGameActionQuitGame::TYPE_ID});
}

// The same reset as in the storage test, here through the router and on the session's own
// storages.
TEST_F(ObjectCommands, ResettingTheHuntingSessionStartsEveryAnalyserOver)
{
    const auto pManager = m_pSession->getCharacterConfigurationManager();
    const auto pHunting = pManager->getHuntingSessionStorage();
    pHunting->update(90000);
    pHunting->addKilledMonster(QStringLiteral("Grey Rat"));
    // The spies are set up after the update and the kill, so they count the signals of the reset
    // alone.
    QSignalSpy experienceReset(pManager->getProgressStorage().get(),
                               &marok::cyclopedia::TProgressStorage::experienceDataReset);
    QSignalSpy killsChanged(pHunting.get(), &marok::cyclopedia::THuntingSessionStorage::killedMonstersChanged);

    // The reset is a matter of the client; no message goes to the server.
    EXPECT_TRUE(bytesOf(std::make_shared<TGameActionSimple>(252)).empty());

    // The new session begins at the next beat of the session length.
    EXPECT_EQ(pHunting->getSessionStart(), 91000);
    EXPECT_TRUE(pHunting->getKilledMonsters().empty());
    EXPECT_EQ(killsChanged.count(), 1);
    // Once through the hunting session, whose experience figures it is, and once directly.
    EXPECT_EQ(experienceReset.count(), 2);
}

// Each test gets a fresh temporary directory, which Qt removes with the fixture.
class SavedFiles : public ObjectCommands
{
protected:
    QString path(const char* name) const { return QDir(m_directory.path()).filePath(QString::fromLatin1(name)); }

    // Gives an empty array for a file that cannot be opened as well as for an empty one, so it is
    // of use only where some content is expected.
    static QByteArray contentOf(const QString& filePath)
    {
        QFile file(filePath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_directory;
};

TEST_F(SavedFiles, TextGoesIntoTheFileNamedSecond)
{
    const QString target = path("notes.txt");
    bytesOf(std::make_shared<TGameActionSaveTextToFile>(QStringLiteral("first line\nzwei \u00e4"), target));
    EXPECT_EQ(contentOf(target), QByteArray("first line\nzwei \xc3\xa4"));
    EXPECT_FALSE(QFile::exists(path("first line")));
}

TEST_F(SavedFiles, JsonDocumentsAreWrittenIndented)
{
    const QString target = path("analyser.json");
    const QJsonDocument document(QJsonObject{{"kills", 3}});
    bytesOf(std::make_shared<TGameActionSaveJsonDocumentToFile>(document, target));
    // Compared with Qt's own indented output byte for byte, so the compact form would fail.
    EXPECT_EQ(contentOf(target), document.toJson(QJsonDocument::Indented));
}

// Tries both kinds of save on both targets, four failures in all, and then one that works.
TEST_F(SavedFiles, AFailedWriteLeavesWhatWasThereAndGoesOn)
{
    // Neither can be written, also not by root: a missing directory, and a directory in the way.
    const QString inMissingDirectory = path("missing/file.txt");
    const QString directoryInTheWay = path("taken");
    // Fatal, because without this directory the second target would be an ordinary free path and
    // the save would succeed.
    ASSERT_TRUE(QDir(m_directory.path()).mkdir(QStringLiteral("taken")));
    for (const QString& target : {inMissingDirectory, directoryInTheWay}) {
        EXPECT_TRUE(bytesOf(std::make_shared<TGameActionSaveTextToFile>(QStringLiteral("x"), target)).empty());
        EXPECT_TRUE(
            bytesOf(std::make_shared<TGameActionSaveJsonDocumentToFile>(QJsonDocument(QJsonObject{}), target)).empty());
    }
    // The missing directory is not created on the way, and the one in the way is still a directory
    // afterwards.
    EXPECT_FALSE(QFile::exists(inMissingDirectory));
    EXPECT_TRUE(QFileInfo(directoryInTheWay).isDir());
    // The next save works as usual.
    const QString target = path("after.txt");
    bytesOf(std::make_shared<TGameActionSaveTextToFile>(QStringLiteral("ok"), target));
    EXPECT_EQ(contentOf(target), QByteArray("ok"));
}

}  // namespace

namespace {

// The lines the player was told in the chat, in order.
std::vector<QString> toldTexts(const std::vector<std::shared_ptr<IGameAction>>& published)
{
    // Actions of other kinds give null in the cast and are skipped, so the list may hold anything.
    // Type and colour are checked here for each message found, which makes cyan a condition of
    // every test that uses this function.
    std::vector<QString> texts;
    for (const auto& pAction : published) {
        if (const auto* pMessage = dynamic_cast<const TGameActionAddTextMessage*>(pAction.get())) {
            EXPECT_EQ(pMessage->getType(), TGameActionAddTextMessage::DEFAULT_TYPE_ID);
            EXPECT_EQ(pMessage->getColour(), QColor(Qt::cyan));
            texts.push_back(pMessage->getText());
        }
    }
    return texts;
}

}  // namespace

TEST_F(SavedFiles, AConfirmationIsToldOnlyAfterTheWriteAndAFailureNamesThePath)
{
    // The text to tell after a successful save and its colour; the failure message has to come in
    // the same colour, as toldTexts checks it.
    const marok::gameactions::TSavedFileConfirmation confirmation{QStringLiteral("saved"), QColor(Qt::cyan)};
    const QString good = path("session.txt");
    const QString bad = path("missing/session.json");
    // One save that works and one into a missing directory, both with the same confirmation, so
    // that only the outcome of the write decides what is told.
    auto pText = std::make_shared<TGameActionSaveTextToFile>(QStringLiteral("x"), good);
    pText->setConfirmation(confirmation);
    auto pJson = std::make_shared<TGameActionSaveJsonDocumentToFile>(QJsonDocument(QJsonObject{}), bad);
    pJson->setConfirmation(confirmation);
    // Without a confirmation nothing is told, as before.
    bytesOf(std::make_shared<TGameActionSaveTextToFile>(QStringLiteral("y"), path("plain.txt")));
    bytesOf(pText);
    bytesOf(pJson);

    EXPECT_EQ(contentOf(good), QByteArray("x"));
    // Three saves but two messages: the plain one is silent, the good one gives "saved", and the
    // failed one gives the failure text instead of the confirmation. The order is that of the
    // saves.
    EXPECT_EQ(toldTexts(m_published),
              (std::vector<QString>{QStringLiteral("saved"), qtTrId("file_save_failed").arg(bad)}));
}
