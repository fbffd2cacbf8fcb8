#pragma once

#include "creatures/vipstorage.h"
#include "gameactions/gameaction.h"

#include <utility>

// The VIP game actions that carry a VIP record or group. They belong to the game-action
// vocabulary (namespace marok::gameactions) and live beside the records they carry.

namespace marok::gameactions {

// The edit dialog's result: the edited entry.
class TGameActionRequestVipDataUpdate : public IGameAction
{
public:
    static constexpr int TYPE_ID = 126;
    explicit TGameActionRequestVipDataUpdate(marok::creatures::TVipData vipData)
        : m_vipData(std::move(vipData))
    {
    }
    int getType() const override { return TYPE_ID; }
    const marok::creatures::TVipData& getVipData() const { return m_vipData; }

private:
    marok::creatures::TVipData m_vipData;
};

// Renames a group: its id and the new name.
class TGameActionRequestVipGroupUpdate : public IGameAction
{
public:
    static constexpr int TYPE_ID = 131;
    explicit TGameActionRequestVipGroupUpdate(marok::creatures::TVipGroup vipGroup)
        : m_vipGroup(std::move(vipGroup))
    {
    }
    int getType() const override { return TYPE_ID; }
    const marok::creatures::TVipGroup& getVipGroup() const { return m_vipGroup; }

private:
    marok::creatures::TVipGroup m_vipGroup;
};

}  // namespace marok::gameactions
