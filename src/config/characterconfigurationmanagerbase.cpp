/*
 * Moves one character's fourteen settings sections between memory and their JSON files. The
 * sections are handed over once, and their values at that moment become the defaults. A load lays
 * each file over those defaults and gives the result to the section; a change signal from a
 * section sets one shared flag, and a save writes all sections when that flag is set. A file that
 * fails is logged and does not stop the others. The section list and the defaults list share their
 * indexes.
 */
#include "config/characterconfigurationmanagerbase.h"

#include "config/characterconfigurationbase.h"
#include "config/sidebaroptions.h"
#include "shared/files/fileaside.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStringList>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace marok::config {

TCharacterConfigurationManagerBase::TCharacterConfigurationManagerBase(
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<TSidebarOptions> pSidebarOptions, std::shared_ptr<TActionBarOptions> pActionBarOptions,
    QObject* pParent)
    : QObject(pParent)
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pSidebarOptions(std::move(pSidebarOptions))
    , m_pActionBarOptions(std::move(pActionBarOptions))
{
}

// Last chance to write pending changes. The virtual call runs this class's own version here, since
// a derived part is already gone by then; the sections are still held, as members are released
// after this body.
TCharacterConfigurationManagerBase::~TCharacterConfigurationManagerBase()
{
    saveConfiguration();
}

namespace {

// The placeholder takes either the directory error or the list of sections that were not written.
const QString WRITE_ERROR_TEXT = QStringLiteral("Error while writing character configuration. %1");

// The hunting session comes before the experience section, unlike the constructor order.
const std::array<const char*, 14> SECTION_KEYS_IN_READ_ORDER = {"itemprices",
                                                                "itemtracking",
                                                                "questtracking",
                                                                "gainandwaste",
                                                                "impactanalyser",
                                                                "damageinputanalyser",
                                                                "huntingsessionanalyser",
                                                                "xpanalyser",
                                                                "lootBlackWhitelist",
                                                                "sidebars",
                                                                "actionbars",
                                                                "statusBarData",
                                                                "cyclopediaMapConfiguration",
                                                                "outfitdialog"};

}  // namespace

// All or nothing: the sections are collected in a local list first, so a missing key leaves the
// manager empty and a later call can still succeed. Call it before the first load, while the
// sections still hold their defaults.
void TCharacterConfigurationManagerBase::setSections(
    const std::vector<std::shared_ptr<ICharacterConfigurationBase>>& sections)
{
    // A second call would take the current character's values for defaults and connect the signals
    // twice.
    if (!m_sections.empty())
        return;
    std::vector<std::shared_ptr<ICharacterConfigurationBase>> ordered;
    for (const char* key : SECTION_KEYS_IN_READ_ORDER) {
        // Null pointers are skipped, and of two sections with the same key the first one given is
        // used.
        const auto found = std::find_if(sections.begin(), sections.end(), [key](const auto& pSection) {
            return pSection && pSection->getKey() == QLatin1String(key);
        });
        if (found == sections.end()) {
            qWarning().noquote() << "Character configuration section" << key
                                 << "is missing; character settings are neither read nor written";
            return;
        }
        ordered.push_back(*found);
    }
    m_sections = std::move(ordered);
    for (const auto& pSection : m_sections) {
        // Pushed in the order of m_sections, because the load pairs the two lists by index.
        m_sectionDefaults.push_back(pSection->toJson());
        connect(pSection.get(), &ICharacterConfigurationBase::configurationChangedFromUserInput, this,
                &TCharacterConfigurationManagerBase::onConfigurationChanged);
    }
    if (m_pSidebarOptions)
        connect(m_pSidebarOptions.get(), &TSidebarOptions::publishGameAction, this,
                &TCharacterConfigurationManagerBase::publishGameAction);
}

void TCharacterConfigurationManagerBase::setTextMessageActionFactory(TTextMessageActionFactory factory)
{
    m_textMessageActionFactory = std::move(factory);
}

bool TCharacterConfigurationManagerBase::isConfigurationLoaded() const
{
    return m_loaded;
}

// The directory is asked for only to see whether that throws; the returned path is not needed
// here. The text passed in must contain %1 for the reason.
bool TCharacterConfigurationManagerBase::prepareCharacterDirectory(const QString& errorText)
{
    try {
        m_pFileSystemHelper->getCharacterDataSubdirectory(QString::number(m_characterId));
        return true;
    } catch (const std::runtime_error& error) {
        tellThePlayer(errorText.arg(QString::fromStdString(error.what())));
        return false;
    }
}

void TCharacterConfigurationManagerBase::tellThePlayer(const QString& text)
{
    // Without a factory the message goes to the log alone.
    if (m_textMessageActionFactory)
        Q_EMIT publishGameAction(m_textMessageActionFactory(text));
    qCritical().noquote() << text;
}

// Section "sidebars" of character 42 gets the file "sidebars.json" in the directory for "42". The
// directory lookup can throw a runtime_error, so callers keep this call inside a try block.
QString TCharacterConfigurationManagerBase::getSectionPath(const ICharacterConfigurationBase& section) const
{
    const QDir directory = m_pFileSystemHelper->getCharacterDataSubdirectory(QString::number(m_characterId));
    return m_pFileSystemHelper->getFilePathInCreatedDirectory(directory, section.getKey() + QStringLiteral(".json"));
}

