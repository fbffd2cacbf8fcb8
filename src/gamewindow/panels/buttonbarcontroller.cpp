/*
 * Turns clicks on the control buttons into game actions and keeps the state the button bar
 * displays: the enabled buttons, open widgets, highlights, and whether the controls are unfolded.
 * Clicks do not open anything themselves but emit publishGameAction, and handleGameAction takes in
 * the actions that change highlights or the tutorial mode. Five buttons have controllers of their
 * own, whose actions are forwarded and which follow the same session. Session connections are
 * rebuilt by connectToGameSession, while the options and the premium storage are connected
 * separately and outlast a session change.
 */
#include "gamewindow/panels/buttonbarcontroller.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "config/sidebaroptions.h"
#include "game/characterconfigurationmanager.h"
#include "game/igamesession.h"
#include "game/premiumtimestorage.h"
#include "gameactions/cyclopediaactions.h"
#include "gameactions/dialogactions.h"
#include "gameactions/interfaceactions.h"
#include "gameactions/optionsactions.h"
#include "gameactions/sessionactions.h"
#include "gameactions/tutorialactions.h"
#include "qmlcomponents/registerqmltypes.h"
#include "shared/clock/clockinstance.h"
#include "shared/clock/clockservice.h"
#include "shared/highlighttimer.h"
#include "shared/models/simplevectorabstractlistmodel.h"
#include "skillwheel/skillwheelstorage.h"
#include "store/storegameactions.h"

#include <QDateTime>
#include <QHash>
#include <QtDebug>

#include <exception>
#include <vector>

