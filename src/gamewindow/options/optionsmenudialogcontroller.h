/*
 * Connects the options views in QML to one shared set of client options. QML reads its state
 * through the properties and calls the slots, while seventeen page objects hold the values being
 * edited, so m_pClientOptions keeps its old values until a page's values are copied into it. The
 * chosen category decides which page is shown, and m_pGameSession decides whether the dialog
 * counts as in game. What the rest of the client has to do leaves as signals, either as game
 * actions or as import requests with a path, and game actions come back in through
 * handleGameAction.
 */
#pragma once

#include "gameactions/gameaction.h"
#include "gamewindow/framework/dialogcontrollerbase.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "gamewindow/options/aboutdialogcontroller.h"
#include "gamewindow/options/optionsbackups.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QString>
#include <QUrl>

#include <memory>

namespace marok::appearances {
class TAppearanceInstanceFactory;
}
namespace marok::config {
// Declaring the pages is enough here because they are held by pointer. Code that works with a
// page, for example through hotkeysPage(), has to include that page's own header.
class TActionBarsQMLOptionsPage;
class TBattleSoundsQMLOptionsPage;
class TButtonBarQMLOptionsPage;
class TCharacterConfigurationManager;
class TClientOptions;
class TConsoleQMLOptionsPage;
class TControlsQMLOptionsPage;
class TEffectsQMLOptionsPage;
class TGameWindowQMLOptionsPage;
class TGameplayQMLOptionsPage;
class TGraphicsQMLOptionsPage;
class THotkeysQMLOptionsPage;
class THudQMLOptionsPage;
class TInterfaceQMLOptionsPage;
class TMiscQMLOptionsPage;
class TOptionPageQMLWrapperBase;
class TScreenshotsQMLOptionsPage;
class TSoundQMLOptionsPage;
class TTournamentQMLOptionsPage;
class TUISoundsQMLOptionsPage;
}  // namespace marok::config
namespace marok::game {
class IGameSession;
class TSpellInfoStorage;
}  // namespace marok::game
namespace marok::input {
class TEventFilterManager;
}
namespace systemsurvey {
class TSlidingFPSCounter;
}

namespace marok::gamewindow {

class IOptionsFileChooser;

// The options dialog: a category list, the page of the chosen category, OK, Apply and Cancel.
// Edits stay in the pages until Apply or OK; closing in any way saves the options file. Besides
// editing it resets pages, exports and imports backups, starts the imports of older clients'
// files and opens the help.
class TOptionsMenuDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool showAdvancedOptions READ showAdvancedOptions WRITE setShowAdvancedOptions NOTIFY
                   showAdvancedOptionsChanged)
    Q_PROPERTY(bool isInGame READ isInGame NOTIFY gameSessionChanged)
    Q_PROPERTY(
        EDialogCategories dialogCategory READ dialogCategory WRITE setDialogCategory NOTIFY dialogCategoryChanged)
    Q_PROPERTY(QString currentFrameRate READ currentFrameRate NOTIFY frameRateChanged)
    Q_PROPERTY(QObject* actionBarsOptions READ actionBarsOptions CONSTANT)
    Q_PROPERTY(QObject* buttonBarOptions READ buttonBarOptions CONSTANT)
    Q_PROPERTY(QObject* consoleOptions READ consoleOptions CONSTANT)
    Q_PROPERTY(QObject* interfaceOptions READ interfaceOptions CONSTANT)
    Q_PROPERTY(QObject* gameWindowOptions READ gameWindowOptions CONSTANT)
    Q_PROPERTY(QObject* hudOptions READ hudOptions CONSTANT)
    Q_PROPERTY(QObject* miscOptions READ miscOptions CONSTANT)
    Q_PROPERTY(QObject* gameplayOptions READ gameplayOptions CONSTANT)
    Q_PROPERTY(QObject* graphicsOptions READ graphicsOptions CONSTANT)
    Q_PROPERTY(QObject* effectsOptions READ effectsOptions CONSTANT)
    Q_PROPERTY(QObject* hotkeyOptions READ hotkeyOptions CONSTANT)
    Q_PROPERTY(QObject* controlsOptions READ controlsOptions CONSTANT)
    Q_PROPERTY(QObject* screenshotsOptions READ screenshotsOptions CONSTANT)
    Q_PROPERTY(QObject* tournamentOptions READ tournamentOptions CONSTANT)
    Q_PROPERTY(QObject* soundOptions READ soundOptions CONSTANT)
    Q_PROPERTY(QObject* battleSoundsOptions READ battleSoundsOptions CONSTANT)
    Q_PROPERTY(QObject* uiSoundsOptions READ uiSoundsOptions CONSTANT)

