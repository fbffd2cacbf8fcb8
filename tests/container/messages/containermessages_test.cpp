// Server messages about containers, the inventory, the stash and the depot search, and the
// container windows' requests, checked on the storages, the signals and the messages sent.
#include "appearances/appearanceinstancefactory.h"
#include "appearances/objectappearanceinstance.h"
#include "container/container.h"
#include "container/containerprotocolmessagehandler.h"
#include "container/containerstorage.h"
#include "container/depotsearchdetailliststorage.h"
#include "container/inventorycontainer.h"
#include "container/objectappearanceinstanceinfostorage.h"
#include "container/objectcountstorage.h"
#include "container/stashstorage.h"
#include "protobuf/protocol/gameclient_objects.pb.h"
#include "protobuf/protocol/gameclient_reports_requests.pb.h"
#include "protobuf/protocol/gameserver_containers.pb.h"
#include "protobuf/protocol/gameserver_creature_stash.pb.h"
#include "protobuf/protocol/gameserver_depot_search.pb.h"
#include "protobuf/protocol/gameserver_dialogs_imbuing_questlog.pb.h"
#include "protobuf/protocol/gameserver_resources_clock_sound.pb.h"
#include "protobuf/protocol/shared_forge.pb.h"
#include "protobuf/protocol/shared_objects.pb.h"
#include "protobuf/protocol/world_appearances.pb.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace {

namespace protocol = marok::protobuf::protocol;
using marok::appearances::TAppearanceType;
using marok::appearances::TObjectAppearanceInstanceTypeID;
using namespace marok::container;

// Types 100 (a liquid container) and 200 (upgradeable); every other id is a plain object.
class TTestFactory : public marok::appearances::TAppearanceInstanceFactory
{
public:
    // The base class gets a null pointer, so the two types built here are the only ones with
    // properties of their own.
    TTestFactory()
        : TAppearanceInstanceFactory(nullptr)
    {
        m_liquid.m_id = 100;
        m_liquid.m_liquidContainer = true;
        m_upgradeable.m_id = 200;
        // A classification above zero is what makes the type upgradeable, so that the extra data
        // of its objects is read as a tier.
        m_upgradeable.setUpgradeClassification(2);
        // Instances need a frame group to draw from.
        m_liquid.setFrameGroup(marok::appearances::FRAME_GROUP_OBJECT_INITIAL, {});
        m_upgradeable.setFrameGroup(marok::appearances::FRAME_GROUP_OBJECT_INITIAL, {});
    }

    // Returns references, so the two special types have to be members that live as long as the
    // factory.
    const TAppearanceType& getAppearanceType(int category, TAppearanceType::ID id) const override
    {
        if (id == 100)
            return m_liquid;
        if (id == 200)
            return m_upgradeable;
        // Ids such as 3001 end here. With nothing loaded the base class answers with a type whose
        // id is 0, so the tests cannot recognise such objects by their type id.
        return TAppearanceInstanceFactory::getAppearanceType(category, id);
    }

private:
    TAppearanceType m_liquid;
    TAppearanceType m_upgradeable;
};

// Protobuf messages are built by hand and passed straight to the handler, with no queue between,
// so an exception reaches the test directly. The handler writes into storages the fixture also
// holds, and requests from windows come back out as signals. Each test gets new storages and has
// to open the containers it needs.
class ContainerMessages : public ::testing::Test
{
protected:
    // Builds one page of a paginated container. The total may exceed the objects on the page, as
    // it does for a container with several pages; the first index is left unset, which means the
    // first page.
    protocol::GameserverMessageContainer containerMessage(quint32 id, const std::string& name, quint32 capacity,
                                                          quint32 total, int objectsOnPage)
    {
        protocol::GameserverMessageContainer message;
        message.set_container_id(id);
        message.set_name(name);
        message.set_number_of_slots(capacity);
        message.set_is_paginated(true);
        message.set_number_of_objects(total);
        // The objects get rising type ids from 3000, none of which the factory knows specially.
        for (int i = 0; i < objectsOnPage; ++i)
            message.add_objects()->set_type_id(3000 + i);
        return message;
    }

