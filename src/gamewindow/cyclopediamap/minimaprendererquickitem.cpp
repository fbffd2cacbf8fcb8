/*
 * Draws the cyclopedia map as a Qt Quick item and lays area captions over it. A render info
 * storage holds the camera, view and marker state, and a provider that shares it builds the draw
 * commands. Camera and data changes set a dirty flag and request a polish, where updatePolish
 * rebuilds the commands and then the captions. Marker, shading and view choices live in the
 * character's settings: setters write there and emit the settings' change signal, and
 * syncFromConfiguration carries the marker and shading values back into storage and provider.
 * Without a session those choices read as defaults and writes to them are dropped.
 */
#include "gamewindow/cyclopediamap/minimaprendererquickitem.h"

#include "cyclopedia/cyclopediamapcharacterconfigurationstorage.h"
#include "cyclopedia/minimapmanager.h"
#include "cyclopedia/minimaprendererscenegraphdrawcommandprovider.h"
#include "cyclopedia/minimaprenderinfostorage.h"
#include "cyclopedia/minimaptiletype.h"
#include "game/characterconfigurationmanager.h"
#include "game/igamesession.h"
#include "gamewindow/cyclopediamap/areacaptioncontroller.h"
#include "qmlcomponents/valuetypes/worldmapcameraqmltype.h"
#include "renderer/worldmapcamera.h"
#include "sprites/resourcespritesmanager.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtDebug>

#include <cmath>
#include <exception>
#include <set>

