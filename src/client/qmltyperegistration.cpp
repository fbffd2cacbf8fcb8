#include "client/qmltyperegistration.h"

#include "qmlcomponents/registerqmltypes.h"

namespace marok::client {

void registerQmlTypesOfAllComponents()
{
    qmlcomponents::registerQmlTypes();
}

}  // namespace marok::client
