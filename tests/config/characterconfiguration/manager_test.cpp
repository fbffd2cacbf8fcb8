/*
 * Drives the character configuration manager against temporary directories and checks the files,
 * the section values and the signals that result. A login hands over a creature; pending changes
 * of the character before are saved first, then one JSON file per section is read from the folder
 * named after the new id. Sections that hold a single number stand in for the real ones and count
 * their reads, which tells a reload from values that were merely kept. Sections and the id reader
 * are set before a login, and a save writes only after some section has reported a change.
 */
#include "config/characterconfigurationbase.h"
#include "config/sidebaroptions.h"
#include "creatures/creature.h"
#include "game/characterconfigurationmanager.h"
#include "gameactions/gameaction.h"
#include "shared/files/filesystemhelper.h"
#include "shared/product/marokfilesystemhelper.h"

#include "main/messagecapture.h"
#include "main/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace marok::config {
namespace {

// Each key is both the identity of a section and the base name of its file, so "sidebars" is
// stored in sidebars.json. The manager is given a section for each of these; with one section
// alone it logs a warning and makes no connections.
const std::array<const char*, 14> KEYS = {"itemprices",
                                          "itemtracking",
                                          "questtracking",
                                          "gainandwaste",
                                          "impactanalyser",
                                          "damageinputanalyser",
                                          "xpanalyser",
                                          "huntingsessionanalyser",
                                          "lootBlackWhitelist",
                                          "sidebars",
                                          "actionbars",
                                          "statusBarData",
                                          "cyclopediaMapConfiguration",
                                          "outfitdialog"};

// A section holding one number; the user changes it through `change`.
class TNumberSection : public ICharacterConfigurationBase
{
public:
    explicit TNumberSection(QString key)
        : m_key(std::move(key))
    {
    }
    QString getKey() const override { return m_key; }
    QJsonObject toJson() const override { return {{QStringLiteral("value"), m_value}}; }
    // A missing or non-integer "value" keeps the present number instead of resetting it. A section
    // that falls back from 5 to 0 after a login was therefore handed a document that contains 0,
    // not an empty one.
    void fromJson(const QJsonObject& section) override
    {
        ++m_reads;
        m_value = section.value(QStringLiteral("value")).toInt(m_value);
    }
    // Stores the number before emitting, so a listener that calls toJson() from the signal already
    // gets the new value. There is no comparison with the old value: changing to the same number
    // signals as well.
    void change(int value)
    {
        m_value = value;
        Q_EMIT configurationChangedFromUserInput();
    }
    int m_value = 0;
    // Counts calls of fromJson(), whatever the document held, so an unchanged count proves that no
    // load took place.
    int m_reads = 0;

private:
    QString m_key;
};

// Gives each test a manager with all sections set but nobody logged in. Tests put files in place
// first and then call login(), because the login is what triggers the load.
class CharacterConfigurationManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pHelper = std::make_shared<marok::shared::TMarokFileSystemHelper>(
            QDir(m_base.path()), std::make_shared<::shared::TFileSystemHelper>());
        // Character files go below this second directory, not below the base directory, so it has
        // to be known before the first login.
        m_pHelper->setUserDataDirectory(QDir(m_userData.path()));

