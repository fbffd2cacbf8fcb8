#pragma once

#include "gamewindow/widgets/contentoptionswidgetcontroller.h"

namespace marok::gamewindow {

// The window of one open container in a sidebar, numbered by its container id. For now it shows
// the container's name as its caption.
class TContainerController : public TContentOptionsWidgetController
{
    Q_OBJECT
    Q_PROPERTY(int containerId READ containerId CONSTANT)
    Q_PROPERTY(QString containerName READ containerName CONSTANT)

public:
    static const char* const WIDGET_URL;

    TContainerController(quint8 containerId, const QString& containerName, QQuickItem* pGameWindowQuickItem,
                         QQmlEngine* pQmlEngine);
    ~TContainerController() override;

    int containerId() const { return m_ContainerId; }
    QString containerName() const { return m_ContainerName; }

private:
    quint8 m_ContainerId;
    QString m_ContainerName;
};

}  // namespace marok::gamewindow
