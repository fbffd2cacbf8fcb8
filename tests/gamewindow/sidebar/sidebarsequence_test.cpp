// Seeded random sequences of what a player does with the real sidebars (open and close widgets of
// many heights, minimise and maximise them by their buttons, resize the window, log out and in),
// each step checked against the rules every layout keeps. A failing sequence names its seed; set
// MAROK_SIDEBAR_SEQUENCE_SEED to play it again.
#include "sidebarviewfixture.h"

#include "gamewindow/sidebar/sidebarcontroller.h"

#include <QQuickItem>
#include <QTest>

#include <algorithm>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace marok::gamewindow::test {

namespace {

constexpr int STEPS = 240;
constexpr int MOST_WIDGETS = 12;
const QSize WINDOW_SIZES[] = {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024)};

// What the test gave a widget, which is what its stored height must stay.
struct TOpened
{
    std::unique_ptr<TSidebarTestWidget> pWidget;
    int wanted;
    int least;
};

unsigned seedOfRun()
{
    const QByteArray given = qgetenv("MAROK_SIDEBAR_SEQUENCE_SEED");
    return given.isEmpty() ? std::random_device{}() : given.toUInt();
}

}  // namespace

class SidebarSequence : public SidebarViewTest
{
protected:
    void TearDown() override
    {
        m_opened.clear();
        SidebarViewTest::TearDown();
    }

    void open(int wanted, int least)
    {
        auto pWidget = createWidget(wanted);
        pWidget->getWidgetQuickItem()->setProperty("minContentHeight", least);
        TSidebarTestWidget* pRaw = pWidget.get();
        QObject::connect(pRaw, &TSidebarWidgetControllerBase::widgetClosed, pRaw, [this, pRaw] { forget(pRaw); });
        m_opened.push_back({std::move(pWidget), wanted, least});
        m_pManager->addWidgetToSidebarWithSpace(pRaw);
    }

    // Closing takes the widget out of its sidebar, as the widgets' own managers do.
    void forget(TSidebarTestWidget* pWidget)
    {
        if (TSidebarController* pSidebar = m_pManager->sidebar(pWidget->getParentSidebarId()))
            pSidebar->removeWidget(pWidget);
        const auto found = std::find_if(m_opened.begin(), m_opened.end(),
                                        [pWidget](const TOpened& opened) { return opened.pWidget.get() == pWidget; });
        if (found != m_opened.end()) {
            found->pWidget.release()->deleteLater();
            m_opened.erase(found);
        }
    }

