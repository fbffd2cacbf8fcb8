/*
 * Builds the game actions with which hotkeys open chat channels, one per channel, each holding a
 * new identifier object of its own, and hands the set to the input component's table.
 */
#include "chat/hotkeychatchannelactions.h"

#include "chat/chatchannelidentifier.h"
#include "chat/chatgameactions.h"

namespace marok::chat {

namespace {

constexpr int OPEN_CHAT_CHANNEL_TYPE_ID = 43;

// The identifier type alone chooses the channel, so it needs a default constructor; the type id is
// the same for every action made here.
template <typename TIdentifier>
std::shared_ptr<marok::gameactions::IGameAction> openChannelAction()
{
    return std::make_shared<marok::gameactions::TGameActionChatChannel>(OPEN_CHAT_CHANNEL_TYPE_ID,
                                                                        std::make_shared<TIdentifier>());
}

}  // namespace

marok::input::THotkeyChatChannelActions hotkeyChatChannelActions()
{
    marok::input::THotkeyChatChannelActions actions;
    actions.pOpenHelpChannel = openChannelAction<THelpChannelIdentifier>();
    actions.pShowDefaultChannel = openChannelAction<TLocalChatChannelIdentifier>();
    actions.pOpenServerChannel = openChannelAction<TServerLogChannelIdentifier>();
    actions.pOpenNpcChannel = openChannelAction<TNpcChatChannelIdentifier>();
    actions.pOpenLootChannel = openChannelAction<TLootChannelIdentifier>();
    return actions;
}

void initHotkeyActionTable()
{
    marok::input::initHotkeyActionTable(hotkeyChatChannelActions());
}

}  // namespace marok::chat
