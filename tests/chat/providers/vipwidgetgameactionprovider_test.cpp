/*
 * Checks the context menus of the VIP list: for one entry, for a group and for the widget itself.
 * The entry menu starts with the widget's actions, continues with the group's and ends with those
 * for the name, so the expected lists are built on a common beginning. Which parts appear depends
 * on the premium status, the group, the VIP's online state, the world type and the exiva
 * whitelist. Two small fakes supply the premium status and the whitelist, and the VIP storage is
 * the real one. The last tests cover the hidden flags, the group menu without premium and the name
 * carried by the actions.
 */
#include "chat/chatgameactions.h"
#include "chat/vipwidgetgameactionprovider.h"
#include "creatures/vipstorage.h"
#include "exivaoptions/exivaoptionsstorage.h"
#include "gameactions/clipboardactions.h"
#include "gameactions/reportactions.h"
#include "gameactions/socialactions.h"
#include "main/actiontypes.h"
#include "main/casenames.h"
#include "shared/player/premiumstatusprovider.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

using marok::creatures::TVipWidgetGameActionProvider;
using marok::gameactions::TGameActions;
using marok::test::actionTypes;

// The flag is public and read at each call, so a test can set it before or after handing the
// object to the provider.
class TFakePremium : public marok::game::IPremiumStatusProvider
{
public:
    bool isPremium() const override { return premium; }
    bool premium = false;
};

// Replaces only the whitelist query, so a test can name the listed characters directly.
class TFakeExivaOptions : public marok::exivaoptions::TExivaOptionsStorage
{
public:
    std::set<QString> getCharacterWhitelist() const override { return whitelist; }
    std::set<QString> whitelist;
};

// The widget's actions with both hidden flags false, as the entry tests pass them.
const std::vector<int> WIDGET{2, 122, 132, 133, 134, 135, 138};

