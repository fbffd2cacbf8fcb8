// Which list of the depot search a result slot's game actions come from: the depot's and the
// inbox's from the container provider, nothing for the stash or an unknown location.
#include "container/containergameactionprovider.h"
#include "gameactions/gameaction.h"
#include "gamewindow/depotsearch/depotsearchslotgameactions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace depotsearchslotgameactions_test {

using marok::container::TContainerGameActionProvider;
using ::testing::_;
using ::testing::Return;

class MockDepotSearchActionProvider : public TContainerGameActionProvider
{
public:
    MockDepotSearchActionProvider()
        : TContainerGameActionProvider(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)
    {
    }
    MOCK_METHOD(marok::gameactions::TGameActions, getDepotSearchItemGameActions, (int, unsigned int),
                (const, override));
};

struct DepotSlotCase
{
    std::string name;
    int location;
    // -1: the provider is not asked.
    int expectedListKind;
};

class DepotSearchSlotGameActions : public ::testing::TestWithParam<DepotSlotCase>
{
};

TEST_P(DepotSearchSlotGameActions, AsksOnlyForTheDepotAndTheInboxList)
{
    const auto pProvider = std::make_shared<::testing::StrictMock<MockDepotSearchActionProvider>>();
    const marok::gameactions::TGameActions providerActions{std::make_shared<marok::gameactions::TGameActionSimple>(7),
                                                           std::make_shared<marok::gameactions::TGameActionSimple>(3)};
    const quint32 slotId = 4;
    if (GetParam().expectedListKind >= 0)
        EXPECT_CALL(*pProvider, getDepotSearchItemGameActions(GetParam().expectedListKind, slotId))
            .WillOnce(Return(providerActions));
    const std::shared_ptr<TContainerGameActionProvider> pBase = pProvider;

    const auto actions = marok::gamewindow::gameActionsForDepotSearchSlot(GetParam().location, slotId, pBase);
    if (GetParam().expectedListKind >= 0)
        EXPECT_EQ(actions, providerActions) << "the provider's list, same objects, same order";
    else
        EXPECT_TRUE(actions.empty());
}

INSTANTIATE_TEST_SUITE_P(Locations, DepotSearchSlotGameActions,
                         ::testing::Values(DepotSlotCase{"Depot", 0, TContainerGameActionProvider::DEPOT_LIST},
                                           DepotSlotCase{"Inbox", 2, TContainerGameActionProvider::INBOX_LIST},
                                           DepotSlotCase{"Stash", 1, -1}, DepotSlotCase{"MinusOne", -1, -1},
                                           DepotSlotCase{"Three", 3, -1}),
                         [](const ::testing::TestParamInfo<DepotSlotCase>& info) { return info.param.name; });

TEST(DepotSearchSlotGameActionsIndex, ASlotPastTheProvidersListGivesNothing)
{
    // The real provider over no depot search results: every slot id lies past the list, the
    // one a negative QML index turns into included.
    const auto pProvider = std::make_shared<TContainerGameActionProvider>(nullptr, nullptr, nullptr, nullptr, nullptr,
                                                                          nullptr);
    for (const quint32 slotId : {0U, 5U, quint32(-1)})
        for (const int location : {0, 2})
            EXPECT_TRUE(marok::gamewindow::gameActionsForDepotSearchSlot(location, slotId, pProvider).empty());
}

}  // namespace depotsearchslotgameactions_test
