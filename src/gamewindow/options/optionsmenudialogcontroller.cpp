/*
 * Runs the options dialog: it fills a set of page objects from the client's options, lets QML edit
 * them, and writes them back when the player applies. Opening comes in as a game action, which
 * picks a category, loads the pages and shows the dialog. Until apply, edits live in the pages;
 * closing saves the client's options to disk but does not collect the pages. Resets and imports go
 * through confirmation dialogs whose accept signal starts the work, and backups are delegated to
 * TOptionsBackups. The hotkeys page also exchanges game actions with the rest of the client
 * through this controller.
 */
#include "gamewindow/options/optionsmenudialogcontroller.h"

#include "chat/chatchannelidentifier.h"
#include "chat/chatgameactions.h"
#include "config/clientoptions.h"
#include "game/characterconfigurationmanager.h"
#include "game/igamesession.h"
#include "gameactions/dialogactions.h"
#include "gameactions/optionsactions.h"
#include "gamewindow/actionbars/actionbarsqmloptionspage.h"
#include "gamewindow/options/buttonbarqmloptionspage.h"
#include "gamewindow/options/controlsqmloptionspage.h"
#include "gamewindow/options/graphicsqmloptionspages.h"
#include "gamewindow/options/hotkeysqmloptionspage.h"
#include "gamewindow/options/interfaceqmloptionspage.h"
#include "gamewindow/options/optionsfilechooser.h"
#include "gamewindow/options/simpleoptionpages.h"
#include "shared/product/marokfilesystemhelper.h"
#include "shared/survey/slidingfpscounter.h"

#include <QQmlEngine>
#include <QtDebug>