public:
    // The numbers are written out so that inserting a name cannot shift the others, and related
    // categories need not be neighbours: ActionBars is 10 and ButtonBar is 18. A new category
    // takes the next free number, 22, and LAST_CATEGORY has to move with it.
    enum EDialogCategories : int {
        NoCategoryInitialState = 0,
        Basic = 1,
        Controls = 2,
        DefaultHotkeys = 3,
        ActionButtonsHotkeys = 4,
        CustomHotkeys = 5,
        Interface = 6,
        HUD = 7,
        Console = 8,
        GameWindow = 9,
        ActionBars = 10,
        Graphics = 11,
        Effects = 12,
        Misc = 13,
        Gameplay = 14,
        Help = 15,
        Screenshots = 16,
        Tournament = 17,
        ButtonBar = 18,
        Sound = 19,
        BattleSounds = 20,
        UISounds = 21,
    };
    // Puts the names into the meta-object, so QML can write OptionsMenuDialogController.HUD
    // instead of 7 once registerOptionsQml has run. It has to follow the enum's declaration.
    Q_ENUM(EDialogCategories)

    static const QUrl DIALOG_URL;
    // The upper bound of the valid categories, 21 at present. An enum argument can carry a number
    // that has no name, so a range check needs this bound; if it lags behind the enum, the newest
    // categories fall outside the range.
    static constexpr int LAST_CATEGORY = UISounds;
    // The actions the dialog publishes.
    static constexpr int ALLOW_INSPECTION_BY_ALL_ACTION = 18;
    static constexpr int DISALLOW_INSPECTION_BY_ALL_ACTION = 19;
    static constexpr int OPEN_CHAT_CHANNEL_ACTION = 43;
    static constexpr int START_TARGET_SELECTION_ACTION = 77;
    static constexpr int TARGET_SELECTION_FINISHED_ACTION = 79;
    static constexpr int OPEN_MANUAL_ACTION = 179;
    static constexpr int OPEN_FAQ_ACTION = 180;
    static constexpr int ACTIVATE_LENS_HELP_ACTION = 194;

    // The shared pointers give the dialog its own share in each service. pSpellInfoStorage is a
    // plain pointer and carries no ownership, so whoever passes it must keep the storage alive for
    // as long as the dialog or its pages use it.
    TOptionsMenuDialogController(std::shared_ptr<config::TClientOptions> pClientOptions,
                                 std::shared_ptr<systemsurvey::TSlidingFPSCounter> pFrameRateCounter,
                                 std::shared_ptr<shared::TMarokFileSystemHelper> pFileSystemHelper,
                                 std::shared_ptr<input::TEventFilterManager> pEventFilterManager,
                                 std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
                                 std::shared_ptr<minimap::TMinimapDiskIO> pMinimapDiskIO,
                                 std::shared_ptr<minimap::TMinimapTileStorage> pMinimapStorage,
                                 game::TSpellInfoStorage* pSpellInfoStorage,
                                 std::shared_ptr<IOptionsFileChooser> pFileChooser, QQmlEngine* pEngine,
                                 QQuickItem* pParentItem);
    // Has to be defined where the page classes are complete: destroying a unique_ptr to a class
    // that is merely declared does not compile, so a default destructor in this header would break
    // each file that includes it.
    ~TOptionsMenuDialogController() override;

    void createDialogItem() override;
    // Also closes the embedded dialogs and saves the options file.
    void closeDialog() override;

    // Unlike the category and the frame rate, this has no field of its own in the class, so the
    // getter cannot be answered inline from a member here.
    bool showAdvancedOptions() const;
    // Derived from the session pointer and not stored separately. Any change of m_pGameSession
    // therefore needs gameSessionChanged, or QML keeps showing the old state.
    bool isInGame() const { return m_pGameSession != nullptr; }
    EDialogCategories dialogCategory() const { return m_dialogCategory; }
    // Fixed notation with two decimals keeps the text's shape steady: 60 gives "60.00" and 59.938
    // gives "59.94". Before the first update it reads "0.00".
    QString currentFrameRate() const { return QString::number(m_currentFrameRate, 'f', 2); }

    // The page getters return QObject* because QML needs no more than the meta-object. Their
    // properties are CONSTANT, so QML may read each pointer once and keep it: a page must not be
    // replaced during the dialog's life, and new values have to be loaded into the existing page,
    // which then announces them by its own signal.
    QObject* actionBarsOptions() const;
    QObject* buttonBarOptions() const;
    QObject* consoleOptions() const;
    QObject* interfaceOptions() const;
    QObject* gameWindowOptions() const;
    QObject* hudOptions() const;
    QObject* miscOptions() const;
    QObject* gameplayOptions() const;
    QObject* graphicsOptions() const;
    QObject* effectsOptions() const;
    QObject* hotkeyOptions() const;
    QObject* controlsOptions() const;
    QObject* screenshotsOptions() const;
    QObject* tournamentOptions() const;
    QObject* soundOptions() const;
    QObject* battleSoundsOptions() const;
    QObject* uiSoundsOptions() const;

    // Dereferences the page without a check, so the page must exist. The reference is valid no
    // longer than the dialog itself.
    config::THotkeysQMLOptionsPage& hotkeysPage() const { return *m_pHotkeysPage; }
    TAboutDialogController& aboutDialog() { return m_aboutDialog; }
    // The embedded messages, for the owner's checks: the last result or note shown.
    const TMessageDialogController& resultDialog() const { return m_resultDialog; }
    const TMessageDialogController& restartNoteDialog() const { return m_restartNoteDialog; }
    const TMessageDialogController& rotationWarningDialog() const { return m_rotationWarningDialog; }
    // Returns a reference, so there is no null to tell the caller that the number was unknown.
    const TMessageDialogController& confirmationDialog(int which) const;
    bool isHiddenForTargetSelection() const { return m_hiddenForTargetSelection; }

    // The primary session, or none: closes the dialog without applying first.
    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);
    // Every frame: the frame rate shown on the graphics page.
    void updateFrameRate();