        // The fourteen null collaborators are not needed here: the sections arrive through
        // setSections() below.
        m_pManager = std::make_unique<TCharacterConfigurationManager>(m_pHelper, nullptr, nullptr, nullptr, nullptr,
                                                                      nullptr, nullptr, nullptr, nullptr, nullptr,
                                                                      nullptr, nullptr, nullptr, nullptr, nullptr);
        std::vector<std::shared_ptr<ICharacterConfigurationBase>> sections;
        // Handed over out of order: each takes its place by its key.
        for (auto key = KEYS.rbegin(); key != KEYS.rend(); ++key) {
            // The same object goes into the map and to the manager, so a change made through
            // section() is seen by the manager, and a load by the manager shows up in the test.
            auto pSection = std::make_shared<TNumberSection>(QLatin1String(*key));
            m_sections[*key] = pSection;
            sections.push_back(pSection);
        }
        m_pManager->setSections(sections);
        // The id picks the character's folder and decides whether a login is for the same
        // character, so the reader must be in place before login().
        m_pManager->setCreatureIdReader([](const marok::creatures::TCreature& creature) { return creature.getId(); });
    }

    // For id 77 and key "sidebars" this gives characterdata/77/sidebars.json below the user data
    // directory.
    QString sectionPath(quint32 characterId, const char* key) const
    {
        return m_userData.filePath(QStringLiteral("characterdata/%1/%2.json").arg(characterId).arg(QLatin1String(key)));
    }
    void writeSection(quint32 characterId, const char* key, const QByteArray& bytes) const
    {
        marok::test::writeBytes(sectionPath(characterId, key), bytes);
    }
    // Makes a new creature object on each call. Two logins with 77 thus share the id but not the
    // pointer, and the manager has to recognise the character by its id.
    void login(quint32 characterId)
    {
        auto pCreature = std::make_shared<marok::creatures::TCreature>();
        pCreature->setId(characterId);
        m_pManager->onPlayerCreatureLoaded(pCreature);
    }
    TNumberSection& section(const char* key) { return *m_sections.at(key); }
    // Lists plain files only, so a directory that blocks a file name does not count as written. A
    // folder that does not exist gives an empty list too.
    QStringList writtenFiles(quint32 characterId) const
    {
        return QDir(m_userData.filePath(QStringLiteral("characterdata/%1").arg(characterId)))
            .entryList(QDir::Files, QDir::Name);
    }

    // Members are destroyed in reverse order: the manager goes first and the directories last. A
    // save still pending at that point is tried by the manager's destructor and needs both
    // directories to exist.
    QTemporaryDir m_base;
    QTemporaryDir m_userData;
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> m_pHelper;
    std::map<std::string, std::shared_ptr<TNumberSection>> m_sections;
    std::unique_ptr<TCharacterConfigurationManager> m_pManager;
};

// One change is enough to write the whole set: only statusBarData is altered for 77, yet all
// fourteen files are expected once 123 logs in.
TEST_F(CharacterConfigurationManagerTest, ChangeThenOtherCharacterWritesAllSectionsAndReadsTheOther)
{
    writeSection(123, "sidebars", R"({"value": 12})");
    login(77);
    section("statusBarData").change(5);
    // No explicit save is called; the switch from 77 to 123 has to store the pending change before
    // the sections are overwritten with the other character's values.
    login(123);

    QStringList expected;
    for (const char* key : KEYS)
        expected << QLatin1String(key) + QStringLiteral(".json");
    // The directory listing comes sorted by name, so the keys, which are in no such order, are
    // sorted before the comparison.
    expected.sort();
    EXPECT_EQ(writtenFiles(77), expected);
    EXPECT_EQ(QJsonDocument::fromJson(marok::test::readBytes(sectionPath(77, "statusBarData"))).object(),
              QJsonObject({{"value", 5}}));
    EXPECT_EQ(section("sidebars").m_value, 12);
    // The previous character's value does not carry over into a character without that file.
    EXPECT_EQ(section("statusBarData").m_value, 0);
    EXPECT_TRUE(m_pManager->isConfigurationLoaded());
}

TEST_F(CharacterConfigurationManagerTest, SameCreatureTwiceSavesOnceAndDoesNotReload)
{
    login(77);
    const int readsAfterLoad = section("itemprices").m_reads;
    // Created after the first login, so the spy sees only loads caused by the repeated ones, and 0
    // means there were none.
    QSignalSpy loaded(m_pManager.get(), &TCharacterConfigurationManager::configurationLoadedForCharacter);
    section("itemprices").change(3);
    // Logging in again with the same id stores the pending change but leaves the sections as they
    // are.
    login(77);
    EXPECT_TRUE(QFileInfo::exists(sectionPath(77, "itemprices")));
    // With the file gone, a further save would show by bringing it back. The login that follows
    // finds nothing pending, so the file stays away.
    QFile::remove(sectionPath(77, "itemprices"));
    login(77);
    EXPECT_FALSE(QFileInfo::exists(sectionPath(77, "itemprices")));
    EXPECT_EQ(section("itemprices").m_reads, readsAfterLoad);
    EXPECT_EQ(loaded.count(), 0);
}