namespace marok::gamewindow {

namespace buttonbarcontroller {

// Game actions that carry nothing but their id.
constexpr int OPEN_QUEST_LOG_ACTION = 147;
constexpr int TOGGLE_LENSHELP_ACTION = 194;
constexpr int OPEN_REWARD_WALL_ACTION = 236;
// This id and the next are received in handleGameAction; the other ids of this group are published
// by click handlers.
constexpr int REWARD_COLLECTABLE_ACTION = 244;
constexpr int NO_REWARD_COLLECTABLE_ACTION = 245;
constexpr int OPEN_EXALTATION_FORGE_ACTION = 289;
constexpr int OPEN_SKILL_WHEEL_ACTION = 309;

// The enabled control buttons in the order the player gave them, one row each.
class TButtonBarModel : public ::shared::TSimpleVectorAbstractListModel<EButtonBarAction>
{
public:
    // Delegates in QML read a row's number under the name buttonId.
    QHash<int, QByteArray> roleNames() const override
    {
        return {{TButtonBarController::BUTTON_ID_ROLE, QByteArrayLiteral("buttonId")}};
    }

protected:
    QVariant entryData(const EButtonBarAction& row, int role) const override
    {
        // Any role other than the button id yields an invalid QVariant.
        return role == TButtonBarController::BUTTON_ID_ROLE ? QVariant(static_cast<int>(row)) : QVariant();
    }
};

// The option keeps plain numbers; one outside the buttons' range would show nothing, so it is left out.
std::vector<EButtonBarAction> enabledButtonsOf(const config::TClientOptions& options)
{
    std::vector<EButtonBarAction> buttons;
    for (const int id : options.getButtonBarOptions().enabledButtons) {
        // Both ends of the range belong to it. Order and duplicates are kept as the option has
        // them.
        if (id >= TButtonBarController::SKILLS_WIDGET && id <= TButtonBarController::HIGHSCORES_DIALOG)
            buttons.push_back(static_cast<EButtonBarAction>(id));
    }
    return buttons;
}

// The session's clock comes first, then the shared clock instance, and the system clock only when
// neither exists. The result is in local time.
QDateTime currentLocalDateTime(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    std::shared_ptr<::shared::IClockService> pClock = pGameSession ? pGameSession->getClockService() : nullptr;
    if (!pClock)
        pClock = ::shared::clockServiceInstance;
    return (pClock ? pClock->currentDateTime() : QDateTime::currentDateTime()).toLocalTime();
}

}  // namespace buttonbarcontroller

TButtonBarController::TButtonBarController(QQmlEngine* pEngine, QQuickItem* pDialogParentItem,
                                           std::shared_ptr<config::TClientOptions> pClientOptions, QObject* pParent)
    : m_pClientOptions(std::move(pClientOptions))
    , m_pLogoutDialog(std::make_unique<TMessageDialogController>(pEngine, pDialogParentItem))
    , m_cyclopediaButton(
          std::make_unique<::shared::THighlightTimer>(TCyclopediaButtonController::HIGHLIGHT_MILLISECONDS))
{
    // The base class is constructed without a parent, so it is set here.
    setParent(pParent);
    m_pLogoutDialog->m_CloseDialogOnButtonClick = true;

    m_pButtonsModel = std::make_unique<buttonbarcontroller::TButtonBarModel>();
    if (m_pClientOptions)
        connect(m_pClientOptions.get(), &config::TClientOptions::buttonBarOptionsChanged, this,
                &TButtonBarController::onButtonOptionsChanged);
    // Fills the model once by hand, since the signal only reports later changes. Without options
    // the list is empty.
    onButtonOptionsChanged();

    connect(m_pLogoutDialog.get(), &TMessageDialogController::buttonClicked, this,
            &TButtonBarController::onLogoutRequestConfirmedOrCanceled);
    // Forwarded signal to signal, so a listener connected to this controller also gets the actions
    // of the five buttons.
    for (TSidebarButtonController* pButton : buttonControllers())
        connect(pButton, &TSidebarButtonController::publishGameAction, this, &TButtonBarController::publishGameAction);
}

TButtonBarController::~TButtonBarController()
{
    m_pButtonsModel.reset();
    QObject::disconnect(m_premiumTimeConnection);
    m_sessionConnections.disconnectAll();
}

// The constructor and connectToGameSession both loop over this list, so a button missing from it
// would neither have its actions forwarded nor follow the session. The pointers refer to members
// and are valid as long as this controller.
std::array<TSidebarButtonController*, 5> TButtonBarController::buttonControllers()
{
    return {&m_socialButton, &m_newsButton, &m_storeButton, &m_cyclopediaButton, &m_bosstiaryButton};
}

bool TButtonBarController::hasPremiumStatus() const
{
    // No storage counts as no premium.
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

bool TButtonBarController::isWidgetVisible(EWidgetType type) const
{
    // A type that was never recorded counts as hidden; find is used so that asking does not add an
    // entry.
    const auto found = m_widgetVisible.find(type);
    return found != m_widgetVisible.end() && found->second;
}

bool TButtonBarController::highlightSkillWheelButton() const
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getSkillWheelStorage() : nullptr;
    // One unspent point is enough for the highlight; without a session or storage there is none.
    return pStorage && pStorage->getUnspentSkillPoints() >= 1;
}

void TButtonBarController::setControlButtonsVisible(bool visible)
{
    if (visible == m_controlButtonsVisible)
        return;
    // Set before the record is written: if that write signals a change,
    // onSidebarPanelsOptionsChanged comes back here with the same value and the check above ends
    // the loop.
    m_controlButtonsVisible = visible;
    if (m_pSidebarOptions) {
        // The whole record is read, changed in one field and written back, so the other sidebar
        // settings are kept.
        config::TSidebarPanelsOptions record = m_pSidebarOptions->getSidebarPanelsOptions();
        record.controlButtonsVisible = visible;
        m_pSidebarOptions->setSidebarPanelsOptions(record);
    }
    Q_EMIT controlButtonsVisibleChanged();
}

void TButtonBarController::onSidebarPanelsOptionsChanged()
{
    // Goes through the setter, so an option change that leaves this field alone has no effect.
    if (m_pSidebarOptions)
        setControlButtonsVisible(m_pSidebarOptions->getSidebarPanelsOptions().controlButtonsVisible);
}

void TButtonBarController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    // An open logout question belongs to the session being left.
    m_pLogoutDialog->closeDialog();
    // A tutorial session switches its mode on once it has started.
    m_tutorialModeEnabled = false;
    m_sessionConnections.disconnectAll();
    // Dropped before the new session is set up, so that a visibility change cannot be written into
    // the previous character's options.
    m_pSidebarOptions.reset();
    // The base call has to come before m_pGameSession is read below, as nothing in this method
    // assigns it.
    TGameActionPanelController::connectToGameSession(pGameSession);
    if (m_pGameSession) {
        if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager())
            m_pSidebarOptions = pConfiguration->getSidebarOptions();
        if (m_pSidebarOptions)
            m_sessionConnections.addConnection(connect(m_pSidebarOptions.get(),
                                                       &config::TSidebarOptions::sidebarPanelsOptionsChanged, this,
                                                       &TButtonBarController::onSidebarPanelsOptionsChanged));
        m_sessionConnections.addConnection(connect(m_pGameSession.get(), &game::IGameSession::worldTournamentTypeSet,
                                                   this, &TButtonBarController::onTournamentWorldTypeSet));
        // The server may have named the world's type before the bar follows the session.
        onTournamentWorldTypeSet(m_pGameSession->getWorldTournamentType());
        if (const auto pSkillWheel = m_pGameSession->getSkillWheelStorage())
            m_sessionConnections.addConnection(connect(pSkillWheel.get(),
                                                       &skillwheel::TSkillWheelStorage::unspentSkillPointsChanged, this,
                                                       &TButtonBarController::highlightSkillWheelButtonChanged));
        // Takes over the visibility stored for the new character at once; the signal connected
        // above only covers later changes.
        onSidebarPanelsOptionsChanged();
    }
    // Runs for a null session too, so the five buttons also let go of the old one.
    for (TSidebarButtonController* pButton : buttonControllers())
        pButton->connectToGameSession(m_pGameSession);
    // The highlight is computed from the session's storage, so any session change may alter it
    // without a signal from that storage.
    Q_EMIT highlightSkillWheelButtonChanged();
}

