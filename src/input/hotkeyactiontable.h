#pragma once

#include "config/hotkeyset.h"
#include "gameactions/gameaction.h"

#include <QString>
#include <QtGlobal>

#include <map>
#include <memory>

namespace marok::input {

// Hotkey action name -> the action a key bound to that name publishes. The actions are shared
// by every press, which is why game actions are immutable. A name may map to an empty action:
// it is a valid hotkey action that another part of the input serves (walking).
using THotkeyActionTable = std::map<QString, std::shared_ptr<gameactions::IGameAction>>;

// The chat channel actions the table offers. Their identifiers live with the chat, above the
// input, so the chat builds them and hands them in.
struct THotkeyChatChannelActions
{
    std::shared_ptr<gameactions::IGameAction> pOpenHelpChannel;
    std::shared_ptr<gameactions::IGameAction> pShowDefaultChannel;
    std::shared_ptr<gameactions::IGameAction> pOpenServerChannel;
    std::shared_ptr<gameactions::IGameAction> pOpenNpcChannel;
    std::shared_ptr<gameactions::IGameAction> pOpenLootChannel;
};

constexpr int ACTION_BAR_COUNT = config::ACTION_BAR_COUNT;
constexpr int ACTION_BUTTONS_PER_BAR = config::ACTION_BUTTONS_PER_BAR;

// "TriggerActionButton_<bar>.<button>", both decimal without leading zeros.
QString actionButtonTriggerActionName(quint8 actionBar, int buttonIndex);

// Shift+Tab arrives as Backtab; texts shown or recorded for a key say Tab instead.
QString normalizeBacktabKeyText(const QString& keyText);

// The action bar an action-bar option stands for (bottom 3..5, left 7..9, right 11..13 become
// bars 1..9); 0 for an option that belongs to no action bar.
quint32 actionBarIdForOption(int optionId);
// The other way round: the show option of bars 1..9; -1 for any other number.
int optionForActionBarId(quint32 actionBarId);

// Every named entry and every action-button entry.
THotkeyActionTable buildHotkeyActionTable(const THotkeyChatChannelActions& chatChannelActions);

// The process-wide table. The first call fills it for good; later calls change nothing.
void initHotkeyActionTable(const THotkeyChatChannelActions& chatChannelActions);
// Empty until initHotkeyActionTable has run.
const THotkeyActionTable& hotkeyActionTable();
// The action for an exact, case-sensitive name; empty for unknown and walking names.
std::shared_ptr<gameactions::IGameAction> findHotkeyAction(const QString& name);

}  // namespace marok::input
