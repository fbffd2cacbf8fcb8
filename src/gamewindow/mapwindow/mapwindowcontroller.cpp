#include "gamewindow/mapwindow/mapwindowcontroller.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "config/rendererchoice.h"
#include "game/igamesession.h"
#include "gameactions/combatactions.h"
#include "gameactions/contextmenuactions.h"
#include "gameactions/creatureactions.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/objectactions.h"
#include "gameactions/tutorialactions.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/draganddrop/draganddropcontroller.h"
#include "gamewindow/framework/dialogstackcontroller.h"
#include "gamewindow/framework/gameactionsearch.h"
#include "gamewindow/framework/mousecursorcontroller.h"
#include "gamewindow/lenshelp/lenshelpmanager.h"
#include "gamewindow/mapwindow/effectsourceframerequests.h"
#include "gamewindow/mapwindow/lightmapquickitem.h"
#include "gamewindow/mapwindow/mapwindowhoveractions.h"
#include "gamewindow/mapwindow/mapwindowoverlays.h"
#include "gamewindow/mapwindow/worldmapquickitem.h"
#include "input/mouseinputmapper.h"
#include "renderer/worldmapcamera.h"
#include "renderer/worldmapgameactionprovider.h"
#include "renderer/worldmappicker.h"
#include "renderer/worldmaprenderprovider.h"
#include "worldmap/lightmap.h"
#include "worldmap/worldmapstorage.h"
#include "worldmap/worldmapviewport.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMetaMethod>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariant>

#include <cmath>
#include <exception>

