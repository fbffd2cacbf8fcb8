#include "gamewindow/cyclopediamap/cyclopediamapdialogcontroller.h"

#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "gameactions/gameaction.h"
#include "input/mouseinputmapper.h"
#include "minimap/minimapmarkerstorage.h"

#include <cmath>

namespace marok::gamewindow {

TCyclopediaMapDialogController::TCyclopediaMapDialogController(
    std::shared_ptr<marok::input::TMouseInputToGameActionMapper> pMouseMapper, QQmlEngine* pEngine,
    QQuickItem* pParentItem)
    : m_pMouseMapper(std::move(pMouseMapper))
    , m_pEngine(pEngine)
    , m_pParentItem(pParentItem)
{
}

TCyclopediaMapDialogController::~TCyclopediaMapDialogController() = default;

void TCyclopediaMapDialogController::setMinimapMarkerStorage(
    std::shared_ptr<marok::minimap::TMinimapMarkerStorage> pMarkerStorage)
{
    m_pMarkerStorage = std::move(pMarkerStorage);
}

void TCyclopediaMapDialogController::setCyclopediaMapStaticDataStorage(
    std::shared_ptr<marok::cyclopedia::TCyclopediaMapStaticDataStorage> pStaticDataStorage)
{
    m_pStaticDataStorage = std::move(pStaticDataStorage);
}

void TCyclopediaMapDialogController::centerAtWorldMapCoordinate(
    const marok::worldmap::TWorldMapCoordinate& WorldMapCoordinate, marok::cyclopedia::TMapScaleFactor ScaleFactor)
{
    m_centre = WorldMapCoordinate;
    if (!std::isnan(ScaleFactor.scaleFactor))
        m_context.scaleFactor = ScaleFactor.scaleFactor;
}

void TCyclopediaMapDialogController::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    m_pLastGameAction = std::move(pGameAction);
}

}  // namespace marok::gamewindow
