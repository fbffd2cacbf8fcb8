/*
 * Backs the button bar's QML: the properties are what bindings read, and the public slots are what
 * clicks and the rest of the client call. Twelve of the properties report whether a sidebar widget
 * is open, and they share one lookup and one change signal. Five buttons that belong to other
 * features are held by value and handed to QML as child objects. Session, premium time storage and
 * social dialog arrive through separate calls after construction, so the object exists before any
 * of them is set.
 */
#pragma once

#include "game/gamesessiontypes.h"
#include "gamewindow/cyclopedia/cyclopediabuttoncontroller.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "gamewindow/news/newsbuttoncontroller.h"
#include "gamewindow/panels/bosstiarybuttoncontroller.h"
#include "gamewindow/sidebar/gameactionpanelcontroller.h"
#include "gamewindow/sidebar/sidebarwidgettype.h"
#include "gamewindow/social/socialbuttoncontroller.h"
#include "gamewindow/store/storebuttoncontroller.h"

#include <QAbstractItemModel>

#include <array>
#include <map>
#include <memory>

// Forward declarations are enough for these types because the header uses them only through raw or
// shared pointers; a source file that calls into them has to include their headers.
class QQmlEngine;
class QQuickItem;

namespace marok::config {
class TClientOptions;
class TSidebarOptions;
}  // namespace marok::config
namespace marok::game {
class TPremiumTimeStorage;
}