    std::shared_ptr<TContainerStorage> m_pContainers = std::make_shared<TContainerStorage>();
    std::shared_ptr<TStashStorage> m_pStash = std::make_shared<TStashStorage>();
    std::shared_ptr<TObjectCountStorage> m_pSearchCounts = std::make_shared<TObjectCountStorage>();
    std::shared_ptr<TDepotSearchDetailListStorage> m_pDetails = std::make_shared<TDepotSearchDetailListStorage>();
    std::shared_ptr<TObjectAppearanceInstanceInfoStorage> m_pInfos =
        std::make_shared<TObjectAppearanceInstanceInfoStorage>();
    // Declared last because its constructor takes the storages above, which must exist by then.
    TContainerProtocolMessageHandler m_handler{
        m_pContainers, m_pStash, m_pSearchCounts, m_pDetails, m_pInfos, std::make_shared<TTestFactory>(), nullptr};
};

TEST_F(ContainerMessages, ContainerMessageOpensAWindow)
{
    QSignalSpy updated(m_pContainers.get(), &TContainerStorage::containerUpdated);
    // The name decides that this is a browse-field window, and the caption is capitalised from it.
    // A total of 65534 is still taken as exact, even though the page holds three objects.
    m_handler.handleContainerMessage(containerMessage(4, "browse field", 20, 65534, 3));
    const auto pContainer = m_pContainers->getContainer(4);
    ASSERT_NE(pContainer, nullptr);
    EXPECT_TRUE(pContainer->isBrowseField());
    EXPECT_EQ(pContainer->getCaption(), QStringLiteral("Browse Field"));
    EXPECT_FALSE(pContainer->hasPossiblyMorePages());
    EXPECT_EQ(pContainer->getNumberOfObjectsOnPage(), 3);
    // The message said 3001, but the factory does not know that type and falls back to the one
    // with id 0. The object still takes its slot.
    EXPECT_EQ(pContainer->getObjectAt(1)->getAppearanceType().m_id, 0);
    ASSERT_EQ(updated.count(), 1);
    // The second argument is true for a container message, and false for a change inside a
    // container that is already open.
    EXPECT_EQ(updated[0][1].toBool(), true);

    // The same id is used again, so this replaces the open container, and the pointer fetched
    // earlier still refers to the previous one. The total of 70000 does not fit in 16 bits and is
    // reported as possibly more pages.
    m_handler.handleContainerMessage(containerMessage(4, "bag", 20, 70000, 0));
    EXPECT_TRUE(m_pContainers->getContainer(4)->hasPossiblyMorePages());
    EXPECT_EQ(m_pContainers->getContainer(4)->getName(), QStringLiteral("bag"));
}

