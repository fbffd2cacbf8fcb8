#include "gamewindow/battlelist/battlelistcontroller.h"

namespace marok::gamewindow {

const char* const TBattleListController::WIDGET_URL = "qrc:/qml/battlelist.qml";

TBattleListController::TBattleListController(quint8 battleListId, QQuickItem* pGameWindowQuickItem,
                                             QQmlEngine* pQmlEngine)
    : TContentOptionsWidgetController(QUrl(QString::fromLatin1(WIDGET_URL)), pGameWindowQuickItem, pQmlEngine,
                                      TWidgetContentOptionsAccess{})
    , m_BattleListId(battleListId)
{
    publishControllerToItem();
}

TBattleListController::~TBattleListController() = default;

}  // namespace marok::gamewindow