namespace marok::qmlcomponents {

namespace {

const QUrl AREA_CAPTION_TEMPLATE_URL(QStringLiteral("qrc:/qmlcomponents/AreaCaptionTemplate.qml"));
// Converts between the fraction kept in the settings and the percentage QML sees: 0.25 is shown as
// 25.
constexpr int MINIMAP_RENDERER_SCALE_PERCENT = 100;
constexpr int MINIMAP_RENDERER_RESCALING_MILLISECONDS = 500;

// How far a caption has faded in at the camera's scale: sub-area captions appear between 1/32
// and 1/16, area captions leave over the same range.
float areaCaptionFade(float scale, bool isArea)
{
    float fade;
    // Halfway through the range, at scale 0.046875, the last branch gives (0.015625 / 0.0003125) /
    // 100 = 0.5. Both ends are handled first, so the result stays between 0 and 1.
    if (scale >= 0.0625f)
        fade = 1.0f;
    else if (scale <= 0.03125f)
        fade = 0.0f;
    else
        fade = ((scale - 0.03125f) / 0.0003125f) / 100.0f;
    // An area caption gets the complement, so the two kinds cross-fade: at 1/16 and above it is 0
    // for areas, and updateAreaCaptions then drops them.
    return isArea ? 1.0f - fade : fade;
}

// The item's enumeration is the map data's, spelled for QML.
static_assert(int(TMinimapRendererQuickItem::Satellite) == int(cyclopedia::EMinimapTileType::Satellite));
// getTileType and setTileType pass values between the two enumerations by number alone, so a
// mismatch has to stop the build.
static_assert(int(TMinimapRendererQuickItem::Minimap) == int(cyclopedia::EMinimapTileType::Minimap));
static_assert(int(TMinimapRendererQuickItem::LocalMinimap) == int(cyclopedia::EMinimapTileType::LocalMinimap));

bool minimapTileTypeIsDrawable(int tileType)
{
    // The range test relies on Satellite being the lowest and LocalMinimap the highest of the
    // three values.
    return tileType >= TMinimapRendererQuickItem::Satellite && tileType <= TMinimapRendererQuickItem::LocalMinimap;
}

}  // namespace

TMinimapRendererQuickItem::TMinimapRendererQuickItem(QQuickItem* pParent)
    : TScenegraphDrawCommandsRendererQuickItem(pParent)
{
    // The storage comes first because the QML camera wrapper takes its camera and the provider
    // shares it.
    m_pStorage = std::make_shared<minimap::TMinimapRenderInfoStorage>();
    m_pCamera = std::make_unique<TWorldMapCameraQmlType>(m_pStorage->getCamera());
    m_pProvider = std::make_shared<minimap::TMinimapRendererScenegraphDrawCommandProvider>(m_pStorage);
    m_rescalingTimer.setSingleShot(true);
    m_rescalingTimer.setInterval(MINIMAP_RENDERER_RESCALING_MILLISECONDS);
    connect(&m_rescalingTimer, &QTimer::timeout, this, &TMinimapRendererQuickItem::onRescalingTimerTimeout);
    connect(m_pStorage->getCamera().get(), &renderer::TWorldMapCamera::cameraViewportChanged, this,
            &TMinimapRendererQuickItem::onCameraViewportChanged);
    connect(m_pStorage.get(), &minimap::TMinimapRenderInfoStorage::renderInfosChanged, this,
            &TMinimapRendererQuickItem::onRenderInfosChanged);
    // Runs last because it writes to both storage and provider. With no session yet, it sets the
    // marker flags off and the shading to 0.
    syncFromConfiguration();
}

TMinimapRendererQuickItem::~TMinimapRendererQuickItem()
{
    // Drops the caption controllers while the storage, its camera and the other members still
    // exist; each controller was given a pointer to this item.
    m_captions.clear();
}

void TMinimapRendererQuickItem::componentComplete()
{
    TScenegraphDrawCommandsRendererQuickItem::componentComplete();
    // The engine is null for an item that was not created through QML; captions and context
    // lookups are then skipped.
    QQmlEngine* pEngine = qmlEngine(this);
    if (!m_pCaptionComponent && pEngine != nullptr) {
        auto pComponent = std::make_shared<QQmlComponent>(pEngine, AREA_CAPTION_TEMPLATE_URL);
        // A qrc URL loads synchronously, so errors are known right after construction. On failure
        // the member stays null, which switches captions off while the map itself is still drawn.
        if (pComponent->isError())
            qCritical().noquote() << "The map's area captions are off:" << pComponent->errorString();
        else
            m_pCaptionComponent = std::move(pComponent);
    }
    QQmlContext* pRootContext = pEngine != nullptr ? pEngine->rootContext() : nullptr;
    if (pRootContext != nullptr) {
        // A missing context property gives an invalid variant, which becomes a null pointer that
        // qobject_cast accepts, so only the result needs a check.
        auto* pManager = qobject_cast<minimap::TMinimapManager*>(
            pRootContext->contextProperty(QStringLiteral("MinimapManager")).value<QObject*>());
        if (pManager != nullptr)
            m_pStorage->setStaticDataStorage(pManager->getCyclopediaMapStaticDataStorage());
        if (sprites::TResourceSpritesManager* pSprites = sprites::TResourceSpritesManager::fromQmlContext(pRootContext))
            m_pStorage->setResourceSpritesManager(pSprites);
    }
    markDrawCommandsDirty();
}

void TMinimapRendererQuickItem::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
    // The old session's connections go before new ones are added; otherwise its settings would
    // keep triggering a sync on this item.
    m_connections.disconnectAll();
    if (m_pGameSession) {
        m_pStorage->setCyclopediaMapStorage(m_pGameSession->getCyclopediaMapStorage());
        if (TSettings* pSettings = settings())
            m_connections.addConnection(connect(pSettings, &TSettings::configurationChangedFromUserInput, this,
                                                &TMinimapRendererQuickItem::syncFromConfiguration));
        if (const auto pManager = m_pGameSession->getCharacterConfigurationManager())
            m_connections.addConnection(
                connect(pManager.get(), &config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
                        &TMinimapRendererQuickItem::syncFromConfiguration));
    }
    // Also runs for a null session, which resets the marker flags, marker filter and shading to
    // their defaults.
    syncFromConfiguration();
}

TMinimapRendererQuickItem::TSettings* TMinimapRendererQuickItem::settings() const
{
    // The returned pointer is not owned and depends on the current session, so the callers here
    // fetch it anew for each use and check it for null.
    if (!m_pGameSession)
        return nullptr;
    const auto pManager = m_pGameSession->getCharacterConfigurationManager();
    return pManager ? pManager->getCyclopediaMapCharacterConfigurationStorage().get() : nullptr;
}