public Q_SLOTS:
    // A category outside the list is logged and ignored.
    void setDialogCategory(EDialogCategories Category);
    void setShowAdvancedOptions(bool Show);
    void requestResetCurrentPageToDefault();
    void requestResetAllOptionsToDefault();
    void cancelButtonClicked();
    void applyButtonClicked();
    void okButtonClicked();
    void activateLensehelp();
    void openHelpChannel();
    void showRuleViolationsText();
    void showAboutDialog();
    void openManuelUrl();
    void openFaqUrl();
    void showCompendium();
    void showImportStandaloneConfigDialog();
    void showImportStandaloneMinimapDialog();
    void showImportFlashMinimapDialog();
    // The names are URLs as QML gives them; one that is no local file is logged and ignored.
    void requestExportAllOptions(const QString& OutputFilename);
    void requestImportAllOptions(const QString& InputFilename);
    void requestExportMinimap(const QString& OutputFilename);
    // The help page's buttons: the chooser, then the request above with the chosen file.
    void chooseFileForExportAllOptions();
    void chooseFileForImportAllOptions();
    void chooseFileForExportMinimap();
    void openScreenshotDirectory();
    void resetCurrentPageToDefault();
    void resetAllOptionsToDefault();
    // The parameter type is spelled with its full namespace, here and in the signals, because Qt
    // compares type names as text in string-based connections; a shortened name would not match
    // the other side.
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

Q_SIGNALS:
    void showAdvancedOptionsChanged();
    void gameSessionChanged();
    void dialogCategoryChanged();
    void frameRateChanged();
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    // These three signals hand the import over: the dialog passes on the path and the receiver
    // does the work. With nothing connected, emitting them has no effect.
    void standAloneClientConfigImportRequest(QString ConfigFile);
    void standAloneClientMinimapImportRequest(QString AutomapDirectory);
    void flashClientMinimapImportRequest(QString MinimapExportFile);

