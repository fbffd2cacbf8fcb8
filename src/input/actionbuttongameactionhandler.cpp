#include "input/actionbuttongameactionhandler.h"

namespace marok::input {

TActionButtonGameActionHandler::TActionButtonGameActionHandler(
    std::shared_ptr<marok::config::TClientOptions> pClientOptions,
    std::shared_ptr<TKeyboardShortcutHandler> pKeyboardShortcutHandler,
    marok::game::TSpellInfoStorage* pSpellInfoStorage, QObject* pParent)
    : QObject(pParent)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pKeyboardShortcutHandler(std::move(pKeyboardShortcutHandler))
    , m_pSpellInfoStorage(pSpellInfoStorage)
{
}

TActionButtonGameActionHandler::~TActionButtonGameActionHandler() = default;

void TActionButtonGameActionHandler::handleGameAction(std::shared_ptr<marok::input::IGameAction>) { }

}  // namespace marok::input
