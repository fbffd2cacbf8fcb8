#pragma once

#include "gamewindow/sidebarbuttoncontroller.h"

namespace marok::gamewindow {

// The button bar's cyclopedia button: it opens the cyclopedia.
class TCyclopediaButtonController : public TSidebarButtonController
{
    Q_OBJECT

public:
    // Without anything new to show, the cyclopedia opens on its item information.
    static constexpr int ITEM_INFORMATION_TAB = 0;

    TCyclopediaButtonController();
    ~TCyclopediaButtonController() override;

public Q_SLOTS:
    void onCyclopediaButtonClicked();
};

}  // namespace marok::gamewindow
