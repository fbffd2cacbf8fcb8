#include "qmlcomponents/registerqmltypes.h"

#include "qmlcomponents/helperproxymodel.h"
#include "qmlcomponents/scenegraph/renderdriver.h"
#include "qmlcomponents/targetselectionquickitem.h"
#include "qmlcomponents/tooltips/tooltipareaquickitem.h"
#include "qmlcomponents/tooltips/tooltipquickitem.h"
#include "qmlcomponents/tutorialmarkerquickitem.h"

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initQmlComponentsResource()
{
    Q_INIT_RESOURCE(qmlcomponents);
}

namespace marok::qmlcomponents {

void initQmlComponentsResources()
{
    initQmlComponentsResource();
}

void registerQmlTypes()
{
    qmlRegisterModule(QML_MODULE_URI, QML_MODULE_MAJOR_VERSION, QML_MODULE_MINOR_VERSION);
    registerCreatableQmlType<TRenderDriver>("RenderDriver");
    registerCreatableQmlType<TTargetSelectionQuickItem>("MarokTargetSelection");
    registerCreatableQmlType<TTutorialMarkerQuickItem>("MarokTutorialMarker");
    registerCreatableQmlType<TTooltipAreaQuickItem>("TooltipArea");
    registerCreatableQmlType<TTooltipQuickItem>("Tooltip");
    // The engine makes the one helper and owns it.
    qmlRegisterSingletonType<TAbstractItemModelHelper>(
        QML_MODULE_URI, QML_MODULE_MAJOR_VERSION, QML_MODULE_MINOR_VERSION, "AbstractItemModelHelper",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new TAbstractItemModelHelper(); });
}

}  // namespace marok::qmlcomponents
