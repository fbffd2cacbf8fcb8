// The options dialog with its real views: each category's page on screen, the dialog's rules for
// categories, applying, cancelling and closing, the help actions, and the backups it writes and
// restores in a user-data directory of its own.
#include "dialogviewfixture.h"

#include "chat/chatchannelidentifier.h"
#include "chat/chatgameactions.h"
#include "config/characterconfigurationmanagerbase.h"
#include "config/clientoptions.h"
#include "config/hotkeyoptions.h"
#include "config/rendererchoice.h"
#include "gameactions/combatactions.h"
#include "gameactions/optionsactions.h"
#include "gamewindow/actionbars/actionbarsqmloptionspage.h"
#include "gamewindow/options/buttonbarqmloptionspage.h"
#include "gamewindow/options/controlsqmloptionspage.h"
#include "gamewindow/options/graphicsqmloptionspages.h"
#include "gamewindow/options/hotkeysqmloptionspage.h"
#include "gamewindow/options/optionsbackups.h"
#include "gamewindow/options/optionsfilechooser.h"
#include "gamewindow/options/optionsmenudialogcontroller.h"
#include "gamewindow/options/simpleoptionpages.h"
#include "input/hotkeyactiontable.h"
#include "main/messagecapture.h"
#include "main/viewcheck.h"
#include "minimap/minimapdiskio.h"
#include "minimap/minimaptilestorage.h"
#include "shared/files/filesystemhelper.h"
#include "shared/product/marokfilesystemhelper.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace optionsmenudialog_test {

using marok::config::EClientOption;
using marok::gameactions::IGameAction;
using marok::gamewindow::TOptionsMenuDialogController;
using Category = TOptionsMenuDialogController::EDialogCategories;

// Answers every chooser with the path set beforehand; empty means the player cancelled.
class TFileChooserDouble : public marok::gamewindow::IOptionsFileChooser
{
public:
    // Open, directory and save requests all end in answer(), so a test sets one path and gets it
    // back whichever chooser the dialog asks for; the suggested name or filter in the second
    // argument is ignored.
    QString chooseFileToOpen(const QString& caption, const QString&) override { return answer(caption); }
    QString chooseDirectory(const QString& caption) override { return answer(caption); }
    QString chooseFileToSave(const QString& caption, const QString&) override { return answer(caption); }

    // Starts empty, so a chooser counts as cancelled until a test sets a path. The value stays for
    // later calls and must be changed when the next chooser should answer differently.
    QString path;
    QStringList captions;

private:
    // Notes the caption before answering, so a cancelled chooser leaves its trace in captions too,
    // in the order of the calls.
    QString answer(const QString& caption)
    {
        captions << caption;
        return path;
    }
};

// The minimap files' reader, counting marker reloads; tiles are never read here.
class TMinimapDiskIODouble : public marok::minimap::TMinimapDiskIO
{
public:
    using TMinimapDiskIO::TMinimapDiskIO;
    // Tile loads and saves are emptied, so no tile reaches the disk through this double and the
    // minimap folder holds what a test or an import put there.
    void loadTileFromFileSystemIfItExists(const marok::worldmap::TWorldMapCoordinate&) override { }
    void saveTileToFileSystemIfPossible(std::shared_ptr<marok::minimap::TMinimapTile>) override { }
    // Replaces the read rather than adding to it: the marker file a test imports holds just the
    // byte "m", and the count alone tells that a reload was asked for.
    void loadMinimapMarkerFileContentFromDiskIfPossible() override { ++markerReloads; }
    void saveMinimapMarkerFileContentToDiskIfPossible(
        std::shared_ptr<marok::protobuf::minimap::MinimapMarkerFileContent>) override
    {
    }
    // Answers at once, since the empty saves above leave nothing pending. The count is what lets
    // the minimap export test prove that the wait was requested.
    bool waitForPendingDiskOperations() override
    {
        ++waits;
        return true;
    }
    int markerReloads = 0;
    int waits = 0;
};

// A character's settings manager that counts how often it reads the character's files.
class TCharacterConfigurationDouble : public marok::config::TCharacterConfigurationManagerBase
{
public:
    using TCharacterConfigurationManagerBase::TCharacterConfigurationManagerBase;
    // Records the id and then lets the base class load, so the manager really holds that character
    // afterwards. The import test depends on this: it loads character 7, clears the list and
    // expects the import to load 7 again.
    void loadConfigurationForCharacter(quint32 characterId) override
    {
        loadedCharacters.push_back(characterId);
        TCharacterConfigurationManagerBase::loadConfigurationForCharacter(characterId);
    }
    std::vector<quint32> loadedCharacters;
};

// Builds the dialog over real options, file helpers and minimap storage, with doubles only for the
// file chooser and the minimap's disk access. Settings go to temporary directories made anew for
// each test, and what the dialog publishes is collected in m_published, so a test can act through
// clicks or calls and then compare options, files and actions.
class OptionsMenuDialogTest : public marok::gamewindow::test::DialogViewTest
{
protected:
    // The order matters: the base class comes first because the engine and the placeholder are
    // used below, then the directories are checked, then each object is made before the one that
    // takes it. The dialog needs nearly all of them and comes last.
    void SetUp() override
    {
        DialogViewTest::SetUp();
        // Without the translation, qtTrId() returns the bare id, so checks against English texts
        // would fail one after another; stopping here gives the one real cause.
        ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        // A QTemporaryDir that could not be created is invalid and its path is of no use for the
        // file helpers below, so nothing further is built.
        ASSERT_TRUE(m_base.isValid() && m_userData.isValid());
        marok::input::initHotkeyActionTable({});
        m_pFiles = std::make_shared<::shared::TFileSystemHelper>();
        m_pProductFiles = std::make_shared<marok::shared::TMarokFileSystemHelper>(QDir(m_base.path()), m_pFiles);
        // Set before the options are created, so that their file resolves into m_userData from the
        // start, while m_base stays the client's own directory. userFile() mirrors this split and
        // has to change along with it.
        m_pProductFiles->setUserDataDirectory(QDir(m_userData.path()));
        m_pOptions = std::make_shared<marok::config::TClientOptions>(m_pProductFiles);
        m_pMinimapDiskIO = std::make_shared<TMinimapDiskIODouble>(m_pProductFiles);
        m_pMinimapStorage = std::make_shared<marok::minimap::TMinimapTileStorage>();
        m_pChooser = std::make_shared<TFileChooserDouble>();
        // The placeholder gets the size of the window shown below, so the dialog is laid out for
        // 1000 by 700 and item positions mapped to the scene are where the mouse clicks land.
        m_pDialogPlaceholder->setSize(QSizeF(1000, 700));
        m_pDialog = std::make_unique<TOptionsMenuDialogController>(
            m_pOptions, nullptr, m_pProductFiles, m_pEventFilterManager, nullptr, m_pMinimapDiskIO, m_pMinimapStorage,
            nullptr, m_pChooser, &engine(), m_pDialogPlaceholder);
        // The handler writes to m_published, which is declared after m_pDialog and so would be
        // destroyed before it. TearDown() deletes the dialog first, which ends the connection
        // while the vector still exists.
        QObject::connect(m_pDialog.get(), &TOptionsMenuDialogController::publishGameAction,
                         [this](std::shared_ptr<IGameAction> pAction) { m_published.push_back(std::move(pAction)); });
        showWindow(QSize(1000, 700));
    }

    void TearDown() override
    {
        // The dialog was given plain pointers to the engine and the placeholder, so it has to go
        // before the base class takes its view apart.
        m_pDialog.reset();
        DialogViewTest::TearDown();
    }