namespace marok::gamewindow {

// The button bar panel: the store button, and below it a grid of control buttons that the player
// shows or hides, each of which toggles a sidebar widget or opens a dialog, then the options and
// logout buttons. Which control buttons the grid holds, and their order, is a client option. The
// bar asks before it logs out; everything else only publishes game actions.
class TButtonBarController : public TGameActionPanelController
{
    Q_OBJECT
    Q_PROPERTY(QObject* buttonsModel READ buttonsModel CONSTANT)
    Q_PROPERTY(bool hasPremiumStatus READ hasPremiumStatus NOTIFY premiumTimeChanged)
    Q_PROPERTY(bool skillWidgetVisible READ skillWidgetVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool battleListVisible READ battleListVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool partyListVisible READ partyListVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool vipWidgetVisible READ vipWidgetVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool unjustifiedWidgetVisible READ unjustifiedWidgetVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool preyWidgetVisible READ preyWidgetVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool spellListWidgetVisible READ spellListWidgetVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool questTrackerVisible READ questTrackerVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool bestiaryTrackerVisible READ bestiaryTrackerVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool analyticsSelectorWidgetVisible READ analyticsSelectorWidgetVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool leaderboardWidgetVisible READ leaderboardWidgetVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool imbuementTrackerVisible READ imbuementTrackerVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(QObject* socialButtonController READ socialButtonController CONSTANT)
    Q_PROPERTY(QObject* newsButtonController READ newsButtonController CONSTANT)
    Q_PROPERTY(QObject* storeButtonController READ storeButtonController CONSTANT)
    Q_PROPERTY(QObject* cyclopediaButtonController READ cyclopediaButtonController CONSTANT)
    Q_PROPERTY(QObject* bosstiaryButtonController READ bosstiaryButtonController CONSTANT)
    Q_PROPERTY(bool controlButtonsVisible READ controlButtonsVisible WRITE setControlButtonsVisible NOTIFY
                   controlButtonsVisibleChanged)
    Q_PROPERTY(bool highlightRewardWallButton READ highlightRewardWallButton NOTIFY highlightRewardWallButtonChanged)
    Q_PROPERTY(bool highlightTournamentButton READ highlightTournamentButton NOTIFY highlightTournamentButtonChanged)
    Q_PROPERTY(bool highlightSkillWheelButton READ highlightSkillWheelButton NOTIFY highlightSkillWheelButtonChanged)
    Q_PROPERTY(bool isLeaderboardWidgetEnabled READ isLeaderboardWidgetEnabled NOTIFY leaderboardButtonEnabledChanged)

public:
    // The control buttons; the client option lists the enabled ones by these values.
    enum EButtons : int {
        // The numbers are written out because the client option refers to buttons by value.
        // Shifting them would change which buttons an existing list means: with 5 inserted anew, a
        // list holding 5 would no longer show the skill wheel. A new button takes the next free
        // number, 25.
        SKILLS_WIDGET = 0,
        BATTLE_WIDGET = 1,
        PARTY_WIDGET = 2,
        VIP_WIDGET = 3,
        SPELLS_WIDGET = 4,
        SKILL_WHEEL_DIALOG = 5,
        QUEST_DIALOG = 6,
        QUEST_TRACKER_WIDGET = 7,
        UNJUSTIFIED_WIDGET = 8,
        PREY_DIALOG = 9,
        PREY_WIDGET = 10,
        DAILY_REWARD_DIALOG = 11,
        ANALYTICS_WIDGET = 12,
        COMPENDIUM_DIALOG = 13,
        CYCLOPEDIA_DIALOG = 14,
        BOSSTIARY_DIALOG = 15,
        BOSSSLOTS_DIALOG = 16,
        BESTIARY_TRACKER_WIDGET = 17,
        IMBUEMENT_TRACKER_WIDGET = 18,
        EXALTATION_FORGE_DIALOG = 19,
        SOCIAL_DIALOG = 20,
        TOURNAMENT_LEADERBOARD_WIDGET = 21,
        TOURNAMENT_DIALOG = 22,
        LENSHELP = 23,
        HIGHSCORES_DIALOG = 24,
    };
    // Puts the names and values into the meta-object, so that they can be looked up at run time.
    Q_ENUM(EButtons)

    // The role of the model's one column: the button's value.
    static constexpr int BUTTON_ID_ROLE = Qt::UserRole + 1;
    static constexpr int BOSS_SLOTS_CYCLOPEDIA_TAB = 7;
    // The store's premium-time category, where the party list leads an account without premium.
    static constexpr int PREMIUM_TIME_STORE_CATEGORY = 0;

    // The logout confirmation's item is made in `pEngine` under `pDialogParentItem` when it
    // first shows.
    TButtonBarController(QQmlEngine* pEngine, QQuickItem* pDialogParentItem,
                         std::shared_ptr<config::TClientOptions> pClientOptions, QObject* pParent = nullptr);
    ~TButtonBarController() override;

    // Ownership stays with the controller. The property is CONSTANT, so bindings don't expect
    // another model object later; changes to the button list have to show through the model's own
    // signals.
    QObject* buttonsModel() const { return m_pButtonsModel.get(); }
    bool hasPremiumStatus() const;
    // The single lookup behind the twelve getters below. As a const method it can't use operator[]
    // on m_widgetVisible, which would insert an entry for a type not yet seen.
    bool isWidgetVisible(EWidgetType type) const;
    // Each of these getters pairs with a property notified by buttonDownChanged, so one emission
    // makes QML read all twelve again, even when a single widget changed. A further widget button
    // needs both the getter and the property.
    bool skillWidgetVisible() const { return isWidgetVisible(WIDGET_SKILLS); }
    bool battleListVisible() const { return isWidgetVisible(WIDGET_BATTLE_LIST); }
    bool partyListVisible() const { return isWidgetVisible(WIDGET_PARTY_LIST); }
    bool vipWidgetVisible() const { return isWidgetVisible(WIDGET_VIP); }
    bool unjustifiedWidgetVisible() const { return isWidgetVisible(WIDGET_UNJUSTIFIED_POINTS); }
    bool preyWidgetVisible() const { return isWidgetVisible(WIDGET_PREY); }
    bool spellListWidgetVisible() const { return isWidgetVisible(WIDGET_SPELL_LIST); }
    bool questTrackerVisible() const { return isWidgetVisible(WIDGET_QUEST_TRACKER); }
    bool bestiaryTrackerVisible() const { return isWidgetVisible(WIDGET_BESTIARY_TRACKER); }
    bool analyticsSelectorWidgetVisible() const { return isWidgetVisible(WIDGET_ANALYTICS_SELECTOR); }
    // Tells whether the widget is open. Whether its button can be used at all is a separate state,
    // isLeaderboardWidgetEnabled, with its own signal.
    bool leaderboardWidgetVisible() const { return isWidgetVisible(WIDGET_TOURNAMENT_LEADERBOARD); }
    bool imbuementTrackerVisible() const { return isWidgetVisible(WIDGET_IMBUEMENT_TRACKER); }
    // This getter and the four after it return addresses of members, so the pointers are valid
    // exactly as long as this controller, and the caller must not delete them.
    QObject* socialButtonController() { return &m_socialButton; }
    QObject* newsButtonController() { return &m_newsButton; }
    QObject* storeButtonController() { return &m_storeButton; }
    QObject* cyclopediaButtonController() { return &m_cyclopediaButton; }
    TBosstiaryButtonController* bosstiaryButtonController() { return &m_bosstiaryButton; }
    bool controlButtonsVisible() const { return m_controlButtonsVisible; }
    void setControlButtonsVisible(bool visible);
    bool highlightRewardWallButton() const { return m_highlightRewardWallButton; }
    bool highlightTournamentButton() const { return m_highlightTournamentButton; }
    // Unlike the two highlights above, this one has no flag stored in the class. QML learns of a
    // new result only when highlightSkillWheelButtonChanged is emitted, so whatever the result
    // depends on has to lead to that signal.
    bool highlightSkillWheelButton() const;
    bool isLeaderboardWidgetEnabled() const { return m_isLeaderboardWidgetEnabled; }
    // Dereferences without a check, so the dialog controller must exist whenever this is called.
    // The const applies to the pointer only: callers get a dialog they can change.
    TMessageDialogController& logoutDialog() const { return *m_pLogoutDialog; }

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;
    void connectToPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage);
    // Passes the dialog straight on to the social button; this class keeps no reference of its
    // own.
    void setSocialDialog(std::shared_ptr<TSocialDialogController> pSocialDialog)
    {
        m_socialButton.setSocialDialog(std::move(pSocialDialog));
    }
    // Typed access for C++ callers, where socialButtonController gives QML a plain QObject
    // pointer.
    TSocialButtonController& socialButton() { return m_socialButton; }

Q_SIGNALS:
    void buttonDownChanged();
    void premiumTimeChanged();
    void controlButtonsVisibleChanged();
    void highlightRewardWallButtonChanged();
    void leaderboardButtonEnabledChanged();
    void highlightTournamentButtonChanged();
    void highlightSkillWheelButtonChanged();

public Q_SLOTS:
    // Parameter types in these slots carry their full namespaces because moc records them as
    // written, and a lookup by signature text matches only that spelling.
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction) override;
    void onWidgetVisible(marok::gamewindow::EWidgetType WidgetType);
    void onWidgetHidden(marok::gamewindow::EWidgetType WidgetType);
    void onGamesessionChanged();
    // Both answers to the logout question arrive here, and only ButtonIdentifier tells them apart.
    void onLogoutRequestConfirmedOrCanceled(
        marok::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier);
    void onTournamentWorldTypeSet(marok::game::EWorldTournamentType TournamentType);
    void onButtonOptionsChanged();