namespace marok::gamewindow {

const QUrl TOptionsMenuDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/OptionsMenuDialog.qml"));

namespace {

std::shared_ptr<gameactions::IGameAction> optionsMenuSimpleAction(int type)
{
    return std::make_shared<gameactions::TGameActionSimple>(type);
}

QString resetWarningWithConfirmation(const QString& warning)
{
    return warning + QStringLiteral("\n\n") + qtTrId("optionsmenu_reset_confirmation");
}

// These three categories share one page object. A further hotkey category would have to be added
// here, in pageOfCategory and in the mode mapping of setDialogCategory.
bool isHotkeyCategory(TOptionsMenuDialogController::EDialogCategories category)
{
    return category == TOptionsMenuDialogController::DefaultHotkeys
        || category == TOptionsMenuDialogController::ActionButtonsHotkeys
        || category == TOptionsMenuDialogController::CustomHotkeys;
}

}  // namespace

// Members are initialised in the order the class declares them, not in the order written here, and
// two initialisers depend on that. m_backups copies the member m_pClientOptions, because the
// parameter has been moved from by then. pFileSystemHelper is copied into m_pFileSystemHelper and
// m_backups and moved into m_aboutDialog, which therefore has to be the last of its users.
TOptionsMenuDialogController::TOptionsMenuDialogController(
    std::shared_ptr<config::TClientOptions> pClientOptions,
    std::shared_ptr<systemsurvey::TSlidingFPSCounter> pFrameRateCounter,
    std::shared_ptr<shared::TMarokFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<input::TEventFilterManager> pEventFilterManager,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<minimap::TMinimapDiskIO> pMinimapDiskIO,
    std::shared_ptr<minimap::TMinimapTileStorage> pMinimapStorage, game::TSpellInfoStorage* pSpellInfoStorage,
    std::shared_ptr<IOptionsFileChooser> pFileChooser, QQmlEngine* pEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pFrameRateCounter(std::move(pFrameRateCounter))
    , m_pFileSystemHelper(pFileSystemHelper)
    , m_pFileChooser(std::move(pFileChooser))
    , m_backups(m_pClientOptions, pFileSystemHelper, std::move(pMinimapDiskIO), std::move(pMinimapStorage))
    , m_resetPageDialog(pEngine, pParentItem)
    , m_resetAllDialog(pEngine, pParentItem)
    , m_importConfirmationDialog(pEngine, pParentItem)
    , m_resultDialog(pEngine, pParentItem)
    , m_rotationWarningDialog(pEngine, pParentItem)
    , m_restartNoteDialog(pEngine, pParentItem)
    , m_ruleViolationDialog(pEngine, pParentItem)
    , m_aboutDialog(std::move(pFileSystemHelper), pEngine, pParentItem)
    , m_pActionBarsPage(std::make_unique<config::TActionBarsQMLOptionsPage>())
    , m_pButtonBarPage(std::make_unique<config::TButtonBarQMLOptionsPage>())
    , m_pConsolePage(std::make_unique<config::TConsoleQMLOptionsPage>())
    , m_pInterfacePage(std::make_unique<config::TInterfaceQMLOptionsPage>())
    , m_pGameWindowPage(std::make_unique<config::TGameWindowQMLOptionsPage>())
    , m_pHudPage(std::make_unique<config::THudQMLOptionsPage>())
    , m_pMiscPage(std::make_unique<config::TMiscQMLOptionsPage>())
    , m_pGameplayPage(std::make_unique<config::TGameplayQMLOptionsPage>())
    , m_pGraphicsPage(std::make_unique<config::TGraphicsQMLOptionsPage>())
    , m_pEffectsPage(std::make_unique<config::TEffectsQMLOptionsPage>())
    , m_pHotkeysPage(std::make_unique<config::THotkeysQMLOptionsPage>(pEngine, pParentItem, pSpellInfoStorage,
                                                                      std::move(pEventFilterManager),
                                                                      std::move(pAppearanceInstanceFactory)))
    , m_pControlsPage(std::make_unique<config::TControlsQMLOptionsPage>())
    , m_pScreenshotsPage(std::make_unique<config::TScreenshotsQMLOptionsPage>())
    , m_pTournamentPage(std::make_unique<config::TTournamentQMLOptionsPage>())
    , m_pSoundPage(std::make_unique<config::TSoundQMLOptionsPage>())
    , m_pBattleSoundsPage(std::make_unique<config::TBattleSoundsQMLOptionsPage>())
    , m_pUISoundsPage(std::make_unique<config::TUISoundsQMLOptionsPage>())
{
    // The pages start with their own defaults until the dialog first opens. The hotkeys page is
    // left empty: it builds and sorts its rows by their translated texts, which the client has not
    // loaded yet while it starts, and nobody sees them before the dialog opens.
    loadAllPagesFrom(config::TClientOptions::defaults(), SkipHotkeysPage);
    // A click on a button closes these dialogs without a handler here, so the accept slots
    // connected below do their work without closing anything themselves.
    for (TMessageDialogController* pDialog :
         {&m_resetPageDialog, &m_resetAllDialog, &m_importConfirmationDialog, &m_resultDialog, &m_rotationWarningDialog,
          &m_restartNoteDialog, &m_ruleViolationDialog})
        pDialog->m_CloseDialogOnButtonClick = true;

    // Accepting is what starts a reset or an import; the request methods merely show the question.
    // Cancelling needs no connection, as nothing has been changed by then.
    m_connections.addConnection(connect(&m_resetPageDialog, &TMessageDialogController::acceptClicked, this,
                                        &TOptionsMenuDialogController::resetCurrentPageToDefault));
    m_connections.addConnection(connect(&m_resetAllDialog, &TMessageDialogController::acceptClicked, this,
                                        &TOptionsMenuDialogController::resetAllOptionsToDefault));
    m_connections.addConnection(connect(&m_importConfirmationDialog, &TMessageDialogController::acceptClicked, this,
                                        &TOptionsMenuDialogController::importAllOptions));
    // Actions from the hotkeys page take a detour through processAndPublishGameActions, which may
    // have to hide the dialog first; those of the about dialog are passed straight on.
    m_connections.addConnection(connect(m_pHotkeysPage.get(), &config::THotkeysQMLOptionsPage::publishGameAction, this,
                                        &TOptionsMenuDialogController::processAndPublishGameActions));
    // The hotkeys page has to know the rotation keys as they stand on the controls page, including
    // edits that are not applied yet.
    m_connections.addConnection(connect(m_pControlsPage.get(), &config::TControlsQMLOptionsPage::changed, this,
                                        &TOptionsMenuDialogController::onControlOptionsChanged));
    m_connections.addConnection(connect(&m_aboutDialog, &TAboutDialogController::publishGameAction, this,
                                        &TOptionsMenuDialogController::publishGameAction));
}

// The connections are cut while the controller is still whole: the pages and dialogs are destroyed
// after this body, and a signal sent during that time must not reach slots that use members
// already gone.
TOptionsMenuDialogController::~TOptionsMenuDialogController()
{
    m_connections.disconnectAll();
}

void TOptionsMenuDialogController::createDialogItem()
{
    createDialogItemFromUrl(DIALOG_URL);
}

void TOptionsMenuDialogController::closeDialog()
{
    // The client closes every dialog at a session change and at its own close: only a dialog that
    // was open has anything to save, and a second save would report a failed write twice.
    const bool wasOpen = isDialogOpen();
    // The open state had to be read before this call, which ends it.
    TDialogControllerBase::closeDialog();
    // The rotation warning and the restart note outlive the dialog: OK shows them and closes.
    for (TDialogControllerBase* pDialog : std::initializer_list<TDialogControllerBase*>{
             &m_resetPageDialog, &m_resetAllDialog, &m_importConfirmationDialog, &m_resultDialog,
             &m_ruleViolationDialog, &m_aboutDialog})
        pDialog->closeDialog();
    m_pHotkeysPage->closeDialogs();
    // This runs after Cancel as well. Edits that were not applied exist only in the pages, so they
    // do not reach the file, while the show-advanced switch, which is written to the options at
    // once, does.
    if (wasOpen && m_pClientOptions)
        m_pClientOptions->saveToJsonFile();
}

// Without client options the dialog counts as basic, so handleGameAction then opens it on the
// Basic or DefaultHotkeys category.
bool TOptionsMenuDialogController::showAdvancedOptions() const
{
    return m_pClientOptions && m_pClientOptions->getBoolOption(config::EClientOption::OptionsShowAdvanced);
}

// This getter and the page getters below hand out bare pointers. The pages stay owned by the
// controller's unique_ptr members, so callers must not delete them or use them after the
// controller is gone.
QObject* TOptionsMenuDialogController::actionBarsOptions() const
{
    return m_pActionBarsPage.get();
}
QObject* TOptionsMenuDialogController::buttonBarOptions() const
{
    return m_pButtonBarPage.get();
}
QObject* TOptionsMenuDialogController::consoleOptions() const
{
    return m_pConsolePage.get();
}
QObject* TOptionsMenuDialogController::interfaceOptions() const
{
    return m_pInterfacePage.get();
}
QObject* TOptionsMenuDialogController::gameWindowOptions() const
{
    return m_pGameWindowPage.get();
}
QObject* TOptionsMenuDialogController::hudOptions() const
{
    return m_pHudPage.get();
}
QObject* TOptionsMenuDialogController::miscOptions() const
{
    return m_pMiscPage.get();
}
QObject* TOptionsMenuDialogController::gameplayOptions() const
{
    return m_pGameplayPage.get();
}
QObject* TOptionsMenuDialogController::graphicsOptions() const
{
    return m_pGraphicsPage.get();
}
QObject* TOptionsMenuDialogController::effectsOptions() const
{
    return m_pEffectsPage.get();
}
QObject* TOptionsMenuDialogController::hotkeyOptions() const
{
    return m_pHotkeysPage.get();
}
QObject* TOptionsMenuDialogController::controlsOptions() const
{
    return m_pControlsPage.get();
}
QObject* TOptionsMenuDialogController::screenshotsOptions() const
{
    return m_pScreenshotsPage.get();
}
QObject* TOptionsMenuDialogController::tournamentOptions() const
{
    return m_pTournamentPage.get();
}
QObject* TOptionsMenuDialogController::soundOptions() const
{
    return m_pSoundPage.get();
}
QObject* TOptionsMenuDialogController::battleSoundsOptions() const
{
    return m_pBattleSoundsPage.get();
}
QObject* TOptionsMenuDialogController::uiSoundsOptions() const
{
    return m_pUISoundsPage.get();
}

// 0 selects the page reset and 1 the full reset; any other number, negative ones included, gives
// the import confirmation, so the returned reference is valid for every input.
const TMessageDialogController& TOptionsMenuDialogController::confirmationDialog(int which) const
{
    switch (which) {
    case 0:
        return m_resetPageDialog;
    case 1:
        return m_resetAllDialog;
    default:
        return m_importConfirmationDialog;
    }
}

void TOptionsMenuDialogController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    // Pending edits belong to the old session's context: they are dropped, not applied.
    closeDialog();
    // Swapped after closeDialog, so the dialog and the hotkeys page's own dialogs are closed while
    // the old session is still set. A null session is accepted here: characterConfiguration then
    // returns null.
    m_pGameSession = pGameSession;
    m_pHotkeysPage->setGameSession(pGameSession);
    Q_EMIT gameSessionChanged();
}

void TOptionsMenuDialogController::updateFrameRate()
{
    if (!m_pFrameRateCounter)
        return;
    const double frameRate = m_pFrameRateCounter->currentFPS();
    // An exact comparison is enough, as it merely spares QML a signal when the counter reports the
    // same value again.
    if (frameRate == m_currentFrameRate)
        return;
    m_currentFrameRate = frameRate;
    Q_EMIT frameRateChanged();
}

// Sets the visible category and keeps the hotkeys page's mode in step with it. The range check is
// needed because an enum argument can carry any number cast to it; such a value is logged and the
// current category stays.
void TOptionsMenuDialogController::setDialogCategory(EDialogCategories Category)
{
    if (Category < NoCategoryInitialState || Category > LAST_CATEGORY) {
        qWarning() << "Ignored the options category" << int(Category);
        return;
    }
    // Choosing the current category again does nothing at all: no signal is sent and the hotkey
    // mode is not set a second time.
    if (Category == m_dialogCategory)
        return;
    m_dialogCategory = Category;
    // The mode is the distance from DefaultHotkeys, so that category gives mode 0. The other two
    // hotkey categories must lie at the same distances as their modes in EHotkeyMode, or the page
    // would show the wrong set. The mode is set before the signal, so handlers find the page
    // already switched.
    if (isHotkeyCategory(Category))
        m_pHotkeysPage->setHotkeyMode(
            static_cast<config::THotkeysQMLOptionsPage::EHotkeyMode>(Category - DefaultHotkeys));
    Q_EMIT dialogCategoryChanged();
}

// Unlike the page settings, this switch goes into the client's options at once, without waiting
// for Apply, and reaches the file when the dialog closes.
void TOptionsMenuDialogController::setShowAdvancedOptions(bool Show)
{
    if (!m_pClientOptions || showAdvancedOptions() == Show)
        return;
    m_pClientOptions->setBoolOption(config::EClientOption::OptionsShowAdvanced, Show);
    // The category moves along with the switch, to the same start categories that handleGameAction
    // uses, so the player does not stay on one that belongs to the other view. By the time the
    // change signal below goes out, the option and the category agree.
    setDialogCategory(Show ? Controls : Basic);
    Q_EMIT showAdvancedOptionsChanged();
}

// Asks before resetting and changes nothing itself. The category is read here for the wording and
// again in resetCurrentPageToDefault when the player accepts, so the page current at that moment
// is the one reset.
void TOptionsMenuDialogController::requestResetCurrentPageToDefault()
{
    const QString warning = isHotkeyCategory(m_dialogCategory)
        ? qtTrId("optionsmenu_reset_hotkeys_page_warning")
              .arg(qtTrId("optionsmenu_individual_hotkeys"), qtTrId("optionsmenu_default_hotkeys"),
                   qtTrId("optionsmenu_action_buttons_hotkeys"))
        : qtTrId("optionsmenu_reset_current_page_warning");
    m_resetPageDialog.showMessage(qtTrId("optionsmenu_reset_current_page_caption"),
                                  resetWarningWithConfirmation(warning), createOkCancelButtons());
}

void TOptionsMenuDialogController::requestResetAllOptionsToDefault()
{
    m_resetAllDialog.showMessage(qtTrId("optionsmenu_reset_all_options"),
                                 resetWarningWithConfirmation(qtTrId("optionsmenu_reset_all_options_warning")),
                                 createOkCancelButtons());
}

// Edits are left standing in the pages, but the next opening loads the pages from the options
// again, so they are gone by the time the player sees the dialog.
void TOptionsMenuDialogController::cancelButtonClicked()
{
    closeDialog();
}

void TOptionsMenuDialogController::applyButtonClicked()
{
    apply();
}

void TOptionsMenuDialogController::okButtonClicked()
{
    applyAndClose();
}

// Pending edits are applied and the dialog is closed before the action goes out, so its receivers
// see the new options and no open dialog. openHelpChannel keeps the same order.
void TOptionsMenuDialogController::activateLensehelp()
{
    applyAndClose();
    Q_EMIT publishGameAction(optionsMenuSimpleAction(ACTIVATE_LENS_HELP_ACTION));
}

void TOptionsMenuDialogController::openHelpChannel()
{
    applyAndClose();
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionChatChannel>(
        OPEN_CHAT_CHANNEL_ACTION, std::make_shared<chat::THelpChannelIdentifier>()));
}