namespace marok::gamewindow {

namespace {

Q_LOGGING_CATEGORY(lcMapWindow, "marok.gamewindow.mapwindow")

constexpr int CONTEXT_KIND_MAP_WINDOW = input::MOUSE_INPUT_AREA_GAME_WORLD;
constexpr int HIGHLIGHT_CREATURE = 37;
constexpr int CURSOR_SHAPE_NO_ACTION = 3;
// A world that has asked for no new picture for this long is shown from the texture it was last
// drawn into, so that a frame for anything else (a text cursor blinks twice a second) draws it as
// one picture. The frames of a walk come far more often and draw its sprites straight into the
// window, without the texture's extra pass.
constexpr int WORLD_REST_MSEC = 1000;

// The order in which the context menu of a map field lists its entries; 1 is a separator.
const std::vector<int> MAP_WINDOW_CONTEXT_MENU_ORDER{
    9,   11,  246, 3,  4,  27,  20,  21, 22, 23, 12,  304, 25,  1,   171, 1,   144, 1,   259,
    260, 1,   70,  33, 34, 35,  36,  1,  44, 61, 123, 161, 162, 163, 110, 111, 112, 113, 109,
    102, 225, 64,  65, 82, 115, 114, 16, 14, 13, 15,  17,  1,   149, 150, 151, 153, 1,   38};

// Runs one slot's work; an exception ends the work, logged, and never reaches the event loop.
template <typename F>
void atSlotBoundary(const char* what, F&& work)
{
    try {
        work();
    } catch (const std::exception& error) {
        qCWarning(lcMapWindow).noquote() << QStringLiteral("The map window's %1 failed: %2")
                                                .arg(QLatin1String(what), QString::fromUtf8(error.what()));
    }
}

bool optionOn(const std::shared_ptr<config::TClientOptions>& pOptions, config::EClientOption option)
{
    return pOptions && pOptions->getBoolOption(option);
}

}  // namespace

TMapWindowController::TMapWindowController(QQmlEngine* pEngine, QQuickItem* pPaneItem,
                                           const std::shared_ptr<config::TClientOptions>& pOptions,
                                           const std::shared_ptr<input::TMouseInputToGameActionMapper>& pMouseMapper,
                                           std::shared_ptr<TLenshelpManager> pLenshelpManager)
    : m_pEngine(pEngine)
    , m_pPaneItem(pPaneItem)
    , m_pOptions(pOptions)
    , m_pMouseMapper(pMouseMapper)
    , m_pLenshelpManager(std::move(pLenshelpManager))
{
    if (!m_pPaneItem.isNull()) {
        m_pPaneItem->setProperty("mapWindowController", QVariant::fromValue<QObject*>(this));
        m_pMapWindowItem = m_pPaneItem->findChild<QQuickItem*>(QStringLiteral("mapWindow"));
        m_pWorldMapItem = m_pPaneItem->findChild<worldmap::TWorldMapQuickItem*>(QStringLiteral("worldmap"));
        m_pLightMapItem = m_pPaneItem->findChild<worldmap::TLightmapQuickItem*>(QStringLiteral("lightmap"));
        m_pEffectSourceFrames = std::make_unique<TEffectSourceFrameRequests>(
            std::vector<QQuickItem*>{m_pPaneItem->findChild<QQuickItem*>(QStringLiteral("worldSource"))});
    }
    m_worldRestTimer.setSingleShot(true);
    m_worldRestTimer.setInterval(WORLD_REST_MSEC);
    connect(&m_worldRestTimer, &QTimer::timeout, this, [this] { setWorldAtRest(true); });
    m_pOverlays = std::make_unique<TMapWindowOverlays>(m_pPaneItem);
    m_pHover = std::make_unique<TMapWindowHoverActions>();
    onMapWindowControllerOptionsChanged();
    if (m_pOptions)
        connect(m_pOptions.get(), &config::TClientOptions::mapWindowControllerOptionsChanged, this,
                &TMapWindowController::onMapWindowControllerOptionsChanged);
    connectMapWindowSignal("mapWindowClicked(int,int,int,int)", "onMapWindowClicked(int,int,int,int)");
    connectMapWindowSignal("mapWindowStartDrag(int,int,QObject*)", "onMapWindowStartDrag(int,int,QObject*)");
    connectMapWindowSignal("mapWindowDragDropped(int,int)", "onMapWindowDragDropped(int,int)");
    connectMapWindowSignal("mapWindowTargetSelected(int,int)", "onMapWindowTargetSelected(int,int)");
    if (!m_pPaneItem.isNull()) {
        const QMetaObject* pPaneMeta = m_pPaneItem->metaObject();
        const int unusedWidthSignal = pPaneMeta->indexOfSignal("unusedWidthChanged()");
        if (unusedWidthSignal >= 0)
            connect(m_pPaneItem, pPaneMeta->method(unusedWidthSignal), this,
                    metaObject()->method(metaObject()->indexOfSlot("onUnusedWidthChanged()")));
        connect(m_pPaneItem, &QQuickItem::heightChanged, this, &TMapWindowController::refreshScaleFactor);
        // Found once: every frame may read it.
        m_scaleFactorProperty = pPaneMeta->property(pPaneMeta->indexOfProperty("mapWindowScaleFactor"));
        if (m_scaleFactorProperty.hasNotifySignal())
            m_scaleFactorAnnounced = static_cast<bool>(
                connect(m_pPaneItem, m_scaleFactorProperty.notifySignal(), this,
                        metaObject()->method(metaObject()->indexOfSlot("onScaleFactorAnnounced()"))));
    }
}

TMapWindowController::~TMapWindowController() = default;

void TMapWindowController::connectMapWindowSignal(const char* signature, const char* slot)
{
    if (m_pMapWindowItem.isNull())
        return;
    const int signal = m_pMapWindowItem->metaObject()->indexOfSignal(signature);
    const int receiver = metaObject()->indexOfSlot(slot);
    if (signal < 0 || receiver < 0)
        return;
    connect(m_pMapWindowItem, m_pMapWindowItem->metaObject()->method(signal), this, metaObject()->method(receiver));
}

void TMapWindowController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    m_pGameSession = pGameSession;
    if (!m_pLightMapItem.isNull())
        m_pLightMapItem->setGameSession(pGameSession);
    m_pViewport = pGameSession ? pGameSession->getWorldMapViewport() : nullptr;
    m_pCamera = pGameSession ? pGameSession->getWorldMapCamera() : nullptr;
    m_pGameActionProvider = pGameSession ? pGameSession->getWorldMapGameActionProvider() : nullptr;
    m_pPicker = pGameSession ? pGameSession->getWorldMapPicker() : nullptr;
    m_pRenderProvider = pGameSession ? pGameSession->getWorldMapRenderProvider() : nullptr;
    m_pStorage = pGameSession ? pGameSession->getWorldMapStorage() : nullptr;
    m_lenshelpShown = false;
    m_hoverChoice = THoverChoice();
    m_scaleFactorStale = true;
    if (!m_pWorldMapItem.isNull())
        m_pWorldMapItem->setGameSession(m_pRenderProvider, m_pViewport, m_pCamera);
    m_pOverlays->setGameSession(pGameSession);
    m_pHover->setGameSession(pGameSession);
}