void TMinimapRendererQuickItem::syncFromConfiguration()
{
    const TSettings* pSettings = settings();
    bool flagChanged = false;
    // Pairs each flag of the storage with its wanted value, so one loop can compare and write
    // them. Missing settings make every value false.
    const std::pair<bool minimap::TMinimapRenderInfoStorage::*, bool> flags[] = {
        {&minimap::TMinimapRenderInfoStorage::showNPCMarkers, pSettings != nullptr && pSettings->showNPCMarker()},
        {&minimap::TMinimapRenderInfoStorage::showPassages, pSettings != nullptr && pSettings->showPassageMarker()},
        {&minimap::TMinimapRenderInfoStorage::showHouses, pSettings != nullptr && pSettings->showHouseMarker()},
    };
    for (const auto& [member, value] : flags) {
        // Only real differences are written, because a change discards the icon data below, and
        // this method also runs for settings changes that have nothing to do with icons.
        if ((*m_pStorage).*member != value) {
            (*m_pStorage).*member = value;
            flagChanged = true;
        }
    }
    const QList<bool> filter = getMinimapMarkersFilter();
    const bool filterChanged = filter != m_pStorage->getMinimapMarkersFilter();
    if (filterChanged)
        m_pStorage->setMinimapMarkersFilter(filter);
    // One invalidation covers flags and filter together, after both have their new values.
    if (filterChanged || flagChanged)
        m_pStorage->invalidateIconRenderInfos();
    const float levelSeparator = pSettings != nullptr ? pSettings->getShadingValue() : 0.0f;
    if (levelSeparator != m_pProvider->levelSeparator) {
        m_pProvider->levelSeparator = levelSeparator;
        markDrawCommandsDirty();
    }
    // The settings are what several properties read (the chosen view among them): a view bound
    // to them follows a session, a character's settings and the player's choices alike.
    Q_EMIT propertyChanged();
}

std::unique_ptr<renderer::IScenegraphDrawCommand>& TMinimapRendererQuickItem::getScenegraphDrawCommands()
{
    // The method returns a reference, so the case without a provider needs an empty pointer that
    // outlives the call.
    static std::unique_ptr<renderer::IScenegraphDrawCommand> noTree;
    return m_pProvider ? m_pProvider->getScenegraphDrawCommands() : noTree;
}

bool TMinimapRendererQuickItem::getShowExploreOverlay() const
{
    return m_pProvider->showExploreOverlay;
}

void TMinimapRendererQuickItem::setShowExploreOverlay(bool show)
{
    // The overlay flag lives in the provider and not in the character's settings, so it works
    // without a session and a settings sync leaves it alone.
    if (show == m_pProvider->showExploreOverlay)
        return;
    m_pProvider->showExploreOverlay = show;
    Q_EMIT propertyChanged();
    markDrawCommandsDirty();
}

void TMinimapRendererQuickItem::setShowAreaCaptions(bool show)
{
    if (show == m_showAreaCaptions)
        return;
    m_showAreaCaptions = show;
    // The captions follow at the next rebuild.
    update();
    Q_EMIT propertyChanged();
}

bool TMinimapRendererQuickItem::getShowZones() const
{
    return m_pProvider->showZones;
}

void TMinimapRendererQuickItem::setShowZones(bool show)
{
    if (show == m_pProvider->showZones)
        return;
    m_pProvider->showZones = show;
    Q_EMIT propertyChanged();
    markDrawCommandsDirty();
}

int TMinimapRendererQuickItem::getLevelSeparator() const
{
    const TSettings* pSettings = settings();
    // The cast cuts off fractions: a stored 0.125 reads as 12.
    return pSettings != nullptr ? int(pSettings->getShadingValue() * MINIMAP_RENDERER_SCALE_PERCENT) : 0;
}

void TMinimapRendererQuickItem::setLevelSeparator(int percent)
{
    TSettings* pSettings = settings();
    // 25 becomes 0.25. Comparing in the stored unit makes a repeated value return early, without
    // another change signal.
    const float fraction = float(percent) / MINIMAP_RENDERER_SCALE_PERCENT;
    if (pSettings == nullptr || fraction == pSettings->getShadingValue())
        return;
    pSettings->setShadingValue(fraction);
    // The signal reaches syncFromConfiguration through the connection made in setGameSession; that
    // call updates the provider, marks the commands dirty and emits propertyChanged.
    Q_EMIT pSettings->configurationChangedFromUserInput();
}

void TMinimapRendererQuickItem::writeSettingsFlag(bool (TSettings::*getter)() const, void (TSettings::*setter)(bool),
                                                  bool value)
{
    TSettings* pSettings = settings();
    // Getter and setter must belong to the same setting, since this comparison is what keeps a
    // binding that writes back the current value from causing further signals.
    if (pSettings == nullptr || (pSettings->*getter)() == value)
        return;
    (pSettings->*setter)(value);
    Q_EMIT pSettings->configurationChangedFromUserInput();
    Q_EMIT propertyChanged();
}