void TOptionsMenuDialogController::showRuleViolationsText()
{
    m_ruleViolationDialog.showMessage(qtTrId("howtoruleviolationreport_caption"),
                                      qtTrId("howtoruleviolationreport_text"), createOkButtons());
}

void TOptionsMenuDialogController::showAboutDialog()
{
    // Closing first makes the sequence repeatable: a second request replaces a dialog that is
    // still open instead of building another beside it.
    m_aboutDialog.closeDialog();
    m_aboutDialog.createDialogItem();
    m_aboutDialog.showDialog();
}

// This link, the FAQ and the compendium leave the dialog open and the edits pending, as they
// publish their action without applying.
void TOptionsMenuDialogController::openManuelUrl()
{
    Q_EMIT publishGameAction(optionsMenuSimpleAction(OPEN_MANUAL_ACTION));
}

void TOptionsMenuDialogController::openFaqUrl()
{
    Q_EMIT publishGameAction(optionsMenuSimpleAction(OPEN_FAQ_ACTION));
}

void TOptionsMenuDialogController::showCompendium()
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenNewsDialog>(0));
}

// The request is emitted with an empty path too, when the player cancels or no chooser was given,
// so its receivers must expect one. The two minimap imports below do the same.
void TOptionsMenuDialogController::showImportStandaloneConfigDialog()
{
    const QString file = m_pFileChooser
        ? m_pFileChooser->chooseFileToOpen(qtTrId("optionsmenu_import_standalone_config_caption"),
                                           qtTrId("optionsmenu_import_standalone_config_filter"))
        : QString();
    Q_EMIT standAloneClientConfigImportRequest(file);
}

