/*
 * Checks which actions the generic chat provider appends to a menu for a player's name, and what
 * those actions carry. Each parameter set describes a situation through the own channel, the
 * ignore list and the VIP entries; SetUp builds the storages from it before a test body asks the
 * provider. The same sets run through two tests: one compares the type ids in order, the other
 * looks into each action for the name and the channel number. A new kind of action therefore needs
 * both an expected id and a branch in the second test.
 */
#include "chat/chatchannel.h"
#include "chat/chatchannelidentifier.h"
#include "chat/chatchannelstorage.h"
#include "chat/chatgameactions.h"
#include "chat/clientchatentryfactory.h"
#include "chat/genericchatgameactionprovider.h"
#include "chat/whiteblacklist.h"
#include "config/clientoptions.h"
#include "creatures/vipstorage.h"
#include "gameactions/chatactions.h"
#include "gameactions/reportactions.h"
#include "gameactions/socialactions.h"
#include "main/actiontypes.h"
#include "main/casenames.h"
#include "main/fakeclock.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <memory>
#include <vector>

namespace {

using marok::gameactions::TGameActionAddNewVip;
using marok::gameactions::TGameActionIgnoreName;
using marok::gameactions::TGameActionInvitePlayerToPrivateChatChannel;
using marok::gameactions::TGameActionOpenMessageToChatChannel;
using marok::gameactions::TGameActionReportCharacter;
using marok::gameactions::TGameActions;
using marok::gameactions::TGameActionUnignoreName;
using marok::input::TGenericChatGameActionProvider;

// Mixed case and a space, so a name that is cut or changed in case on its way into an action is
// noticed.
const QString NAME = QStringLiteral("Anna Bell");

// Closed means that the player owns the channel but it no longer counts as open; OtherPlayers
// means that it is open but not owned by the player.
enum class EOwnChannel { None, Open, Closed, OtherPlayers };
// None leaves the provider without a list, in which case neither 161 nor 162 is expected. Clean
// sets a list that does not contain the name.
enum class EList { None, Clean, Blacklisted };

struct TCase
{
    const char* name;
    EOwnChannel ownChannel;
    EList list;
    bool alreadyVip;
    // Type ids in menu order; the vectors are compared whole, so an extra action or a swapped pair
    // fails.
    std::vector<int> expected;
};

class GenericChatGameActionProviderTest : public ::testing::TestWithParam<TCase>
{
protected:
    void SetUp() override
    {
        const TCase& c = GetParam();
        // A public channel comes first, so the lookup must skip channels the player does not own.
        m_pChannels->openChatChannelWithParticipants(5, QStringLiteral("Trade"), false, {}, QDateTime());
        if (c.ownChannel != EOwnChannel::None) {
            const auto pChannel = m_pChannels->openChatChannelWithParticipants(
                OWN_CHANNEL_ID, QStringLiteral("Anna's channel"), c.ownChannel != EOwnChannel::OtherPlayers, {},
                QDateTime());
            // The channel stays the player's own, so ownership alone must not be enough for an
            // invitation.
            if (c.ownChannel == EOwnChannel::Closed)
                pChannel->setClosed(true);
        }
        if (c.list != EList::None) {
            m_pList = std::make_shared<marok::chat::TWhiteBlacklist>(m_pOptions);
            // The list compares names in any letter case.
            if (c.list == EList::Blacklisted)
                m_pList->addToBlacklist(NAME.toLower(), false);
            // Called only when a list was made, which keeps the case of a provider that was never
            // given one.
            m_provider.setWhiteBlacklist(m_pList);
        }
        // The other branch stores "anna bell" under a different id. Action 123 is still expected
        // for "Anna Bell", so the VIP lookup must respect case, unlike the ignore list above.
        if (c.alreadyVip)
            m_pVips->addOrUpdateVip(42, NAME, QString(), 0, false, marok::creatures::VIP_STATE_ONLINE, {});
        else
            m_pVips->addOrUpdateVip(43, NAME.toLower(), QString(), 0, false, marok::creatures::VIP_STATE_ONLINE, {});
    }

    static constexpr quint16 OWN_CHANNEL_ID = 1234;

