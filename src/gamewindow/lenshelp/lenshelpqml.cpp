#include "gamewindow/lenshelp/lenshelpqml.h"

#include "gamewindow/lenshelp/lenshelpquickitem.h"
#include "qmlcomponents/registerqmltypes.h"

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initLenshelpQmlResource()
{
    Q_INIT_RESOURCE(lenshelpqml);
}

namespace marok::gamewindow {

void registerLenshelpQml()
{
    initLenshelpQmlResource();
    qmlcomponents::registerCreatableQmlType<TLenshelpQuickItem>("Lenshelp");
}

}  // namespace marok::gamewindow