TEST_F(ContainerMessages, ChangesInsideAContainer)
{
    m_handler.handleContainerMessage(containerMessage(2, "bag", 8, 3, 3));
    // A copy of the list of pointers, so later states can be compared with it object by object.
    const auto before = m_pContainers->getContainer(2)->getObjects();
    QSignalSpy updated(m_pContainers.get(), &TContainerStorage::containerUpdated);

    // The message carries no object, as for an insertion that does not show on this page. The
    // total rises from 3 to 4 while the page stays exactly as it was, and the window is still told
    // to update.
    protocol::GameserverMessageCreateInContainer create;
    create.set_container_id(2);
    create.set_slot_index(0);
    m_handler.handleCreateInContainerMessage(create);
    EXPECT_EQ(m_pContainers->getContainer(2)->getNumberOfObjects(), 4);
    EXPECT_EQ(m_pContainers->getContainer(2)->getObjects(), before);
    ASSERT_EQ(updated.count(), 1);
    EXPECT_EQ(updated[0][0].toInt(), 2);
    EXPECT_EQ(updated[0][1].toBool(), false);

    // Removing slot 0 moves the later objects down by one, and the object in the message fills the
    // gap at the end of the page. The page goes from a, b, c to b, c and the new one, so it keeps
    // three objects while the total falls from 4 to 3.
    protocol::GameserverMessageDeleteInContainer deletion;
    deletion.set_container_id(2);
    deletion.set_slot_index(0);
    deletion.mutable_object()->set_type_id(77);
    m_handler.handleDeleteInContainerMessage(deletion);
    const auto after = m_pContainers->getContainer(2)->getObjects();
    ASSERT_EQ(after.size(), 3u);
    // Compares pointers: the remaining instances are moved and not created again.
    EXPECT_EQ(after[0], before[1]);
    EXPECT_EQ(after[1], before[2]);
    EXPECT_NE(after[2], nullptr);
    EXPECT_EQ(m_pContainers->getContainer(2)->getNumberOfObjects(), 3);

    protocol::GameserverMessageCloseContainer close;
    close.set_container_id(2);
    // Removal has a signal of its own, so a window can tell closing from a change of content.
    QSignalSpy removed(m_pContainers.get(), &TContainerStorage::containerRemoved);
    m_handler.handleCloseContainerMessage(close);
    EXPECT_EQ(m_pContainers->getContainer(2), nullptr);
    EXPECT_EQ(removed.count(), 1);
}

// Container 9 was not opened, so a late change for it is dropped without an exception or a signal.
// The slot 500 does not matter, since there is no container to check it against.
TEST_F(ContainerMessages, ChangesForAClosedContainerAreDropped)
{
    protocol::GameserverMessageChangeInContainer change;
    change.set_container_id(9);
    change.set_slot_index(500);
    QSignalSpy updated(m_pContainers.get(), &TContainerStorage::containerUpdated);
    m_handler.handleChangeInContainerMessage(change);
    EXPECT_EQ(updated.count(), 0);
}

TEST_F(ContainerMessages, InventoryPositions)
{
    protocol::GameserverMessageSetInventory set;
    // The head position of the protocol corresponds to position 1 of the inventory storage, which
    // is why the checks read object 1.
    set.set_inventory_position(protocol::INVENTORY_POSITION_HEAD);
    set.mutable_object()->set_type_id(3351);
    m_handler.handleSetInventoryMessage(set);
    EXPECT_NE(m_pContainers->getInventory()->getObject(1), nullptr);

    protocol::GameserverMessageDeleteInventory deletion;
    deletion.set_inventory_position(protocol::INVENTORY_POSITION_HEAD);
    m_handler.handleDeleteInventoryMessage(deletion);
    // Deleting leaves a null pointer at the position, which readers of the inventory have to
    // expect.
    EXPECT_EQ(m_pContainers->getInventory()->getObject(1), nullptr);

    // Position 0 (an absent field) is refused; the queue drops only that message.
    EXPECT_THROW(m_handler.handleDeleteInventoryMessage(protocol::GameserverMessageDeleteInventory()),
                 std::runtime_error);
}

// The message is the complete list of what the player carries. Types it does not mention must fall
// to zero, or objects since used up would still count as carried.
TEST_F(ContainerMessages, PlayerInventoryResetsCountsFirstAndTellsKindsApart)
{
    TObjectAppearanceInstanceTypeID stale;
    stale.typeId = 5;
    m_pInfos->setName(stale, QStringLiteral("stale"));
    m_pInfos->setInventoryCount(stale, 9);

    protocol::GameserverMessagePlayerInventory message;
    auto* pLiquid = message.add_object_counts();
    pLiquid->mutable_object()->set_type_id(100);
    // The same data field means different things by type: 7 becomes the liquid of type 100, and
    // the 3 below becomes the tier of type 200. The handler needs the factory to tell the two
    // apart.
    pLiquid->mutable_object()->set_data(7);
    pLiquid->set_count(2);
    auto* pUpgradeable = message.add_object_counts();
    pUpgradeable->mutable_object()->set_type_id(200);
    pUpgradeable->mutable_object()->set_data(3);
    // More than the signed 32-bit storage can hold, whose largest value is 2147483647. The count
    // is capped there, since a plain conversion would turn it negative.
    pUpgradeable->set_count(4000000000u);
    m_handler.handlePlayerInventoryMessage(message);

    EXPECT_EQ(m_pInfos->getInventoryCount(stale), 0);
    TObjectAppearanceInstanceTypeID liquid;
    liquid.typeId = 100;
    liquid.liquidType = 7;
    EXPECT_EQ(m_pInfos->getInventoryCount(liquid), 2);
    TObjectAppearanceInstanceTypeID upgradeable;
    upgradeable.typeId = 200;
    upgradeable.tier = 3;
    EXPECT_EQ(m_pInfos->getInventoryCount(upgradeable), std::numeric_limits<qint32>::max());
}