void TOptionsMenuDialogController::showImportStandaloneMinimapDialog()
{
    const QString directory = m_pFileChooser
        ? m_pFileChooser->chooseDirectory(qtTrId("optionsmenu_import_standalone_minimap_caption"))
        : QString();
    Q_EMIT standAloneClientMinimapImportRequest(directory);
}

void TOptionsMenuDialogController::showImportFlashMinimapDialog()
{
    const QString file = m_pFileChooser
        ? m_pFileChooser->chooseFileToOpen(qtTrId("optionsmenu_import_flash_minimap_caption"),
                                           qtTrId("optionsmenu_import_flash_minimap_filter"))
        : QString();
    Q_EMIT flashClientMinimapImportRequest(file);
}

// Turns a file URL into a path and returns an empty string for anything else, which the callers
// take as a reason to stop. The URL of the file /tmp/a.zip gives /tmp/a.zip, but that bare text is
// refused: it has no scheme and so does not count as a local file.
QString TOptionsMenuDialogController::localPathOfUrl(const QString& url)
{
    const QUrl parsed(url);
    if (!parsed.isValid() || !parsed.isLocalFile() || parsed.toLocalFile().isEmpty()) {
        qWarning() << "Ignored a backup file name that is no local file:" << url;
        return QString();
    }
    return parsed.toLocalFile();
}

