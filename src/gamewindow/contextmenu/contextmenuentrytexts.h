#pragma once

#include "gameactions/gameaction.h"

#include <QString>

#include <memory>

namespace marok::gamewindow {

struct TContextMenuEntryText
{
    QString text;
    QString shortcutText;
};

// The translated label of a context-menu entry for the action, with the name the action carries
// where the label has one, and the short text beside it (mostly empty). An action without a
// label of its own gets "Unknown Game Action (<type>)".
TContextMenuEntryText entryTextForGameAction(const std::shared_ptr<marok::gameactions::IGameAction>& pGameAction);

}  // namespace marok::gamewindow
