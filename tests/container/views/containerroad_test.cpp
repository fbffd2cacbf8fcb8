// One road from the server's bytes: an open-container message with kit objects, through the
// translator and the container handler, gives the window's render info and a slot's menu.
#include "containerroad.h"
#include "creatures/providers/providerfixture.h"

#include "appearances/containerobjectappearanceinstance.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "config/clientoptions.h"
#include "container/container.h"
#include "container/containergameactionprovider.h"
#include "container/containerrenderprovider.h"
#include "container/inventorycontainer.h"
#include "gameactions/contextmenuactions.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/objectactions.h"
#include "protocol/servercodec/wirebytes.h"

#include <gtest/gtest.h>

namespace {

using namespace marok::test::container;
using marok::test::TWireBytes;

// The first byte of the message, which selects its type.
constexpr unsigned OPEN_CONTAINER = 110;
// The id the container is opened under. Both tests use it again to ask the providers for the same
// container.
constexpr quint8 CONTAINER_ID = 3;
// The loot categories of the container object as the wire's bit mask: armors (1) and food (6).
constexpr unsigned LOOT_CATEGORY_BITS = (1u << 1) | (1u << 6);

// A backpack of 20 slots inside another container, holding a plain object, a stack of 2 and a
// loot bag that counts 12345 objects.
QByteArray openContainerBytes()
{
    // The reader takes values by position, so the order and width of each write matter: one wrong
    // width shifts everything after it.
    TWireBytes bytes;
    bytes.u8(OPEN_CONTAINER).u8(CONTAINER_ID);
    // The object that represents the container itself. Its two zero bytes say that neither loot
    // categories nor a count follow; compare the bag below, where each 1 is followed by a 32-bit
    // value.
    bytes.u16(KIT_CONTAINER).u8(0).u8(0);
    bytes.text("loot backpack").u8(20).u8(1).u8(0).u8(1).u8(0).u16(3).u16(0);
    // Number of object records that follow. It has to match the three written below.
    bytes.u8(3);
    bytes.u16(KIT_PLAIN);
    // A stackable object carries one extra byte, its count; the plain object above is just its id.
    bytes.u16(KIT_STACKABLE).u8(2);
    // The mask is 2 + 64 = 66. Both optional values are present here, so each has its leading 1.
    bytes.u16(KIT_CONTAINER).u8(1).u32(LOOT_CATEGORY_BITS).u8(1).u32(12345);
    return bytes;
}

TEST(ContainerRoad, AnOpenedContainerRendersItsPage)
{
    TContainerRoad road;
    // Fatal on failure, since everything below reads the container this message puts into
    // road.pContainers.
    ASSERT_TRUE(road.feed(openContainerBytes()));
    // Works on the storage that the road has filled, so nothing is copied between the handler and
    // the provider.
    const marok::container::TContainerRenderProvider provider(road.pContainers,
                                                              std::make_shared<marok::config::TClientOptions>());
    const auto info = provider.createContainerRenderInfo(CONTAINER_ID, false);
    EXPECT_EQ(info.caption, QStringLiteral("Loot Backpack"));
    EXPECT_EQ(info.numberOfContainerSlots, 20u);
    EXPECT_EQ(info.numberOfFilledContainerSlots, 3u);
    EXPECT_TRUE(info.hasParent);
    EXPECT_TRUE(info.isUpdatable);
    ASSERT_NE(info.containerObject, nullptr);
    EXPECT_EQ(info.containerObject->getAppearanceType().m_id, KIT_CONTAINER);
    // Must be fatal: the next lines index the vector up to 2.
    ASSERT_EQ(info.objects.size(), 3u);
    EXPECT_EQ(info.objects[0]->getAppearanceType().m_id, KIT_PLAIN);
    // The cast yields null if the translator built another kind of object, so the check after it
    // tests the kind before the count is read.
    const auto* pStack = dynamic_cast<const marok::appearances::TCumulativeObjectAppearanceInstance*>(
        info.objects[1].get());
    ASSERT_NE(pStack, nullptr);
    EXPECT_EQ(pStack->getCount(), 2);
    const auto* pBag = dynamic_cast<const marok::appearances::TContainerObjectAppearanceInstance*>(
        info.objects[2].get());
    ASSERT_NE(pBag, nullptr);
    EXPECT_EQ(pBag->getCount(), 12345u);

    // Placed in the inventory, the same objects show their texts and the bag its categories.
    road.pContainers->getInventory()->setObject(5, info.objects[1]);
    // Position 6 is a second slot, so stack and bag can be read from one set of render infos.
    road.pContainers->getInventory()->setObject(6, info.objects[2]);
    // Created after both objects have been placed, so that it includes them.
    const auto inventorySlots = provider.createInventoryRenderInfos();
    EXPECT_EQ(inventorySlots.at(5).text, QStringLiteral("2"));
    // 12345 is shortened to whole thousands, which gives 12k.
    EXPECT_EQ(inventorySlots.at(6).text, QStringLiteral("12k"));
    // Bit 1 of the mask has become armors and bit 6 food, listed in the order of their names.
    EXPECT_EQ(inventorySlots.at(6).tooltip,
              QStringLiteral("quickloot_categories_tooltip_caption"
                             "market_category_armors<br>market_category_food"));
}

TEST(ContainerRoad, ASlotOfAnOpenedContainerOffersItsMenu)
{
    TContainerRoad road;
    ASSERT_TRUE(road.feed(openContainerBytes()));
    // Supplies the quick loot and object collaborators the provider needs; containers, stash,
    // details and appearances come from the road.
    marok::test::TProviderWorld world;
    const marok::container::TContainerGameActionProvider provider(
        road.pContainers, road.pStash, road.pDetails, world.m_pQuickLoot, world.m_pObjects, road.pAppearances);
    // Slots count from 0, so slot 1 is the second object, the stack of 2.
    const auto actions = provider.getContainerSlotGameActions(CONTAINER_ID, 1);
    ASSERT_GE(actions.size(), 2u);
    // Whether the kit's stackable type can be moved is read from the appearance data instead of
    // being assumed, because it decides which action heads the list.
    const bool movable = !road.pAppearances->getAppearanceType(0, KIT_STACKABLE).m_unmove;
    EXPECT_EQ(actions[0]->getType(),
              movable ? marok::gameactions::TGameActionMoveUp::TYPE_ID
                      : marok::gameactions::TGameActionContextMenu::TYPE_ID);
    // Searched by type, because the position of the look action in the list is not part of what is
    // tested.
    const auto pLook = std::dynamic_pointer_cast<marok::gameactions::TGameActionLook>(
        marok::gameactions::findGameActionByType(actions, marok::gameactions::TGameActionLook::TYPE_ID));
    ASSERT_NE(pLook, nullptr);
    // The location must name the container and the slot, since the action is later handled without
    // the provider.
    const auto pLocation = std::dynamic_pointer_cast<marok::gameactions::TLocationContainerWithSlotGameActionContext>(
        pLook->getLocation());
    ASSERT_NE(pLocation, nullptr);
    EXPECT_EQ(pLocation->containerId(), CONTAINER_ID);
    EXPECT_EQ(pLocation->slot(), 1);
    const auto pObject = std::dynamic_pointer_cast<marok::gameactions::TObjectApperanceTypeGameActionContext>(
        pLook->getObject());
    ASSERT_NE(pObject, nullptr);
    EXPECT_EQ(pObject->getAppearanceTypeId(), KIT_STACKABLE);
    // The container has 20 slots but objects just in 0 to 2, so slot 3 is the first empty one and
    // offers no actions.
    EXPECT_TRUE(provider.getContainerSlotGameActions(CONTAINER_ID, 3).empty());
}

}  // namespace
