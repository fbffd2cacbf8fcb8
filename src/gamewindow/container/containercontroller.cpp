#include "gamewindow/container/containercontroller.h"

namespace marok::gamewindow {

const char* const TContainerController::WIDGET_URL = "qrc:/qml/container.qml";

TContainerController::TContainerController(quint8 containerId, const QString& containerName,
                                           QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TContentOptionsWidgetController(QUrl(QString::fromLatin1(WIDGET_URL)), pGameWindowQuickItem, pQmlEngine,
                                      TWidgetContentOptionsAccess{})
    , m_ContainerId(containerId)
    , m_ContainerName(containerName)
{
    publishControllerToItem();
}

TContainerController::~TContainerController() = default;

}  // namespace marok::gamewindow