TEST_F(CharacterConfigurationManagerTest, SaveWithoutChangeWritesNothing)
{
    login(77);
    m_pManager->saveConfiguration();
    // Holds whether the folder was created empty by the login or not at all.
    EXPECT_TRUE(writtenFiles(77).isEmpty());
}

TEST_F(CharacterConfigurationManagerTest, MissingFileLeavesDefaultsAndOthersLoad)
{
    // Two of the fourteen files exist; a missing one must neither stop the load nor affect the
    // sections around it.
    writeSection(123, "itemtracking", R"({"value": 8})");
    writeSection(123, "outfitdialog", R"({"value": 9})");
    login(123);
    EXPECT_EQ(section("sidebars").m_value, 0);
    EXPECT_EQ(section("itemtracking").m_value, 8);
    EXPECT_EQ(section("outfitdialog").m_value, 9);
}

TEST_F(CharacterConfigurationManagerTest, FileThatIsNotJsonIsLoggedAndSkipped)
{
    writeSection(123, "sidebars", "{ not json");
    // This one is valid JSON but an array, not an object, so it passes the parser and still cannot
    // be used as a section. The file above already fails to parse.
    writeSection(123, "actionbars", "[1, 2]");
    writeSection(123, "statusBarData", R"({"value": 4})");
    // Has to exist before the login, since the warnings are given during the load.
    marok::test::TMessageCapture capture;
    login(123);
    EXPECT_EQ(section("sidebars").m_value, 0);
    EXPECT_EQ(section("actionbars").m_value, 0);
    EXPECT_EQ(section("statusBarData").m_value, 4);
    EXPECT_TRUE(capture.warnings().join('\n').contains("Json parse error in file"));
}

TEST_F(CharacterConfigurationManagerTest, ADamagedFileIsMovedAsideBeforeTheDefaultsAreSavedOverItsName)
{
    writeSection(123, "sidebars", "{ not json");
    marok::test::TMessageCapture capture;
    login(123);
    // Without a change the save would write nothing and sidebars.json would not come back under
    // its own name.
    section("sidebars").change(5);
    m_pManager->saveConfiguration();

    const QStringList kept = writtenFiles(123).filter(QStringLiteral("sidebars.json.broken-"));
    ASSERT_EQ(kept.size(), 1);
    // mid() cuts the 13 characters of "sidebars.json" off the kept name and leaves the suffix from
    // ".broken-" on, which is then appended to the normal path. The bytes must be the damaged
    // ones, unaltered.
    EXPECT_EQ(marok::test::readBytes(sectionPath(123, "sidebars") + kept.front().mid(int(qstrlen("sidebars.json")))),
              QByteArray("{ not json"));
    EXPECT_TRUE(writtenFiles(123).contains(QStringLiteral("sidebars.json")));
    EXPECT_TRUE(capture.warnings().join('\n').contains(kept.front()));
}

TEST_F(CharacterConfigurationManagerTest, DirectoryThatCannotBeCreatedPublishesAndLogsCritical)
{
    // A file where the character folders belong: no directory can be made below it.
    marok::test::writeBytes(m_userData.filePath(QStringLiteral("characterdata")), "x");
    QStringList texts;
    // Records each text and returns a null action. The signal is expected all the same, so
    // publishing does not depend on what the factory returns.
    m_pManager->setTextMessageActionFactory([&texts](const QString& text) {
        texts << text;
        return std::shared_ptr<marok::gameactions::IGameAction>();
    });
    int published = 0;
    QObject::connect(m_pManager.get(), &TCharacterConfigurationManager::publishGameAction,
                     [&published] { ++published; });
    marok::test::TMessageCapture capture;
    login(77);

    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts.first().startsWith("Error while reading character configuration. "))
        << texts.first().toStdString();
    EXPECT_EQ(published, 1);
    // The log carries exactly the text shown to the player, and no other critical message.
    EXPECT_EQ(capture.messages(QtCriticalMsg), texts);
    // A failed directory does not leave the manager unloaded: the character goes on with the
    // defaults.
    EXPECT_TRUE(m_pManager->isConfigurationLoaded());

    section("sidebars").change(1);
    m_pManager->saveConfiguration();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts.last().startsWith("Error while writing character configuration. ")) << texts.last().toStdString();
    // The failed save stays pending; the destructor's retry must not reach the local list.
    m_pManager->setTextMessageActionFactory({});
}

