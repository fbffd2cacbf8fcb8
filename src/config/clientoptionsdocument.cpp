// The store's side of clientoptions.json: building and applying the document, loading and
// saving it.
#include "config/clientoptions.h"

#include "config/clientoptionsectionsjson.h"
#include "config/clientoptionslog.h"
#include "config/clientoptionsmigration.h"
#include "config/hotkeyoptionsjson.h"
#include "config/jsonmerge.h"
#include "config/optionsnumbers.h"
#include "shared/files/fileaside.h"
#include "shared/json/jsonvalidators.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace marok::config {

Q_LOGGING_CATEGORY(clientOptionsLog, "marok.config.options")

namespace {

constexpr int INT_MAX_VALUE = std::numeric_limits<int>::max();
constexpr double FLOAT_MAX_VALUE = 3.4028234663852886e38;

// Every option in the order of its key, made once. A JSON object keeps its members sorted by
// key: a member inserted in that order is appended, while one inserted out of order moves every
// member after it, which made writing the options in the maps' order cost twice as much.
const std::vector<EClientOption>& optionsInKeyOrder()
{
    static const std::vector<EClientOption> ordered = [] {
        std::vector<EClientOption> options;
        options.reserve(clientOptionDefinitions().size());
        for (const TClientOptionDefinition& definition : clientOptionDefinitions()) {
            options.push_back(definition.id);
        }
        std::sort(options.begin(), options.end(), [](EClientOption left, EClientOption right) {
            return clientOptionKey(left) < clientOptionKey(right);
        });
        return options;
    }();
    return ordered;
}

template <typename T>
void writeTypedOptions(const std::unordered_map<EClientOption, T>& values, QJsonObject& json,
                       QJsonValue (*toJson)(const T&))
{
    for (const EClientOption option : optionsInKeyOrder()) {
        const auto entry = values.find(option);
        if (entry != values.end()) {
            json.insert(clientOptionKey(option), toJson(entry->second));
        }
    }
}

QByteArray zlibCompressed(const QByteArray& data)
{
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    QByteArray compressed(static_cast<int>(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(compressed.data()), &size, reinterpret_cast<const Bytef*>(data.constData()),
                  static_cast<uLong>(data.size()), 6)
        != Z_OK) {
        return QByteArray();
    }
    compressed.resize(static_cast<int>(size));
    return compressed;
}

// The scheme options hold a row of their option page's list: 0 for the others, which have none.
int schemeRowCount(EClientOption option)
{
    if (option == EClientOption::ControlSchemeIndex)
        return CONTROL_SCHEME_ROW_COUNT;
    if (option == EClientOption::LootSchemeIndex)
        return LOOT_SCHEME_ROW_COUNT;
    return 0;
}

// A row outside the list (an edited file) would make the scheme accessors fail, so it falls back
// to the default row.
int withSchemeRowInList(EClientOption option, int value)
{
    const int rowCount = schemeRowCount(option);
    if (rowCount == 0)
        return value;
    return value >= 0 && value < rowCount ? value : static_cast<int>(clientOptionDefinition(option).defaultValue);
}

// An integer member read like a float member: a number beyond int (which the plain reader takes
// as 0) ends at the bound on its side, and a fraction is cut towards zero.
int saturatedJsonInt(const QJsonObject& json, const QString& key, int minimum, int maximum, int defaultValue)
{
    return static_cast<int>(::shared::readJsonDouble(json, key, minimum, maximum, defaultValue));
}

// A number stored for `option` outside what it may hold (`lowest`..`highest` and its read range)
// is logged with the value used instead, so that an edited file's odd volume is no mystery.
void logNumberOutsideRange(const QJsonObject& json, EClientOption option, double lowest, double highest, double used)
{
    const QJsonValue member = json.value(clientOptionKey(option));
    if (!member.isDouble())
        return;
    const TClientOptionReadRange& range = clientOptionDefinition(option).readRange;
    const double minimum = range.hasMinimum ? std::max(lowest, range.minimum) : lowest;
    const double maximum = range.hasMaximum ? std::min(highest, range.maximum) : highest;
    const double stored = member.toDouble();
    if (stored >= minimum && stored <= maximum)
        return;
    logStoredNumberOutsideRange(QStringLiteral("option %1").arg(clientOptionKey(option)), stored, minimum, maximum,
                                QStringLiteral("%1 is used").arg(QString::number(used, 'g', 15)));
}

// The arrays of the document whose entries two clients may change one by one: a key binds one
// action in its set and chat mode, a button of a bar holds one action.
QStringList clientOptionsArrayEntryKeys(const QStringList& path)
{
    const bool inHotkeySet = path.size() >= 4 && path.at(0) == QLatin1String("hotkeyOptions")
        && path.at(1) == QLatin1String("hotkeySets");
    if (!inHotkeySet)
        return {};
    if (path.size() == 4 && (path.at(3) == QLatin1String("chatOff") || path.at(3) == QLatin1String("chatOn")))
        return {QStringLiteral("keysequence")};
    if (path.size() == 5 && path.at(3) == QLatin1String("actionBarOptions") && path.at(4) == QLatin1String("mappings"))
        return {QStringLiteral("actionBar"), QStringLiteral("actionButton")};
    return {};
}

}  // namespace

