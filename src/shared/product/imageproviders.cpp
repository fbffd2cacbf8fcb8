#include "shared/product/imageproviders.h"

namespace marok::shared {

void registerImageProviders(QQmlEngine* /*pEngine*/)
{
}

}  // namespace marok::shared
