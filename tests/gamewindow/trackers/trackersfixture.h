#pragma once

#include "gamesessiondouble.h"
#include "sidebarviewfixture.h"

#include "bossbestiary/bosstrackingentry.h"
#include "cyclopedia/bestiarytrackerentry.h"

#include <memory>
#include <vector>

namespace marok::input {
class TEventFilterManager;
}

namespace marok::gamewindow {
class TBestiaryTrackerWidgetController;
class TBossTrackerWidgetController;
class TContextMenuController;
}  // namespace marok::gamewindow

namespace marok::gamewindow::test {

// The tracker widgets on a session double whose storages a test fills, with the program's
// context menu and event filter manager, in the sidebar window.
class TrackersTest : public SidebarViewTest
{
protected:
    // One second in, so that a cooldown can end "now".
    static constexpr qint64 START_SECONDS = 1'700'000'000;

    void SetUp() override;
    void TearDown() override;

    std::shared_ptr<marok::test::TGameSessionDouble> makeSession();
    std::unique_ptr<TBestiaryTrackerWidgetController> createBestiaryTracker();
    std::unique_ptr<TBossTrackerWidgetController> createBossTracker();

    // Five races whose names differ in case and whose completions and remaining kills tie.
    static std::vector<cyclopedia::TBestiaryTrackerEntry> fiveRaces();
    // Four bosses: two ready (one name in lower case), two on cooldown at different ends.
    static std::vector<bossbestiary::TBossTrackingEntry> fourBosses();
    // The names of the model's rows in their order.
    static std::vector<QString> rowNames(QObject* pModel);

    marok::test::TGameSessionServices m_services;
    std::shared_ptr<marok::test::TGameSessionDouble> m_pSession;
    std::shared_ptr<input::TEventFilterManager> m_pEventFilterManager;
    std::shared_ptr<TContextMenuController> m_pContextMenu;
};

}  // namespace marok::gamewindow::test
