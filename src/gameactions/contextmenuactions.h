#pragma once

#include "gameactions/gameaction.h"

#include <memory>
#include <utility>

// The context menu's own entries and the action a smart click resolved to.

namespace marok::gameactions {

// Separates groups of context-menu entries.
class TGameActionContextMenuSeparator : public IGameAction
{
public:
    static constexpr int TYPE_ID = 1;
    int getType() const override { return TYPE_ID; }
};

// A mouse binding that opens the context menu.
class TGameActionContextMenu : public IGameAction
{
public:
    static constexpr int TYPE_ID = 2;
    int getType() const override { return TYPE_ID; }
};

// The action a smart click resolved to.
class TGameActionSmartClick : public IGameAction
{
public:
    static constexpr int TYPE_ID = 198;
    explicit TGameActionSmartClick(std::shared_ptr<IGameAction> action)
        : m_pAction(std::move(action))
    {
    }
    int getType() const override { return TYPE_ID; }
    std::shared_ptr<IGameAction> getAction() const { return m_pAction; }

private:
    std::shared_ptr<IGameAction> m_pAction;
};

}  // namespace marok::gameactions
