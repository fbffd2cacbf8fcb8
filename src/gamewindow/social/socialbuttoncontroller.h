#pragma once

#include "gamewindow/sidebarbuttoncontroller.h"

namespace marok::gamewindow {

// The button bar's social button: it opens the social dialog.
class TSocialButtonController : public TSidebarButtonController
{
    Q_OBJECT

public:
    // The dialog's page for joining a team, where the dialog opens without a reason to show
    // another one.
    static constexpr int JOIN_TEAM_PAGE = 5;

    TSocialButtonController();
    ~TSocialButtonController() override;

public Q_SLOTS:
    void onSocialButtonClicked();
};

}  // namespace marok::gamewindow
