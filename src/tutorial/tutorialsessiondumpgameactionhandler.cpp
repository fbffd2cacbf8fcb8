/*
 * Sorts incoming game actions by class and answers two kinds of them with new actions. Progress
 * goes to the uploader and, at the end marker, also leads to a finished action for the character
 * given at construction. A change of mode becomes two actions, sent in mirrored order on entering
 * and leaving.
 */
#include "tutorial/tutorialsessiondumpgameactionhandler.h"

#include "gameactions/optionsactions.h"
#include "gameactions/tutorialactions.h"
#include "tutorial/tutorialprogressuploader.h"

#include <utility>

namespace marok::tutorial {

namespace {

// The client options' presets.
constexpr quint32 NORMAL_OPTIONS = 0;
constexpr quint32 TUTORIAL_OPTIONS = 1;

}  // namespace

TTutorialSessiondumpGameActionHandler::TTutorialSessiondumpGameActionHandler(
    std::shared_ptr<TTutorialProgressUploader> pUploader, QString characterName, QObject* pParent)
    : QObject(pParent)
    , m_pUploader(std::move(pUploader))
    , m_characterName(std::move(characterName))
{
}

TTutorialSessiondumpGameActionHandler::~TTutorialSessiondumpGameActionHandler() = default;

void TTutorialSessiondumpGameActionHandler::handleGameAction(
    std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    using namespace marok::gameactions;
    // A null pointer or an action of another class fails both casts and is ignored.
    if (const auto pProgress = std::dynamic_pointer_cast<TGameActionTutorialProgress>(pGameAction)) {
        // The type id must match as well as the class: an object that passes the cast but carries
        // another id is dropped.
        if (pProgress->getType() == TGameActionTutorialProgress::TYPE_ID)
            handleTutorialProgress(pProgress->getProgress());
    } else if (const auto pMode = std::dynamic_pointer_cast<TGameActionChangeTutorialModeEnabled>(pGameAction)) {
        if (pMode->getType() == TGameActionChangeTutorialModeEnabled::TYPE_ID)
            handleTutorialMode(pMode->getEnabled() != 0);
    }
}

void TTutorialSessiondumpGameActionHandler::handleTutorialProgress(const QString& progress)
{
    // The report goes out first; the end counts whether or not it arrives.
    if (m_pUploader)
        m_pUploader->upload(progress);
    // The match is exact and case counts, so "tutorialend" would be uploaded but would not finish
    // the tutorial.
    if (progress == QLatin1String(TUTORIAL_END))
        Q_EMIT publishGameAction(
            std::make_shared<marok::gameactions::TGameActionFinishedTutorialForCharacter>(m_characterName));
}

void TTutorialSessiondumpGameActionHandler::handleTutorialMode(bool enabled)
{
    using namespace marok::gameactions;
    if (enabled) {
        Q_EMIT publishGameAction(std::make_shared<TGameActionSwitchClientOptions>(TUTORIAL_OPTIONS));
        Q_EMIT publishGameAction(std::make_shared<TGameActionChangeContextMenuEnabled>(false));
    } else {
        // Leaving undoes the two steps of entering in reverse order: the menu first, then the
        // options.
        Q_EMIT publishGameAction(std::make_shared<TGameActionChangeContextMenuEnabled>(true));
        Q_EMIT publishGameAction(std::make_shared<TGameActionSwitchClientOptions>(NORMAL_OPTIONS));
    }
}

}  // namespace marok::tutorial