// The factory has no type of its own for 3031 and would answer with id 0, yet the name is found
// under 3031. The key therefore follows the id in the message.
TEST_F(ContainerMessages, ObjectInfoNamesTypes)
{
    protocol::GameserverMessageObjectInfo message;
    auto* pEntry = message.add_object_names();
    pEntry->mutable_object()->set_type_id(3031);
    pEntry->set_name("gold coin");
    m_handler.handleObjectInfoMessage(message);
    TObjectAppearanceInstanceTypeID gold;
    gold.typeId = 3031;
    EXPECT_EQ(m_pInfos->getName(gold), QStringLiteral("gold coin"));
}

// The free stash slots come as 16 bits; all of them set is the server's "no limit", which must
// reach the storage as such rather than as the largest count.
TEST_F(ContainerMessages, StashSlotsKeepTheirSixteenBits)
{
    const struct
    {
        quint32 sent;
        quint16 stored;
        // True for 65535 alone. 70000 keeps its low 16 bits, 4464, and so counts as an ordinary
        // number of slots and not as a missing limit.
        bool unlimited;
    } cases[] = {{0, 0, false},         {5, 5, false},        {32768, 32768, false},
                 {65534, 65534, false}, {65535, 65535, true}, {70000, 70000 & 0xFFFF, false}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.sent);
        protocol::GameserverMessageStash stash;
        stash.set_remaining_depot_stash_slots(testCase.sent);
        m_handler.handleStashMessage(stash);
        // The cast compares the stored 16 bits as an unsigned number, which matters from 32768
        // upwards.
        EXPECT_EQ(quint16(m_pStash->getRemainingDepotStashSlots()), testCase.stored);
        EXPECT_EQ(m_pStash->isRemainingDepotStashSlotsUnknown(), testCase.unlimited);
    }
}