    // The click slots take no arguments, and QML finds them by name. Renaming one therefore still
    // compiles, and the click fails only at run time.
    void onDropdownButtonClicked();
    void onSkillButtonClicked();
    void onBattleListButtonClicked();
    void onPartyListButtonClicked();
    void onVipWidgetButtonClicked();
    void onQuestLogButtonClicked();
    void onQuestTrackerButtonClicked();
    void onBestiaryTrackerButtonClicked();
    void onUnjustifiedPointsButtonClicked();
    void onPreyWidgetButtonClicked();
    void onPreyDialogButtonClicked();
    void onSpellListWidgetButtonClicked();
    void onOptionsButtonClicked();
    void onLogoutButtonClicked();
    void onRewardWallButtonClicked();
    void onAnalyticsSelectorWidgetButtonClicked();
    void onTournamentButtonClicked();
    void onLeaderboardButtonClicked();
    void onLenshelpButtonClicked();
    void onHighscoresDialogButtonClicked();
    void onExaltationForgeDialogButtonClicked();
    void onBossSlotsDialogButtonClicked();
    void onSkillWheelDialogButtonClicked();
    void onImbuementTrackerWidgetClicked();

private:
    // The buttons of other features, in the order they are built, connected and told a session.
    std::array<TSidebarButtonController*, 5> buttonControllers();
    void toggleWidget(EWidgetType type);
    // Takes the action's id as a plain int, which keeps the action types' header out of this one.
    void publishSimpleAction(int typeId);
    void setWidgetVisible(EWidgetType type, bool visible);
    void onSidebarPanelsOptionsChanged();
    void onTournamentHighlightRequested(bool highlight);
    void setRewardWallHighlight(bool highlight);

    // Declared before the dialog, the buttons and the model, so it is released after them: members
    // are destroyed in reverse order, and this reference still holds the options while those go.
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    ::shared::TQtConnectionManager m_sessionConnections;
    std::shared_ptr<config::TSidebarOptions> m_pSidebarOptions;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    // A single handle. Assigning a new connection to it doesn't end the old one, so a previous
    // storage has to be disconnected before the handle is overwritten.
    QMetaObject::Connection m_premiumTimeConnection;
    std::unique_ptr<TMessageDialogController> m_pLogoutDialog;
    // The five buttons are built in this order and destroyed in reverse. Holding them by value is
    // why their headers are included in full. A sixth would also need a larger array in
    // buttonControllers().
    TSocialButtonController m_socialButton;
    TNewsButtonController m_newsButton;
    TStoreButtonController m_storeButton;
    TCyclopediaButtonController m_cyclopediaButton;
    TBosstiaryButtonController m_bosstiaryButton;
    // Held by its Qt base class, so the concrete model type needn't appear in this header;
    // QObject's virtual destructor makes deletion through the base correct.
    std::unique_ptr<QAbstractItemModel> m_pButtonsModel;
    // Starts empty, so a widget type may have no entry at all, which is different from an entry
    // that says false.
    std::map<EWidgetType, bool> m_widgetVisible;
    bool m_controlButtonsVisible = false;
    bool m_highlightRewardWallButton = false;
    bool m_isLeaderboardWidgetEnabled = false;
    bool m_highlightTournamentButton = false;
    // Has no property or signal, so QML can't bind to it.
    bool m_tutorialModeEnabled = false;
};

using EButtonBarAction = TButtonBarController::EButtons;

}  // namespace marok::gamewindow