TEST_F(CharacterConfigurationManagerTest, FailedSaveIsTriedAgain)
{
    login(77);
    section("sidebars").change(1);
    const QString directory = m_userData.filePath(QStringLiteral("characterdata/77"));
    // A directory where the file belongs makes its write fail.
    ASSERT_TRUE(QDir().mkpath(directory + QStringLiteral("/sidebars.json")));
    m_pManager->saveConfiguration();
    // One blocked file does not end the save; the remaining sections are written in the same pass.
    EXPECT_TRUE(QFileInfo::exists(sectionPath(77, "actionbars")));
    ASSERT_TRUE(QDir(directory + QStringLiteral("/sidebars.json")).removeRecursively());
    // No change is made between the two saves. That this one writes sidebars.json shows that the
    // failure left the save pending.
    m_pManager->saveConfiguration();
    EXPECT_TRUE(QFileInfo(sectionPath(77, "sidebars")).isFile());
}

TEST_F(CharacterConfigurationManagerTest, ASectionThatCannotBeWrittenIsToldToThePlayerOncePerFailure)
{
    QStringList texts;
    m_pManager->setTextMessageActionFactory([&texts](const QString& text) {
        texts << text;
        return std::shared_ptr<marok::gameactions::IGameAction>();
    });
    login(77);
    const QString blocked = m_userData.filePath(QStringLiteral("characterdata/77/sidebars.json"));
    // Has to follow the login, or the load would meet the directory instead of a missing file.
    ASSERT_TRUE(QDir().mkpath(blocked));  // a directory where the file belongs
    marok::test::TMessageCapture capture;

    section("sidebars").change(1);
    m_pManager->saveConfiguration();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts.first().startsWith("Error while writing character configuration. "))
        << texts.first().toStdString();
    // The message names the section that failed, unlike the general text alone.
    EXPECT_TRUE(texts.first().contains("sidebars")) << texts.first().toStdString();
    EXPECT_EQ(capture.messages(QtCriticalMsg), texts);

    // The retries of the same failure do not repeat the message.
    m_pManager->saveConfiguration();
    EXPECT_EQ(texts.size(), 1);

    // Once written, a later failure is told again.
    ASSERT_TRUE(QDir(blocked).removeRecursively());
    m_pManager->saveConfiguration();
    EXPECT_TRUE(QFileInfo(blocked).isFile());
    ASSERT_TRUE(QFile::remove(blocked));
    ASSERT_TRUE(QDir().mkpath(blocked));
    // The successful save above left nothing pending, so without a new change the next save would
    // not even try the blocked file.
    section("sidebars").change(2);
    m_pManager->saveConfiguration();
    EXPECT_EQ(texts.size(), 2);
    // The last save failed and is still pending. The factory holds a reference to the local list,
    // which is gone by the time the fixture's manager is destroyed and tries again.
    m_pManager->setTextMessageActionFactory({});
}

TEST_F(CharacterConfigurationManagerTest, EverySectionChangeIsForwardedOnce)
{
    QSignalSpy changed(m_pManager.get(), &TCharacterConfigurationManager::configurationChangedFromUserInput);
    for (const char* key : KEYS)
        section(key).change(1);
    // Fourteen changes give fourteen signals; a section connected twice would raise the count.
    EXPECT_EQ(changed.count(), static_cast<int>(KEYS.size()));
}