void TClientOptions::writeBoolOptions(QJsonObject& json) const
{
    writeTypedOptions<bool>(m_boolOptions, json, [](const bool& value) { return QJsonValue(value); });
}

void TClientOptions::readBoolOptions(const QJsonObject& json)
{
    for (auto& [option, value] : m_boolOptions) {
        value = ::shared::readJsonBool(json, clientOptionKey(option), value);
    }
}

void TClientOptions::writeIntOptions(QJsonObject& json) const
{
    writeTypedOptions<int>(m_intOptions, json, [](const int& value) { return QJsonValue(value); });
}

void TClientOptions::readIntOptions(const QJsonObject& json)
{
    for (auto& [option, value] : m_intOptions) {
        const int rowCount = schemeRowCount(option);
        const int read = applyReadRange(option,
                                        saturatedJsonInt(json, clientOptionKey(option), 0, INT_MAX_VALUE, value));
        // A row below the list is no row either, rather than the first one.
        const bool belowRows = rowCount > 0 && json.value(clientOptionKey(option)).toDouble(0.0) < 0.0;
        value = withSchemeRowInList(option, belowRows ? -1 : read);
        logNumberOutsideRange(json, option, 0, rowCount > 0 ? rowCount - 1 : INT_MAX_VALUE, value);
    }
}

void TClientOptions::writeFloatOptions(QJsonObject& json) const
{
    writeTypedOptions<float>(m_floatOptions, json,
                             [](const float& value) { return QJsonValue(static_cast<double>(value)); });
}

void TClientOptions::readFloatOptions(const QJsonObject& json)
{
    for (auto& [option, value] : m_floatOptions) {
        const double read = ::shared::readJsonDouble(json, clientOptionKey(option), 0.0, FLOAT_MAX_VALUE,
                                                     static_cast<double>(value));
        value = applyReadRange(option, static_cast<float>(read));
        logNumberOutsideRange(json, option, 0.0, FLOAT_MAX_VALUE, value);
    }
}

void TClientOptions::writeStringOptions(QJsonObject& json) const
{
    writeTypedOptions<QString>(m_stringOptions, json, [](const QString& value) { return QJsonValue(value); });
}

void TClientOptions::readStringOptions(const QJsonObject& json)
{
    for (auto& [option, value] : m_stringOptions) {
        value = ::shared::readJsonString(json, clientOptionKey(option));
    }
}

void TClientOptions::readDateTimeOptions(const QJsonObject& json)
{
    for (auto& [option, value] : m_dateTimeOptions) {
        const int seconds = saturatedJsonInt(json, clientOptionKey(option), 0, INT_MAX_VALUE, 0);
        logNumberOutsideRange(json, option, 0, INT_MAX_VALUE, seconds);
        value = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
    }
}

void TClientOptions::writeDateTimeOptions(QJsonObject& json) const
{
    writeTypedOptions<QDateTime>(m_dateTimeOptions, json, [](const QDateTime& value) {
        // Seconds since the epoch in 32 bits; a null date-time is written as the epoch.
        const qint64 seconds = value.isValid() ? value.toSecsSinceEpoch() : 0;
        const qint64 limited = qBound<qint64>(std::numeric_limits<qint32>::min(), seconds,
                                              std::numeric_limits<qint32>::max());
        return QJsonValue(static_cast<int>(limited));
    });
}