    // Opens through the game action instead of calling the dialog's own methods, so the handling
    // of that action and its atHotkeys flag is exercised by each test that opens the dialog this
    // way.
    void open(bool atHotkeys = false)
    {
        m_pDialog->handleGameAction(std::make_shared<marok::gameactions::TGameActionOpenOptionsMenuDialog>(atHotkeys));
    }

    // Searches below the dialog's own item only; a confirmation's buttons are looked up in that
    // confirmation's dialogItem(). The search runs anew on each call, so ask again after a
    // category change instead of keeping pointers into the former page.
    QQuickItem* item(const QString& name) const { return findItem(m_pDialog->dialogItem(), name); }
    QQuickItem* page() const
    {
        // Yields null both when there is no loader and when the loader holds no item, so a caller
        // that needs the page must check it first.
        QQuickItem* pLoader = item(QStringLiteral("pageLoader"));
        return pLoader != nullptr ? qvariant_cast<QQuickItem*>(pLoader->property("item")) : nullptr;
    }

    // Types in the order of publishing. Comparing the whole list checks at once which actions
    // came, in what order, and that no further one slipped in.
    std::vector<int> publishedTypes() const
    {
        std::vector<int> types;
        for (const auto& pAction : m_published)
            types.push_back(pAction->getType());
        return types;
    }

    // Asks the file helper instead of joining the path by hand, so the existence checks look where
    // the helper resolves the options' file name.
    QString optionsFilePath() const
    {
        return m_pProductFiles->getConfigFilePath(marok::shared::CLIENT_OPTIONS_FILE_NAME);
    }

    // The minimap lives beside the client, everything else in the user-data directory.
    QString userFile(const QString& relative) const
    {
        // The slash belongs to the test: "minimap/minimapmarkers.bin" resolves below m_base,
        // "conf/clientoptions.json" below m_userData.
        return QDir(relative.startsWith(QLatin1String("minimap/")) ? m_base.path() : m_userData.path())
            .filePath(relative);
    }

