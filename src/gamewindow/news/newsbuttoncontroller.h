#pragma once

#include "gamewindow/sidebarbuttoncontroller.h"

namespace marok::gamewindow {

// The button bar's news button: it opens the compendium.
class TNewsButtonController : public TSidebarButtonController
{
    Q_OBJECT

public:
    TNewsButtonController();
    ~TNewsButtonController() override;

public Q_SLOTS:
    void onOpenNewsButtonClicked();
};

}  // namespace marok::gamewindow