void TMapWindowController::onMapWindowControllerOptionsChanged()
{
    const bool showNumericalEffects = optionOn(m_pOptions, config::EClientOption::GameWindowShowTextualEffects);
    const int antialiasingMode = m_pOptions ? m_pOptions->getIntOption(config::EClientOption::AntialiasingMode) : 0;
    const bool evenMultiples = optionOn(m_pOptions, config::EClientOption::GameWindowScaleOnlyByEvenMultiples);
    // The software renderer cannot multiply the light over the world.
    const bool useLightMap = optionOn(m_pOptions, config::EClientOption::LightEffectsEnabled)
        && config::activeRenderer() != config::EQtRenderer::Software;
    if (showNumericalEffects == m_showNumericalEffects && antialiasingMode == m_antialiasingMode
        && evenMultiples == m_scaleOnlyByEvenMultiples && useLightMap == m_useLightMap)
        return;
    m_showNumericalEffects = showNumericalEffects;
    m_antialiasingMode = antialiasingMode;
    m_scaleOnlyByEvenMultiples = evenMultiples;
    m_useLightMap = useLightMap;
    Q_EMIT renderOptionsChanged();
}

void TMapWindowController::onMapWindowEntered()
{
    if (mouseCursorControllerInstance)
        mouseCursorControllerInstance->onEnterRegion(MOUSE_CURSOR_REGION_MAP_WINDOW);
}

void TMapWindowController::onMapWindowExited()
{
    if (mouseCursorControllerInstance)
        mouseCursorControllerInstance->onExitRegion(MOUSE_CURSOR_REGION_MAP_WINDOW);
    if (m_pRenderProvider) {
        m_pRenderProvider->setHoveredAppearanceInstance(nullptr);
        m_pRenderProvider->clearHighlightedCoordinate();
    }
}

void TMapWindowController::onMapWindowPointerMoved()
{
    Q_EMIT frameWorkWanted();
}

void TMapWindowController::onUnusedWidthChanged()
{
    if (!m_pPaneItem.isNull())
        Q_EMIT unusedWidthChanged(m_pPaneItem->property("unusedWidth").toInt());
}

void TMapWindowController::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    // Whatever another part did may change what the pointer's field offers; the map window's
    // own hover publications change nothing there.
    if (!m_publishingHover)
        m_pHover->invalidate();
    m_pOverlays->handleGameAction(pGameAction);
}

std::optional<QPoint> TMapWindowController::toWorldMapPoint(const QPoint& mapWindowPoint) const
{
    return worldMapPointOf(m_pCamera.get(), mapWindowPoint);
}

gameactions::TGameActions TMapWindowController::actionsAt(const QPoint& mapWindowPoint) const
{
    const std::optional<QPoint> point = toWorldMapPoint(mapWindowPoint);
    if (!point || !m_pGameActionProvider)
        return {};
    return m_pGameActionProvider->getGameActions(*point);
}

worldmap::TWorldMapCoordinate TMapWindowController::fieldAt(const QPoint& mapWindowPoint) const
{
    const std::optional<QPoint> point = toWorldMapPoint(mapWindowPoint);
    if (!point || !m_pPicker)
        return worldmap::TWorldMapCoordinate(0, 0, 0);
    const auto picked = m_pPicker->pickField(point->x(), point->y());
    return picked ? picked->first : worldmap::TWorldMapCoordinate(0, 0, 0);
}

void TMapWindowController::onMapWindowClicked(int MouseX, int MouseY, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    atSlotBoundary("click", [&] {
        if (!m_pMouseMapper)
            return;
        const QPoint point(MouseX, MouseY);
        const auto pAction = m_pMouseMapper->getGameActionForMouseInput(CONTEXT_KIND_MAP_WINDOW, MouseButtonRaw,
                                                                        KeyboardModifiersRaw, actionsAt(point));
        if (!pAction)
            return;
        if (pAction->getType() == gameactions::TGameActionContextMenu::TYPE_ID) {
            showContextMenuAt(point);
            return;
        }
        Q_EMIT publishGameAction(pAction);
        // A walk or a use the click asks for is carried out by the frame's work, which may be
        // resting.
        Q_EMIT frameWorkWanted();
    });
}