    // QFile does not create folders, so the parent, such as characterdata/11, is made first. The
    // file is flushed and closed when it goes out of scope, so an export started right afterwards
    // reads the full data. A failed ASSERT leaves only this helper, not the calling test.
    void writeUserFile(const QString& relative, const QByteArray& data) const
    {
        QDir().mkpath(QFileInfo(userFile(relative)).path());
        QFile file(userFile(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    }

    // A missing file and an empty one both give an empty array. To prove that a file was not
    // written, use QFile::exists() instead.
    QByteArray readUserFile(const QString& relative) const
    {
        QFile file(userFile(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // An archive with the entries as given, in order.
    QString writeArchive(const QString& name, const std::vector<std::pair<QString, QByteArray>>& entries) const
    {
        // Archives are put at the top of the client's directory, apart from the user-data files
        // that the tests inspect.
        const QString path = QDir(m_base.path()).filePath(name);
        QuaZip zip(path);
        EXPECT_TRUE(zip.open(QuaZip::mdCreate));
        for (const auto& [entryName, data] : entries) {
            QuaZipFile file(&zip);
            // The name goes in exactly as given, without cleaning, which is what lets a test store
            // entries such as "characterdata/../../escaped.json". The checks are EXPECT because
            // ASSERT can be used only in functions that return nothing.
            EXPECT_TRUE(file.open(QIODevice::WriteOnly, QuaZipNewInfo(entryName)));
            file.write(data);
            // An archive has one open entry at a time, so each is closed before the next is begun.
            file.close();
        }
        // Closing writes the archive's directory of entries; before that the file cannot be read
        // as a zip, so the path is returned only afterwards.
        zip.close();
        return path;
    }

    // Keeps the entries in archive order, so a test can demand that the options come first. An
    // archive that cannot be opened gives an empty list, which the callers' checks of the entry
    // count then catch.
    static std::vector<std::pair<QString, QByteArray>> readArchive(const QString& path)
    {
        std::vector<std::pair<QString, QByteArray>> entries;
        QuaZip zip(path);
        if (!zip.open(QuaZip::mdUnzip))
            return entries;
        // goToFirstFile() is false for an archive without entries, so the loop body is skipped
        // then.
        for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
            QuaZipFile file(&zip);
            file.open(QIODevice::ReadOnly);
            entries.emplace_back(zip.getCurrentFileName(), file.readAll());
        }
        return entries;
    }

    // Runs the import on a backups object of its own, past the dialog and its confirmation. Only
    // the message's caption comes back, which is enough to tell success, the restart note and
    // refusal apart. Without a character given, the import gets a null manager.
    QString importArchive(const QString& path, marok::config::TCharacterConfigurationManagerBase* pCharacter = nullptr)
    {
        marok::gamewindow::TOptionsBackups backups(m_pOptions, m_pProductFiles, m_pMinimapDiskIO, m_pMinimapStorage);
        return backups.importAllOptions(path, pCharacter).message.caption;
    }

    // The two directories are declared first and so destroyed last, after the fixture has let go
    // of the options and helpers that work on their files.
    QTemporaryDir m_base;
    QTemporaryDir m_userData;
    std::shared_ptr<::shared::TFileSystemHelper> m_pFiles;
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> m_pProductFiles;
    std::shared_ptr<marok::config::TClientOptions> m_pOptions;
    std::shared_ptr<TMinimapDiskIODouble> m_pMinimapDiskIO;
    std::shared_ptr<marok::minimap::TMinimapTileStorage> m_pMinimapStorage;
    std::shared_ptr<TFileChooserDouble> m_pChooser;
    std::unique_ptr<TOptionsMenuDialogController> m_pDialog;
    std::vector<std::shared_ptr<IGameAction>> m_published;
};

// ---- Each category on screen -------------------------------------------------------------

struct CategoryCase
{
    // Serves as the test's name suffix and as the screenshot's name, so it has to be unique and
    // made of letters, digits or underscores, as GoogleTest demands.
    const char* name;
    Category category;
    // A text the page must show.
    const char* textId;
};

class OptionsCategoryView
    : public OptionsMenuDialogTest
    , public ::testing::WithParamInterface<CategoryCase>
{
protected:
    // Opens the dialog at the case's page, showing the advanced categories unless it is the basic one.
    void openShownPage()
    {
        // Set before opening, because the dialog picks its first category by this switch and
        // setDialogCategory() then moves on from there.
        m_pOptions->setBoolOption(EClientOption::OptionsShowAdvanced,
                                  GetParam().category != TOptionsMenuDialogController::Basic);
        open();
        m_pDialog->setDialogCategory(GetParam().category);
        // A failed ASSERT ends only this helper; the tests therefore call it inside
        // ASSERT_NO_FATAL_FAILURE, or they would go on with a null page.
        ASSERT_TRUE(marok::gamewindow::test::dialogShows(*m_pDialog));
        ASSERT_NE(page(), nullptr);
    }
};

TEST_P(OptionsCategoryView, ShowsItsPage)
{
    const CategoryCase& shown = GetParam();
    ASSERT_NO_FATAL_FAILURE(openShownPage());
    // Entries of the category list are named by their enum value, so this checks that the list
    // offers the category, not merely that its page can be shown from code.
    EXPECT_NE(findItem(m_pDialog->dialogItem(), QStringLiteral("category%1").arg(int(shown.category))), nullptr);
    bool found = false;
    const QString expected = englishText(shown.textId);
    // A std::function, because a plain lambda cannot call itself by name. The match is on the
    // whole text and on visibility, so a label hidden with its group does not count; items without
    // a text property read as an empty string and drop out.
    std::function<void(QQuickItem*)> search = [&](QQuickItem* pItem) {
        if (pItem->property("text").toString() == expected && pItem->isVisible())
            found = true;
        for (QQuickItem* pChild : pItem->childItems())
            search(pChild);
    };
    search(page());
    EXPECT_TRUE(found) << shown.textId;
    saveScreenshot(QStringLiteral("options"), QString::fromLatin1(shown.name));

    // The view check at the smallest screen the client fits and at its default size.
    for (const QSize size : {QSize(1024, 768), QSize(1280, 960)}) {
        // The window takes its new size by way of events, so the test waits until the content item
        // has it. Checking earlier would measure the layout of the previous size. The placeholder
        // is sized by hand alongside.
        window().resize(size);
        m_pDialogPlaceholder->setSize(size);
        ASSERT_TRUE(QTest::qWaitFor([&] { return contentItem()->size() == QSizeF(size); }));
        // Returns one line for each fault, so the failure message names the items along with the
        // size at which they went wrong.
        const QStringList faults = marok::test::unfinishedItemsOf(m_pDialog->dialogItem(), size);
        EXPECT_TRUE(faults.isEmpty()) << size.width() << "x" << size.height() << ":\n"
                                      << faults.join('\n').toStdString();
    }
}

// The controls a player sets on a page, in the order of the page's items: every visible, usable
// button, box, slider, field and list, each a whole (a list's rows and a box's parts are its own).
void collectControls(QQuickItem* pItem, QStringList& names)
{
    // Visibility and the enabled state pass down to children in Qt Quick, so a hidden or disabled
    // item rules out its whole subtree, as it does for the Tab key.
    if (!pItem->isVisible() || !pItem->isEnabled())
        return;
    // inherits() compares class names up the chain of base classes, so a styled check box defined
    // in QML still counts as a QQuickAbstractButton, and Qt's private headers are not needed.
    for (const char* kind : {"QQuickAbstractButton", "QQuickComboBox", "QQuickSlider", "QQuickSpinBox",
                             "QQuickTextInput", "QQuickItemView"}) {
        if (pItem->inherits(kind)) {
            // A control without a name still takes its place in the list, so the Tab test fails
            // with its kind in the message instead of passing over it.
            names.append(pItem->objectName().isEmpty() ? QStringLiteral("<a nameless %1>").arg(kind)
                                                       : pItem->objectName());
            // Going deeper would list parts as stops of their own, such as the text input inside a
            // spin box.
            return;
        }
    }
    // Depth first in child order, which is the order the Tab key is expected to follow; a page
    // that moves focus in another order fails the test below.
    for (QQuickItem* pChild : pItem->childItems())
        collectControls(pChild, names);
}

// Tab from the dialog reaches the categories; from there it goes through every control of the page
// and then the dialog's own, each drawing its focus, and back; Shift+Tab the same way back.
TEST_P(OptionsCategoryView, TabGoesRoundItsControlsAndTheDialogs)
{
    const CategoryCase& shown = GetParam();
    ASSERT_NO_FATAL_FAILURE(openShownPage());
    QTest::keyClick(&window(), Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return item("categoryList") != nullptr && item("categoryList")->hasActiveFocus();
    })) << "Tab from the dialog reaches the categories, not "
        << window().activeFocusItem()->objectName().toStdString();
    // The focus is on the category list at this point, so the round begins with the page's first
    // control and ends with "categoryList", back where it started.
    QStringList stops;
    collectControls(page(), stops);
    // With no controls found on the page, the round through the dialog's own buttons could pass
    // without having tested the page at all.
    EXPECT_FALSE(stops.isEmpty());
    stops << "showAdvancedOptionsCheckBox";
    // On the Help page the button for resetting the page is no Tab stop, so the round goes from
    // the advanced switch straight to "resetAllButton".
    if (shown.category != TOptionsMenuDialogController::Help)
        stops << "resetPageButton";
    stops << "resetAllButton"
          << "okButton"
          << "applyButton"
          << "cancelButton"
          << "categoryList";
    expectTabRoundBothWays(stops, stops.size() + 4);
}

// Each row runs through both tests above. A new category needs a row here with a text id whose
// English text stands visibly on its page as a whole; apart from Basic, the rows run with the
// advanced switch on.
INSTANTIATE_TEST_SUITE_P(
    OptionsMenuDialog, OptionsCategoryView,
    ::testing::Values(
        CategoryCase{"Basic", TOptionsMenuDialogController::Basic, "optionsmenu_gameplay_allow_all_to_inspect"},
        CategoryCase{"Controls", TOptionsMenuDialogController::Controls, "optionsmenu_controls_rotate_with_shift"},
        CategoryCase{"DefaultHotkeys", TOptionsMenuDialogController::DefaultHotkeys, "optionsmenu_hotkeys_preset"},
        CategoryCase{"ActionButtonsHotkeys", TOptionsMenuDialogController::ActionButtonsHotkeys,
                     "optionsmenu_hotkeys_filter"},
        CategoryCase{"CustomHotkeys", TOptionsMenuDialogController::CustomHotkeys, "optionsmenu_hotkeys_add_custom"},
        CategoryCase{"Interface", TOptionsMenuDialogController::Interface, "optionsmenu_interface_colorize_loot"},
        CategoryCase{"HUD", TOptionsMenuDialogController::HUD, "optionsmenu_hud_creature_caption"},
        CategoryCase{"Console", TOptionsMenuDialogController::Console, "optionsmenu_console_show_timestamps"},
        CategoryCase{"GameWindow", TOptionsMenuDialogController::GameWindow,
                     "optionsmenu_gamewindow_show_loot_messages"},
        CategoryCase{"ActionBars", TOptionsMenuDialogController::ActionBars, "optionsmenu_actionbars_clear_caption"},
        CategoryCase{"Graphics", TOptionsMenuDialogController::Graphics, "optionsmenu_graphics_vsync"},
        CategoryCase{"Effects", TOptionsMenuDialogController::Effects, "optionsmenu_effects_ambient_light"},
        CategoryCase{"Misc", TOptionsMenuDialogController::Misc, "optionsmenu_misc_quick_login"},
        CategoryCase{"Gameplay", TOptionsMenuDialogController::Gameplay, "optionsmenu_gameplay_auto_chase_off"},
        CategoryCase{"Help", TOptionsMenuDialogController::Help, "optionsmenu_export_all_options"},
        CategoryCase{"Screenshots", TOptionsMenuDialogController::Screenshots,
                     "optionsmenu_screenshots_events_caption"},
        CategoryCase{"Tournament", TOptionsMenuDialogController::Tournament,
                     "optionsmenu_tournament_open_tracking_channel"},
        CategoryCase{"ButtonBar", TOptionsMenuDialogController::ButtonBar, "optionsmenu_buttonbar_hidden_caption"},
        CategoryCase{"Sound", TOptionsMenuDialogController::Sound, "optionsmenu_sound_master_volume"},
        CategoryCase{"BattleSounds", TOptionsMenuDialogController::BattleSounds, "optionsmenu_battlesounds_own_volume"},
        CategoryCase{"UISounds", TOptionsMenuDialogController::UISounds, "optionsmenu_uisounds_raid_messages"}),
    [](const ::testing::TestParamInfo<CategoryCase>& info) { return std::string(info.param.name); });

// The hotkey pages name their actions in English, never by the actions' internal names.
struct THotkeyPageCase
{
    const char* name;
    Category category;
    const char* firstRow;
    const char* internalName;  // what the first row read without its text
};

// Has its own parameter type and instantiation, so the row checks run only for the hotkey pages
// listed below and not for the other categories.
class HotkeyPageRows
    : public OptionsMenuDialogTest
    , public ::testing::WithParamInterface<THotkeyPageCase>
{
};

TEST_P(HotkeyPageRows, NameTheirActionsInEnglish)
{
    m_pOptions->setBoolOption(EClientOption::OptionsShowAdvanced, true);
    open();
    m_pDialog->setDialogCategory(GetParam().category);
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(*m_pDialog));
    QQuickItem* pRow = nullptr;
    // The list may create its rows after the page is shown, so the lookup is repeated until the
    // first row exists, and the lambda keeps the found item for the lines below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (pRow = findItem(page(), QStringLiteral("hotkeyRow0"))) != nullptr; }));
    const QString first = findItem(pRow, QStringLiteral("hotkeyDescription"))->property("text").toString();
    // The comparison is exact because the two names can be close: "Bottom action bar: Action Bar
    // 1, Button 01" differs from the internal name only by a capital letter and a space.
    EXPECT_EQ(first, QString::fromUtf8(GetParam().firstRow));
    EXPECT_NE(first, QString::fromLatin1(GetParam().internalName));
}

INSTANTIATE_TEST_SUITE_P(
    OptionsMenuDialog, HotkeyPageRows,
    ::testing::Values(THotkeyPageCase{"DefaultHotkeys", TOptionsMenuDialogController::DefaultHotkeys, "Assemble a Team",
                                      "AssembleTeam"},
                      THotkeyPageCase{"ActionButtonsHotkeys", TOptionsMenuDialogController::ActionButtonsHotkeys,
                                      "Bottom action bar: Action Bar 1, Button 01",
                                      "bottom actionbar: Action Bar 1, Button 01"}),
    [](const ::testing::TestParamInfo<THotkeyPageCase>& info) { return std::string(info.param.name); });

// Drives one control of each kind with real mouse events and reads the value back from the page's
// object, which proves the link between the view and the page. Nothing is applied, so the stored
// options are not looked at.
TEST_F(OptionsMenuDialogTest, ACheckBoxASliderAndAListReachTheirPages)
{
    m_pOptions->setBoolOption(EClientOption::OptionsShowAdvanced, true);
    // Starts switched off, so the click has to turn it on; had it been on already, the check could
    // pass without the click doing anything.
    m_pOptions->setBoolOption(EClientOption::ConsoleShowLevels, false);
    open();
    m_pDialog->setDialogCategory(TOptionsMenuDialogController::Console);
    clickItem(item(QStringLiteral("showLevelsCheckBox")));
    EXPECT_TRUE(m_pDialog->consoleOptions()->property("showLevels").toBool());

    m_pDialog->setDialogCategory(TOptionsMenuDialogController::Sound);
    QQuickItem* pSlider = item(QStringLiteral("masterVolumeSlider"));
    ASSERT_NE(pSlider, nullptr);
    // Grabbing the window renders a frame and so finishes the pending layout. Without it the
    // slider's width and place may not be final, and the click would miss.
    window().grabWindow();
    // Four pixels short of the right end stays inside the slider. On one 200 pixels wide that is
    // about 98 of 100, the handle's width aside, hence the check for more than 90 instead of an
    // exact value.
    const QPointF nearEnd = pSlider->mapToScene(QPointF(pSlider->width() - 4, pSlider->height() / 2));
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, nearEnd.toPoint());
    EXPECT_GT(m_pDialog->soundOptions()->property("masterVolume").toUInt(), 90u);

