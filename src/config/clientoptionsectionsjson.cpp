#include "config/clientoptionsectionsjson.h"

#include "config/optionsnumbers.h"
#include "shared/json/jsonvalidators.h"

#include <QJsonValue>

#include <algorithm>
#include <array>
#include <optional>

namespace marok::config {

namespace {

// Indexed by button id; the names are stored as older clients spelled them.
const std::array<const char*, CONTROL_BUTTON_COUNT> CONTROL_BUTTON_NAMES = {
    "skillsWidget",
    "battleListWidget",
    "partyWidget",
    "vipWidget",
    "spellListWidget",
    "skillWheelDialog",
    "questDialog",
    "questTrackerWidget",
    "unjustifiedPoinsWidget",
    "preyDialog",
    "preyWidget",
    "rewardWallDialog",
    "analyticsSelectorWidget",
    "compendiumDialog",
    "cyclopediaDialog",
    "bosstiaryDialog",
    "bossslotsDialog",
    "bestiaryTrackerWidget",
    "imbuementTrackerWidget",
    "exaltationForgeDialog",
    "friendsDialog",
    "tournamentLeaderboardWidget",
    "tournamentDialog",
    "lenshelpFunction",
    "highscoresDialog",
};

// Window coordinates and sizes fit the 16 bits X11 gives them; a saved size of 0 is none.
constexpr int WINDOW_COORDINATE_MINIMUM = -32768;
constexpr int WINDOW_COORDINATE_MAXIMUM = 32767;
constexpr int CHANNEL_ID_MAXIMUM = 65535;
constexpr double SURVEY_ID_MAXIMUM = 4294967295.0;
constexpr int SURVEY_STATUS_MAXIMUM = 2;

int controlButtonIdOfName(const QString& name)
{
    for (int id = 0; id < CONTROL_BUTTON_COUNT; ++id) {
        if (name == QLatin1String(CONTROL_BUTTON_NAMES[static_cast<std::size_t>(id)])) {
            return id;
        }
    }
    return -1;
}

QJsonArray buttonNames(const std::vector<int>& ids)
{
    QJsonArray names;
    for (const int id : ids) {
        const QString name = controlButtonName(id);
        if (!name.isEmpty()) {
            names.append(name);
        }
    }
    return names;
}

std::vector<int> buttonIds(const QJsonValue& names)
{
    std::vector<int> ids;
    for (const QJsonValue& name : names.toArray()) {
        const int id = controlButtonIdOfName(name.toString());
        if (id >= 0) {
            ids.push_back(id);
        }
    }
    return ids;
}

QJsonArray namesToJson(const std::vector<QString>& names)
{
    QJsonArray array;
    for (const QString& name : names) {
        array.append(name);
    }
    return array;
}

std::vector<QString> namesFromJson(const QJsonArray& array)
{
    std::vector<QString> names;
    for (const QJsonValue& name : array) {
        names.push_back(name.toString());
    }
    return names;
}

}  // namespace

QString controlButtonName(int buttonId)
{
    if (buttonId < 0 || buttonId >= CONTROL_BUTTON_COUNT) {
        return QString();
    }
    return QLatin1String(CONTROL_BUTTON_NAMES[static_cast<std::size_t>(buttonId)]);
}

QJsonObject clientWindowOptionsToJson(const TClientWindowOptions& options)
{
    return QJsonObject{{QStringLiteral("clientWindowScreenName"), options.screenName},
                       {QStringLiteral("clientWindowPositionX"), options.positionX},
                       {QStringLiteral("clientWindowPositionY"), options.positionY},
                       {QStringLiteral("clientWindowWidth"), options.width},
                       {QStringLiteral("clientWindowHeight"), options.height},
                       {QStringLiteral("clientWindowIsMaximized"), options.isMaximized},
                       {QStringLiteral("clientWindowIsBorderless"), options.isBorderless}};
}

TClientWindowOptions clientWindowOptionsFromJson(const QJsonObject& json, const TClientWindowOptions& current)
{
    TClientWindowOptions options;
    options.screenName = ::shared::readJsonString(json, QStringLiteral("clientWindowScreenName"));
    const QString geometry = QStringLiteral("the window geometry");
    const auto coordinate = [&](const char* key, int minimum) {
        return readRangedInteger(json, QLatin1String(key), geometry, minimum, WINDOW_COORDINATE_MAXIMUM, 0);
    };
    options.positionX = coordinate("clientWindowPositionX", WINDOW_COORDINATE_MINIMUM);
    options.positionY = coordinate("clientWindowPositionY", WINDOW_COORDINATE_MINIMUM);
    options.width = coordinate("clientWindowWidth", 0);
    options.height = coordinate("clientWindowHeight", 0);
    options.isMaximized = ::shared::readJsonBool(json, QStringLiteral("clientWindowIsMaximized"), current.isMaximized);
    options.isBorderless = ::shared::readJsonBool(json, QStringLiteral("clientWindowIsBorderless"),
                                                  current.isBorderless);
    return options;
}

QJsonObject buttonBarOptionsToJson(const TButtonBarOptions& options)
{
    return QJsonObject{{QStringLiteral("enabledButtons"), buttonNames(options.enabledButtons)},
                       {QStringLiteral("disabledButtons"), buttonNames(options.disabledButtons)}};
}

TButtonBarOptions buttonBarOptionsFromJson(const QJsonObject& json)
{
    TButtonBarOptions options;
    options.enabledButtons = buttonIds(json.value(QStringLiteral("enabledButtons")));
    options.disabledButtons = buttonIds(json.value(QStringLiteral("disabledButtons")));
    for (int id = 0; id < CONTROL_BUTTON_COUNT; ++id) {
        const auto listed = [id](const std::vector<int>& ids) {
            return std::find(ids.begin(), ids.end(), id) != ids.end();
        };
        if (!listed(options.enabledButtons) && !listed(options.disabledButtons)) {
            options.enabledButtons.push_back(id);
        }
    }
    return options;
}

QJsonObject chatOptionsToJson(const TChatOptions& options)
{
    QJsonArray channels;
    for (const uint16_t channel : options.openChannels) {
        channels.append(channel);
    }
    return QJsonObject{{QStringLiteral("openChannels"), channels},
                       {QStringLiteral("chatModeOn"), options.chatModeOn},
                       {QStringLiteral("lootChannelOpen"), options.lootChannelOpen}};
}

TChatOptions chatOptionsFromJson(const QJsonObject& json, int* pDroppedEntries)
{
    TChatOptions options;
    const QJsonArray channels = ::shared::readJsonArray(json, QStringLiteral("openChannels"));
    for (int index = 0; index < channels.size(); ++index) {
        const std::optional<int> channel = wholeNumberInRange(
            channels.at(index), QStringLiteral("openChannels entry %1 of the chat options").arg(index + 1), 0,
            CHANNEL_ID_MAXIMUM, QStringLiteral("the channel is dropped"));
        if (channel)
            options.openChannels.push_back(static_cast<uint16_t>(*channel));
        else if (pDroppedEntries != nullptr)
            ++*pDroppedEntries;
    }
    options.chatModeOn = ::shared::readJsonBool(json, QStringLiteral("chatModeOn"), true);
    options.lootChannelOpen = ::shared::readJsonBool(json, QStringLiteral("lootChannelOpen"), false);
    return options;
}

QJsonObject whiteBlacklistOptionsToJson(const TWhiteBlacklistOptions& options)
{
    return QJsonObject{{QStringLiteral("blacklistedNames"), namesToJson(options.blacklistedNames)},
                       {QStringLiteral("whitelistedNames"), namesToJson(options.whitelistedNames)}};
}

TWhiteBlacklistOptions whiteBlacklistOptionsFromJson(const QJsonObject& json)
{
    TWhiteBlacklistOptions options;
    options.blacklistedNames = namesFromJson(::shared::readJsonArray(json, QStringLiteral("blacklistedNames")));
    options.whitelistedNames = namesFromJson(::shared::readJsonArray(json, QStringLiteral("whitelistedNames")));
    return options;
}

QJsonObject surveyInvitationOptionsToJson(const TSurveyInvitationOptions& options)
{
    return QJsonObject{{QStringLiteral("id"), static_cast<qint64>(options.id)},
                       {QStringLiteral("status"), options.status}};
}

TSurveyInvitationOptions surveyInvitationOptionsFromJson(const QJsonObject& json)
{
    TSurveyInvitationOptions options;
    const QString survey = QStringLiteral("the survey invitation");
    options.id = static_cast<uint32_t>(
        readRangedNumber(json, QStringLiteral("id"), survey, 0.0, SURVEY_ID_MAXIMUM, 0.0));
    options.status = readRangedInteger(json, QStringLiteral("status"), survey, 0, SURVEY_STATUS_MAXIMUM, 0);
    return options;
}

QJsonArray pinnedCharactersToJson(const std::set<QByteArray>& characters)
{
    QJsonArray array;
    for (const QByteArray& character : characters) {
        array.append(QString::fromLatin1(character.toHex()));
    }
    return array;
}

std::set<QByteArray> pinnedCharactersFromJson(const QJsonArray& json)
{
    std::set<QByteArray> characters;
    for (const QJsonValue& character : json) {
        characters.insert(QByteArray::fromHex(character.toString().toLatin1()));
    }
    return characters;
}

}  // namespace marok::config