void TMapWindowController::showContextMenuAt(const QPoint& mapWindowPoint)
{
    const gameactions::TGameActions entries = gameactions::arrangeContextMenuGameActions(actionsAt(mapWindowPoint),
                                                                                         MAP_WINDOW_CONTEXT_MENU_ORDER);
    if (entries.empty() || !contextMenuControllerInstance)
        return;
    contextMenuControllerInstance->showContextMenuForObject(entries, CONTEXT_KIND_MAP_WINDOW, *m_pMouseMapper);
}

void TMapWindowController::onMapWindowStartDrag(int ScaledMouseX, int ScaledMouseY, QObject* pSource)
{
    atSlotBoundary("drag start", [&] {
        auto* pDragAndDrop = TDragAndDropController::fromQmlContext(m_pEngine ? m_pEngine->rootContext() : nullptr);
        if (pDragAndDrop == nullptr)
            return;
        const auto pMove = findMoveObjectGameAction(actionsAt(QPoint(ScaledMouseX, ScaledMouseY)),
                                                    gameactions::TGameActionMoveObject::TYPE_ID);
        if (pMove)
            pDragAndDrop->startDrag(pSource, pMove);
    });
}

void TMapWindowController::onMapWindowDragDropped(int MouseX, int MouseY)
{
    atSlotBoundary("drop", [&] {
        if (!m_pGameSession)
            return;
        auto* pDragAndDrop = TDragAndDropController::fromQmlContext(m_pEngine ? m_pEngine->rootContext() : nullptr);
        const auto pMove = pDragAndDrop != nullptr ? pDragAndDrop->takeDragData() : nullptr;
        if (!pMove)
            return;
        // A drop beside every field still goes out: the server answers it.
        pMove->setExtra(
            std::make_shared<gameactions::TLocationWorldMapCoordinateContext>(fieldAt(QPoint(MouseX, MouseY))));
        const bool moveAll = optionOn(m_pOptions, config::EClientOption::DragAndDropDefaultActionIsMoveAll);
        if (auto pAction = makeMoveOrSplitStackAction(pMove, pDragAndDrop->dropModifiers(), moveAll))
            Q_EMIT publishGameAction(pAction);
    });
}

void TMapWindowController::onMapWindowTargetSelected(int MouseX, int MouseY)
{
    atSlotBoundary("target selection", [&] {
        if (auto pTarget = findTargetSelectedGameAction(actionsAt(QPoint(MouseX, MouseY)),
                                                        gameactions::TGameActionTargetSelected::TYPE_ID))
            Q_EMIT publishGameAction(pTarget);
    });
}

void TMapWindowController::onScaleFactorAnnounced()
{
    m_scaleFactorStale = true;
}

void TMapWindowController::refreshScaleFactor()
{
    atSlotBoundary("scale", [&] {
        m_scaleFactorStale = true;
        applyScaleFactor();
        if (m_pGameSession && m_pOverlays)
            m_pOverlays->updateCreatureHUDs();
    });
}

void TMapWindowController::applyScaleFactor()
{
    if (!m_pGameSession || !m_pCamera || m_pPaneItem.isNull())
        return;
    // Read again only when the pane announces a new factor or the camera was given another: a
    // QML property read through the meta-object at every frame of a still world is a share of
    // its step that buys nothing.
    if (m_scaleFactorAnnounced && !m_scaleFactorStale && m_scaledCameraFactor == m_pCamera->getScaleFactor())
        return;
    m_scaleFactorStale = false;
    bool readable = false;
    const float factor = m_scaleFactorProperty.read(m_pPaneItem).toFloat(&readable);
    // A factor the camera cannot use would be handed over again every frame.
    if (readable && std::isfinite(factor) && factor > 0.0f && factor != m_pCamera->getScaleFactor()) {
        const QPoint reference = m_pCamera->getReferencePoint();
        const worldmap::TWorldMapSubfieldCoordinate underReference = m_pCamera->subfieldCoordinateAtPoint(reference);
        m_pCamera->setScaleFactor(factor);
        m_pCamera->updateTransformations();
        m_pCamera->moveSubfieldCoordinateToPoint(underReference, reference);
    }
    m_scaledCameraFactor = m_pCamera->getScaleFactor();
}