QJsonDocument TClientOptions::toJson() const
{
    QJsonObject root;
    root.insert(QStringLiteral("clientWindowOptions"), clientWindowOptionsToJson(m_clientWindowOptions));
    root.insert(QStringLiteral("controlButtonsOptions"), buttonBarOptionsToJson(m_buttonBarOptions));
    root.insert(QStringLiteral("hotkeyOptions"), hotkeyOptionsToJson(m_hotkeyOptions));
    root.insert(QStringLiteral("chatOptions"), chatOptionsToJson(m_chatOptions));
    root.insert(QStringLiteral("whiteBlacklistOptions"), whiteBlacklistOptionsToJson(m_whiteBlacklistOptions));
    root.insert(QStringLiteral("survey"), surveyInvitationOptionsToJson(m_surveyInvitationOptions));
    root.insert(QStringLiteral("pinnedCharacters"), pinnedCharactersToJson(m_pinnedCharacters));

    QJsonObject options;
    writeBoolOptions(options);
    writeIntOptions(options);
    writeFloatOptions(options);
    writeStringOptions(options);
    writeDateTimeOptions(options);
    root.insert(QStringLiteral("options"), options);
    root.insert(QStringLiteral("rendererChangeConfirmationRequired"), m_rendererChangeConfirmationRequired);
    root.insert(QStringLiteral("clientOptionsVersion"), CURRENT_CLIENT_OPTIONS_VERSION);
    return QJsonDocument(root);
}

void TClientOptions::fromJson(const QJsonDocument& document)
{
    const QJsonObject root = document.object();
    const auto member = [&root](const char* name) { return root.value(QLatin1String(name)); };

    if (member("clientWindowOptions").isObject()) {
        m_clientWindowOptions = clientWindowOptionsFromJson(member("clientWindowOptions").toObject(),
                                                            m_clientWindowOptions);
    }
    if (member("controlButtonsOptions").isObject()) {
        m_buttonBarOptions = buttonBarOptionsFromJson(member("controlButtonsOptions").toObject());
    }
    if (member("hotkeyOptions").isObject()) {
        int lost = 0;
        m_hotkeyOptions = hotkeyOptionsFromJson(member("hotkeyOptions").toObject(), &lost);
        m_lostEntries += lost;
    }
    if (member("chatOptions").isObject()) {
        m_chatOptions = chatOptionsFromJson(member("chatOptions").toObject(), &m_lostEntries);
    }
    if (member("whiteBlacklistOptions").isObject()) {
        m_whiteBlacklistOptions = whiteBlacklistOptionsFromJson(member("whiteBlacklistOptions").toObject());
    }
    if (member("survey").isObject()) {
        m_surveyInvitationOptions = surveyInvitationOptionsFromJson(member("survey").toObject());
    }
    if (member("pinnedCharacters").isArray()) {
        m_pinnedCharacters = pinnedCharactersFromJson(member("pinnedCharacters").toArray());
    }
    if (member("options").isObject()) {
        const QJsonObject options = member("options").toObject();
        readBoolOptions(options);
        readIntOptions(options);
        readFloatOptions(options);
        readStringOptions(options);
        readDateTimeOptions(options);
    }
    if (member("rendererChangeConfirmationRequired").isBool()) {
        m_rendererChangeConfirmationRequired = member("rendererChangeConfirmationRequired").toBool();
    }
}

QByteArray TClientOptions::toCompressedBase64() const
{
    return zlibCompressed(toJson().toJson(QJsonDocument::Compact)).toBase64();
}

QJsonObject TClientOptions::readUpgradedRootObject(const QJsonDocument& document) const
{
    // Anything but an object (or nothing) is damaged content, not an empty options set.
    if (!document.isNull() && !document.isObject()) {
        throw std::runtime_error("The client options document does not hold a JSON object.");
    }
    // A version the reader cannot tell is damage: read as an old one, the upgrade would drop
    // what the current layout holds.
    const QJsonObject root = document.object();
    if (root.contains(QStringLiteral("clientOptionsVersion")) && clientOptionsDocumentVersion(root) == -1) {
        const QJsonValue version = root.value(QStringLiteral("clientOptionsVersion"));
        throw std::runtime_error(
            QStringLiteral("The client options' version %1 is not a whole number.")
                .arg(QString::fromUtf8(QJsonDocument(QJsonArray{version}).toJson(QJsonDocument::Compact))
                         .mid(1)
                         .chopped(1))
                .toStdString());
    }
    return migrateClientOptionsDocument(document.object(), *m_pDefaultHotkeySets);
}