private Q_SLOTS:
    void processAndPublishGameActions(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void onControlOptionsChanged();

private:
    void apply();
    void applyAndClose();
    void importAllOptions();
    void showResult(const TOptionsBackupResult& result);
    // A named choice in place of a bool, so that a call shows at a glance whether the hotkeys page
    // is left out.
    enum EHotkeysPageLoad { LoadHotkeysPage, SkipHotkeysPage };
    // Takes the options as a parameter instead of using m_pClientOptions, so the pages can be
    // filled from another set, such as defaults, while the live options stay as they are. A call
    // without the second argument loads the hotkeys page too.
    void loadAllPagesFrom(const config::TClientOptions& options, EHotkeysPageLoad hotkeys = LoadHotkeysPage);
    void resetBasicPage(const config::TClientOptions& defaults);
    // The page that shows the category; null for the basic, help and initial categories.
    config::TOptionPageQMLWrapperBase* pageOfCategory(EDialogCategories category) const;
    config::TCharacterConfigurationManager* characterConfiguration() const;
    // The local path of a URL from QML; empty (logged) for anything else.
    static QString localPathOfUrl(const QString& url);

    ::shared::TQtConnectionManager m_connections;
    // Members are destroyed in reverse order of declaration, so the options and the other services
    // declared above the pages are released after them. Keep that order if a page refers to a
    // service while it is being destroyed.
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<systemsurvey::TSlidingFPSCounter> m_pFrameRateCounter;
    std::shared_ptr<shared::TMarokFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<IOptionsFileChooser> m_pFileChooser;
    // Declared after the options and the file helper, so both members are already initialised when
    // the backups are constructed.
    TOptionsBackups m_backups;
    // Each question or note has a controller of its own, held by value, so one message cannot
    // overwrite another's state and all of them live exactly as long as the dialog.
    TMessageDialogController m_resetPageDialog;
    TMessageDialogController m_resetAllDialog;
    TMessageDialogController m_importConfirmationDialog;
    TMessageDialogController m_resultDialog;
    TMessageDialogController m_rotationWarningDialog;
    TMessageDialogController m_restartNoteDialog;
    TMessageDialogController m_ruleViolationDialog;
    TAboutDialogController m_aboutDialog;
    // The dialog is the sole owner of its pages; the getters above lend out plain pointers to
    // them.
    std::unique_ptr<config::TActionBarsQMLOptionsPage> m_pActionBarsPage;
    std::unique_ptr<config::TButtonBarQMLOptionsPage> m_pButtonBarPage;
    std::unique_ptr<config::TConsoleQMLOptionsPage> m_pConsolePage;
    std::unique_ptr<config::TInterfaceQMLOptionsPage> m_pInterfacePage;
    std::unique_ptr<config::TGameWindowQMLOptionsPage> m_pGameWindowPage;
    std::unique_ptr<config::THudQMLOptionsPage> m_pHudPage;
    std::unique_ptr<config::TMiscQMLOptionsPage> m_pMiscPage;
    std::unique_ptr<config::TGameplayQMLOptionsPage> m_pGameplayPage;
    std::unique_ptr<config::TGraphicsQMLOptionsPage> m_pGraphicsPage;
    std::unique_ptr<config::TEffectsQMLOptionsPage> m_pEffectsPage;
    // Serves three categories. Of the 22 categories, three have no page (initial, basic and help),
    // which leaves 19 for 17 page objects: DefaultHotkeys, ActionButtonsHotkeys and CustomHotkeys
    // share this one.
    std::unique_ptr<config::THotkeysQMLOptionsPage> m_pHotkeysPage;
    std::unique_ptr<config::TControlsQMLOptionsPage> m_pControlsPage;
    std::unique_ptr<config::TScreenshotsQMLOptionsPage> m_pScreenshotsPage;
    std::unique_ptr<config::TTournamentQMLOptionsPage> m_pTournamentPage;
    std::unique_ptr<config::TSoundQMLOptionsPage> m_pSoundPage;
    std::unique_ptr<config::TBattleSoundsQMLOptionsPage> m_pBattleSoundsPage;
    std::unique_ptr<config::TUISoundsQMLOptionsPage> m_pUISoundsPage;
    // Starts at 0, a state in which no page belongs to the category, so code that looks up the
    // current page must be ready for null.
    EDialogCategories m_dialogCategory = NoCategoryInitialState;
    double m_currentFrameRate = 0.0;
    bool m_hiddenForTargetSelection = false;
    // Carries the chosen file from the import request to importAllOptions(), which takes no
    // argument because the player's confirmation comes in between.
    QString m_importFileName;
    // Null outside a game. While set, it shares ownership and keeps the session alive, so it has
    // to be cleared when the session ends.
    std::shared_ptr<game::IGameSession> m_pGameSession;
};

}  // namespace marok::gamewindow
