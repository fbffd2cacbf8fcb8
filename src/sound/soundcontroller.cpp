#include "sound/soundcontroller.h"

namespace marok::sound {

TSoundController::TSoundController(QObject* pParent) : QObject(pParent) {}

TSoundController::~TSoundController() = default;

}  // namespace marok::sound