void TButtonBarController::connectToPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    // This connection has its own handle because the premium storage is set independently of the
    // session, and clearing m_sessionConnections must not cut it.
    QObject::disconnect(m_premiumTimeConnection);
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_pPremiumTimeStorage)
        m_premiumTimeConnection = connect(m_pPremiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged,
                                          this, &TButtonBarController::premiumTimeChanged);
    // Signalled for a null storage too, as the premium status then falls back to false.
    Q_EMIT premiumTimeChanged();
}

void TButtonBarController::handleGameAction(std::shared_ptr<gameactions::IGameAction> pGameAction)
{
    TGameActionPanelController::handleGameAction(pGameAction);
    if (!pGameAction)
        return;
    switch (pGameAction->getType()) {
    case buttonbarcontroller::REWARD_COLLECTABLE_ACTION:
        setRewardWallHighlight(true);
        break;
    case buttonbarcontroller::NO_REWARD_COLLECTABLE_ACTION:
        setRewardWallHighlight(false);
        break;
    // The type id decides the class of the action, which is what makes the static_cast in this
    // case and the tournament case valid.
    case gameactions::TGameActionChangeTutorialModeEnabled::TYPE_ID:
        m_tutorialModeEnabled =
            static_cast<const gameactions::TGameActionChangeTutorialModeEnabled&>(*pGameAction).getEnabled() != 0;
        break;
    case gameactions::TGameActionHighlightTournamentButton::TYPE_ID:
        onTournamentHighlightRequested(
            static_cast<const gameactions::TGameActionHighlightTournamentButton&>(*pGameAction).getHighlight() != 0);
        break;
    default:
        break;
    }
}

void TButtonBarController::setRewardWallHighlight(bool highlight)
{
    if (highlight == m_highlightRewardWallButton)
        return;
    m_highlightRewardWallButton = highlight;
    Q_EMIT highlightRewardWallButtonChanged();
}