// Works on a copy, so the common beginning stays unchanged for the next case.
std::vector<int> widgetAnd(std::vector<int> more)
{
    std::vector<int> all = WIDGET;
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

// The clicked name and group with the player's circumstances, and the full menu expected for them.
struct TVipCase
{
    const char* name;
    // Empty when the click hit no entry; the actions for a name are then left out.
    QString vip;
    QString group;
    bool premium;
    // Of the values used here, 1 brings an exiva action, while 0 and -1 bring none.
    int worldType;
    std::vector<int> expected;
};

class VipActions : public ::testing::TestWithParam<TVipCase>
{
protected:
    void SetUp() override
    {
        // The third value of a group says whether it can be edited: with premium, Friends is
        // expected to offer 129 and 130 and Enemies is not.
        m_pVips->setVipGroups({{1, QStringLiteral("Friends"), true}, {2, QStringLiteral("Enemies"), false}}, 5);
        m_pVips->addOrUpdateVip(10, QStringLiteral("Anna"), QString(), 0, false, marok::creatures::VIP_STATE_ONLINE,
                                {1});
        m_pVips->addOrUpdateVip(11, QStringLiteral("Bert"), QString(), 0, false, marok::creatures::VIP_STATE_OFFLINE,
                                {1});
        // Cleo differs from the others in two ways, being in the middle of logging in and on the
        // exiva whitelist, which serves two separate cases below.
        m_pVips->addOrUpdateVip(12, QStringLiteral("Cleo"), QString(), 0, false,
                                marok::creatures::VIP_STATE_INITIAL_LOGIN, {});
        m_pExiva->whitelist = {QStringLiteral("Cleo")};
        m_pPremium->premium = GetParam().premium;
        // Both settings go in through setters after construction; the test for the group menu
        // shows what happens when the premium status is never supplied.
        m_provider.setPremiumTimeStorage(m_pPremium);
        m_provider.setWorldType(GetParam().worldType);
    }

    std::shared_ptr<marok::creatures::TVipStorage> m_pVips = std::make_shared<marok::creatures::TVipStorage>();
    std::shared_ptr<TFakeExivaOptions> m_pExiva = std::make_shared<TFakeExivaOptions>();
    std::shared_ptr<TFakePremium> m_pPremium = std::make_shared<TFakePremium>();
    TVipWidgetGameActionProvider m_provider{m_pVips, m_pExiva};
};

TEST_P(VipActions, ListsTheEntryCandidates)
{
    const TVipCase& c = GetParam();
    EXPECT_EQ(actionTypes(m_provider.getVipGameActions(c.vip, c.group, false, false)), c.expected);
}

// Online Anna gets 59, 124, 125, 44 and 149; for offline Bert 44 is missing. Premium puts 127 in
// front of these, and an editable group puts 129 and 130 behind 127. World type 1 adds one id at
// the end: 264 for Anna, who is not on the whitelist, and 265 for Cleo, who is. With an empty name
// only the widget's and the group's actions remain, even with world type 1.
INSTANTIATE_TEST_SUITE_P(
    Entries, VipActions,
    ::testing::Values(TVipCase{"online_vip_without_premium", QStringLiteral("Anna"), QStringLiteral("Friends"), false,
                               0, widgetAnd({59, 124, 125, 44, 149})},
                      TVipCase{"offline_vip_cannot_be_written_to", QStringLiteral("Bert"), QString(), false, 0,
                               widgetAnd({59, 124, 125, 149})},
                      TVipCase{"logging_in_vip_can_be_written_to", QStringLiteral("Cleo"), QString(), false, 0,
                               widgetAnd({59, 124, 125, 44, 149})},
                      TVipCase{"premium_editable_group", QStringLiteral("Anna"), QStringLiteral("Friends"), true, 0,
                               widgetAnd({127, 129, 130, 59, 124, 125, 44, 149})},
                      TVipCase{"premium_fixed_group", QStringLiteral("Anna"), QStringLiteral("Enemies"), true, 0,
                               widgetAnd({127, 59, 124, 125, 44, 149})},
                      TVipCase{"premium_without_group", QStringLiteral("Anna"), QString(), true, 0,
                               widgetAnd({127, 59, 124, 125, 44, 149})},
                      TVipCase{"optional_pvp_adds_to_exiva_whitelist", QStringLiteral("Anna"), QString(), false, 1,
                               widgetAnd({59, 124, 125, 44, 149, 264})},
                      TVipCase{"optional_pvp_removes_from_exiva_whitelist", QStringLiteral("Cleo"), QString(), false, 1,
                               widgetAnd({59, 124, 125, 44, 149, 265})},
                      TVipCase{"world_type_unknown_has_no_exiva_entry", QStringLiteral("Cleo"), QString(), false, -1,
                               widgetAnd({59, 124, 125, 44, 149})},
                      TVipCase{"empty_name_gives_widget_and_group_entries", QString(), QStringLiteral("Friends"), true,
                               1, widgetAnd({127, 129, 130})}),
    marok::test::TCaseNameMember());

TEST(VipWidget, TogglesFollowTheHiddenFlags)
{
    const TVipWidgetGameActionProvider provider(std::make_shared<marok::creatures::TVipStorage>(),
                                                std::make_shared<TFakeExivaOptions>());
    EXPECT_EQ(actionTypes(provider.getWidgetGameActions(false, false)), WIDGET);
    // With both flags on, the last two ids change from 135 and 138 to 136 and 137. The length
    // stays the same because each toggle is replaced by its counterpart.
    EXPECT_EQ(actionTypes(provider.getWidgetGameActions(true, true)),
              (std::vector<int>{2, 122, 132, 133, 134, 136, 137}));
}

TEST(VipWidget, GroupEntriesNeedPremium)
{
    TVipWidgetGameActionProvider provider(std::make_shared<marok::creatures::TVipStorage>(),
                                          std::make_shared<TFakeExivaOptions>());
    // No premium status has been supplied yet, which must count as having no premium.
    EXPECT_TRUE(provider.getVipGroupGameActions(QStringLiteral("Friends")).empty());
    const auto pPremium = std::make_shared<TFakePremium>();
    pPremium->premium = true;
    provider.setPremiumTimeStorage(pPremium);
    // An unknown group is not editable.
    EXPECT_EQ(actionTypes(provider.getVipGroupGameActions(QStringLiteral("Friends"))), (std::vector<int>{127}));
}

TEST(VipWidget, EntriesCarryTheName)
{
    const auto pVips = std::make_shared<marok::creatures::TVipStorage>();
    pVips->addOrUpdateVip(10, QStringLiteral("Anna Bell"), QString(), 0, false, marok::creatures::VIP_STATE_ONLINE, {});
    TVipWidgetGameActionProvider provider(pVips, std::make_shared<TFakeExivaOptions>());
    // World type 1 adds the exiva action to the menu, so the loop below passes over it as well.
    provider.setWorldType(1);
    // The actions hold the name in different classes, so each is cast to the types that have one.
    // Those that match none, such as the widget's toggles, are skipped and not treated as an
    // error.
    for (const auto& pAction : provider.getVipGameActions(QStringLiteral("Anna Bell"), QString(), false, false)) {
        QString name;
        if (const auto p = std::dynamic_pointer_cast<marok::gameactions::TGameActionVip>(pAction))
            name = p->getName();
        else if (const auto p = std::dynamic_pointer_cast<marok::gameactions::TGameActionCopyTextToClipboard>(pAction))
            name = p->getText();
        else if (const auto p = std::dynamic_pointer_cast<marok::gameactions::TGameActionReportCharacter>(pAction))
            name = p->getCharacterName();
        else if (const auto p = std::dynamic_pointer_cast<marok::gameactions::TGameActionOpenMessageToChatChannel>(
                     pAction))
            name = p->getChannel()->getDisplayName();
        else
            continue;
        EXPECT_EQ(name, QStringLiteral("Anna Bell")) << "in action " << pAction->getType();
    }
}

}  // namespace
