#pragma once

#include "gamewindow/cyclopedia/cyclopediadialogtab.h"

namespace marok::gamewindow {

// The cyclopedia's boss slots: the three slots and the bosses that may fill them. Its page has
// nothing to remember, so any context restores it.
class TBossSlotsDialogController : public TCyclopediaDialogTabBase<TBossSlotsCyclopediaContext>
{
    Q_OBJECT

public:
    TBossSlotsDialogController();
    ~TBossSlotsDialogController() override;

    void restoreContext(marok::gamewindow::TCyclopediaDialogContext CyclopediaContext) override;
};

}  // namespace marok::gamewindow