bool TMinimapRendererQuickItem::getShowNPCMarkers() const
{
    const TSettings* pSettings = settings();
    return pSettings != nullptr && pSettings->showNPCMarker();
}

void TMinimapRendererQuickItem::setShowNPCMarkers(bool show)
{
    writeSettingsFlag(&TSettings::showNPCMarker, &TSettings::setShowNPCMarker, show);
}

bool TMinimapRendererQuickItem::getShowPassages() const
{
    const TSettings* pSettings = settings();
    return pSettings != nullptr && pSettings->showPassageMarker();
}

void TMinimapRendererQuickItem::setShowPassages(bool show)
{
    writeSettingsFlag(&TSettings::showPassageMarker, &TSettings::setShowPassageMarker, show);
}

bool TMinimapRendererQuickItem::getShowHouses() const
{
    const TSettings* pSettings = settings();
    return pSettings != nullptr && pSettings->showHouseMarker();
}

void TMinimapRendererQuickItem::setShowHouses(bool show)
{
    writeSettingsFlag(&TSettings::showHouseMarker, &TSettings::setShowHouseMarker, show);
}

QList<bool> TMinimapRendererQuickItem::getMinimapMarkersFilter() const
{
    const TSettings* pSettings = settings();
    const QSet<qint32> selected = pSettings != nullptr ? pSettings->getSelectedMarkers() : QSet<qint32>();
    QList<bool> filter;
    // Index i is true if the selected set holds marker i, so a set with only 2 in it gives true at
    // index 2. The list always has MARKER_FILTER_SIZE entries; ids beyond that are left out.
    for (int i = 0; i < minimap::TMinimapRenderInfoStorage::MARKER_FILTER_SIZE; ++i)
        filter.append(selected.contains(i));
    return filter;
}

void TMinimapRendererQuickItem::setMinimapMarkersFilter(const QList<bool>& filter)
{
    TSettings* pSettings = settings();
    if (pSettings == nullptr)
        return;
    // List positions are marker ids, and a short list leaves later markers as they are: with {0,
    // 2} selected, the filter [false, true] removes 0, inserts 1 and keeps 2, giving {1, 2}.
    for (int i = 0; i < filter.size(); ++i) {
        // The set is read again for each entry because the previous round may have stored a new
        // one and let listeners react to it.
        QSet<qint32> selected = pSettings->getSelectedMarkers();
        if (filter.at(i)) {
            selected.insert(i);
        } else if (!selected.remove(i)) {
            // Nothing was removed, so this marker was already off and needs neither a write nor a
            // signal.
            continue;
        }
        pSettings->setSelectedMarkers(selected);
        Q_EMIT pSettings->configurationChangedFromUserInput();
    }
    Q_EMIT propertyChanged();
}

TMinimapRendererQuickItem::EMinimapTileType TMinimapRendererQuickItem::getTileType() const
{
    return static_cast<EMinimapTileType>(m_pStorage->getTileType());
}

void TMinimapRendererQuickItem::setTileType(EMinimapTileType tileType)
{
    // A refused type leaves the current view in place. An accepted one changes what is drawn but
    // not the player's saved choice, which setUserSelectedTileType handles.
    if (!minimapTileTypeIsDrawable(tileType)) {
        qWarning() << "The map refuses the tile type" << int(tileType);
        return;
    }
    if (int(tileType) == m_pStorage->getTileType())
        return;
    m_pStorage->setTileType(tileType);
    Q_EMIT propertyChanged();
}

TMinimapRendererQuickItem::EMinimapTileType TMinimapRendererQuickItem::getUserSelectedTileType() const
{
    const TSettings* pSettings = settings();
    if (pSettings == nullptr)
        return Satellite;
    // The settings hold only a surface yes or no, so LocalMinimap is never reported as the
    // player's choice.
    return pSettings->isSurfaceView() ? Satellite : Minimap;
}

void TMinimapRendererQuickItem::setUserSelectedTileType(EMinimapTileType tileType)
{
    TSettings* pSettings = settings();
    if (pSettings == nullptr)
        return;
    if (int(tileType) != m_pStorage->getTileType()) {
        // Any type other than Satellite is saved as not surface and reads back as Minimap.
        pSettings->setSurfaceView(tileType == Satellite);
        Q_EMIT pSettings->configurationChangedFromUserInput();
    }
    // The drawn type does not change in this method itself; the signal makes bindings read the
    // choice again, and one that sets the tile type can follow it.
    Q_EMIT propertyChanged();
}