    m_pDialog->setDialogCategory(TOptionsMenuDialogController::ButtonBar);
    QQuickItem* pList = item(QStringLiteral("enabledButtonsList"));
    ASSERT_NE(pList, nullptr);
    window().grabWindow();
    // A point just below the list's top edge falls into its first row, which is why the button
    // hidden next must be buttonText(0).
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, pList->mapToScene(QPointF(20, 5)).toPoint());
    clickItem(item(QStringLiteral("disableButton")));
    const auto* pButtonBar = static_cast<marok::config::TButtonBarQMLOptionsPage*>(m_pDialog->buttonBarOptions());
    // Compares the whole list, so it also proves that no second button was hidden along with the
    // first.
    EXPECT_EQ(pButtonBar->disabledButtons(), QStringList{marok::config::TButtonBarQMLOptionsPage::buttonText(0)});
    saveScreenshot(QStringLiteral("options"), QStringLiteral("ButtonBarAfterHiding"));
}

// The keyboard alone chooses the category, moves a slider, chooses an action's key to record, and
// brings a control below the page's fold into sight.
TEST_F(OptionsMenuDialogTest, TheKeyboardAloneChoosesCategoriesValuesAndKeys)
{
    m_pOptions->setBoolOption(EClientOption::OptionsShowAdvanced, true);
    open();
    m_pDialog->setDialogCategory(TOptionsMenuDialogController::Controls);
    const auto focused = [&](const char* name) {
        QQuickItem* pItem = item(QString::fromLatin1(name));
        return pItem != nullptr && pItem->hasActiveFocus();
    };
    // Presses Tab until the named control has the focus, and not at all if it has it already. The
    // limit of 40 turns an unreachable control into a failed check instead of an endless loop.
    const auto tabTo = [&](const char* name) {
        for (int press = 0; press < 40 && !focused(name); ++press)
            QTest::keyClick(&window(), Qt::Key_Tab);
        return focused(name);
    };
    QTest::keyClick(&window(), Qt::Key_Tab);
    ASSERT_TRUE(focused("categoryList"));
    // With the advanced categories shown, DefaultHotkeys follows Controls in the list, so Down and
    // then Up lead there and back.
    QTest::keyClick(&window(), Qt::Key_Down);
    EXPECT_EQ(m_pDialog->dialogCategory(), TOptionsMenuDialogController::DefaultHotkeys);
    QTest::keyClick(&window(), Qt::Key_Up);
    EXPECT_EQ(m_pDialog->dialogCategory(), TOptionsMenuDialogController::Controls);

    m_pDialog->setDialogCategory(TOptionsMenuDialogController::Sound);
    ASSERT_TRUE(tabTo("masterVolumeSlider"));
    const uint volume = m_pDialog->soundOptions()->property("masterVolume").toUInt();
    // Steps away from the upper end: a volume of 70 goes right to 71, while 100 goes left to 99.
    // The check therefore holds whatever volume the options start with.
    QTest::keyClick(&window(), volume < 100 ? Qt::Key_Right : Qt::Key_Left);
    EXPECT_EQ(m_pDialog->soundOptions()->property("masterVolume").toUInt(), volume < 100 ? volume + 1 : volume - 1);
    saveScreenshot(QStringLiteral("options"), QStringLiteral("SoundTabSlider"));

    m_pDialog->setDialogCategory(TOptionsMenuDialogController::DefaultHotkeys);
    ASSERT_TRUE(tabTo("hotkeyList"));
    // The list starts at the first key of the first action; Down moves to the second action and
    // Right to its second key, which Return is then to record.
    QTest::keyClick(&window(), Qt::Key_Down);
    QTest::keyClick(&window(), Qt::Key_Right);
    saveScreenshot(QStringLiteral("options"), QStringLiteral("HotkeysTabList"));
    auto* pHotkeys = static_cast<marok::config::THotkeysQMLOptionsPage*>(m_pDialog->hotkeyOptions());
    QTest::keyClick(&window(), Qt::Key_Return);
    EXPECT_TRUE(pHotkeys->recordShortcutDialog().isDialogOpen())
        << "Return records the second key of the second action";
    EXPECT_TRUE(m_pDialog->isDialogOpen()) << "Return in the list is not the dialog's Ok";
    // Closed again, or the recording dialog would stand in the way of the key presses that follow.
    pHotkeys->recordShortcutDialog().hideDialog();

    // The button bar's lists: Down in a list without a choice chooses its first button, and Space on
    // Hide hides it.
    m_pDialog->setDialogCategory(TOptionsMenuDialogController::ButtonBar);
    ASSERT_TRUE(tabTo("enabledButtonsList"));
    QTest::keyClick(&window(), Qt::Key_Down);
    ASSERT_TRUE(tabTo("disableButton"));
    QTest::keyClick(&window(), Qt::Key_Space);
    const auto* pButtonBar = static_cast<marok::config::TButtonBarQMLOptionsPage*>(m_pDialog->buttonBarOptions());
    EXPECT_EQ(pButtonBar->disabledButtons(), QStringList{marok::config::TButtonBarQMLOptionsPage::buttonText(0)});

    // The last control of a long page, reached from the dialog's buttons, scrolls into sight.
    m_pDialog->setDialogCategory(TOptionsMenuDialogController::Screenshots);
    ASSERT_TRUE(tabTo("showAdvancedOptionsCheckBox"));
    // The advanced switch is the first stop after the page, so one step back from it lands on the
    // page's last control, whatever that is.
    QTest::keyClick(&window(), Qt::Key_Backtab);
    QQuickItem* pLast = window().activeFocusItem();
    ASSERT_NE(pLast, nullptr);
    // Climbs from the page to its loader, from there to the flickable's content item and then to
    // the flickable itself. Another item wrapped around the loader would make this end one level
    // short.
    QQuickItem* pFlickable = page()->parentItem()->parentItem()->parentItem();  // the loader in the flickable
    // Both rectangles are taken to scene coordinates, since the control scrolls with the content
    // and the flickable does not. contains() asks for the whole control, so one cut off at the
    // edge fails.
    const QRectF shown = pFlickable->mapRectToScene(QRectF(0, 0, pFlickable->width(), pFlickable->height()));
    const QRectF lastRect = pLast->mapRectToScene(QRectF(0, 0, pLast->width(), pLast->height()));
    EXPECT_TRUE(shown.contains(lastRect)) << pLast->objectName().toStdString() << " lies out of sight";
    // Guards the check above: if the page fitted without scrolling, the control would be in sight
    // anyway and nothing would be proved.
    EXPECT_GT(pFlickable->property("contentY").toReal(), 0.0) << "the page is longer than its place";
    saveScreenshot(QStringLiteral("options"), QStringLiteral("ScreenshotsTabLastControl"));
}