TEST_F(ContainerMessages, StashAndSpecialContainers)
{
    QSignalSpy show(&m_handler, &TContainerProtocolMessageHandler::requestShowOrRefreshStashDialog);
    QSignalSpy close(&m_handler, &TContainerProtocolMessageHandler::requestCloseStashDialog);
    // The signal belongs to the general count storage, from which the stash storage inherits it.
    QSignalSpy counts(m_pStash.get(), &TObjectCountStorage::objectCountsChanged);

    protocol::GameserverMessageStash stash;
    auto* pItem = stash.add_items();
    pItem->set_type_id(3031);
    pItem->set_count(12);
    stash.set_remaining_depot_stash_slots(40000);
    m_handler.handleStashMessage(stash);
    EXPECT_EQ(m_pStash->getObjectCount(3031), 12u);
    // The 16 bits of the wire, read back as the dialog shows them.
    EXPECT_EQ(quint16(m_pStash->getRemainingDepotStashSlots()), 40000);
    EXPECT_FALSE(m_pStash->isRemainingDepotStashSlotsUnknown());
    // A stash message does two jobs: it replaces the counts and asks for the dialog to be shown or
    // refreshed.
    EXPECT_EQ(show.count(), 1);

    // While the stash stays available this message must leave the counts alone and must not close
    // the dialog, even though it arrives after the stash content.
    protocol::GameserverMessageSpecialContainersAvailable available;
    available.set_stash_available(true);
    available.set_market_available(true);
    m_handler.handleSpecialContainersAvailableMessage(available);
    EXPECT_EQ(m_pStash->getObjectCount(3031), 12u);
    EXPECT_EQ(close.count(), 0);
    EXPECT_TRUE(m_pContainers->isSecondSpecialContainerAvailable());

    // The message is reused, so the market flag is still true and the stash flag alone changes.
    // Losing the stash empties the counts and closes the dialog, so that no outdated content stays
    // on show.
    available.set_stash_available(false);
    m_handler.handleSpecialContainersAvailableMessage(available);
    EXPECT_TRUE(m_pStash->getObjectCounts().empty());
    EXPECT_EQ(close.count(), 1);
    EXPECT_FALSE(m_pContainers->isStashAvailable());

    // A stash without items is a valid content and not a sign of closing: the slots are stored and
    // the dialog is requested a second time.
    protocol::GameserverMessageStash empty;
    empty.set_remaining_depot_stash_slots(5);
    m_handler.handleStashMessage(empty);
    EXPECT_TRUE(m_pStash->getObjectCounts().empty());
    EXPECT_EQ(m_pStash->getRemainingDepotStashSlots(), 5);
    EXPECT_EQ(show.count(), 2);
    // Four messages raised two signals, in step with the content changing twice, from empty to
    // twelve of type 3031 and back to empty. The last message found the storage empty already.
    EXPECT_EQ(counts.count(), 2);
}

// The same message object is sent twice with the same text, so the dialog type is the one thing
// that decides. Errors meant for other dialogs must not raise one for the stash.
TEST_F(ContainerMessages, OnlyRetrieveErrorDialogsReachTheStash)
{
    QSignalSpy dialog(&m_handler, &TContainerProtocolMessageHandler::requestShowStashMessageDialog);
    protocol::GameserverMessageShowMessageDialog message;
    message.set_message("Nothing to retrieve.");
    message.set_dialog_type(protocol::MESSAGE_PREY_ERROR);
    m_handler.handleShowMessageDialogMessage(message);
    EXPECT_EQ(dialog.count(), 0);
    message.set_dialog_type(protocol::MESSAGE_RETRIEVE_ERROR);
    m_handler.handleShowMessageDialogMessage(message);
    ASSERT_EQ(dialog.count(), 1);
    EXPECT_EQ(dialog[0][0].toString(), QStringLiteral("Nothing to retrieve."));
}

