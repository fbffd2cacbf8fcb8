/*
 * Builds the surroundings in which the tracker tests run and supplies their data. SetUp() starts
 * the clock at START_SECONDS, the moment to which the cooldowns of fourBosses() are tied, and then
 * makes the event filter manager, the context menu and a session. The trackers come unconnected,
 * so a test fills the storages and calls connectToGameSession() in the order it wants to examine.
 * rowNames() then reads back what a tracker shows.
 */
#include "trackersfixture.h"

#include "game/gamesessionmetainfo.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/trackers/bestiarytrackerwidgetcontroller.h"
#include "gamewindow/trackers/bosstrackerwidgetcontroller.h"
#include "input/eventfiltermanager.h"

#include <QAbstractItemModel>

namespace marok::gamewindow::test {

void TrackersTest::SetUp()
{
    SidebarViewTest::SetUp();
    m_services.pClock->setMilliseconds(START_SECONDS * 1000);
    m_pEventFilterManager = std::make_shared<input::TEventFilterManager>(nullptr, nullptr, nullptr);
    // Needs the engine and the content item, so the base class must have been set up before.
    m_pContextMenu = std::make_shared<TContextMenuController>(&engine(), contentItem(), m_pEventFilterManager);
    contextMenuControllerInstance = m_pContextMenu;
    m_pSession = makeSession();
}

void TrackersTest::TearDown()
{
    // The menu hangs on the base class's engine and content item, so both pointers to it are
    // cleared before the base class is torn down.
    contextMenuControllerInstance.reset();
    m_pContextMenu.reset();
    SidebarViewTest::TearDown();
}

std::shared_ptr<marok::test::TGameSessionDouble> TrackersTest::makeSession()
{
    // Sessions made here share m_services, so a second one runs on the same clock.
    auto pSession = std::make_shared<marok::test::TGameSessionDouble>(m_services);
    pSession->initialize(std::make_shared<game::TSessiondumpGameSessionMetaInfo>());
    return pSession;
}

std::unique_ptr<TBestiaryTrackerWidgetController> TrackersTest::createBestiaryTracker()
{
    return std::make_unique<TBestiaryTrackerWidgetController>(nullptr, &engine());
}

std::unique_ptr<TBossTrackerWidgetController> TrackersTest::createBossTracker()
{
    return std::make_unique<TBossTrackerWidgetController>(nullptr, &engine(), m_pEventFilterManager);
}

// After ID and name come the kills, three rising thresholds and whether the race is fully
// unlocked; completion and remaining kills count against the third. Tests also address the entries
// by position.
std::vector<cyclopedia::TBestiaryTrackerEntry> TrackersTest::fiveRaces()
{
    // Completions: Bat 0.5, ant 0.5, Cobra 1.0, dragon 0.1, Eel 0.0; remaining: 50, 25, 0, 900, 10.
    return {
        {11, QStringLiteral("Bat"), 50, 5, 25, 100, false},
        {12, QStringLiteral("ant"), 25, 5, 10, 50, false},
        {13, QStringLiteral("Cobra"), 250, 10, 50, 250, true},
        {14, QStringLiteral("dragon"), 100, 25, 250, 1000, false},
        {15, QStringLiteral("Eel"), 0, 1, 5, 10, false},
    };
}

std::vector<bossbestiary::TBossTrackingEntry> TrackersTest::fourBosses()
{
    const auto now = static_cast<quint32>(START_SECONDS);
    return {
        {201, QStringLiteral("Warlord"), now + 90},
        {202, QStringLiteral("beast"), 0},
        {203, QStringLiteral("Crone"), now + 7200},
        {204, QStringLiteral("Archer"), now},
    };
}

std::vector<QString> TrackersTest::rowNames(QObject* pModel)
{
    auto* pItemModel = qobject_cast<QAbstractItemModel*>(pModel);
    std::vector<QString> names;
    if (pItemModel == nullptr)
        return names;
    // Looks the role up by its name, so one function serves both trackers' models.
    const int nameRole = pItemModel->roleNames().key("name");
    for (int row = 0; row < pItemModel->rowCount(); ++row)
        names.push_back(pItemModel->index(row, 0).data(nameRole).toString());
    return names;
}

}  // namespace marok::gamewindow::test
