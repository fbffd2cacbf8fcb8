/*
 * Links in the prey QML resources and then makes five C++ types known to QML as uncreatable: views
 * can name them and their enumerations, but the objects themselves have to come from C++.
 */
#include "gamewindow/prey/preyqml.h"

#include "gamewindow/prey/preydialogcontroller.h"
#include "gamewindow/prey/preyhuntingtaskspagecontroller.h"
#include "gamewindow/prey/preypreypagecontroller.h"
#include "gamewindow/prey/preyrenderinfo.h"
#include "gamewindow/prey/singlepreyhuntingtaskcontroller.h"
#include "qmlcomponents/registerqmltypes.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initPreyQmlResource()
{
    // Resources inside a static library can be dropped by the linker unless something refers to
    // them, as this does.
    Q_INIT_RESOURCE(preyqml);
}

namespace marok::gamewindow {

void registerPreyQml()
{
    initPreyQmlResource();
    qmlcomponents::registerUncreatableQmlType<TPreyDialogController>("PreyDialogController");
    qmlcomponents::registerUncreatableQmlType<TPreyRenderInfo>("PreyRenderInfo");
    qmlcomponents::registerUncreatableQmlType<TPreyPreyPageController>("PreyPreyPage");
    qmlcomponents::registerUncreatableQmlType<TPreyHuntingTasksPageController>("PreyHuntingTasksPage");
    qmlcomponents::registerUncreatableQmlType<TSinglePreyHuntingTaskController>("SinglePreyHuntingTask");
}

}  // namespace marok::gamewindow