void TButtonBarController::onTournamentHighlightRequested(bool highlight)
{
    // Because repeats end here, the time below is written only when the highlight goes from on to
    // off: true, false, false stores it once.
    if (highlight == m_highlightTournamentButton)
        return;
    // The highlight comes back a while after it ended; the option remembers when that was.
    if (m_highlightTournamentButton && m_pClientOptions)
        m_pClientOptions->setDateTimeOption(config::EClientOption::TournamentButtonLastHighlightDateTime,
                                            buttonbarcontroller::currentLocalDateTime(m_pGameSession));
    m_highlightTournamentButton = highlight;
    Q_EMIT highlightTournamentButtonChanged();
}

void TButtonBarController::setWidgetVisible(EWidgetType type, bool visible)
{
    // Only the types listed here are recorded, and isWidgetVisible answers false for the rest. A
    // new widget button whose pressed state should show needs its type added.
    switch (type) {
    case WIDGET_SKILLS:
    case WIDGET_BATTLE_LIST:
    case WIDGET_PARTY_LIST:
    case WIDGET_VIP:
    case WIDGET_UNJUSTIFIED_POINTS:
    case WIDGET_PREY:
    case WIDGET_SPELL_LIST:
    case WIDGET_QUEST_TRACKER:
    case WIDGET_BESTIARY_TRACKER:
    case WIDGET_ANALYTICS_SELECTOR:
    case WIDGET_TOURNAMENT_LEADERBOARD:
    case WIDGET_IMBUEMENT_TRACKER:
        m_widgetVisible[type] = visible;
        break;
    default:
        break;
    }
    Q_EMIT buttonDownChanged();
}

void TButtonBarController::onWidgetVisible(EWidgetType WidgetType)
{
    setWidgetVisible(WidgetType, true);
}

void TButtonBarController::onWidgetHidden(EWidgetType WidgetType)
{
    setWidgetVisible(WidgetType, false);
}

void TButtonBarController::onGamesessionChanged()
{
    m_pLogoutDialog->closeDialog();
}

void TButtonBarController::onLogoutRequestConfirmedOrCanceled(EMessageDialogButtonIdentifier ButtonIdentifier)
{
    // Any answer other than yes publishes nothing, and the session goes on.
    if (ButtonIdentifier == TMessageDialogButton::YES)
        Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionQuitGame>(true));
}

void TButtonBarController::onTournamentWorldTypeSet(game::EWorldTournamentType TournamentType)
{
    // Every type other than none enables the leaderboard button; a change from one tournament type
    // to another signals nothing.
    const bool enabled = TournamentType != game::WorldTournamentTypeNone;
    if (enabled == m_isLeaderboardWidgetEnabled)
        return;
    m_isLeaderboardWidgetEnabled = enabled;
    Q_EMIT leaderboardButtonEnabledChanged();
}

void TButtonBarController::onButtonOptionsChanged()
{
    // The constructor creates the model as a TButtonBarModel, so the downcast holds. The entries
    // are replaced as a whole.
    static_cast<buttonbarcontroller::TButtonBarModel&>(*m_pButtonsModel)
        .setEntries(m_pClientOptions ? buttonbarcontroller::enabledButtonsOf(*m_pClientOptions)
                                     : std::vector<EButtonBarAction>{});
}

void TButtonBarController::toggleWidget(EWidgetType type)
{
    // Asks for the toggle without touching m_widgetVisible, which changes only through
    // setWidgetVisible once the widget is reported as shown or hidden.
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionToggleWidget>(
        type, gameactions::TGameActionToggleWidget::NO_PARTICULAR_SIDEBAR));
}

void TButtonBarController::publishSimpleAction(int typeId)
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionSimple>(typeId));
}

void TButtonBarController::onDropdownButtonClicked()
{
    // Uses the setter, so the new state is also stored in the character's sidebar options when
    // there are any.
    setControlButtonsVisible(!m_controlButtonsVisible);
}

void TButtonBarController::onSkillButtonClicked()
{
    toggleWidget(WIDGET_SKILLS);
}

void TButtonBarController::onBattleListButtonClicked()
{
    toggleWidget(WIDGET_BATTLE_LIST);
}

void TButtonBarController::onPartyListButtonClicked()
{
    // Without premium status the click leads to the store's premium time category instead of the
    // party list.
    if (hasPremiumStatus()) {
        toggleWidget(WIDGET_PARTY_LIST);
        return;
    }
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenStore>(
        store::TStoreOpenParameters::openByCategoryType(0, PREMIUM_TIME_STORE_CATEGORY)));
}

