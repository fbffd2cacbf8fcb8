#include "gamewindow/cyclopedia/housesinfodialogcontroller.h"

namespace marok::gamewindow {

THousesInfoDialogController::THousesInfoDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem)
    : m_pEngine(pEngine)
    , m_pParentItem(pParentItem)
{
}

THousesInfoDialogController::~THousesInfoDialogController() = default;

void THousesInfoDialogController::makeHouseVisible(quint32 HouseID)
{
    if (HouseID != 0)
        m_context.selectedHouseId = HouseID;
}

void THousesInfoDialogController::refresh()
{
    ++m_refreshCount;
}

}  // namespace marok::gamewindow