void TOptionsMenuDialogController::requestExportAllOptions(const QString& OutputFilename)
{
    const QString path = localPathOfUrl(OutputFilename);
    if (!path.isEmpty())
        showResult(m_backups.exportAllOptions(path, characterConfiguration()));
}

// Remembers the file and asks for confirmation. A name that is no local file is dropped before the
// question is shown and leaves a name stored earlier untouched.
void TOptionsMenuDialogController::requestImportAllOptions(const QString& InputFilename)
{
    if (localPathOfUrl(InputFilename).isEmpty())
        return;
    // Kept as the URL it came in, since importAllOptions converts it again after the player
    // accepts. A second request before that replaces the name.
    m_importFileName = InputFilename;
    m_importConfirmationDialog.showMessage(qtTrId("optionsmenu_confirm_options_import_caption"),
                                           qtTrId("optionsmenu_confirm_options_import_text"), createOkCancelButtons());
}

void TOptionsMenuDialogController::requestExportMinimap(const QString& OutputFilename)
{
    const QString path = localPathOfUrl(OutputFilename);
    if (!path.isEmpty())
        showResult(m_backups.exportMinimap(path));
}

// The chooser returns a plain path, while the request methods take a URL, so the path is wrapped
// before it is passed on. That way a file chosen here and a URL handed in from elsewhere go
// through the same check. An empty path, meaning the player cancelled, ends it without a message.
void TOptionsMenuDialogController::chooseFileForExportAllOptions()
{
    if (!m_pFileChooser)
        return;
    const QString path = m_pFileChooser->chooseFileToSave(qtTrId("optionsmenu_export_all_options_dialog_caption"),
                                                          qtTrId("optionsmenu_file_selection_zip"));
    if (!path.isEmpty())
        requestExportAllOptions(QUrl::fromLocalFile(path).toString());
}

// Choosing a file does not import it yet: requestImportAllOptions still puts its confirmation in
// between.
void TOptionsMenuDialogController::chooseFileForImportAllOptions()
{
    if (!m_pFileChooser)
        return;
    const QString path = m_pFileChooser->chooseFileToOpen(qtTrId("optionsmenu_import_all_options_dialog_caption"),
                                                          qtTrId("optionsmenu_file_selection_zip"));
    if (!path.isEmpty())
        requestImportAllOptions(QUrl::fromLocalFile(path).toString());
}

void TOptionsMenuDialogController::chooseFileForExportMinimap()
{
    if (!m_pFileChooser)
        return;
    const QString path = m_pFileChooser->chooseFileToSave(qtTrId("optionsmenu_export_minimap_dialog_caption"),
                                                          qtTrId("optionsmenu_file_selection_zip"));
    if (!path.isEmpty())
        requestExportMinimap(QUrl::fromLocalFile(path).toString());
}

void TOptionsMenuDialogController::openScreenshotDirectory()
{
    if (m_pFileSystemHelper)
        m_pFileSystemHelper->openDirectoryInExplorer(m_pFileSystemHelper->getDirectory(shared::SCREENSHOTS));
}

