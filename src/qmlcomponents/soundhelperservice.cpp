#include "qmlcomponents/soundhelperservice.h"

namespace marok::qmlcomponents {

TSoundHelperService::TSoundHelperService() = default;

TSoundHelperService::~TSoundHelperService() = default;

std::shared_ptr<TSoundHelperService> TSoundHelperService::instance()
{
    static const std::shared_ptr<TSoundHelperService> service(new TSoundHelperService());
    return service;
}

void TSoundHelperService::playSound(int soundId)
{
    Q_UNUSED(soundId);
}

}  // namespace marok::qmlcomponents