void TClientOptions::loadFromFile()
{
    if (!m_pFileSystemHelper) {
        // The defaults store has no document to read.
        return;
    }
    // Receivers are told outside the try: an exception of theirs is no sign of a damaged
    // document, and must never move the user's file aside.
    bool loaded = false;
    m_loadFailed = false;
    m_loadErrorText.clear();
    m_lostEntries = 0;
    m_documentOnDisk = QJsonDocument();
    m_savedSinceLoad = false;
    // The file is named and looked at once for the read and for keeping it aside.
    const QFileInfo file(m_pFileSystemHelper->getConfigFilePath(::marok::shared::CLIENT_OPTIONS_FILE_NAME));
    try {
        const QJsonDocument document = m_pFileSystemHelper->readClientOptionsDocument(file);
        m_documentOnDisk = document;
        const QJsonObject root = readUpgradedRootObject(document);
        setDefaults(false);
        resetSections();
        fromJson(QJsonDocument(root));
        const int version = clientOptionsDocumentVersion(document.object());
        if (document.isObject() && version < CURRENT_CLIENT_OPTIONS_VERSION)
            keepDocumentBeforeUpgrade(file, version);
        else if (m_lostEntries > 0)
            keepDocumentCopy(file, QStringLiteral("repaired"),
                             QStringLiteral("before saving them without the %1 entries they lost").arg(m_lostEntries));
        m_newerDocumentVersion = version > CURRENT_CLIENT_OPTIONS_VERSION ? version : 0;
        if (m_newerDocumentVersion != 0) {
            qCWarning(clientOptionsLog).noquote()
                << QStringLiteral("The client options are of version %1, newer than this client's %2; "
                                  "they are kept aside before the first save")
                       .arg(version)
                       .arg(CURRENT_CLIENT_OPTIONS_VERSION);
        }
        loaded = true;
    } catch (const std::runtime_error& error) {
        m_loadFailed = true;
        m_loadErrorText = QString::fromUtf8(error.what());
        qCWarning(clientOptionsLog).noquote() << "Could not load the client options:" << m_loadErrorText;
        keepBrokenDocument(file);
        setDefaults(false);
        resetSections();
        fromJson(QJsonDocument());
    }
    if (loaded)
        emitAllOptionsChanged();
    mergeDefaultGlobalShortcuts();
    m_ownDocumentOnDisk = toJson();
}

void TClientOptions::resetSections()
{
    m_clientWindowOptions = TClientWindowOptions();
    m_hotkeyOptions = THotkeyOptions();
    m_chatOptions = TChatOptions();
    m_whiteBlacklistOptions = TWhiteBlacklistOptions();
    m_surveyInvitationOptions = TSurveyInvitationOptions();
    m_pinnedCharacters.clear();
    m_rendererChangeConfirmationRequired = false;
}

void TClientOptions::loadTutorialOptions()
{
    if (!m_pFileSystemHelper) {
        return;
    }
    bool loaded = false;
    try {
        const QJsonObject root = readUpgradedRootObject(m_pFileSystemHelper->readTutorialClientOptionsDocument());
        setDefaults(true);
        fromJson(QJsonDocument(root));
        loaded = true;
    } catch (const std::runtime_error&) {
        m_loadFailed = true;
        fromJson(QJsonDocument());
    }
    if (loaded)
        emitAllOptionsChanged();
}

void TClientOptions::keepBrokenDocument(const QFileInfo& file)
{
    if (!file.exists()) {
        return;
    }
    const QString path = file.filePath();
    const QString keptPath = ::shared::moveFileAside(path, QStringLiteral("broken"));
    if (!keptPath.isEmpty()) {
        m_loadErrorText += QStringLiteral("\nThe damaged file was kept as '%1'.").arg(keptPath);
        qCWarning(clientOptionsLog).noquote() << "Moved the unreadable client options to" << keptPath;
    } else {
        m_savingBlocked = true;
        m_loadErrorText += QStringLiteral("\nThe damaged file could not be moved aside; it is left untouched and your "
                                          "settings will not be saved until it is removed.");
        qCWarning(clientOptionsLog).noquote()
            << "Could not move the unreadable client options" << path << "aside; saving is off";
    }
}

void TClientOptions::keepDocumentBeforeUpgrade(const QFileInfo& file, int version)
{
    // A document without a version is of the first layout.
    const int keptVersion = std::max(version, 0);
    keepDocumentCopy(file, QStringLiteral("version-%1").arg(keptVersion),
                     QStringLiteral("before upgrading them from version %1").arg(keptVersion));
}

void TClientOptions::keepDocumentCopy(const QFileInfo& file, const QString& kind, const QString& why)
{
    if (!file.exists())
        return;
    const QString keptPath = ::shared::keptFilePath(file.filePath(), kind);
    if (QFile::copy(file.filePath(), keptPath)) {
        qCInfo(clientOptionsLog).noquote() << "Kept the client options as" << keptPath << why;
        return;
    }
    m_savingBlocked = true;
    qCWarning(clientOptionsLog).noquote()
        << "Could not keep the client options as" << keptPath << why << "; they are not saved over";
}

