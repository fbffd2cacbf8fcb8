// What the widgets manager's once-per-frame update costs with every toggleable widget open and
// the boss tracker holding 200 bosses on cooldown, beside the same call on a manager with no
// widgets. Within one second the full call must stay within three times the empty one ("ratio"
// of the full frame).
#include "gamewindowqml.h"
#include "guibenchmarkmain.h"

#include "bossbestiary/bosstrackerstorage.h"
#include "bossbestiary/bosstrackingentry.h"
#include "game/gamesessionmetainfo.h"
#include "game/premiumtimestorage.h"
#include "gameactions/interfaceactions.h"
#include "gamesessiondouble.h"
#include "gamewindow/sidebar/sidebarmanager.h"
#include "gamewindow/sidebarwidgetkinds/everysidebarwidgetkind.h"
#include "gamewindow/widgets/sidebarwidgetsmanager.h"
#include "gamewindow/window/gamewindowpart.h"
#include "input/eventfiltermanager.h"
#include "qmlcomponents/registerqmltypes.h"
#include "shared/clock/clockservice.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

// Shared base for the boss times and the frame timestamps. It is in seconds; the frame loop
// multiplies it by 1000.
constexpr qint64 BENCH_START_SECONDS = 1'700'000'000;

// The object names and placeholder names must match the strings that TWidgetsBench searches for
// after loading.
const char* const BENCH_SIDEBARS_QML = R"(
import QtQuick 2.15
import "qrc:/qml"
Item {
    width: 1600; height: 1200
    SidebarManagerView {
        objectName: "leftSidebarManager"; position: "left"; placeholderName: "leftSidebarPlaceholder"
        height: parent.height
    }
    SidebarManagerView {
        objectName: "rightSidebarManager"; position: "right"; placeholderName: "rightSidebarPlaceholder"
        anchors.right: parent.right; height: parent.height
    }
}
)";

// Depth-first search that tests an item before its children and returns the first match, or null
// if there is none. It follows visual children, not QObject children, and pRoot must not be null.
QQuickItem* findNamed(QQuickItem* pRoot, const QString& name)
{
    if (pRoot->objectName() == name)
        return pRoot;
    for (QQuickItem* pChild : pRoot->childItems()) {
        if (QQuickItem* pFound = findNamed(pChild, name))
            return pFound;
    }
    return nullptr;
}

// The times start one hour after the base and lie a minute apart: boss 0 gets 1,700,003,600 and
// boss 199 gets 1,700,015,540. Both fit in 32 bits, and the frames never advance far enough to
// reach the first one.
std::vector<marok::bossbestiary::TBossTrackingEntry> benchBosses(int count)
{
    std::vector<marok::bossbestiary::TBossTrackingEntry> entries;
    for (int i = 0; i < count; ++i)
        entries.emplace_back(static_cast<quint16>(i + 1), QStringLiteral("Boss %1").arg(i),
                             static_cast<quint32>(BENCH_START_SECONDS + 3600 + i * 60));
    return entries;
}