void TButtonBarController::onVipWidgetButtonClicked()
{
    toggleWidget(WIDGET_VIP);
}

void TButtonBarController::onQuestLogButtonClicked()
{
    publishSimpleAction(buttonbarcontroller::OPEN_QUEST_LOG_ACTION);
}

void TButtonBarController::onQuestTrackerButtonClicked()
{
    toggleWidget(WIDGET_QUEST_TRACKER);
}

void TButtonBarController::onBestiaryTrackerButtonClicked()
{
    toggleWidget(WIDGET_BESTIARY_TRACKER);
}

void TButtonBarController::onUnjustifiedPointsButtonClicked()
{
    toggleWidget(WIDGET_UNJUSTIFIED_POINTS);
}

void TButtonBarController::onPreyWidgetButtonClicked()
{
    toggleWidget(WIDGET_PREY);
}

void TButtonBarController::onPreyDialogButtonClicked()
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenPreyDialog>(0));
}

void TButtonBarController::onSpellListWidgetButtonClicked()
{
    toggleWidget(WIDGET_SPELL_LIST);
}

void TButtonBarController::onOptionsButtonClicked()
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenOptionsMenuDialog>(0));
}

void TButtonBarController::onLogoutButtonClicked()
{
    // The tutorial's overlay takes the keys and every click but this one: a warning could not be
    // answered there, so the button leaves at once, as the logout keys do.
    if (m_tutorialModeEnabled) {
        Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionQuitGame>(true));
        return;
    }
    // A click from the view: a dialog that cannot be made is told in the log, not thrown at QML.
    try {
        // Nothing is published here: the answer arrives through the dialog's buttonClicked signal
        // in onLogoutRequestConfirmedOrCanceled.
        m_pLogoutDialog->showMessage(qtTrId("warning"), qtTrId("buttonbar_logout_warning"), createYesNoButtons());
    } catch (const std::exception& error) {
        qWarning() << "The logout confirmation could not be shown:" << error.what();
    }
}

void TButtonBarController::onRewardWallButtonClicked()
{
    // The click leaves the highlight as it is; handleGameAction ends it when the action for no
    // collectable reward arrives.
    publishSimpleAction(buttonbarcontroller::OPEN_REWARD_WALL_ACTION);
}

void TButtonBarController::onAnalyticsSelectorWidgetButtonClicked()
{
    toggleWidget(WIDGET_ANALYTICS_SELECTOR);
}

void TButtonBarController::onTournamentButtonClicked()
{
    // This does not end the tournament highlight either, which follows its own game action.
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenTournamentDialog>(0));
}

void TButtonBarController::onLeaderboardButtonClicked()
{
    toggleWidget(WIDGET_TOURNAMENT_LEADERBOARD);
}

void TButtonBarController::onLenshelpButtonClicked()
{
    publishSimpleAction(buttonbarcontroller::TOGGLE_LENSHELP_ACTION);
}

void TButtonBarController::onHighscoresDialogButtonClicked()
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenHighscoresDialog>());
}

void TButtonBarController::onExaltationForgeDialogButtonClicked()
{
    publishSimpleAction(buttonbarcontroller::OPEN_EXALTATION_FORGE_ACTION);
}

void TButtonBarController::onBossSlotsDialogButtonClicked()
{
    // The boss slots are a tab of the cyclopedia, so this is the ordinary open action with a fixed
    // tab.
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenCyclopedia>(BOSS_SLOTS_CYCLOPEDIA_TAB));
}

void TButtonBarController::onSkillWheelDialogButtonClicked()
{
    // Opening the wheel does not end its highlight; that lasts until no unspent skill point is
    // left.
    publishSimpleAction(buttonbarcontroller::OPEN_SKILL_WHEEL_ACTION);
}

void TButtonBarController::onImbuementTrackerWidgetClicked()
{
    toggleWidget(WIDGET_IMBUEMENT_TRACKER);
}

}  // namespace marok::gamewindow