bool TClientOptions::keepNewerDocument()
{
    const int version = m_newerDocumentVersion;
    const QString path = m_pFileSystemHelper->getConfigFilePath(::marok::shared::CLIENT_OPTIONS_FILE_NAME);
    if (!QFileInfo::exists(path)) {
        // Gone since the load: there is nothing left that the save could overwrite.
        m_newerDocumentVersion = 0;
        return true;
    }
    const QString keptPath = ::shared::keptFilePath(path, QStringLiteral("version-%1").arg(version));
    if (!QFile::copy(path, keptPath)) {
        qCWarning(clientOptionsLog).noquote()
            << "Client options not saved: could not copy the options of version" << version << "to" << keptPath;
        reportSaveFailure(
            QStringLiteral("Marok could not save your configuration:\nThe settings of a newer version could not be "
                           "kept as '%1'. They stay as they are; Marok tries again at the next save.")
                .arg(keptPath));
        return false;
    }
    m_newerDocumentVersion = 0;
    qCWarning(clientOptionsLog).noquote() << "Kept the client options of version" << version << "as" << keptPath;
    Q_EMIT keptNewerClientOptions(version, keptPath);
    return true;
}

int TClientOptions::getNewerDocumentVersion() const
{
    return m_newerDocumentVersion;
}

void TClientOptions::saveToJsonFile()
{
    if (!m_pFileSystemHelper || isOptionsModeSet()) {
        return;
    }
    if (m_savingBlocked) {
        if (QFileInfo::exists(m_pFileSystemHelper->getConfigFilePath(::marok::shared::CLIENT_OPTIONS_FILE_NAME))) {
            qCWarning(clientOptionsLog) << "Client options not saved: the damaged options file is still in place";
            return;
        }
        m_savingBlocked = false;
    }
    if (m_newerDocumentVersion != 0 && !keepNewerDocument()) {
        return;
    }
    // The close saves, and the application's end saves again: each writes only what this client
    // changed since it last read or wrote the file, so that a second client's save in between
    // stays.
    const QJsonDocument own = toJson();
    const QFileInfo file(m_pFileSystemHelper->getConfigFilePath(::marok::shared::CLIENT_OPTIONS_FILE_NAME));
    const std::optional<QJsonDocument> toSave = documentToSave(own, file);
    if (!toSave) {
        return;
    }
    const QJsonDocument& document = *toSave;
    try {
        m_pFileSystemHelper->writeClientOptionsDocument(document);
        m_savedSinceLoad = true;
        m_documentOnDisk = document;
        m_ownDocumentOnDisk = own;
        m_saveFailureReported = false;
    } catch (const std::exception& error) {
        qCWarning(clientOptionsLog).noquote() << "Saving the client options failed:" << error.what();
        reportSaveFailure(
            QStringLiteral("Marok could not save your configuration:\n%1").arg(QString::fromUtf8(error.what())));
    }
}

std::optional<QJsonDocument> TClientOptions::documentToSave(const QJsonDocument& own, const QFileInfo& file)
{
    if (!file.exists())
        return own;
    QJsonDocument onDisk;
    try {
        onDisk = m_pFileSystemHelper->readClientOptionsDocument(file);
    } catch (const std::exception& error) {
        qCWarning(clientOptionsLog).noquote()
            << "The options file cannot be read before the save; this client's options replace it:" << error.what();
        return own;
    }
    if (!onDisk.isObject() || clientOptionsDocumentVersion(onDisk.object()) != CURRENT_CLIENT_OPTIONS_VERSION)
        return own;
    const bool writtenByAnother = onDisk != m_documentOnDisk;
    // The first save over the file as it was read writes what the read made of it: the values it
    // mended and the entries it dropped as well.
    if (!writtenByAnother && !m_savedSinceLoad)
        return own == onDisk ? std::nullopt : std::optional<QJsonDocument>(own);
    const QJsonDocument merged(
        mergedJsonObject(m_ownDocumentOnDisk.object(), own.object(), onDisk.object(), clientOptionsArrayEntryKeys));
    if (merged == onDisk) {
        // Nothing of this client's is missing from the file: it stays as it is.
        m_documentOnDisk = onDisk;
        m_ownDocumentOnDisk = own;
        return std::nullopt;
    }
    if (writtenByAnother)
        qCInfo(clientOptionsLog) << "Another client saved the options file since this one read it: only this "
                                    "client's own changes are written over it";
    return merged;
}

void TClientOptions::reportSaveFailure(const QString& text)
{
    // The start's save fails and the close's fails again, mostly for the same reason: the player
    // is told once until a save succeeds; the log has each.
    if (m_saveFailureReported)
        return;
    m_saveFailureReported = true;
    Q_EMIT failedToSaveClientOptions(text);
}

}  // namespace marok::config