void TOptionsMenuDialogController::importAllOptions()
{
    const QString path = localPathOfUrl(m_importFileName);
    if (path.isEmpty())
        return;
    const TOptionsBackups::TImportResult result = m_backups.importAllOptions(path, characterConfiguration());
    // The pages must take over the imported values: they still hold the old ones, and the next
    // Apply would write those back over the import. This depends on optionsReloaded and not on the
    // message, since the options may have been reloaded although a later step failed.
    if (result.optionsReloaded && m_pClientOptions)
        loadAllPagesFrom(*m_pClientOptions);
    showResult(result.message);
}

void TOptionsMenuDialogController::showResult(const TOptionsBackupResult& result)
{
    m_resultDialog.showMessage(result.caption, result.text, createOkButtons());
}

// Null without a session. Both backup calls accept that and skip the character settings. The
// pointer is borrowed from the session's manager, so it should be fetched anew for a call and not
// stored.
config::TCharacterConfigurationManager* TOptionsMenuDialogController::characterConfiguration() const
{
    return m_pGameSession ? m_pGameSession->getCharacterConfigurationManager().get() : nullptr;
}

// Maps a category to the page that holds its settings. The start state, Basic and Help have no
// page of their own and give null, which callers must check. With no default label, compilers can
// warn about a category that was added without a case.
config::TOptionPageQMLWrapperBase* TOptionsMenuDialogController::pageOfCategory(EDialogCategories category) const
{
    switch (category) {
    case Controls:
        return m_pControlsPage.get();
    case DefaultHotkeys:
    case ActionButtonsHotkeys:
    case CustomHotkeys:
        return m_pHotkeysPage.get();
    case Interface:
        return m_pInterfacePage.get();
    case HUD:
        return m_pHudPage.get();
    case Console:
        return m_pConsolePage.get();
    case GameWindow:
        return m_pGameWindowPage.get();
    case ActionBars:
        return m_pActionBarsPage.get();
    case Graphics:
        return m_pGraphicsPage.get();
    case Effects:
        return m_pEffectsPage.get();
    case Misc:
        return m_pMiscPage.get();
    case Gameplay:
        return m_pGameplayPage.get();
    case Screenshots:
        return m_pScreenshotsPage.get();
    case Tournament:
        return m_pTournamentPage.get();
    case ButtonBar:
        return m_pButtonBarPage.get();
    case Sound:
        return m_pSoundPage.get();
    case BattleSounds:
        return m_pBattleSoundsPage.get();
    case UISounds:
        return m_pUISoundsPage.get();
    case NoCategoryInitialState:
    case Basic:
    case Help:
        break;
    }
    return nullptr;
}

// Basic and the hotkey categories are handled before the general lookup: Basic has no page object,
// and a hotkey category resets the current set instead of the whole page. For Help or the start
// state the lookup gives null and nothing happens. The option pages merely show the defaults
// afterwards; the client's options change with the next Apply.
void TOptionsMenuDialogController::resetCurrentPageToDefault()
{
    const config::TClientOptions& defaults = config::TClientOptions::defaults();
    if (m_dialogCategory == Basic)
        resetBasicPage(defaults);
    else if (isHotkeyCategory(m_dialogCategory))
        m_pHotkeysPage->resetCurrentHotkeySetToDefaults();
    else if (config::TOptionPageQMLWrapperBase* pPage = pageOfCategory(m_dialogCategory))
        pPage->loadFromClientOptions(defaults);
}

// The basic view collects settings that belong to several pages, so loading those pages whole
// would also reset values the player does not see there. Just the listed settings are set, and the
// rest of the pages keeps its pending edits.
void TOptionsMenuDialogController::resetBasicPage(const config::TClientOptions& defaults)
{
    m_pControlsPage->setSchemes(defaults.getControlScheme(), defaults.getLootScheme());
    // The names must match the properties the pages declare. With an unknown name, setProperty
    // adds a dynamic property to the object and leaves the setting as it was, without a build
    // error, so renaming a property means changing it here as well.
    m_pGameplayPage->setProperty("allowAllToInspectPlayer",
                                 defaults.getBoolOption(config::EClientOption::InspectPlayerAllowAllEnabled));
    // The page stores the opposite of the option: with AutoChaseEnabled true by default,
    // autoChaseOff becomes false.
    m_pGameplayPage->setProperty("autoChaseOff", !defaults.getBoolOption(config::EClientOption::AutoChaseEnabled));
    m_pGameplayPage->setProperty("quickLootAllCorpsesOnCoordinate",
                                 defaults.getBoolOption(config::EClientOption::QuickLootAllCorpsesOnCoordinateEnabled));
    m_pHudPage->setProperty("playerHudShowArcs", defaults.getBoolOption(config::EClientOption::PlayerHudShowArcs));
    m_pHudPage->setProperty("playerHudShowBars", defaults.getBoolOption(config::EClientOption::PlayerHudShowBars));
    m_pActionBarsPage->loadVisibilityFrom(defaults);
    m_pGraphicsPage->setRenderer(defaults.getRenderer());
    m_pGraphicsPage->setProperty("vSync", defaults.getBoolOption(config::EClientOption::VSyncEnabled));
    m_pSoundPage->setProperty("masterVolume", defaults.getIntOption(config::EClientOption::SoundMasterVolume));
}