// The arc width acts only on arcs: its slider is usable while the player's HUD shows them.
TEST_F(OptionsMenuDialogTest, TheArcWidthIsUsableOnlyWhileArcsAreShown)
{
    m_pOptions->setBoolOption(EClientOption::OptionsShowAdvanced, true);
    open();
    m_pDialog->setDialogCategory(TOptionsMenuDialogController::HUD);
    QObject* pHud = m_pDialog->hudOptions();
    // Both switches are set outright, so the test begins from the same state whatever the options'
    // defaults are.
    pHud->setProperty("playerHudEnabled", true);
    pHud->setProperty("playerHudShowArcs", false);
    QQuickItem* pSlider = item(QStringLiteral("playerHudArcWidthSlider"));
    ASSERT_NE(pSlider, nullptr);
    EXPECT_FALSE(pSlider->isEnabled()) << "the arc width is usable with the arcs off";
    clickItem(item(QStringLiteral("playerHudShowArcsCheckBox")));
    ASSERT_TRUE(pHud->property("playerHudShowArcs").toBool());
    EXPECT_TRUE(pSlider->isEnabled());
    saveScreenshot(QStringLiteral("options"), QStringLiteral("HudWithArcs"));
    // The arcs are still switched on here, so this shows that the slider depends on both switches
    // and not on the arcs alone.
    pHud->setProperty("playerHudEnabled", false);
    EXPECT_FALSE(pSlider->isEnabled()) << "the arc width is usable without the player's HUD";
    pHud->setProperty("playerHudEnabled", true);
    pHud->setProperty("playerHudShowArcs", false);
    EXPECT_FALSE(pSlider->isEnabled());
    saveScreenshot(QStringLiteral("options"), QStringLiteral("HudWithoutArcs"));
}

// Relies on ConsoleShowLevels being on by default: after Cancel it must still be on although the
// page was switched off, and after Ok it must be off.
TEST_F(OptionsMenuDialogTest, OkAppliesAndCancelDropsTheEditsYetBothWriteTheFile)
{
    open();
    m_pDialog->setDialogCategory(TOptionsMenuDialogController::Console);
    m_pDialog->consoleOptions()->setProperty("showLevels", false);
    clickItem(item(QStringLiteral("cancelButton")));
    EXPECT_FALSE(m_pDialog->isDialogOpen());
    EXPECT_TRUE(m_pOptions->getBoolOption(EClientOption::ConsoleShowLevels));
    EXPECT_TRUE(QFile::exists(optionsFilePath()));
    // Removed so that the last check can be met only by the file that Ok writes, not by the one
    // left from Cancel.
    QFile::remove(optionsFilePath());

    open();
    m_pDialog->consoleOptions()->setProperty("showLevels", false);
    clickItem(item(QStringLiteral("okButton")));
    EXPECT_FALSE(m_pOptions->getBoolOption(EClientOption::ConsoleShowLevels));
    EXPECT_TRUE(QFile::exists(optionsFilePath()));
}

// ---- The dialog's rules --------------------------------------------------------------------

TEST_F(OptionsMenuDialogTest, OpeningChoosesTheCategoryByTheAdvancedSwitch)
{
    struct Case
    {
        bool advanced;
        bool atHotkeys;
        Category expected;
    };
    for (const Case& opening : {Case{false, false, TOptionsMenuDialogController::Basic},
                                Case{true, false, TOptionsMenuDialogController::Controls},
                                Case{false, true, TOptionsMenuDialogController::DefaultHotkeys},
                                Case{true, true, TOptionsMenuDialogController::CustomHotkeys}}) {
        // Written to the options while the dialog is closed, not through the dialog's setter,
        // which would change the category itself.
        m_pOptions->setBoolOption(EClientOption::OptionsShowAdvanced, opening.advanced);
        open(opening.atHotkeys);
        EXPECT_EQ(m_pDialog->dialogCategory(), opening.expected) << opening.advanced << opening.atHotkeys;
        EXPECT_TRUE(m_pDialog->isDialogOpen());
        // Closed in each round, so that the next action really opens the dialog and chooses the
        // category afresh.
        m_pDialog->closeDialog();
    }
    // Looks at the state left by the last case, the one that opened at the custom hotkeys, so that
    // case has to stay last.
    EXPECT_EQ(m_pDialog->hotkeysPage().hotkeyMode(), marok::config::THotkeysQMLOptionsPage::CustomHotkeys);
}

