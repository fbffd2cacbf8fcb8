#pragma once

// What the forge's tab pages share: the logging category, the objects QML hands them, and the
// session's forge and appearances.

#include "gamewindow/itemlists/appearanceinstancelistmodel.h"

#include <QLoggingCategory>

#include <functional>
#include <memory>

namespace marok::appearances {
class TAppearanceInstanceFactory;
}
namespace marok::exaltation {
class TExaltationStorage;
}
namespace marok::game {
class IGameSession;
}
namespace marok::gameactions {
class IGameAction;
}

namespace marok::gamewindow {

Q_DECLARE_LOGGING_CATEGORY(forgeDialogLog)

// How a page hands its requests to the dialog, which publishes them to the router.
using TForgeActionPublisher = std::function<void(std::shared_ptr<marok::gameactions::IGameAction>)>;

// What a page reads before it has a forge.
constexpr uchar UNKNOWN_FORGE_VALUE = 255;

using TObjectPtr = TAppearanceInstanceListModel::TObjectPtr;

// QML hands ints; an object id that does not fit 16 bits, or a tier that does not fit 8, names no
// object of the forge.
bool isObjectSelection(const char* slot, int typeId, int tier);

std::shared_ptr<marok::exaltation::TExaltationStorage> forgeOf(
    const std::shared_ptr<marok::game::IGameSession>& pGameSession);

std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> factoryOf(
    const std::shared_ptr<marok::game::IGameSession>& pGameSession);

}  // namespace marok::gamewindow