// Loads the defaults into the pages listed here; pages that are not in the list keep their values.
// As with the single page, the client's options stay as they are until Apply, so Cancel still
// undoes the reset.
void TOptionsMenuDialogController::resetAllOptionsToDefault()
{
    const config::TClientOptions& defaults = config::TClientOptions::defaults();
    for (config::TOptionPageQMLWrapperBase* pPage : std::initializer_list<config::TOptionPageQMLWrapperBase*>{
             m_pControlsPage.get(), m_pInterfacePage.get(), m_pHudPage.get(), m_pConsolePage.get(),
             m_pGameWindowPage.get(), m_pActionBarsPage.get(), m_pButtonBarPage.get(), m_pGraphicsPage.get(),
             m_pEffectsPage.get(), m_pMiscPage.get(), m_pGameplayPage.get(), m_pScreenshotsPage.get()})
        pPage->loadFromClientOptions(defaults);
}

// Overwrites what the pages hold, pending edits included, with the values of the given options.
// The hotkeys page can be left out for the call in the constructor.
void TOptionsMenuDialogController::loadAllPagesFrom(const config::TClientOptions& options, EHotkeysPageLoad hotkeys)
{
    for (config::TOptionPageQMLWrapperBase* pPage : std::initializer_list<config::TOptionPageQMLWrapperBase*>{
             m_pActionBarsPage.get(), m_pButtonBarPage.get(), m_pConsolePage.get(), m_pInterfacePage.get(),
             m_pGameWindowPage.get(), m_pHudPage.get(), m_pMiscPage.get(), m_pGameplayPage.get(), m_pGraphicsPage.get(),
             m_pEffectsPage.get(), m_pHotkeysPage.get(), m_pControlsPage.get(), m_pScreenshotsPage.get(),
             m_pTournamentPage.get(), m_pSoundPage.get(), m_pBattleSoundsPage.get(), m_pUISoundsPage.get()}) {
        if (hotkeys == SkipHotkeysPage && pPage == m_pHotkeysPage.get())
            continue;
        pPage->loadFromClientOptions(options);
    }
}

// Moves the pages' values into the client's options and announces what needs more than a stored
// value. The comparisons must come before the loop at the end: once the pages have written
// themselves, old and new values are equal and no action or restart note would follow. Nothing is
// written to disk here; closeDialog does that.
void TOptionsMenuDialogController::apply()
{
    if (!m_pClientOptions)
        return;
    config::TClientOptions& options = *m_pClientOptions;

    // Published only on a change, so repeated Apply clicks do not send the same request again. The
    // player switching from allowed to not allowed gives false against true, and the disallow
    // action goes out.
    const bool allowAll = m_pGameplayPage->property("allowAllToInspectPlayer").toBool();
    if (allowAll != options.getBoolOption(config::EClientOption::InspectPlayerAllowAllEnabled))
        Q_EMIT publishGameAction(
            optionsMenuSimpleAction(allowAll ? ALLOW_INSPECTION_BY_ALL_ACTION : DISALLOW_INSPECTION_BY_ALL_ACTION));

    // A warning and no refusal: the settings are applied even with no rotation key chosen.
    if (!m_pControlsPage->rotateWithAlt() && !m_pControlsPage->rotateWithCtrl() && !m_pControlsPage->rotateWithShift())
        m_rotationWarningDialog.showMessage(qtTrId("warning"), qtTrId("optionsmenu_keys_for_rotation_no_key_warning"),
                                            createOkButtons());

    // Remembered before the renderer is stored, because the check for the restart note below would
    // otherwise compare the new value with itself.
    const bool rendererChanged = m_pGraphicsPage->renderer() != options.getRenderer();
    if (rendererChanged)
        options.setRenderer(m_pGraphicsPage->renderer());
    if (rendererChanged || m_pGraphicsPage->vSyncMember() != options.getBoolOption(config::EClientOption::VSyncEnabled))
        m_restartNoteDialog.showMessage(qtTrId("graphics_setting_requires_restart_caption"),
                                        qtTrId("graphics_setting_requires_restart_text"), createOkButtons());

    bool anyBarCleared = false;
    for (int bar = 0; bar < config::TActionBarsQMLOptionsPage::ACTION_BAR_COUNT; ++bar) {
        // Bars are counted from 0 on the page and from 1 in the hotkey set, so a mark on bar 0
        // removes action bar 1. This happens before the pages are written, so the hotkeys page
        // hands over its set with the bars already removed.
        if (m_pActionBarsPage->isMarkedForClearing(bar)) {
            m_pHotkeysPage->removeActionBarFromCurrentHotkeySet(static_cast<quint8>(bar + 1));
            anyBarCleared = true;
        }
    }
    // Without this a second Apply would clear the same bars again, along with whatever the player
    // had put on them since.
    if (anyBarCleared)
        m_pActionBarsPage->clearAllMarks();

    for (const config::TOptionPageQMLWrapperBase* pPage :
         std::initializer_list<const config::TOptionPageQMLWrapperBase*>{
             m_pActionBarsPage.get(), m_pButtonBarPage.get(), m_pConsolePage.get(), m_pInterfacePage.get(),
             m_pGameWindowPage.get(), m_pHudPage.get(), m_pMiscPage.get(), m_pGameplayPage.get(), m_pGraphicsPage.get(),
             m_pEffectsPage.get(), m_pHotkeysPage.get(), m_pControlsPage.get(), m_pScreenshotsPage.get(),
             m_pTournamentPage.get(), m_pSoundPage.get(), m_pBattleSoundsPage.get(), m_pUISoundsPage.get()})
        pPage->applyToClientOptions(options);
}