TEST_F(OptionsMenuDialogTest, TheAdvancedSwitchJumpsAndTheSameCategoryEmitsNothing)
{
    open();
    // The move to Help is made before the spies exist, so the count below covers only the repeated
    // call.
    m_pDialog->setDialogCategory(TOptionsMenuDialogController::Help);
    QSignalSpy category(m_pDialog.get(), &TOptionsMenuDialogController::dialogCategoryChanged);
    QSignalSpy advanced(m_pDialog.get(), &TOptionsMenuDialogController::showAdvancedOptionsChanged);
    m_pDialog->setDialogCategory(TOptionsMenuDialogController::Help);
    EXPECT_EQ(category.count(), 0);
    // Help is left for Controls although it stays a valid category: switching on jumps to
    // Controls, and switching off jumps to Basic.
    clickItem(item(QStringLiteral("showAdvancedOptionsCheckBox")));
    EXPECT_EQ(m_pDialog->dialogCategory(), TOptionsMenuDialogController::Controls);
    EXPECT_TRUE(m_pOptions->getBoolOption(EClientOption::OptionsShowAdvanced));
    m_pDialog->setDialogCategory(TOptionsMenuDialogController::Graphics);
    m_pDialog->setShowAdvancedOptions(false);
    EXPECT_EQ(m_pDialog->dialogCategory(), TOptionsMenuDialogController::Basic);
    m_pDialog->setShowAdvancedOptions(false);
    // Three changes were asked for but two took place: the click turned the switch on, the first
    // call turned it off, and the second call found it off already.
    EXPECT_EQ(advanced.count(), 2);
}

TEST_F(OptionsMenuDialogTest, ACategoryOutsideTheListIsLoggedAndChangesNothing)
{
    open();
    const Category before = m_pDialog->dialogCategory();
    marok::test::TMessageCapture capture;
    // One value above the range and one below it, so a check of a single bound would not be
    // enough. Each call has to log its own warning, which makes two.
    m_pDialog->setDialogCategory(static_cast<Category>(22));
    m_pDialog->setDialogCategory(static_cast<Category>(-1));
    EXPECT_EQ(m_pDialog->dialogCategory(), before);
    EXPECT_EQ(capture.warnings().filter(QStringLiteral("options category")).size(), 2);
}

TEST_F(OptionsMenuDialogTest, ApplyWarnsWithoutRotationKeysShowsTheRestartNoteAndStillApplies)
{
    // Picks a renderer that differs from the current one: Auto if that is Software, otherwise
    // Software. Only a real change can bring up the restart note.
    const marok::config::EQtRenderer other = m_pOptions->getRenderer() == marok::config::EQtRenderer::Software
        ? marok::config::EQtRenderer::Auto
        : marok::config::EQtRenderer::Software;
    open();
    auto& controls = static_cast<marok::config::TControlsQMLOptionsPage&>(*m_pDialog->controlsOptions());
    // The warning is about having no rotation key at all, so all three have to be off, whatever
    // their defaults are.
    for (const char* key : {"rotateWithAlt", "rotateWithCtrl", "rotateWithShift"})
        controls.setProperty(key, false);
    static_cast<marok::config::TGraphicsQMLOptionsPage&>(*m_pDialog->graphicsOptions()).setRenderer(other);
    m_pDialog->consoleOptions()->setProperty("showLevels", false);
    m_pDialog->applyButtonClicked();
    // Both notes may be open together, and neither holds the apply back: the checks below find the
    // renderer, the rotation key and the console option stored without a note having been
    // answered.
    EXPECT_TRUE(m_pDialog->rotationWarningDialog().isDialogOpen());
    EXPECT_TRUE(m_pDialog->restartNoteDialog().isDialogOpen());
    EXPECT_EQ(m_pOptions->getRenderer(), other);
    EXPECT_FALSE(m_pOptions->getBoolOption(EClientOption::RotateWithCtrl));
    EXPECT_FALSE(m_pOptions->getBoolOption(EClientOption::ConsoleShowLevels));
    EXPECT_FALSE(m_pDialog->hotkeysPage().property("chatModeOn").isNull());
}

TEST_F(OptionsMenuDialogTest, ApplyPublishesTheInspectionChangeOnlyWhenItChanged)
{
    open();
    const bool allowed = m_pOptions->getBoolOption(EClientOption::InspectPlayerAllowAllEnabled);
    // Applying without an edit must publish nothing; otherwise the list compared at the end would
    // start with an extra action.
    m_pDialog->applyButtonClicked();
    EXPECT_TRUE(m_published.empty());
    m_pDialog->gameplayOptions()->setProperty("allowAllToInspectPlayer", !allowed);
    m_pDialog->applyButtonClicked();
    m_pDialog->gameplayOptions()->setProperty("allowAllToInspectPlayer", allowed);
    m_pDialog->okButtonClicked();
    // Switching inspection on publishes 18 and switching it off 19. If it was allowed at first,
    // the first apply turns it off and Ok turns it on again, giving 19 and then 18; otherwise the
    // order is reversed.
    EXPECT_EQ(publishedTypes(), (std::vector<int>{allowed ? 19 : 18, allowed ? 18 : 19}));
}

TEST_F(OptionsMenuDialogTest, ABarMarkedForClearingLosesItsMappingsWhenApplied)
{
    // A copy, so changes to it reach the options only through setHotkeyOptions() below. That
    // happens before opening, so the dialog starts out with the mappings.
    marok::config::THotkeyOptions hotkeys = m_pOptions->getHotkeyOptions();
    const QString set = hotkeys.currentHotkeySetName();
    marok::config::TMarokHotkeyActionSetting setting;
    setting.chatText = QStringLiteral("hello");
    // Bar 2 is the one to be cleared; bar 5 is there to show that other bars keep their mappings.
    hotkeys.setActionBarMappings(set, {{2, {{0, setting}}}, {5, {{3, setting}}}});
    m_pOptions->setHotkeyOptions(hotkeys);
    open();
    auto& actionBars = static_cast<marok::config::TActionBarsQMLOptionsPage&>(*m_pDialog->actionBarsOptions());
    // The click only marks the bar; the mappings go when the dialog applies.
    actionBars.onClearBottomActionBar2Clicked();
    m_pDialog->applyButtonClicked();
    const marok::config::TActionBarMappings mappings = m_pOptions->getHotkeyOptions().getActionBarMappings(set);
    EXPECT_EQ(mappings.count(2), 0u);
    EXPECT_EQ(mappings.count(5), 1u);
    // The mark has to be dropped after applying, or the next apply would clear whatever the player
    // has put on the bar since.
    EXPECT_FALSE(actionBars.clearBottomActionBar2());
}

TEST_F(OptionsMenuDialogTest, ASessionChangeClosesWithoutApplyingAndWritesTheFile)
{
    open();
    m_pDialog->consoleOptions()->setProperty("showLevels", false);
    QSignalSpy session(m_pDialog.get(), &TOptionsMenuDialogController::gameSessionChanged);
    // A null session still counts as a change: the dialog closes, the edit is dropped as with
    // Cancel, the file is written and the signal comes once.
    m_pDialog->connectToGameSession(nullptr);
    EXPECT_FALSE(m_pDialog->isDialogOpen());
    EXPECT_TRUE(m_pOptions->getBoolOption(EClientOption::ConsoleShowLevels));
    EXPECT_TRUE(QFile::exists(optionsFilePath()));
    EXPECT_EQ(session.count(), 1);
    EXPECT_FALSE(m_pDialog->isInGame());
}

