/*
 * Checks the ids and tiers that come from QML and fetches session objects, passing a null session
 * on as a null result.
 */
#include "gamewindow/forge/forgepagesupport.h"

#include "exaltation/exaltationstorage.h"
#include "game/igamesession.h"

#include <limits>

namespace marok::gamewindow {

Q_LOGGING_CATEGORY(forgeDialogLog, "marok.gamewindow.forge")

bool isObjectSelection(const char* slot, int typeId, int tier)
{
    // Both ends are included: 65535 and 255 pass, 65536 and -1 do not. Type 0 passes as well,
    // which lets a page clear its selection.
    if (typeId >= 0 && typeId <= std::numeric_limits<quint16>::max() && tier >= 0
        && tier <= std::numeric_limits<quint8>::max())
        return true;
    qCWarning(forgeDialogLog) << slot << "ignores the object" << typeId << "of tier" << tier;
    return false;
}

std::shared_ptr<exaltation::TExaltationStorage> forgeOf(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    return pGameSession ? pGameSession->getExaltationStorage() : nullptr;
}

std::shared_ptr<appearances::TAppearanceInstanceFactory> factoryOf(
    const std::shared_ptr<game::IGameSession>& pGameSession)
{
    return pGameSession ? pGameSession->getAppearanceInstanceFactory() : nullptr;
}

}  // namespace marok::gamewindow
