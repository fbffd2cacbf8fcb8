// The main road's shared helpers and the fixture's steps onto the world on the virtual display.
#include "gamesessionroadfixture.h"

#include <algorithm>

namespace gamesessionroad {

// The map's types must be known when it arrives.
bool kitGroundTypeKnown(marok::client::TGameClient& client)
{
    return QTest::qWaitFor(
        [&client] {
            return client.getAppearancesManager()->hasAppearanceType(marok::appearances::APPEARANCE_CATEGORY_OBJECTS,
                                                                     101);
        },
        waitLimitMilliseconds());
}

// Binds `keys` to the named action in the current hotkey set, in either chat mode.
void bindRoadHotkey(marok::config::TClientOptions& options, const QString& keys, const QString& actionName)
{
    marok::config::THotkeyOptions hotkeys = options.getHotkeyOptions();
    marok::config::TMarokHotkeyActionSetting setting;
    setting.gameActionName = actionName;
    for (const uint8_t chatMode : {marok::config::CHAT_MODE_OFF, marok::config::CHAT_MODE_ON})
        hotkeys.addHotkey(hotkeys.currentHotkeySetName(), chatMode, QKeySequence(keys), setting);
    options.setHotkeyOptions(hotkeys);
}

// The test's window large enough that the game face, beside its sidebars and above its bottom
// panels, gives the map pane the map's whole size at scale 1, and narrow enough that it stays
// at scale 1 (the pane takes the height the chat leaves).
bool showMapSizedWindow(QQuickWindow& window, QQuickItem& placeholder)
{
    window.resize(1100, 1024);
    window.setColor(Qt::black);
    placeholder.setSize(QSizeF(1100, 1024));
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

// The client with the kit's assets in a 480 x 352 window on the virtual display, logged in to
// the fake server's world of kit types, the light off; false (after a failure) when it did not
// get there.
bool GameSessionRoadTest::enterKitWorldOnScreen(const QJsonObject& worldEntry)
{
    // The client always has its graphics: the map's hover highlight under the pointer draws with
    // their shaders.
    if (!registerGraphicsResources() || !marok::test::assetkit::installKitAssets(m_baseDirectory.path())
        || !showMapSizedWindow(m_window, *m_pPlaceholder) || !startRoad(worldEntry) || !kitGroundTypeKnown(*m_pClient)
        || !loginAndChoose(CHARACTER_NAME)
        || !QTest::qWaitFor([this] { return m_pClient->getPrimaryGameSession() != nullptr; }, waitLimitMilliseconds()))
        return false;
    QSignalSpy rampUpFinished(m_pClient->getPrimaryGameSession().get(), &IGameSession::loginRampUpFinished);
    if (!rampUpFinished.wait(waitLimitMilliseconds()))
        return false;
    // The kit's map brings no ambient light: bare texels show only without the light over them.
    m_pClient->getClientOptions()->setBoolOption(marok::config::EClientOption::LightEffectsEnabled, false);
    return true;
}

QQuickItem* GameSessionRoadTest::waitForShownMapWindow()
{
    const auto pGameWindow = m_pClient->getGameWindowController();
    const bool shown = QTest::qWaitFor(
        [&] {
            return pGameWindow->gameWindowState() == marok::gamewindow::TGameWindowController::IN_GAME_STATE
                && pGameWindow->mapWindowPaneItem()->isVisible();
        },
        waitLimitMilliseconds());
    return shown ? pGameWindow->mapWindowPaneItem()->findChild<QQuickItem*>(QStringLiteral("mapWindow")) : nullptr;
}

const marok::gamewindow::TMapWindowController* GameSessionRoadTest::enterPlayerWorldOnScreen()
{
    if (!enterKitWorldOnScreen(QJsonObject{{"player_creature", true}}))
        return nullptr;
    // The virtual display's pointer rests over the map, whose hovered field's marker pulses.
    m_pClient->getClientOptions()->setBoolOption(marok::config::EClientOption::MouseHighlightTarget, false);
    if (waitForShownMapWindow() == nullptr || !m_pClient->getPrimaryGameSession())
        return nullptr;
    return qobject_cast<marok::gamewindow::TMapWindowController*>(
        m_pClient->getGameWindowController()->mapWindowPaneItem()->property("mapWindowController").value<QObject*>());
}

bool waitForDrawnFrame(QQuickWindow& window)
{
    QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
    window.update();
    return swapped.wait(waitLimitMilliseconds());
}

bool waitForEarlierEventsAndFrame(QQuickWindow& window)
{
    return marok::test::waitForEarlierEvents() && (!window.isExposed() || waitForDrawnFrame(window));
}

std::shared_ptr<marok::gameactions::IGameAction> roadLookCue(quint16 x)
{
    using namespace marok::gameactions;
    return std::make_shared<TGameActionLook>(std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(
                                                 marok::worldmap::TWorldMapCoordinate(x, 100, 7), 0),
                                             std::make_shared<TObjectApperanceTypeGameActionContext>(quint16(100)));
}

QString roadLookCuePrefix(quint16 x)
{
    return QStringLiteral("8c%1%2").arg(x & 0xff, 2, 16, QLatin1Char('0')).arg(x >> 8, 2, 16, QLatin1Char('0'));
}

std::optional<QStringList> GameSessionRoadTest::sentBeforeRoundTrip(int before)
{
    const int sentBeforeLook = int(frameBodies().size());
    m_pClient->getGameActionRouter()->handleGameAction(roadLookCue(ROUND_TRIP_CUE_X));
    int look = -1;
    const bool answered = QTest::qWaitFor(
        [&] {
            const QStringList bodies = frameBodies();
            for (int index = std::max(before, sentBeforeLook); index < bodies.size() && look < 0; ++index)
                if (bodies[index].startsWith(roadLookCuePrefix(ROUND_TRIP_CUE_X)))
                    look = index;
            return look >= 0 && bodies.mid(look + 1).contains(QStringLiteral("1e"));
        },
        waitLimitMilliseconds());
    if (!answered)
        return std::nullopt;
    // The client hands on what it read through its own queues before the picture shows it.
    if (!waitForEarlierEventsAndFrame(m_window))
        return std::nullopt;
    return frameBodies().mid(before, look - before);
}

bool restPointerUntil(QQuickWindow& window, const QQuickItem* pItem, const std::function<bool()>& shown)
{
    return QTest::qWaitFor(
        [&] {
            const QPoint centre = window.mapToGlobal(
                pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint());
            if (QCursor::pos() != centre)
                QCursor::setPos(centre);
            return QCursor::pos() == centre && shown();
        },
        waitLimitMilliseconds());
}

namespace containerroad {

// A sidebar widget's item whose controller put it into a sidebar. The sidebars show with the
// game face, which comes with the player's creature; this road brings none.
bool isPlacedWindow(QQuickItem* pItem)
{
    QObject* pController = pItem->property("widgetController").value<QObject*>();
    return pController != nullptr && pController->property("parentSidebarId").toUInt() != 255u
        && pItem->parentItem() != nullptr;
}

}  // namespace containerroad

// The first item below `pRoot`, depth first, with that object name.
QQuickItem* findRoadItem(QQuickItem* pRoot, const QString& objectName)
{
    return marok::test::findItemNamed(pRoot, objectName);
}

// The control button of that name in the button bar below `pRoot`, once the bar has joined
// its sidebar and the player has unfolded its grid; null when it never shows.
QQuickItem* unfoldedButtonBarButton(QQuickItem* pRoot, const QString& buttonName)
{
    QQuickItem* pButtonBar = nullptr;
    if (!QTest::qWaitFor(
            [&] { return (pButtonBar = findRoadItem(pRoot, QStringLiteral("buttonBarPanel"))) != nullptr; },
            waitLimitMilliseconds()))
        return nullptr;
    auto* pButtonBarController = pButtonBar->property("panelController").value<QObject*>();
    if (pButtonBarController == nullptr || !pButtonBarController->setProperty("controlButtonsVisible", true))
        return nullptr;
    QQuickItem* pButton = nullptr;
    static_cast<void>(QTest::qWaitFor([&] { return (pButton = findRoadItem(pRoot, buttonName)) != nullptr; },
                                      waitLimitMilliseconds()));
    return pButton;
}

namespace roadwidgetshown_test {

// The widget shows with its content: the face has switched to the game window and the sidebar's
// fit left it more than its caption and resizer.
bool shownWithContent(const QQuickItem* pWidget)
{
    return pWidget->isVisible() && pWidget->height() > pWidget->property("minHeight").toReal();
}

// Usable, not only inside the window: maximised, with its content at least one row high, or
// whole where the whole content is less than a row.
bool usable(const QQuickItem* pWidget)
{
    constexpr qreal ONE_ROW = 30;
    if (!pWidget->property("maximized").toBool())
        return false;
    const QQuickItem* pArea = findRoadItem(const_cast<QQuickItem*>(pWidget), QStringLiteral("sidebarWidgetContent"));
    qreal whole = 0;
    for (const QQuickItem* pChild : pArea != nullptr ? pArea->childItems() : QList<QQuickItem*>())
        whole = std::max(whole, pChild->implicitHeight());
    return pWidget->property("contentHeight").toReal() >= (whole > 0 ? std::min(whole, ONE_ROW) : ONE_ROW);
}

// A widget the fit shrank to make room for the ones opened after it gets its own height back, as
// the player drags its resizer.
void giveBackItsHeight(QQuickItem* pWidget)
{
    pWidget->setProperty("contentHeight", pWidget->property("initialContentHeight"));
}

}  // namespace roadwidgetshown_test

namespace widgetroad_test {

// Saves the running client's window under the road screenshots once the widget is drawn.
void saveRoadScreenshot(QQuickWindow& window, QQuickItem* pWidget, const QString& name)
{
    static_cast<void>(
        QTest::qWaitFor([&] { return roadwidgetshown_test::shownWithContent(pWidget); }, waitLimitMilliseconds()));
    static_cast<void>(saveRoadWindowScreenshotOnceDrawn(window, name));
}

bool saveRoadWindowScreenshotOnceDrawn(QQuickWindow& window, const QString& name)
{
    if (!waitForDrawnFrame(window))
        return false;
    saveRoadWindowScreenshot(window, name);
    return true;
}

void saveRoadWindowScreenshot(QQuickWindow& window, const QString& name)
{
    const QString directory = marok::test::buildPath(QStringLiteral("tests/screenshots/client"));
    QDir().mkpath(directory);
    window.grabWindow().save(directory + "/" + name);
}

// The text of the first item of that name below the widget.
QString roadItemText(QQuickItem* pWidget, const char* name)
{
    QQuickItem* pItem = findRoadItem(pWidget, QString::fromLatin1(name));
    return pItem != nullptr ? pItem->property("text").toString() : QStringLiteral("<no %1>").arg(name);
}

}  // namespace widgetroad_test

}  // namespace gamesessionroad