std::map<std::uint16_t, TAreaCaptionController*> TMinimapRendererQuickItem::getAreaCaptionControllers() const
{
    // The map is a copy, but its raw pointers are still owned by the caption entries; a later
    // updateAreaCaptions may delete the controllers behind them.
    std::map<std::uint16_t, TAreaCaptionController*> controllers;
    for (const auto& [id, entry] : m_captions)
        controllers.emplace(id, entry.pController);
    return controllers;
}

void TMinimapRendererQuickItem::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    TScenegraphDrawCommandsRendererQuickItem::geometryChanged(newGeometry, oldGeometry);
    // The camera works in whole pixels, so a width of 640.8 is passed on as 640.
    m_pStorage->getCamera()->setViewportSize(int(width()), int(height()));
}

void TMinimapRendererQuickItem::updatePolish()
{
    if (!m_drawCommandsDirty)
        return;
    // Cleared before the build, so that a change reported while building sets it again and is not
    // lost.
    m_drawCommandsDirty = false;
    if (m_pProvider) {
        // Qt's polish pass must not meet an exception: a failed build draws nothing.
        try {
            m_pProvider->updateSpriteDrawCommands();
        } catch (const std::exception& error) {
            qCritical() << "Building the map failed:" << error.what();
        }
        // Stays outside the try block, so captions are also refreshed after a failed build. They
        // are placed from the camera's current state and not from the draw commands.
        updateAreaCaptions();
        update();
    }
    update();
}

void TMinimapRendererQuickItem::onMoreFramesRequested()
{
    markDrawCommandsDirty();
}

void TMinimapRendererQuickItem::updateAreaCaptions()
{
    // Starts with the ids of all existing captions; each one still visible is taken off the list,
    // and what remains at the end is deleted.
    std::set<std::uint16_t> toRemove;
    for (const auto& entry : m_captions)
        toRemove.insert(entry.first);
    // With captions switched off or no usable template the loop is skipped, so every existing
    // caption stays on the removal list.
    if (m_showAreaCaptions && m_pCaptionComponent) {
        const std::shared_ptr<renderer::TWorldMapCamera> pCamera = m_pStorage->getCamera();
        const float scale = pCamera->getScaleFactor();
        for (const worldmap::TGenericWorldMapAreaData& record : m_pStorage->getAreaCaptionRenderInfos()) {
            const TAreaCaptionInformation information = areaCaptionInformationOf(record);
            const float fade = areaCaptionFade(scale, information.isArea);
            // Skipping leaves the id on the removal list, so a fully faded caption is deleted
            // instead of being kept invisible.
            if (fade <= 0.0f)
                continue;
            auto found = m_captions.find(information.areaId);
            if (found != m_captions.end()) {
                toRemove.erase(information.areaId);
            } else {
                auto pController = std::make_shared<TAreaCaptionController>(startIncubation(*m_pCaptionComponent),
                                                                            this);
                // Connected once, when the controller is created; captions that are reused keep
                // this connection, so a click is not reported twice.
                connect(pController.get(), &TAreaCaptionController::clicked, this,
                        &TMinimapRendererQuickItem::areaClicked);
                found = m_captions.emplace(information.areaId, TCaptionEntry{pController.get(), pController}).first;
            }
            // New and reused captions both pass through here, because rectangle and fade depend on
            // the camera and may differ at each rebuild.
            found->second.pController->apply(pCamera->mapWorldMapAreaToRect(record.area), fade, information);
        }
    }
    for (const std::uint16_t id : toRemove)
        m_captions.erase(id);
}

void TMinimapRendererQuickItem::markDrawCommandsDirty()
{
    m_drawCommandsDirty = true;
    // Qt runs the polish once before the next frame however often it was requested, so a burst of
    // changes costs a single rebuild.
    polish();
}

void TMinimapRendererQuickItem::onRescalingTimerTimeout()
{
    m_captionsDirty = true;
    polish();
}

void TMinimapRendererQuickItem::onCameraViewportChanged()
{
    // A moved camera shifts the captions too, and updatePolish places them only when the dirty
    // flag is set, so a bare repaint would leave them behind.
    markDrawCommandsDirty();
}

void TMinimapRendererQuickItem::onRenderInfosChanged()
{
    // Changed map data takes the same path as a moved camera, so both arriving before one frame
    // are handled in the same rebuild.
    markDrawCommandsDirty();
}

}  // namespace marok::qmlcomponents