TEST_F(ContainerMessages, DepotSearch)
{
    QSignalSpy open(&m_handler, &TContainerProtocolMessageHandler::requestOpenDepotSearchWidget);
    QSignalSpy closeWidget(&m_handler, &TContainerProtocolMessageHandler::requestCloseDepotSearchWidget);

    // The announced counts differ from the number of listed objects, 30 against one and 40 against
    // two. Both have to be stored as received, without deriving one from the other.
    protocol::GameserverMessageDepotSearchDetailList details;
    details.mutable_object_type()->set_type_id(200);
    details.mutable_object_type()->set_tier(2);
    details.set_depot_count(30);
    details.add_depot_objects()->set_type_id(200);
    details.set_inbox_count(40);
    details.add_inbox_objects()->set_type_id(200);
    details.add_inbox_objects()->set_type_id(200);
    auto* pStashed = details.add_stash_objects();
    pStashed->set_type_id(200);
    pStashed->set_count(6);
    m_handler.handleDepotSearchDetailListMessage(details);
    EXPECT_EQ(m_pDetails->getObjectTypeId(), 200);
    // The storage keeps the tier in a packed form that can also say there is none, so it has to be
    // unpacked before it is compared.
    EXPECT_EQ(unpackOptionalTier(m_pDetails->getTier()), std::optional<quint8>(2));
    EXPECT_EQ(m_pDetails->getDepotObjects().size(), 1u);
    EXPECT_EQ(m_pDetails->getDepotCount(), 30u);
    EXPECT_EQ(m_pDetails->getInboxObjects().size(), 2u);
    EXPECT_EQ(m_pDetails->getInboxCount(), 40u);
    // Stash entries are filed under tier 0, even though the search was for tier 2.
    EXPECT_EQ(m_pDetails->getObjectCounts(), (TObjectCountStorage::TObjectCounts{{{200, 0}, 6}}));
    EXPECT_EQ(open.count(), 1);

    // Results are filed under type and tier together: the three of type 200 are found under tier
    // 1, and an entry without a tier is read with the type alone.
    protocol::GameserverMessageDepotSearchResult result;
    auto* pTiered = result.add_object_counts();
    pTiered->mutable_object()->set_type_id(200);
    pTiered->mutable_object()->set_tier(1);
    pTiered->set_count(3);
    auto* pPlain = result.add_object_counts();
    pPlain->mutable_object()->set_type_id(3031);
    pPlain->set_count(8);
    m_handler.handleDepotSearchResultMessage(result);
    EXPECT_EQ(m_pSearchCounts->getObjectCount(200, 1), 3u);
    EXPECT_EQ(m_pSearchCounts->getObjectCount(3031), 8u);
    // A new result list discards the details of the object looked at before, so the two do not
    // show different searches.
    EXPECT_EQ(m_pDetails->getDepotCount(), 0u);
    // Details and results each request the widget, so a handler of this signal has to cope with it
    // being open already.
    EXPECT_EQ(open.count(), 2);

    m_handler.handleCloseDepotSearchMessage(protocol::GameserverMessageCloseDepotSearch());
    EXPECT_EQ(closeWidget.count(), 1);
}

TEST_F(ContainerMessages, WindowRequests)
{
    // Collects the container id and first index of each seek, in order of sending.
    std::vector<std::pair<quint32, quint32>> seeks;
    QObject::connect(&m_handler, &TContainerProtocolMessageHandler::sendSeekInContainerMessage,
                     [&seeks](const protocol::GameclientMessageSeekInContainer& message) {
                         seeks.emplace_back(message.container_id(), message.first_index());
                     });
    // The second page of three: 45 objects at 20 a page, starting at index 20.
    auto message = containerMessage(1, "depot", 20, 45, 20);
    message.set_first_object_index(20);
    m_handler.handleContainerMessage(message);

    // Next asks for 20 + 20 = 40 and previous for 20 - 20 = 0. The second request starts from 20
    // and not from 40, because asking does not move the stored page; that waits for the server's
    // next container message. For container 6, which is not open, a seek to index 0 still goes
    // out.
    m_handler.requestNextPageForContainer(1);
    m_handler.requestPreviousPageForContainer(1);
    m_handler.requestNextPageForContainer(6);
    EXPECT_EQ(seeks, (std::vector<std::pair<quint32, quint32>>{{1, 40}, {1, 0}, {6, 0}}));

    std::vector<quint32> closes;
    std::vector<quint32> ups;
    QObject::connect(&m_handler, &TContainerProtocolMessageHandler::sendCloseContainerMessage,
                     [&closes](const protocol::GameclientMessageCloseContainer& message) {
                         closes.push_back(message.container_id());
                     });
    QObject::connect(
        &m_handler, &TContainerProtocolMessageHandler::sendUpContainerMessage,
        [&ups](const protocol::GameclientMessageUpContainer& message) { ups.push_back(message.container_id()); });
    // Closing is a request to the server as well. Container 3 was not opened here, yet the request
    // to go up is sent with its id unchanged.
    m_handler.requestCloseContainer(1);
    m_handler.requestUpContainer(3);
    EXPECT_EQ(closes, std::vector<quint32>{1});
    EXPECT_EQ(ups, std::vector<quint32>{3});
}

}  // namespace