TEST_F(OptionsMenuDialogTest, ATargetSelectionOfTheHotkeysPageHidesTheDialogUntilItEnds)
{
    const auto start = std::make_shared<marok::gameactions::TGameActionStartTargetSelection>();
    const auto finished = std::make_shared<marok::gameactions::TGameActionSimple>(79);
    open();
    // Emitted on the hotkeys page itself. The dialog has to pass the action on, seen as the single
    // published type 77, and hide its item while staying open.
    Q_EMIT m_pDialog->hotkeysPage().publishGameAction(start);
    EXPECT_FALSE(m_pDialog->dialogItem()->isVisible());
    EXPECT_EQ(publishedTypes(), std::vector<int>{77});
    m_pDialog->handleGameAction(finished);
    EXPECT_TRUE(marok::gamewindow::test::dialogShows(*m_pDialog));
    EXPECT_FALSE(m_pDialog->isHiddenForTargetSelection());

    Q_EMIT m_pDialog->hotkeysPage().publishGameAction(start);
    // Closing during a selection must also forget that the dialog was hidden for it. The end of
    // the selection then finds nothing to show again, and the dialog still has no item.
    m_pDialog->closeDialog();
    m_pDialog->handleGameAction(finished);
    EXPECT_EQ(m_pDialog->dialogItem(), nullptr);
}

// The dialog is never opened here; the three import requests work without its view. The empty path
// is passed on as it is, so whoever receives the signal has to deal with a cancelled chooser.
TEST_F(OptionsMenuDialogTest, CancelledChoosersStillRequestTheImportsWithAnEmptyPath)
{
    QSignalSpy config(m_pDialog.get(), &TOptionsMenuDialogController::standAloneClientConfigImportRequest);
    QSignalSpy automap(m_pDialog.get(), &TOptionsMenuDialogController::standAloneClientMinimapImportRequest);
    QSignalSpy minimap(m_pDialog.get(), &TOptionsMenuDialogController::flashClientMinimapImportRequest);
    m_pDialog->showImportStandaloneConfigDialog();
    m_pDialog->showImportStandaloneMinimapDialog();
    m_pDialog->showImportFlashMinimapDialog();
    // An ASSERT, because front() on a spy that caught nothing would read from an empty list.
    ASSERT_EQ(config.count() + automap.count() + minimap.count(), 3);
    EXPECT_EQ(config.front().front().toString(), QString());
    EXPECT_EQ(automap.front().front().toString(), QString());
    EXPECT_EQ(minimap.front().front().toString(), QString());
    EXPECT_EQ(m_pChooser->captions.front(), qtTrId("optionsmenu_import_standalone_config_caption"));

    m_pChooser->path = QStringLiteral("/somewhere/old.cfg");
    m_pDialog->showImportStandaloneConfigDialog();
    // Takes the newest signal, since the spy still holds the one with the empty path from before.
    EXPECT_EQ(config.back().front().toString(), m_pChooser->path);
}

TEST_F(OptionsMenuDialogTest, TheHelpPagePublishesItsActionsAndTheHelpChannelAppliesAndCloses)
{
    open();
    m_pDialog->setDialogCategory(TOptionsMenuDialogController::Help);
    m_pDialog->consoleOptions()->setProperty("showLevels", false);
    for (const char* button : {"manualButton", "faqButton"})
        clickItem(item(QString::fromLatin1(button)));
    // Disabled in this setting, so a click would have no effect; the test calls openHelpChannel()
    // directly instead.
    EXPECT_FALSE(item(QStringLiteral("helpChannelButton"))->isEnabled());
    m_pDialog->showCompendium();
    m_pDialog->openHelpChannel();
    EXPECT_EQ(publishedTypes(), (std::vector<int>{179, 180, 226, 43}));
    // The cast is right only if the last action is the channel action, which the comparison of
    // types just before has to confirm.
    const auto& channel = static_cast<const marok::gameactions::TGameActionChatChannel&>(*m_published.back());
    EXPECT_NE(std::dynamic_pointer_cast<marok::chat::THelpChannelIdentifier>(channel.getChannel()), nullptr);
    // The edit made on the console page is stored and the dialog is closed, so opening the help
    // channel ends the dialog as Ok does and not as Cancel does.
    EXPECT_FALSE(m_pDialog->isDialogOpen());
    EXPECT_FALSE(m_pOptions->getBoolOption(EClientOption::ConsoleShowLevels));
}

TEST_F(OptionsMenuDialogTest, TheAboutDialogAndTheRuleViolationTextOpenFromTheHelpPage)
{
    open();
    m_pDialog->setDialogCategory(TOptionsMenuDialogController::Help);
    clickItem(item(QStringLiteral("aboutButton")));
    // The about dialog has a view of its own, so it is checked on that dialog and not by an item
    // search below the options dialog.
    EXPECT_TRUE(marok::gamewindow::test::dialogShows(m_pDialog->aboutDialog()));
    saveScreenshot(QStringLiteral("options"), QStringLiteral("About"));
    m_pDialog->aboutDialog().requestOpenWebsite();
    EXPECT_EQ(publishedTypes(), std::vector<int>{175});
}

// ---- Backups -------------------------------------------------------------------------------

TEST_F(OptionsMenuDialogTest, AnExportLeavesTheAddressOutOfTheArchiveOnly)
{
    const QString email = QStringLiteral("player@players.example");
    m_pOptions->setStringOption(EClientOption::LoginEmailAddress, email);
    // Saved first, so that the file on disk really holds the address; otherwise its absence from
    // the archive would prove nothing.
    m_pOptions->saveToJsonFile();
    // Two characters with a file each, to show that the export takes in the folders of all
    // characters and not just one.
    writeUserFile(QStringLiteral("characterdata/11/sidebars.json"), "{\"a\":1}");
    writeUserFile(QStringLiteral("characterdata/22/actionbars.json"), "{\"b\":2}");
    const QString target = QDir(m_base.path()).filePath(QStringLiteral("backup.zip"));
    m_pChooser->path = target;
    m_pDialog->chooseFileForExportAllOptions();
    EXPECT_EQ(m_pDialog->resultDialog().buttons().size(), 1u);

    const auto entries = readArchive(target);
    // The options and the two character files make three; nothing else, such as the minimap,
    // belongs in this archive.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].first, QStringLiteral("conf/clientoptions.json"));
    // The options must come first, but the order of the character files depends on how the folders
    // are listed, so these two are sorted before comparing.
    QStringList characterEntries{entries[1].first, entries[2].first};
    characterEntries.sort();
    EXPECT_EQ(characterEntries, (QStringList{"characterdata/11/sidebars.json", "characterdata/22/actionbars.json"}));
    EXPECT_FALSE(entries[0].second.contains(email.toUtf8()));
    // Taking the address out must leave a readable JSON object, or the backup could not be
    // imported again.
    EXPECT_TRUE(QJsonDocument::fromJson(entries[0].second).isObject());
    QFile live(optionsFilePath());
    ASSERT_TRUE(live.open(QIODevice::ReadOnly));
    // The address is left out of the archived copy only: both the file on disk and the options in
    // memory must still have it.
    EXPECT_TRUE(live.readAll().contains(email.toUtf8()));
    EXPECT_EQ(m_pOptions->getStringOption(EClientOption::LoginEmailAddress), email);
}