void TOptionsMenuDialogController::applyAndClose()
{
    apply();
    closeDialog();
}

// Opens the dialog on request and brings it back after a target selection. Any action that is not
// null, including the two types handled here, is also passed on to the hotkeys page at the end.
void TOptionsMenuDialogController::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    if (pGameAction->getType() == TARGET_SELECTION_FINISHED_ACTION) {
        // The flag tells a dialog hidden for the selection from one that was closed or never
        // opened, so a selection started elsewhere does not bring up the options.
        if (m_hiddenForTargetSelection && dialogItem() != nullptr && !dialogItem()->isVisible()) {
            showDialog();
            m_hiddenForTargetSelection = false;
        }
    } else if (pGameAction->getType() == gameactions::TGameActionOpenOptionsMenuDialog::TYPE_ID) {
        // The cast relies on the type number compared just above, which belongs to this action
        // class.
        const auto& open = static_cast<const gameactions::TGameActionOpenOptionsMenuDialog&>(*pGameAction);
        const bool advanced = showAdvancedOptions();
        // Any page other than 0 leads to the hotkeys. With the advanced view on, page 1 opens
        // CustomHotkeys and page 0 opens Controls; with it off they are DefaultHotkeys and Basic.
        if (open.getPage() != 0)
            setDialogCategory(advanced ? CustomHotkeys : DefaultHotkeys);
        else
            setDialogCategory(advanced ? Controls : Basic);
        // Loaded at each opening, so the pages show the current options and leftovers of a
        // cancelled visit disappear. It comes before the dialog is created, so QML binds to values
        // that are already right.
        loadAllPagesFrom(m_pClientOptions ? *m_pClientOptions : config::TClientOptions::defaults());
        // Creating the dialog from its QML may throw. The failure is logged and stays here, so the
        // hotkeys page below still receives the action.
        try {
            createDialogItem();
            showDialog();
        } catch (const std::exception& error) {
            qCritical() << "The options dialog cannot be shown:" << error.what();
        }
    }
    m_pHotkeysPage->handleGameAction(pGameAction);
}

void TOptionsMenuDialogController::processAndPublishGameActions(
    std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    // The player has to click into the game, so the dialog gets out of the way before the action
    // is published. It is hidden and not closed: closing would save the options and end the visit,
    // while a hidden dialog keeps its item and the pending edits until
    // TARGET_SELECTION_FINISHED_ACTION shows it again.
    if (pGameAction && pGameAction->getType() == START_TARGET_SELECTION_ACTION) {
        hideDialog();
        m_hiddenForTargetSelection = true;
    }
    Q_EMIT publishGameAction(pGameAction);
}

// Passes on the keys as edited, not as stored in the client's options, so the hotkeys page can
// take them into account before the player applies.
void TOptionsMenuDialogController::onControlOptionsChanged()
{
    m_pHotkeysPage->setRotationKeys(m_pControlsPage->rotateWithAlt(), m_pControlsPage->rotateWithShift(),
                                    m_pControlsPage->rotateWithCtrl());
}

}  // namespace marok::gamewindow
