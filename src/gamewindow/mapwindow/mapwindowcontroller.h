#pragma once

#include "gameactions/gameaction.h"
#include "gamewindow/mapwindow/lightmapquickitem.h"
#include "shared/geometry/worldmapcoordinate.h"

#include <QMetaProperty>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <optional>

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace marok::appearances {
class TAppearanceInstance;
}
namespace marok::config {
class TClientOptions;
}
namespace marok::game {
class IGameSession;
}
namespace marok::input {
class TMouseInputToGameActionMapper;
}
namespace marok::renderer {
class TWorldMapCamera;
}
namespace marok::worldmap {
class TWorldMapGameActionProvider;
class TWorldMapPicker;
class TWorldMapQuickItem;
class TWorldMapRenderProvider;
class TWorldMapStorage;
class TWorldMapViewport;
}  // namespace marok::worldmap

namespace marok::gamewindow {

class TEffectSourceFrameRequests;
class TLenshelpManager;
class TMapWindowHoverActions;
class TMapWindowOverlays;

// Binds the map window pane ("mapWindowPane") to the primary game session: the world-map item
// ("worldmap") and the light over it ("lightmap") draw the session's world; clicks, drags, drops
// and target selections on the "mapWindow" item become the game actions of the point under the
// mouse; and a per-frame step keeps the items current and follows the pointer with the cursor
// shape, the hover highlight and, while the lens-help mode is on, the help of the object under
// the pointer. Without a session every mouse event means nothing. Child items
// the pane lacks are skipped. Exceptions stop at each slot and at the frame step, logged.
class TMapWindowController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool useLightMap READ getUseLightMap NOTIFY renderOptionsChanged)
    Q_PROPERTY(bool mapWindowScaleOnlyByEvenMultiples READ getScaleOnlyByEvenMultiples NOTIFY renderOptionsChanged)
    Q_PROPERTY(bool showNumericalEffects READ getShowNumericalEffects NOTIFY renderOptionsChanged)
    Q_PROPERTY(int antialiasingMode READ getAntialiasingMode NOTIFY renderOptionsChanged)
    Q_PROPERTY(bool worldAtRest READ isWorldAtRest NOTIFY worldAtRestChanged)

public:
    // Sets the pane's property "mapWindowController", finds its items, reads the render options
    // and follows the "mapWindow" item's mouse signals and the pane's geometry. Without a
    // lens-help manager the map never shows lens help.
    TMapWindowController(QQmlEngine* pEngine, QQuickItem* pPaneItem,
                         const std::shared_ptr<config::TClientOptions>& pOptions,
                         const std::shared_ptr<input::TMouseInputToGameActionMapper>& pMouseMapper,
                         std::shared_ptr<TLenshelpManager> pLenshelpManager = nullptr);
    ~TMapWindowController() override;

    QQuickItem* getPaneItem() const { return m_pPaneItem; }
    QQuickItem* getMapWindowItem() const { return m_pMapWindowItem; }
    worldmap::TWorldMapQuickItem* getWorldMapItem() const { return m_pWorldMapItem; }
    worldmap::TLightmapQuickItem* getLightMapItem() const { return m_pLightMapItem; }
    TMapWindowOverlays* getOverlays() const { return m_pOverlays.get(); }
    TMapWindowHoverActions* getHoverActions() const { return m_pHover.get(); }

    bool getUseLightMap() const { return m_useLightMap; }
    bool getScaleOnlyByEvenMultiples() const { return m_scaleOnlyByEvenMultiples; }
    bool getShowNumericalEffects() const { return m_showNumericalEffects; }
    int getAntialiasingMode() const { return m_antialiasingMode; }
    // Whether the world has asked for no new picture for a while: the pane then shows it from the
    // texture it was last drawn into.
    bool isWorldAtRest() const { return m_worldAtRest; }
    // How long the world waits, after its last new picture, before it is at rest (a second by
    // default). A wait already running starts again with the new length: a test on a slow build
    // holds the rest off while it looks at the changing world, then lets it come.
    void setWorldRestMilliseconds(int milliseconds) { m_worldRestTimer.setInterval(milliseconds); }

    // The session's world goes to the items; an empty session blanks the map.
    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);
    // Once per frame, after the session's frame and before rendering. The world and its light
    // ask for a new picture only where it differs from the one drawn; whether they asked. Run
    // inside a window's frame (`inWindowFrame`), a new light is taken by that very frame.
    bool updateBeforeRenderFrame(bool inWindowFrame = false);
    // How many frame steps asked for a new picture of the world or its light.
    int getNewPictureCount() const { return m_newPictureCount; }
    // The pane's scale factor to the session camera, keeping the world under its reference point,
    // and the creature HUDs to the new scale at once rather than at the next frame.
    void refreshScaleFactor();

    // The candidate actions at a point of the "mapWindow" item; none without a session.
    gameactions::TGameActions actionsAt(const QPoint& mapWindowPoint) const;

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void renderOptionsChanged();
    void worldAtRestChanged();
    void unusedWidthChanged(int UnusedWidth);
    // The pointer moved over the map, or a click asked for an action: the hover highlight, the
    // cursor and a walk follow at the next frame's work, which a resting world has to ask for.
    void frameWorkWanted();

