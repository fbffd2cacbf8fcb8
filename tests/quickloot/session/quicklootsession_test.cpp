// Quick loot through a session over the kit's appearances: the loot containers enter through the
// session's receive road, the player's actions go through the router, and the list follows the
// character's settings to the server.
#include "kitwiredsession.h"

#include "serverbodywriter.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "game/characterconfigurationmanager.h"
#include "game/gameactionrouter.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/lootactions.h"
#include "gameactions/messageactions.h"
#include "main/messagecapture.h"
#include "protobuf/protocol/envelopes.pb.h"
#include "protobuf/protocol/gameclient_stash_loot.pb.h"
#include "quickloot/quicklootblackwhiteliststorage.h"
#include "quickloot/quicklootgameactionhandler.h"
#include "quickloot/quicklootstorage.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSignalSpy>

#include <memory>

namespace quicklootsession_test {

using namespace marok::gameactions;
using marok::quickloot::TQuickLootBlackWhitelistStorage;
using marok::test::TWireWriter;

// In the expected bytes 140 appears as 8c00, 130 as 8200 and category 30 as 1e, with the low byte
// first.
constexpr quint16 CREATURE_PRODUCT = 140;
constexpr quint16 HELM = 130;
constexpr int GOLD_CATEGORY = 30;

// Works on one complete session from the kit: actions enter at the router, as the player's do, and
// effects are read from the sent bytes, the storages or the handler's signals.
class QuickLootSession : public ::testing::Test
{
protected:
    void publish(std::shared_ptr<IGameAction> pAction)
    {
        m_kit.pSession->getGameActionRouter()->handleGameAction(std::move(pAction));
    }

    // The action is published while the kit records, so the result holds only what this one action
    // sent.
    QStringList hexPublishing(std::shared_ptr<IGameAction> pAction)
    {
        return m_kit.hexSentDuring([&] { publish(pAction); });
    }

    // Fetched from the manager on each call, so a test does not hold on to a list across a load of
    // the settings.
    std::shared_ptr<TQuickLootBlackWhitelistStorage> list() const
    {
        return m_kit.pSession->getCharacterConfigurationManager()->getQuickLootBlackWhitelistStorage();
    }