    void click(TSidebarTestWidget* pWidget, const char* objectName)
    {
        QQuickItem* pButton = findItem(pWidget->getWidgetQuickItem(), QString::fromLatin1(objectName));
        ASSERT_NE(pButton, nullptr);
        QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier,
                          pButton->mapToScene(QPointF(pButton->width() / 2, pButton->height() / 2)).toPoint());
    }

    void resize(const QSize& size)
    {
        window().resize(size);
        ASSERT_TRUE(QTest::qWaitFor([&] { return contentItem()->size() == QSizeF(size); }, 2000));
        // As once the window's height settled.
        m_pManager->checkBounds();
        // The map reports the width the sidebars leave it beyond its own least.
        m_pManager->onUnusedWidthChanged(
            size.width() - 400 - TSidebarManager::SIDEBAR_WIDTH * static_cast<int>(m_pManager->sidebars().size()));
    }

    // As a new session does: every widget closes, and the stored ones come back with their heights.
    void logOutAndIn()
    {
        std::vector<std::pair<int, int>> stored;
        for (const TOpened& opened : m_opened) {
            EXPECT_EQ(opened.pWidget->getPlayersContentHeight(), opened.wanted);
            stored.emplace_back(opened.pWidget->getPlayersContentHeight(), opened.least);
        }
        while (!m_opened.empty())
            forget(m_opened.back().pWidget.get());
        m_pManager->setSidebarCount(TSidebarManager::RIGHT, 1);
        m_pManager->setSidebarCount(TSidebarManager::LEFT, 0);
        for (const auto& [wanted, least] : stored)
            open(wanted, least);
    }

    // The rules broken after the step; empty when it keeps them all.
    std::string brokenRules() const
    {
        std::ostringstream broken;
        for (const auto& [sidebarId, pSidebar] : m_pManager->sidebars()) {
            const QQuickItem* pSidebarItem = pSidebar->sidebarQuickItem();
            const qreal free = pSidebarItem->height() - pSidebar->lowerPane()->y() - pSidebar->lowerPane()->height();
            if (free < 0)
                broken << " sidebar " << int(sidebarId) << " ends " << -free << " px below the window;";
            int shownCount = 0;
            for (const TOpened& opened : m_opened)
                shownCount += opened.pWidget->getParentSidebarId() == sidebarId
                    && opened.pWidget->getWidgetQuickItem()->property("shown").toBool();
            for (const TOpened& opened : m_opened) {
                if (opened.pWidget->getParentSidebarId() != sidebarId)
                    continue;
                const QQuickItem* pItem = opened.pWidget->getWidgetQuickItem();
                const bool shown = pItem->property("shown").toBool();
                const int height = pItem->property("contentHeight").toInt();
                const int least = std::min(opened.least, opened.wanted);
                if (shown && shownCount > 1 && height < least)
                    broken << " a widget of sidebar " << int(sidebarId) << " is " << height << " px, below its "
                           << least << ";";
                if (shown && height < opened.wanted && free >= 1)
                    broken << " sidebar " << int(sidebarId) << " has " << free << " px free while a widget is "
                           << height << " of " << opened.wanted << ";";
                // Shown again, it takes its least and the resizer it hid.
                const int shownAgain = least + pItem->property("minHeight").toInt()
                    - pItem->property("minimisedHeight").toInt();
                if (pItem->property("minimisedByFit").toBool() && free >= shownAgain)
                    broken << " sidebar " << int(sidebarId) << " has " << free << " px free while a widget of least "
                           << least << " is minimised;";
                if (opened.pWidget->getPlayersContentHeight() != opened.wanted)
                    broken << " a widget stores " << opened.pWidget->getPlayersContentHeight() << " for "
                           << opened.wanted << ";";
            }
        }
        return broken.str();
    }

    std::vector<TOpened> m_opened;
};

TEST_F(SidebarSequence, EveryStepOfARandomSequenceKeepsTheLayoutsRules)
{
    const unsigned seed = seedOfRun();
    SCOPED_TRACE(::testing::Message() << "MAROK_SIDEBAR_SEQUENCE_SEED=" << seed);
    std::mt19937 random(seed);
    auto below = [&random](int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random); };
    createManager();
    resize(WINDOW_SIZES[0]);
    std::string lastStep;
    for (int step = 0; step < STEPS; ++step) {
        const int choice = below(10);
        if ((choice < 4 && m_opened.size() < MOST_WIDGETS) || m_opened.empty()) {
            const int wanted = 40 + below(300);
            const int least = std::min(wanted, 20 + below(120));
            lastStep = "open " + std::to_string(wanted) + "/" + std::to_string(least);
            open(wanted, least);
        } else if (choice < 6) {
            const int index = below(static_cast<int>(m_opened.size()));
            lastStep = "close " + std::to_string(index);
            click(m_opened[static_cast<std::size_t>(index)].pWidget.get(), "sidebarWidgetCloseButton");
        } else if (choice < 8) {
            const int index = below(static_cast<int>(m_opened.size()));
            lastStep = "minimise or maximise " + std::to_string(index);
            click(m_opened[static_cast<std::size_t>(index)].pWidget.get(), "sidebarWidgetMinimizeButton");
        } else if (choice < 9) {
            const QSize size = WINDOW_SIZES[below(3)];
            lastStep = "resize to " + std::to_string(size.width()) + "x" + std::to_string(size.height());
            resize(size);
        } else {
            lastStep = "log out and in";
            logOutAndIn();
        }
        // The fit runs once the change is done.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const std::string broken = brokenRules();
        ASSERT_EQ(broken, "") << "step " << step << ": " << lastStep;
    }
}

}  // namespace marok::gamewindow::test