bool TMapWindowController::placeLightMap(bool inWindowFrame)
{
    if (!m_useLightMap || m_pLightMapItem.isNull())
        return false;
    const auto& pViewport = m_pLightMapItem->getViewport();
    const auto pLightMap = m_pRenderProvider ? m_pRenderProvider->getLightMap() : nullptr;
    if (pViewport && pLightMap) {
        // The cell of the light map's first field lies where that field is drawn.
        const worldmap::TWorldMapCoordinate origin = pLightMap->getOrigin();
        const worldmap::TWorldMapSubfieldCoordinate topLeft = pViewport->getTopLeftSubfieldCoordinate();
        m_pLightMapItem->setPosition(QPointF(origin.x * worldmap::TWorldMapViewport::FIELD_SIZE - topLeft.x,
                                             origin.y * worldmap::TWorldMapViewport::FIELD_SIZE - topLeft.y));
    }
    return m_pLightMapItem->repaint(inWindowFrame);
}

bool TMapWindowController::updateBeforeRenderFrame(bool inWindowFrame)
{
    bool newPicture = false;
    atSlotBoundary("frame step", [&] {
        applyScaleFactor();
        newPicture = placeLightMap(inWindowFrame);
        const bool worldChanged = !m_pWorldMapItem.isNull() && m_pWorldMapItem->requestPaintIfChanged();
        newPicture = worldChanged || newPicture;
        followWorldRest(worldChanged);
        // A picture that changes again at once needs the next frame; one that changed once was
        // taken by this frame, or by the one its items asked for, and the next change has its
        // time: another frame would draw the same picture again.
        if (newPicture && m_pGameSession && m_pGameSession->msecUntilChangeByTime() == 0)
            askForNextFrame();
        m_pOverlays->updateFrame(m_showNumericalEffects);
        // Without a world item nothing tells whether the picture changed.
        followPointer(newPicture || m_pWorldMapItem.isNull());
    });
    if (newPicture)
        ++m_newPictureCount;
    return newPicture;
}

void TMapWindowController::askForNextFrame()
{
    // The frame's work counts on a new picture to bring the next frame, which runs it again. An
    // item whose picture the window has not taken yet asks for no frame when it is updated once
    // more: so a frame's work run by a timer, followed by the work of the very frame it asked
    // for, left that frame without a successor, and a walk stood still until something else
    // drew. The world's item does not move on screen, so nothing else asks for it there; the
    // light's item does, which hid it while the light is on.
    if (QQuickWindow* pWindow = m_pPaneItem.isNull() ? nullptr : m_pPaneItem->window())
        pWindow->update();
}

void TMapWindowController::followWorldRest(bool worldChanged)
{
    if (!worldChanged && (m_worldAtRest || m_worldRestTimer.isActive()))
        return;
    // A still world's frames may stop altogether: the timer ends its wait without them.
    m_worldRestTimer.start();
    setWorldAtRest(false);
}

void TMapWindowController::setWorldAtRest(bool atRest)
{
    if (atRest == m_worldAtRest)
        return;
    m_worldAtRest = atRest;
    Q_EMIT worldAtRestChanged();
}

void TMapWindowController::followPointer(bool pictureChanged)
{
    const auto& pCursor = mouseCursorControllerInstance;
    if (!pCursor || pCursor->enteredRegions().isEmpty()
        || pCursor->enteredRegions().last() != MOUSE_CURSOR_REGION_MAP_WINDOW || m_pMapWindowItem.isNull())
        return;
    QPoint pointer;
    bool overMap = false;
    if (QQuickWindow* pWindow = m_pMapWindowItem->window()) {
        pointer = m_pMapWindowItem->mapFromScene(pWindow->mapFromGlobal(QCursor::pos())).toPoint();
        overMap = m_pMapWindowItem->contains(pointer);
    }
    const bool dialogOpen = dialogStackControllerInstance && !dialogStackControllerInstance->isEmpty();
    // The actions are kept while nothing under the pointer changes; what follows from them
    // below is cheap and runs every frame, so that the modifiers, the options and the mapper's
    // scheme take effect at once.
    m_pHover->refresh(pointer, !dialogOpen && overMap, pictureChanged);
    const gameactions::TGameActions& hoverActions = m_pHover->actions();

    const bool highlight = optionOn(m_pOptions, config::EClientOption::MouseHighlightTarget);
    if (m_pHover->rebuilt())
        m_pHighlightCreature = findCreatureGameAction(hoverActions, HIGHLIGHT_CREATURE);
    if (highlight && m_pHighlightCreature)
        publishHoverAction(m_pHighlightCreature);

    const std::shared_ptr<gameactions::IGameAction>& pAction = chooseHoverAction(
        hoverActions, int(QGuiApplication::queryKeyboardModifiers()));
    if (pAction) {
        if (optionOn(m_pOptions, config::EClientOption::MouseAnimatedCursor))
            pCursor->setCursorForRegion(MOUSE_CURSOR_REGION_MAP_WINDOW, cursorTypeForGameAction(pAction));
        if (highlight && m_pRenderProvider)
            if (const auto pHighlighted = hoverChoiceHighlight())
                m_pRenderProvider->setHoveredAppearanceInstance(*pHighlighted);
    } else {
        pCursor->setCursorForRegion(MOUSE_CURSOR_REGION_MAP_WINDOW, CURSOR_SHAPE_NO_ACTION);
        if (m_pRenderProvider)
            m_pRenderProvider->setHoveredAppearanceInstance(nullptr);
    }
    // The highlight switched off takes what it showed with it.
    if (m_pRenderProvider) {
        if (highlight && overMap && !dialogOpen)
            m_pRenderProvider->setHighlightedCoordinate(m_pHover->field());
        else
            m_pRenderProvider->clearHighlightedCoordinate();
        if (!highlight)
            m_pRenderProvider->setHoveredAppearanceInstance(nullptr);
    }
    followLenshelp(hoverActions);
}