TEST(CharacterConfigurationManagerSectionsTest, MissingSectionMakesNoConnectionsAndNoFiles)
{
    QTemporaryDir base;
    auto pHelper = std::make_shared<marok::shared::TMarokFileSystemHelper>(
        QDir(base.path()), std::make_shared<::shared::TFileSystemHelper>());
    TCharacterConfigurationManager manager(pHelper, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    // One section of the fourteen, with a valid key. The incomplete set is refused as a whole, so
    // even this section's change is not forwarded.
    auto pOnly = std::make_shared<TNumberSection>(QStringLiteral("sidebars"));
    marok::test::TMessageCapture capture;
    manager.setSections({pOnly});
    QSignalSpy changed(&manager, &TCharacterConfigurationManager::configurationChangedFromUserInput);
    pOnly->change(1);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(capture.warnings().isEmpty());
}

TEST(CharacterConfigurationManagerSidebarTest, LoadPublishesTacticsOnceAndMalformedMembersTakeDefaults)
{
    QTemporaryDir base;
    QTemporaryDir userData;
    auto pHelper = std::make_shared<marok::shared::TMarokFileSystemHelper>(
        QDir(base.path()), std::make_shared<::shared::TFileSystemHelper>());
    pHelper->setUserDataDirectory(QDir(userData.path()));
    auto pSidebars = std::make_shared<TSidebarOptions>();
    // The action is reduced to its type number, 229, which is compared below after it has passed
    // through the manager's own signal.
    pSidebars->setTacticsActionFactory(
        [](const TSidebarPanelsOptions&) { return std::make_shared<marok::gameactions::TGameActionSimple>(229); });
    // The sidebar options are handed over twice: here as a collaborator and below as a section.
    // Both must be the same object.
    TCharacterConfigurationManager manager(pHelper, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                           nullptr, nullptr, pSidebars, nullptr, nullptr, nullptr, nullptr);
    std::vector<std::shared_ptr<ICharacterConfigurationBase>> sections{pSidebars};
    for (const char* key : KEYS) {
        // Leaves out the key that the real sidebar options already fill, so each key is present
        // once.
        if (QLatin1String(key) != QLatin1String("sidebars"))
            sections.push_back(std::make_shared<TNumberSection>(QLatin1String(key)));
    }
    manager.setSections(sections);
    manager.setCreatureIdReader([](const marok::creatures::TCreature& creature) { return creature.getId(); });

    // combatMode is valid, while the battle lists are an array and the VIP options a number,
    // neither of which is the object that is expected there.
    marok::test::writeBytes(userData.filePath(QStringLiteral("characterdata/5/sidebars.json")),
                            R"({"sidebarPanelsOptions": {"combatMode": 3}, "battleListsOptions": [1],
                                "vipWidgetOptions": 5})");
    const auto login = [&manager](quint32 id) {
        auto pCreature = std::make_shared<marok::creatures::TCreature>();
        pCreature->setId(id);
        manager.onPlayerCreatureLoaded(pCreature);
    };
    // Character 4 has no file and starts with the defaults. The values set next differ from them,
    // so anything left over after the login of 5 can be seen.
    login(4);
    TVipWidgetOptions vip;
    vip.hideOfflineVips = true;
    pSidebars->setVipWidgetOptions(vip);
    pSidebars->setBattleListWidgetOptions(9, TBattleListWidgetOptions());

    // The spy stores signal arguments as QVariant, which needs this type to be registered with the
    // meta type system.
    qRegisterMetaType<std::shared_ptr<marok::gameactions::IGameAction>>();
    // Created after the first login, so only what the load of character 5 publishes is counted.
    QSignalSpy published(&manager, &TCharacterConfigurationManager::publishGameAction);
    login(5);
    ASSERT_EQ(published.count(), 1);
    EXPECT_EQ(published.at(0).at(0).value<std::shared_ptr<marok::gameactions::IGameAction>>()->getType(), 229);
    EXPECT_EQ(pSidebars->getSidebarPanelsOptions().combatMode, 3);
    // Members of the wrong type take the defaults, not the previous character's values.
    EXPECT_EQ(pSidebars->getVipWidgetOptions(), TVipWidgetOptions());
    // The two lists are the defaults; list 9, added for character 4, is gone.
    EXPECT_EQ(pSidebars->getBattleListsOptions().size(), 2u);
    EXPECT_EQ(pSidebars->getBattleListsOptions().count(9), 0u);
}

}  // namespace
}  // namespace marok::config
