#include <QtGlobal>

#include "qmlcomponents/soundhelperservice.h"

namespace marok::qmlcomponents {

void TSoundHelperService::playSound(int soundId)
{
    Q_UNUSED(soundId);
}

}  // namespace marok::qmlcomponents