    std::shared_ptr<marok::test::TFakeClock> m_pClock = std::make_shared<marok::test::TFakeClock>(1000);
    std::shared_ptr<marok::chat::TChatChannelStorage> m_pChannels = std::make_shared<marok::chat::TChatChannelStorage>(
        100, std::make_shared<marok::chat::TClientChatEntryFactory>(m_pClock));
    std::shared_ptr<marok::creatures::TVipStorage> m_pVips = std::make_shared<marok::creatures::TVipStorage>();
    std::shared_ptr<marok::config::TClientOptions> m_pOptions = std::make_shared<marok::config::TClientOptions>();
    std::shared_ptr<marok::chat::TWhiteBlacklist> m_pList;
    // Declared last because its initialiser uses the channels and the VIP storage above.
    TGenericChatGameActionProvider m_provider{m_pChannels, m_pVips};
};

TEST_P(GenericChatGameActionProviderTest, ListsTheEntriesForTheName)
{
    TGameActions actions;
    m_provider.appendPlayerGameActions(actions, NAME);
    EXPECT_EQ(marok::test::actionTypes(actions), GetParam().expected);
}

// Every entry carries the name as given; the invitation carries the own channel's number.
TEST_P(GenericChatGameActionProviderTest, PassesTheNameUnchanged)
{
    TGameActions actions;
    m_provider.appendPlayerGameActions(actions, NAME);
    for (const auto& pAction : actions) {
        // Stays empty when no branch below matches, so the final comparison fails as well as the
        // explicit failure.
        QString carried;
        if (auto p = std::dynamic_pointer_cast<TGameActionOpenMessageToChatChannel>(pAction))
            carried = p->getChannel()->getDisplayName();
        else if (auto p = std::dynamic_pointer_cast<TGameActionInvitePlayerToPrivateChatChannel>(pAction)) {
            carried = p->getPlayerName();
            // The trade channel with number 5 was opened first; its number here would mean that
            // the lookup had stopped at a channel the player does not own.
            EXPECT_EQ(p->getChannelId(), OWN_CHANNEL_ID);
        } else if (auto p = std::dynamic_pointer_cast<TGameActionReportCharacter>(pAction))
            carried = p->getCharacterName();
        else if (auto p = std::dynamic_pointer_cast<TGameActionIgnoreName>(pAction))
            carried = p->getName();
        else if (auto p = std::dynamic_pointer_cast<TGameActionUnignoreName>(pAction))
            carried = p->getName();
        else if (auto p = std::dynamic_pointer_cast<TGameActionAddNewVip>(pAction))
            carried = p->getName();
        else
            ADD_FAILURE() << "unexpected action " << pAction->getType();
        EXPECT_EQ(carried, NAME) << "in action " << pAction->getType();
    }
}

// The base list is {44, 149}. An own open channel puts 61 between the two; a list adds 161, or 162
// if the name is on it; a name that is not yet a VIP adds 123 at the end. The last case combines
// three of these and fixes their order: 44, 61, 149, 161, 123.
INSTANTIATE_TEST_SUITE_P(
    Cases, GenericChatGameActionProviderTest,
    ::testing::Values(
        TCase{"vip_without_channel_or_list", EOwnChannel::None, EList::None, true, {44, 149}},
        TCase{"new_name_without_channel_or_list", EOwnChannel::None, EList::None, false, {44, 149, 123}},
        TCase{"own_open_channel_invites", EOwnChannel::Open, EList::None, true, {44, 61, 149}},
        TCase{"own_closed_channel_does_not_invite", EOwnChannel::Closed, EList::None, true, {44, 149}},
        TCase{"channel_of_another_owner_does_not_invite", EOwnChannel::OtherPlayers, EList::None, true, {44, 149}},
        TCase{"list_without_the_name_offers_ignore", EOwnChannel::None, EList::Clean, true, {44, 149, 161}},
        TCase{"blacklisted_name_offers_unignore", EOwnChannel::None, EList::Blacklisted, true, {44, 149, 162}},
        TCase{"everything", EOwnChannel::Open, EList::Clean, false, {44, 61, 149, 161, 123}}),
    marok::test::TCaseNameMember());

}  // namespace