void TCharacterConfigurationManagerBase::loadSection(ICharacterConfigurationBase& section, const QJsonObject& defaults)
{
    // The file's members over the defaults, applied at once: a section is read once per load, so
    // what it announces while reading (the tactics, for one) goes out once.
    QJsonObject merged = defaults;
    bool stored = false;
    try {
        const QString path = getSectionPath(section);
        const QJsonDocument document = m_pFileSystemHelper->readJsonDocument(path);
        stored = QFileInfo(path).isFile();
        const QJsonObject file = document.object();
        for (auto member = file.begin(); member != file.end(); ++member) {
            // A member of another type than its default is malformed: the default stays, as it
            // would after a reset.
            const auto defaultMember = defaults.find(member.key());
            // With the default {"a": 1}, a file {"a": "x", "b": 2} gives {"a": 1, "b": 2}. Only
            // top-level members are compared; a nested object from the file replaces the default
            // one whole.
            if (defaultMember == defaults.end() || defaultMember.value().type() == member.value().type())
                merged.insert(member.key(), member.value());
        }
    } catch (const std::runtime_error& error) {
        // A file that is not JSON keeps the player's bytes aside before the defaults are saved
        // over its name; the section keeps its defaults.
        qWarning().noquote() << "Character configuration section" << section.getKey() << "not read:" << error.what();
        // The path lookup may throw again inside this handler; uncaught, that would end the load
        // and leave the remaining sections with the previous character's values.
        try {
            const QString path = getSectionPath(section);
            if (QFileInfo(path).isFile()) {
                const QString keptPath = ::shared::moveFileAside(path, QStringLiteral("broken"));
                if (keptPath.isEmpty())
                    qWarning().noquote() << "The damaged section file could not be moved aside:" << path;
                else
                    qWarning().noquote() << "The damaged section file was moved aside to" << keptPath;
            }
        } catch (const std::runtime_error& directoryError) {
            // No character directory: nothing there to keep.
            qWarning().noquote() << "Character configuration section" << section.getKey()
                                 << "not kept:" << directoryError.what();
        }
    }
    section.setStoredOnDisk(stored);
    // Runs after a failed read too, with the bare defaults. TActionBarOptions relies on this: it
    // keeps its bars when its member is missing, but the defaults carry that member and so clear
    // them.
    section.fromJson(merged);
}

bool TCharacterConfigurationManagerBase::saveSection(const ICharacterConfigurationBase& section)
{
    try {
        m_pFileSystemHelper->writeJsonDocument(getSectionPath(section), QJsonDocument(section.toJson()));
        return true;
    } catch (const std::runtime_error& error) {
        qWarning().noquote() << "Character configuration section" << section.getKey() << "not written:" << error.what();
        return false;
    }
}

// Replaces the id and clears the change flag without saving, so pending changes of the previous
// character must be saved before this call. With id 0, or before the sections are set, nothing is
// read, yet the state still becomes loaded and the signal goes out.
void TCharacterConfigurationManagerBase::loadConfigurationForCharacter(quint32 characterId)
{
    m_characterId = characterId;
    if (characterId != 0 && m_pFileSystemHelper && !m_sections.empty()) {
        // The result is not used: each section deals with a failing directory itself and falls
        // back to its defaults.
        prepareCharacterDirectory(QStringLiteral("Error while reading character configuration. %1"));
        // The previous character's values must not leak into this one's missing files.
        for (std::size_t index = 0; index < m_sections.size(); ++index)
            loadSection(*m_sections[index], m_sectionDefaults[index]);
        // Applying the files is not a change by the user.
        m_changed = false;
    }
    m_loaded = true;
    Q_EMIT configurationLoadedForCharacter();
}

// What is on disk wins: changes not yet saved are replaced by the files' values, and the loaded
// signal goes out again.
void TCharacterConfigurationManagerBase::reloadConfigurationFromDisk()
{
    if (m_characterId != 0)
        loadConfigurationForCharacter(m_characterId);
}

void TCharacterConfigurationManagerBase::saveConfiguration()
{
    // One flag serves all sections, so a single change writes all fourteen files.
    if (!m_changed || m_characterId == 0 || !m_pFileSystemHelper || m_sections.empty())
        return;
    const bool directoryReady = prepareCharacterDirectory(WRITE_ERROR_TEXT);
    QStringList unwritten;
    for (const auto& pSection : m_sections)
        if (!saveSection(*pSection))
            unwritten << pSection->getKey();
    // A failed file is tried again at the next save; the player hears of it once, not at every
    // retry (a directory that cannot be made has been told already).
    m_changed = !unwritten.isEmpty();
    // Only a save without any failure ends the run of failures; after that a new failure is told
    // again.
    if (unwritten.isEmpty())
        m_writeFailureTold = false;
    else if (directoryReady && !m_writeFailureTold) {
        m_writeFailureTold = true;
        // The inner text is filled first, then put into the outer one: "... character
        // configuration. These settings could not be saved and are tried again later: sidebars,
        // actionbars."
        tellThePlayer(WRITE_ERROR_TEXT.arg(QStringLiteral("These settings could not be saved and are tried again "
                                                          "later: %1.")
                                               .arg(unwritten.join(QStringLiteral(", ")))));
    }
}

// Only marks the change and passes it on; nothing is written until saveConfiguration is called.
void TCharacterConfigurationManagerBase::onConfigurationChanged()
{
    m_changed = true;
    Q_EMIT configurationChangedFromUserInput();
}

}  // namespace marok::config
