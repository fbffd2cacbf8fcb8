/*
 * Turns game actions about exiva options into calls of setExivaOptions on the protocol message
 * handler. Each request carries complete settings plus the names to add to or remove from the
 * whitelists, so the stored state is read first to fill in what the action leaves out or to work
 * out the difference. The storage is only read here, never written.
 */
#include "exivaoptions/exivaoptionsgameactionhandler.h"

#include "exivaoptions/exivaoptionsprotocolmessagehandler.h"
#include "exivaoptions/exivaoptionsstorage.h"
#include "gameactions/messageactions.h"
#include "gameactions/optionsactions.h"
#include "gameactions/socialactions.h"

#include <QColor>

#include <algorithm>
#include <iterator>

namespace marok::exivaoptions {

namespace {

// These share a switch with TGameActionUpdateExivaOptions::TYPE_ID, so the values must stay
// distinct from it and from each other or the switch does not compile.
constexpr int EXIVA_TOGGLE_ALLOW_EVERYONE_ACTION = 261;
constexpr int EXIVA_ADD_VIP_TO_WHITELIST_ACTION = 264;
constexpr int EXIVA_REMOVE_VIP_FROM_WHITELIST_ACTION = 265;

// The names of `from` that `without` lacks, ascending as QStrings compare (by UTF-16 code units).
std::vector<QString> exivaNamesMissingFrom(const std::set<QString>& from, const std::set<QString>& without)
{
    // set_difference needs both ranges sorted alike, which std::set provides. From {A, B, C}
    // without {B} it yields A, C.
    std::vector<QString> names;
    std::set_difference(from.begin(), from.end(), without.begin(), without.end(), std::back_inserter(names));
    return names;
}

}  // namespace

TExivaOptionsGameActionHandler::TExivaOptionsGameActionHandler(
    std::shared_ptr<marok::exivaoptions::TExivaOptionsProtocolMessageHandler> pExivaOptionsProtocolMessageHandler,
    std::shared_ptr<marok::exivaoptions::TExivaOptionsStorage> pExivaOptionsStorage, QObject* pParent)
    : QObject(pParent)
    , m_pExivaOptionsProtocolMessageHandler(std::move(pExivaOptionsProtocolMessageHandler))
    , m_pExivaOptionsStorage(std::move(pExivaOptionsStorage))
{
}

TExivaOptionsGameActionHandler::~TExivaOptionsGameActionHandler() = default;

void TExivaOptionsGameActionHandler::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getType()) {
    case EXIVA_TOGGLE_ALLOW_EVERYONE_ACTION:
        toggleAllowEveryone();
        break;
    case marok::gameactions::TGameActionUpdateExivaOptions::TYPE_ID:
        // The type number alone does not prove the class; an action that fails the cast is
        // ignored.
        if (const auto* pUpdate = dynamic_cast<const marok::gameactions::TGameActionUpdateExivaOptions*>(
                pGameAction.get()))
            requestUpdate(*pUpdate);
        break;
    case EXIVA_ADD_VIP_TO_WHITELIST_ACTION:
    case EXIVA_REMOVE_VIP_FROM_WHITELIST_ACTION:
        // Both VIP types share this branch, and the type then decides between adding and removing.
        if (const auto* pVip = dynamic_cast<const marok::gameactions::TGameActionVip*>(pGameAction.get()))
            requestVipChange(pVip->getName(), pVip->getType() == EXIVA_ADD_VIP_TO_WHITELIST_ACTION);
        break;
    default:
        break;
    }
}

void TExivaOptionsGameActionHandler::toggleAllowEveryone()
{
    TExivaOptionsSettings settings = m_pExivaOptionsStorage->getSettings();
    settings.allowEveryone = !settings.allowEveryone;
    // The empty changes leave both whitelists as they are.
    m_pExivaOptionsProtocolMessageHandler->setExivaOptions(settings, TExivaWhitelistChanges());
    // Chosen by the flipped value: a stored false becomes true and picks the text ending in
    // to_true.
    const char* textId = settings.allowEveryone ? "exivaoptions_toggle_allow_everyone_to_true"
                                                : "exivaoptions_toggle_allow_everyone_to_false";
    Q_EMIT publishGameAction(
        std::make_shared<marok::gameactions::TGameActionSetStatusLine>(qtTrId(textId), QColor(240, 240, 240)));
}

void TExivaOptionsGameActionHandler::requestUpdate(const marok::gameactions::TGameActionUpdateExivaOptions& action)
{
    const std::set<QString> characters = m_pExivaOptionsStorage->getCharacterWhitelist();
    const std::set<QString> guilds = m_pExivaOptionsStorage->getGuildWhitelist();
    const TExivaOptionsWhitelists& wanted = action.getWhitelists();
    TExivaWhitelistChanges changes;
    // With A and B stored and B and C wanted, C is added, A is removed and B is not mentioned.
    changes.addedCharacters = exivaNamesMissingFrom(wanted.characterWhitelist, characters);
    changes.removedCharacters = exivaNamesMissingFrom(characters, wanted.characterWhitelist);
    changes.addedGuilds = exivaNamesMissingFrom(wanted.guildWhitelist, guilds);
    changes.removedGuilds = exivaNamesMissingFrom(guilds, wanted.guildWhitelist);
    // Sent even when all four lists are empty, since the settings alone may differ.
    m_pExivaOptionsProtocolMessageHandler->setExivaOptions(action.getSettings(), changes);
}

void TExivaOptionsGameActionHandler::requestVipChange(const QString& name, bool add)
{
    TExivaWhitelistChanges changes;
    (add ? changes.addedCharacters : changes.removedCharacters).push_back(name);
    // The stored settings go along unchanged, with one character name in one list. The name is not
    // checked against the stored whitelist.
    m_pExivaOptionsProtocolMessageHandler->setExivaOptions(m_pExivaOptionsStorage->getSettings(), changes);
}

}  // namespace marok::exivaoptions