public Q_SLOTS:
    void onMapWindowControllerOptionsChanged();
    void onMapWindowEntered();
    void onMapWindowExited();
    void onMapWindowPointerMoved();
    void onUnusedWidthChanged();
    virtual void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private Q_SLOTS:
    void onMapWindowClicked(int MouseX, int MouseY, int MouseButtonRaw, int KeyboardModifiersRaw);
    void onMapWindowStartDrag(int ScaledMouseX, int ScaledMouseY, QObject* pSource);
    void onMapWindowDragDropped(int MouseX, int MouseY);
    void onMapWindowTargetSelected(int MouseX, int MouseY);
    void onScaleFactorAnnounced();

private:
    void connectMapWindowSignal(const char* signature, const char* slot);
    void applyScaleFactor();
    // Whether the light asked for a new picture.
    bool placeLightMap(bool inWindowFrame);
    // Makes sure that a frame follows the one whose work asked for a new picture.
    void askForNextFrame();
    void followWorldRest(bool worldChanged);
    void setWorldAtRest(bool atRest);
    // `pictureChanged`: whether the world or its light asked for a new picture this frame.
    void followPointer(bool pictureChanged);
    // What a left click at the resting pointer would do, kept while the hover actions were kept
    // unlooked and neither the modifiers nor the mouse bindings changed.
    const std::shared_ptr<gameactions::IGameAction>& chooseHoverAction(const gameactions::TGameActions& hoverActions,
                                                                       int modifiers);
    // What the chosen action highlights on the map; none without a session.
    std::optional<const appearances::TAppearanceInstance*> hoverChoiceHighlight();
    // Publishes an action of the hover step, which changes nothing under the pointer.
    void publishHoverAction(const std::shared_ptr<gameactions::IGameAction>& pAction);
    // Publishes the lens help of the first hover action that has one, or hides the help shown
    // the frame before.
    void followLenshelp(const gameactions::TGameActions& hoverActions);
    // The world-map pixel under a point of the "mapWindow" item; none without a session.
    std::optional<QPoint> toWorldMapPoint(const QPoint& mapWindowPoint) const;
    // The field under a point of the "mapWindow" item; the zero coordinate when there is none.
    worldmap::TWorldMapCoordinate fieldAt(const QPoint& mapWindowPoint) const;
    void showContextMenuAt(const QPoint& mapWindowPoint);

    QQmlEngine* m_pEngine;
    QPointer<QQuickItem> m_pPaneItem;
    // The pane's "mapWindowScaleFactor"; invalid when the pane has none.
    QMetaProperty m_scaleFactorProperty;
    // Whether the pane announces a new factor; without that it is read at every frame.
    bool m_scaleFactorAnnounced = false;
    // Whether the pane announced a factor that was not read since.
    bool m_scaleFactorStale = true;
    // The camera's factor after the pane's was last read: a camera given another factor by any
    // other hand reads it again.
    float m_scaledCameraFactor = 0.0f;
    QPointer<QQuickItem> m_pMapWindowItem;
    QPointer<worldmap::TWorldMapQuickItem> m_pWorldMapItem;
    QPointer<worldmap::TLightmapQuickItem> m_pLightMapItem;
    std::shared_ptr<worldmap::TWorldMapRenderProvider> m_pRenderProvider;
    std::shared_ptr<worldmap::TWorldMapViewport> m_pViewport;
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera;
    std::shared_ptr<worldmap::TWorldMapGameActionProvider> m_pGameActionProvider;
    std::shared_ptr<worldmap::TWorldMapPicker> m_pPicker;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<worldmap::TWorldMapStorage> m_pStorage;
    std::shared_ptr<config::TClientOptions> m_pOptions;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseMapper;
    std::shared_ptr<TLenshelpManager> m_pLenshelpManager;
    bool m_lenshelpShown = false;
    bool m_publishingHover = false;
    // The creature highlight among the kept hover actions.
    std::shared_ptr<gameactions::IGameAction> m_pHighlightCreature;
    struct THoverChoice
    {
        bool valid = false;
        int modifiers = 0;
        std::uint64_t bindingsRevision = 0;
        std::shared_ptr<gameactions::IGameAction> pAction;
        // Found when first asked for.
        std::optional<const appearances::TAppearanceInstance*> pHighlighted;
    };
    THoverChoice m_hoverChoice;
    int m_newPictureCount = 0;
    // Runs from the world's last request for a new picture; the world rests when it ends.
    QTimer m_worldRestTimer;
    bool m_worldAtRest = false;
    bool m_useLightMap = true;
    bool m_scaleOnlyByEvenMultiples = false;
    int m_antialiasingMode = 0;
    bool m_showNumericalEffects = true;
    std::unique_ptr<TMapWindowOverlays> m_pOverlays;
    std::unique_ptr<TMapWindowHoverActions> m_pHover;
    std::unique_ptr<TEffectSourceFrameRequests> m_pEffectSourceFrames;
};

}  // namespace marok::gamewindow
