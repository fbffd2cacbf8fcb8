#include "gamewindow/widgets/imbuementtrackerwidgetcontroller.h"

namespace marok::gamewindow {

const char* const TImbuementTrackerWidgetController::WIDGET_URL = "qrc:/qml/ImbuementTrackerWidget.qml";

TImbuementTrackerWidgetController::TImbuementTrackerWidgetController(QQuickItem* pGameWindowQuickItem,
                                                                     QQmlEngine* pQmlEngine)
    : TContentOptionsWidgetController(
          QUrl(QString::fromLatin1(WIDGET_URL)), pGameWindowQuickItem, pQmlEngine,
          widgetContentOptionsAccess(&config::TSidebarOptions::imbuementTrackerWidgetOptionsChanged,
                                     &config::TSidebarOptions::getImbuementTrackerWidgetOptions,
                                     &config::TSidebarOptions::setImbuementTrackerWidgetOptions))
    , m_pImbuedObjects(std::make_unique<QSortFilterProxyModel>())
{
    m_pImbuedObjects->setDynamicSortFilter(true);
    m_pImbuedObjects->sort(0, Qt::AscendingOrder);
    // The list binds to the model only once the controller is complete.
    publishControllerToItem();
}

TImbuementTrackerWidgetController::~TImbuementTrackerWidgetController()
{
    // Before the base hides the item: its list must not read a model that is gone.
    m_pImbuedObjects.reset();
}

void TImbuementTrackerWidgetController::updateWithTimestamp(qint64 nowMilliseconds)
{
    static_cast<void>(nowMilliseconds);
}

}  // namespace marok::gamewindow