TEST_F(OptionsMenuDialogTest, AnImportRestoresOnlyTheAllowedFoldersInsideTheUserData)
{
    m_pOptions->saveToJsonFile();
    // The options as just saved, so importing them changes no setting and the result is the plain
    // success caption, not the restart note.
    QJsonObject options = QJsonDocument::fromJson(readUserFile(QStringLiteral("conf/clientoptions.json"))).object();
    ASSERT_FALSE(options.isEmpty());
    // The entries are judged by their cleaned path. "characterdata/../../escaped.json" becomes
    // "../escaped.json" and leaves the user data, the one with a leading slash is absolute, and
    // "other" is not an allowed folder. "conf/../characterdata/7/cleaned.json" becomes
    // "characterdata/7/cleaned.json" and is written. Unsuitable entries are passed over without
    // making the import fail.
    const QString archive = writeArchive(QStringLiteral("restore.zip"),
                                         {{"other/readme.txt", "no"},
                                          {"conf/clientoptions.json", QJsonDocument(options).toJson()},
                                          {"characterdata/../../escaped.json", "out"},
                                          {"/characterdata/7/absolute.json", "abs"},
                                          {"conf/../characterdata/7/cleaned.json", "in"}});
    TCharacterConfigurationDouble character(m_pProductFiles, nullptr, nullptr);
    character.loadConfigurationForCharacter(7);
    // Forgets the load made by the test itself, so the list checked below holds only what the
    // import caused: one reload of character 7.
    character.loadedCharacters.clear();
    EXPECT_EQ(importArchive(archive, &character), qtTrId("optionsmenu_file_import_success_caption"));
    EXPECT_FALSE(QFile::exists(userFile(QStringLiteral("other/readme.txt"))));
    EXPECT_FALSE(QFile::exists(QDir(m_userData.path()).filePath(QStringLiteral("../escaped.json"))));
    EXPECT_FALSE(QFile::exists(QStringLiteral("/characterdata/7/absolute.json")));
    EXPECT_EQ(readUserFile(QStringLiteral("characterdata/7/cleaned.json")), QByteArray("in"));
    EXPECT_EQ(character.loadedCharacters, std::vector<quint32>{7});
    EXPECT_EQ(m_pMinimapDiskIO->markerReloads, 0);
}

TEST_F(OptionsMenuDialogTest, BrokenArchivesAreRefusedBeforeAnythingIsWritten)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<QString, QByteArray>> entries;
        const char* errorTextId;
    };
    // In both cases a good entry comes before the bad one. An import that wrote while it read
    // would leave written.json behind, so its absence proves that the whole archive is checked
    // first.
    const Case cases[] = {
        {"folder entry",
         {{"characterdata/5/written.json", "x"}, {"characterdata/", ""}},
         "configbackup_unsupported_format"},
        {"broken options",
         {{"characterdata/5/written.json", "x"}, {"conf/clientoptions.json", "{ broken"}},
         "configbackup_unpack_failed"},
    };
    for (const Case& broken : cases) {
        const QString archive = writeArchive(QString::fromLatin1(broken.name) + QStringLiteral(".zip"), broken.entries);
        m_pDialog->requestImportAllOptions(QUrl::fromLocalFile(archive).toString());
        // The dialog asks before it imports, so nothing has been read into the user data yet; the
        // click on "button0" confirms and starts the import.
        ASSERT_TRUE(m_pDialog->confirmationDialog(2).isDialogOpen());
        clickItem(findItem(m_pDialog->confirmationDialog(2).dialogItem(), QStringLiteral("button0")));
        EXPECT_FALSE(QFile::exists(userFile(QStringLiteral("characterdata/5/written.json")))) << broken.name;
        // The same archive is imported once more without the dialog, because only this way returns
        // the caption to compare.
        EXPECT_EQ(importArchive(archive), qtTrId("optionsmenu_file_import_error_caption")) << broken.name;
    }
    saveScreenshot(QStringLiteral("options"), QStringLiteral("ImportRefused"));
}

TEST_F(OptionsMenuDialogTest, AMinimapOnlyArchiveReloadsTheMinimapButNotTheOptions)
{
    // Changed in memory only and never saved. If the import loaded the options again, the value
    // would return to its default, on, and the check below would fail.
    m_pOptions->setBoolOption(EClientOption::ConsoleShowLevels, false);
    // Importing marker data has to do two things: read the marker file again and tell the storage
    // to redraw what is visible. The counts below expect each once.
    QSignalSpy reload(m_pMinimapStorage.get(), &marok::minimap::TMinimapTileStorage::reloadVisibleMinimap);
    const QString archive = writeArchive(QStringLiteral("minimap.zip"), {{"minimap/minimapmarkers.bin", "m"}});
    EXPECT_EQ(importArchive(archive), qtTrId("optionsmenu_file_import_success_caption"));
    EXPECT_EQ(m_pMinimapDiskIO->markerReloads, 1);
    EXPECT_EQ(reload.count(), 1);
    EXPECT_FALSE(m_pOptions->getBoolOption(EClientOption::ConsoleShowLevels));
    EXPECT_EQ(readUserFile(QStringLiteral("minimap/minimapmarkers.bin")), QByteArray("m"));
}

TEST_F(OptionsMenuDialogTest, AnImportThatChangesTheRendererOrVsyncAsksForARestart)
{
    m_pOptions->saveToJsonFile();
    QJsonObject options = QJsonDocument::fromJson(readUserFile(QStringLiteral("conf/clientoptions.json"))).object();
    // Flipped after the copy was taken, so the archive holds the opposite of the current value and
    // importing it is a real change. The caption is then the info one instead of the one for
    // success.
    m_pOptions->setBoolOption(EClientOption::VSyncEnabled, !m_pOptions->getBoolOption(EClientOption::VSyncEnabled));
    const QString archive = writeArchive(QStringLiteral("vsync.zip"),
                                         {{"conf/clientoptions.json", QJsonDocument(options).toJson()}});
    EXPECT_EQ(importArchive(archive), qtTrId("optionsmenu_file_import_info_caption"));
}

TEST_F(OptionsMenuDialogTest, TheMinimapExportWaitsForTheTileSavesItStarted)
{
    writeUserFile(QStringLiteral("minimap/Minimap_Color_1_2_7.png"), "png");
    const QString target = QDir(m_base.path()).filePath(QStringLiteral("minimap.zip"));
    m_pDialog->requestExportMinimap(QUrl::fromLocalFile(target).toString());
    // The double's saves do nothing, so this cannot show a late tile arriving; it shows that the
    // export waited, and did so once.
    EXPECT_EQ(m_pMinimapDiskIO->waits, 1);
    const auto entries = readArchive(target);
    ASSERT_EQ(entries.size(), 1u);
    // The entry keeps its "minimap/" folder in the name, which is what an import goes by when it
    // puts the file back beside the client.
    EXPECT_EQ(entries.front().first, QStringLiteral("minimap/Minimap_Color_1_2_7.png"));
}

TEST_F(OptionsMenuDialogTest, ABackupNameThatIsNoLocalFileIsLoggedAndIgnored)
{
    marok::test::TMessageCapture capture;
    // A web address, plain text and an empty string each give one warning, and the import request
    // below gives the fourth.
    for (const char* url : {"https://example.org/backup.zip", "not a url at all", ""})
        m_pDialog->requestExportAllOptions(QString::fromLatin1(url));
    m_pDialog->requestImportAllOptions(QStringLiteral("ftp://example.org/backup.zip"));
    // The name is checked before the player is asked, so a refused import leaves no confirmation
    // open.
    EXPECT_FALSE(m_pDialog->confirmationDialog(2).isDialogOpen());
    EXPECT_FALSE(m_pDialog->resultDialog().isDialogOpen());
    EXPECT_EQ(capture.warnings().filter(QStringLiteral("no local file")).size(), 4);
}

}  // namespace optionsmenudialog_test