const std::shared_ptr<gameactions::IGameAction>& TMapWindowController::chooseHoverAction(
    const gameactions::TGameActions& hoverActions, int modifiers)
{
    const std::uint64_t bindings = m_pMouseMapper ? m_pMouseMapper->getActiveBindingsRevision() : 0;
    if (m_hoverChoice.valid && m_pHover->keptUnlooked() && modifiers == m_hoverChoice.modifiers
        && bindings == m_hoverChoice.bindingsRevision)
        return m_hoverChoice.pAction;
    m_hoverChoice.valid = true;
    m_hoverChoice.modifiers = modifiers;
    m_hoverChoice.bindingsRevision = bindings;
    m_hoverChoice.pAction = m_pMouseMapper
        ? m_pMouseMapper->getGameActionForMouseInput(CONTEXT_KIND_MAP_WINDOW, Qt::LeftButton, modifiers, hoverActions)
        : nullptr;
    m_hoverChoice.pHighlighted.reset();
    return m_hoverChoice.pAction;
}

std::optional<const appearances::TAppearanceInstance*> TMapWindowController::hoverChoiceHighlight()
{
    if (!m_hoverChoice.pHighlighted && m_pGameActionProvider && m_pStorage)
        m_hoverChoice.pHighlighted = m_pGameActionProvider->getHighlightedAppearanceInstance(
            m_hoverChoice.pAction.get(), *m_pStorage);
    return m_hoverChoice.pHighlighted;
}

void TMapWindowController::publishHoverAction(const std::shared_ptr<gameactions::IGameAction>& pAction)
{
    m_publishingHover = true;
    Q_EMIT publishGameAction(pAction);
    m_publishingHover = false;
}

void TMapWindowController::followLenshelp(const gameactions::TGameActions& hoverActions)
{
    if (!m_pGameSession || !m_pCamera || m_pMapWindowItem.isNull() || !m_pLenshelpManager
        || !m_pLenshelpManager->isLenshelpModeOn())
        return;
    std::shared_ptr<gameactions::TGameActionShowLenshelp> pShow;
    for (auto it = hoverActions.begin(); it != hoverActions.end() && !pShow; ++it)
        pShow = std::dynamic_pointer_cast<gameactions::TGameActionShowLenshelp>(*it);
    if (pShow) {
        // The help points at the field's square as drawn, with a small margin.
        const gameactions::TLenshelp help = pShow->getLenshelp();
        const int fieldSize = worldmap::TWorldMapViewport::FIELD_SIZE;
        const QPoint view = m_pCamera->getViewMatrix().map(
            QPoint((help.x + help.z) * fieldSize, (help.y + help.z) * fieldSize));
        const QPointF scene = m_pMapWindowItem->mapToScene(QPointF(view));
        const qreal side = qreal(m_pCamera->getScaleFactor()) * fieldSize + 4;
        pShow->setTriggerRect(QRectF(scene.x() - 2, scene.y() - 2, side, side));
        publishHoverAction(pShow);
    } else if (m_lenshelpShown) {
        publishHoverAction(std::make_shared<gameactions::TGameActionSimple>(TLenshelpManager::HIDE_LENSHELP_TYPE));
    }
    m_lenshelpShown = pShow != nullptr;
}

}  // namespace marok::gamewindow