// A widgets manager over real sidebars on a session double, with every kind open or none.
class TWidgetsBench
{
public:
    explicit TWidgetsBench(bool everyWidgetOpen)
    {
        // The battle lists draw outfits with the library's types, as the client registers them.
        marok::bench::initGameWindowQmlOnce();
        QQmlComponent component(&m_engine);
        component.setData(QByteArray(BENCH_SIDEBARS_QML), QUrl(QStringLiteral("qrc:/bench/Sidebars.qml")));
        // create() hands ownership to the caller, so the unique pointer takes it. The cast yields
        // null if creation failed.
        m_pRoot.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!m_pRoot) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return;
        }
        // This sets the visual parent only; m_pRoot still owns the item.
        m_pRoot->setParentItem(m_window.contentItem());
        // The order is right placeholder, right manager, left placeholder, left manager. All four
        // have the same type, so the compiler won't notice a swap.
        m_pSidebars = std::make_shared<marok::gamewindow::TSidebarManager>(
            &m_engine, findNamed(m_pRoot.get(), QStringLiteral("rightSidebarPlaceholder")),
            findNamed(m_pRoot.get(), QStringLiteral("rightSidebarManager")),
            findNamed(m_pRoot.get(), QStringLiteral("leftSidebarPlaceholder")),
            findNamed(m_pRoot.get(), QStringLiteral("leftSidebarManager")));
        m_pSidebars->onUnusedWidthChanged(1200);
        m_pWidgets = std::make_unique<marok::gamewindow::TSidebarWidgetsManager>(
            m_pSidebars, std::make_shared<marok::input::TEventFilterManager>(nullptr, nullptr, nullptr), m_pRoot.get());
        // The kinds are registered before a session is connected and before any toggle action asks
        // for a widget.
        marok::gamewindow::registerEverySidebarWidgetKind(*m_pWidgets);
        m_pSession = std::make_shared<marok::test::TGameSessionDouble>(m_services);
        m_pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        m_pSession->onWorldTournamentTypeReceived(marok::game::WorldTournamentTypeRegular);
        m_pWidgets->connectToGameSession(m_pSession);
        m_pPremium = std::make_shared<marok::game::TPremiumTimeStorage>(std::make_shared<::shared::TClockService>());
        m_pPremium->setPremiumData(true, 0);
        m_pWidgets->connectToPremiumTimeStorage(m_pPremium);
        // Both variants share all the setup up to here, so they differ only in the boss entries
        // and the opened widgets.
        if (!everyWidgetOpen)
            return;
        m_pSession->getBossTrackerStorage()->setBossEntries(benchBosses(200));
        // Walks the enum values from first to last inclusive, one toggle each. A kind numbered
        // outside these two bounds stays closed and is not measured.
        for (int type = marok::gamewindow::WIDGET_SKILLS; type <= marok::gamewindow::WIDGET_IMBUEMENT_TRACKER; ++type)
            m_pWidgets->handleGameAction(std::make_shared<marok::gameactions::TGameActionToggleWidget>(type));
    }

    marok::gamewindow::TSidebarWidgetsManager& widgets() { return *m_pWidgets; }

private:
    // Members are destroyed in reverse order: the widgets manager goes first, then the sidebars,
    // and the root item before the window and the engine it was created with. Keep new members in
    // line with that.
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_pRoot;
    marok::test::TGameSessionServices m_services;
    std::shared_ptr<marok::test::TGameSessionDouble> m_pSession;
    std::shared_ptr<marok::game::TPremiumTimeStorage> m_pPremium;
    std::shared_ptr<marok::gamewindow::TSidebarManager> m_pSidebars;
    std::unique_ptr<marok::gamewindow::TSidebarWidgetsManager> m_pWidgets;
};

// Frames of 16 ms: the session clock the boss tracker reads stays inside one second mostly.
void BM_WidgetsFrame(benchmark::State& state)
{
    // Built outside the loop, so loading QML and opening widgets is not timed.
    TWidgetsBench bench(state.range(0) != 0);
    qint64 milliseconds = 0;
    for (auto _ : state) {
        bench.widgets().updateWithTimestamp(BENCH_START_SECONDS * 1000 + milliseconds);
        // The offset runs 0, 16, up to 992, then wraps to 8 and later back to 0. It stays below
        // 1000, so every timestamp falls in the same second, though time steps back at each wrap.
        milliseconds = (milliseconds + 16) % 1000;
    }
    state.counters["everyWidgetOpen"] = static_cast<double>(state.range(0));
}
// Argument 0 is the baseline without widgets and 1 the full frame; the ratio is taken between
// these two results.
BENCHMARK(BM_WidgetsFrame)->Arg(0)->Arg(1);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_GUI_APPLICATION()