    marok::test::TKitWiredSession m_kit;
};

// The list's message is 0x91, a type byte (0 blacklist, 1 whitelist), a two-byte count and the
// ids. Before a character is loaded, changes stay local; afterwards each change sends the whole
// selected list again.
TEST_F(QuickLootSession, TheListGoesToTheServerOnceLoadedAndAfterEachChange)
{
    ASSERT_TRUE(list());
    // This helm is gone after loading: the message sent then has a count of 0, since loading
    // replaces the lists.
    EXPECT_EQ(m_kit.hexSentDuring([&] { list()->addObjectType(HELM); }), QStringList())
        << "nothing before the character's settings are loaded";
    const auto pManager = m_kit.pSession->getCharacterConfigurationManager();
    // Other features send their settings on loading too; the list's message is opcode 0x91.
    EXPECT_EQ(
        m_kit.hexSentDuring([&] { pManager->loadConfigurationForCharacter(7); }).filter(QRegularExpression("^91")),
        QStringList{"91000000"})
        << "the loaded blacklist, once";
    // Switching sends the whitelist, which is still empty, so the message differs from the
    // previous one only in its type byte.
    EXPECT_EQ(m_kit.hexSentDuring([&] { list()->setListType(TQuickLootBlackWhitelistStorage::LOOT_LIST_WHITELIST); }),
              QStringList{"91010000"});
    EXPECT_EQ(m_kit.hexSentDuring([&] { list()->addObjectType(CREATURE_PRODUCT); }), QStringList{"910101008c00"});
    // The two ids may come in either order, so both byte sequences are accepted.
    const QStringList both = m_kit.hexSentDuring([&] { list()->addObjectType(HELM); });
    ASSERT_EQ(both.size(), 1);
    EXPECT_TRUE(both[0] == "910102008c008200" || both[0] == "9101020082008c00") << both[0].toStdString();
}

TEST_F(QuickLootSession, ContainerActionsAndTheFullListsStatusLine)
{
    // All three start with 0x90 and a second byte that selects the operation: 3 sets the fallback,
    // 1 clears and 2 opens a container. The last byte is the flag or the category, 0x1e for 30.
    EXPECT_EQ(hexPublishing(std::make_shared<TGameActionSetLootContainerFallback>(1)), QStringList{"900301"});
    EXPECT_EQ(hexPublishing(std::make_shared<TGameActionClearLootContainer>(GOLD_CATEGORY)), QStringList{"90011e"});
    EXPECT_EQ(hexPublishing(std::make_shared<TGameActionOpenLootContainer>(GOLD_CATEGORY)), QStringList{"90021e"});

    // Fills the blacklist, the list selected at the start, up to its limit. Each addition is
    // asserted because the refusal below depends on exactly 500 entries.
    for (int id = 1; id <= 500; ++id)
        ASSERT_TRUE(list()->addObjectType(quint16(id)));
    const auto pHandler = m_kit.pSession->quickLootActions();
    std::vector<std::shared_ptr<IGameAction>> published;
    // Must be connected before the toggle is published. The actions are kept as shared pointers,
    // so they can be examined after the signal has returned.
    QObject::connect(pHandler.get(), &marok::quickloot::TQuickLootGameActionHandler::publishGameAction, pHandler.get(),
                     [&published](std::shared_ptr<IGameAction> pAction) { published.push_back(std::move(pAction)); });
    publish(std::make_shared<TGameActionToggleBlackWhitelistStatus>(259, 2000));
    // The full list refuses 2000, and the player learns of it through one published status line.
    ASSERT_EQ(published.size(), 1u);
    const auto* pStatus = dynamic_cast<const TGameActionSetStatusLine*>(published[0].get());
    ASSERT_TRUE(pStatus);
    // No translator is installed in this test, so the text is the bare key.
    EXPECT_EQ(pStatus->getText(), QStringLiteral("iteminfo_maximum_number_of_blacklisted_items"));
    EXPECT_EQ(pStatus->getColour(), QColor(240, 240, 240, 255));
    EXPECT_FALSE(list()->containsObjectType(2000));

    // Id 1 was listed by the loop above, so toggling removes it; a full list does not stand in the
    // way of that.
    publish(std::make_shared<TGameActionToggleBlackWhitelistStatus>(260, 1));
    EXPECT_FALSE(list()->containsObjectType(1));
}

TEST_F(QuickLootSession, AllCorpsesOnACoordinateOnlyFromAMapField)
{
    // Switched on for every case, so the false expected for the container slot can only come from
    // the kind of location.
    m_kit.services.pClientOptions->setBoolOption(marok::config::EClientOption::QuickLootAllCorpsesOnCoordinateEnabled,
                                                 true);
    struct TCase
    {
        const char* name;
        std::shared_ptr<IGameActionContext> pLocation;
        bool allCorpses;
    };
    const marok::worldmap::TWorldMapCoordinate field(100, 100, 7);
    // The object is the same in all three cases and only the location changes. A stack position on
    // the field makes no difference.
    for (const TCase& testCase : {
             TCase{"a container slot", std::make_shared<TLocationContainerWithSlotGameActionContext>(0, 2), false},
             TCase{"a map field", std::make_shared<TLocationWorldMapCoordinateContext>(field), true},
             TCase{"a map field with a stack position",
                   std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(field, 1), true},
         }) {
        SCOPED_TRACE(testCase.name);
        // Quick loot leaves as a protobuf message, so the test reads the message's field instead
        // of comparing hex bytes.
        const auto sent = marok::test::clientMessagesSentDuring(*m_kit.pSession->getProtocolMessageQueue(), [&] {
            publish(std::make_shared<TGameActionQuickLoot>(
                testCase.pLocation, std::make_shared<TObjectApperanceTypeGameActionContext>(CREATURE_PRODUCT)));
        });
        ASSERT_EQ(sent.size(), 1u);
        using marok::protobuf::protocol::GameclientMessageQuickLoot;
        // Asserted first, because reading an absent extension would return its default and could
        // make the false case pass.
        ASSERT_TRUE(sent[0]->HasExtension(GameclientMessageQuickLoot::extension));
        EXPECT_EQ(sent[0]->GetExtension(GameclientMessageQuickLoot::extension).all_corpses_on_coordinate(),
                  testCase.allCorpses);
    }
}

// Feeds the same message twice, which tests both the merging of entries within a message and what
// a repeated message announces.
TEST_F(QuickLootSession, TheServersContainersKeepTheLastPerCategory)
{
    const auto pStorage = m_kit.pSession->getQuickLootStorage();
    QSignalSpy containers(pStorage.get(), &marok::quickloot::TQuickLootStorage::lootContainersUpdated);
    QSignalSpy fallback(pStorage.get(), &marok::quickloot::TQuickLootStorage::useMainBackpackAsFallbackChanged);
    // After message number 192 come the fallback flag 0 and a count of 2, then a category byte and
    // a two-byte object id for each entry. Both entries name category 30, first with 112 and then
    // with 130, so 130 remains.
    const QByteArray body = TWireWriter(192).u8(0).u8(2).u8(GOLD_CATEGORY).u16(112).u8(GOLD_CATEGORY).u16(HELM).bytes();
    ASSERT_TRUE(m_kit.pFeeder->feed(body));
    ASSERT_TRUE(m_kit.pFeeder->feed(body));
    EXPECT_EQ(pStorage->getLootContainers(),
              (marok::quickloot::TQuickLootStorage::TLootContainers{{GOLD_CATEGORY, HELM}}));
    EXPECT_FALSE(pStorage->useMainBackpackAsFallback());
    EXPECT_EQ(containers.count(), 1) << "an equal map again is silent";
    // Each message announces the fallback, even though the second one repeats the value.
    EXPECT_EQ(fallback.count(), 2);
}

// Category 26 has no object category: the whole message is dropped instead of filing the container
// under the default category.
TEST_F(QuickLootSession, AnUpdateWithCategory26IsDroppedWhole)
{
    // A valid message first sets category 30 to the helm and the fallback to false, so there is a
    // state that the dropped message could spoil.
    const auto pStorage = m_kit.pSession->getQuickLootStorage();
    ASSERT_TRUE(m_kit.pFeeder->feed(TWireWriter(192).u8(0).u8(1).u8(GOLD_CATEGORY).u16(HELM).bytes()));
    // The spies come after the first message, so a count of 0 means that the second one announced
    // nothing.
    QSignalSpy containers(pStorage.get(), &marok::quickloot::TQuickLootStorage::lootContainersUpdated);
    QSignalSpy fallback(pStorage.get(), &marok::quickloot::TQuickLootStorage::useMainBackpackAsFallbackChanged);
    marok::test::TMessageCapture capture;
    // A ping behind it shows that the stream goes on.
    ASSERT_TRUE(m_kit.pFeeder->feed(TWireWriter(192).u8(1).u8(2).u8(GOLD_CATEGORY).u16(112).u8(26).u16(112).bytes()
                                    + QByteArray(1, char(0x1d))));
    // The dropped message carried fallback 1 and a valid entry, 112 for category 30, ahead of the
    // one with category 26. Neither took effect, so entries are not applied one at a time while
    // they are read.
    EXPECT_EQ(pStorage->getLootContainers(),
              (marok::quickloot::TQuickLootStorage::TLootContainers{{GOLD_CATEGORY, HELM}}));
    EXPECT_FALSE(pStorage->useMainBackpackAsFallback());
    EXPECT_EQ(containers.count(), 0);
    EXPECT_EQ(fallback.count(), 0);
    // The warning has to name the offending value and field, and it comes exactly once for the
    // message.
    const QStringList dropped = capture.warnings().filter("value 26 of LootContainerInfo.category");
    ASSERT_EQ(dropped.size(), 1) << capture.warnings().join('\n').toStdString();
    EXPECT_TRUE(dropped[0].startsWith("Dropping server message 192")) << dropped[0].toStdString();
    EXPECT_TRUE(capture.messages(QtCriticalMsg).isEmpty());
}

}  // namespace quicklootsession_test
