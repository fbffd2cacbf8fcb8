#include "input/keyboardshortcuthandler.h"

namespace marok::input {

TKeyboardShortcutHandler::TKeyboardShortcutHandler(QObject* pParent) : QObject(pParent) {}

TKeyboardShortcutHandler::TKeyboardShortcutHandler(std::shared_ptr<marok::config::TClientOptions> pOptions,
                                                   std::shared_ptr<::shared::IClockService> pClock,
                                                   marok::game::TSpellInfoStorage* pSpellInfoStorage,
                                                   QObject* pParent)
    : QObject(pParent)
    , m_pOptions(std::move(pOptions))
    , m_pClock(std::move(pClock))
    , m_pSpellInfoStorage(pSpellInfoStorage)
{
}

TKeyboardShortcutHandler::~TKeyboardShortcutHandler() = default;

void TKeyboardShortcutHandler::handleGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction)
{
    Q_UNUSED(pGameAction)
}

}  // namespace marok::input
