#include "gamewindow/widgets/lootandwastewidgetcontroller.h"

namespace marok::gamewindow {

namespace {

TWidgetContentOptionsAccess lootOrWasteOptionsAccess(TLootAndWasteWidgetController::EWidgetKind kind)
{
    using O = config::TSidebarOptions;
    if (kind == TLootAndWasteWidgetController::WASTE)
        return widgetContentOptionsAccess(&O::wasteAnalyserWidgetOptionsChanged, &O::getWasteAnalyserWidgetOptions,
                                          &O::setWasteAnalyserWidgetOptions);
    return widgetContentOptionsAccess(&O::lootAnalyserWidgetOptionsChanged, &O::getLootAnalyserWidgetOptions,
                                      &O::setLootAnalyserWidgetOptions);
}

}  // namespace

const char* const TLootAndWasteWidgetController::WIDGET_URL = "qrc:/qml/LootAndWasteWidget.qml";

TLootAndWasteWidgetController::TLootAndWasteWidgetController(EWidgetKind kind, QQuickItem* pGameWindowQuickItem,
                                                             QQmlEngine* pQmlEngine)
    : TContentOptionsWidgetController(QUrl(QString::fromLatin1(WIDGET_URL)), pGameWindowQuickItem, pQmlEngine,
                                      lootOrWasteOptionsAccess(kind))
    , m_Kind(kind)
{
    // After the kind is known: the caption depends on it.
    publishControllerToItem();
}

TLootAndWasteWidgetController::~TLootAndWasteWidgetController() = default;

}  // namespace marok::gamewindow
