#include "config/hotkeyoptionsjson.h"

#include "config/clientoptionslog.h"
#include "config/jsonintegers.h"
#include "config/optionsnumbers.h"
#include "shared/json/jsonvalidators.h"

#include <QJsonValue>
#include <QKeySequence>
#include <QSet>
#include <QtDebug>

#include <array>
#include <optional>
#include <stdexcept>

namespace marok::config {

namespace {

const QString CHAT_OFF_MEMBER = QStringLiteral("chatOff");
constexpr int OBJECT_TYPE_ID_MAXIMUM = 65535;
constexpr int BYTE_MAXIMUM = 255;
const QString CHAT_ON_MEMBER = QStringLiteral("chatOn");

const std::array<const char*, 5> USE_TYPE_TEXTS = {"Use", "UseOnYourself", "UseOnTarget", "SelectUseTarget", "Equip"};

const QString& chatModeMember(uint8_t chatMode)
{
    return chatMode == CHAT_MODE_OFF ? CHAT_OFF_MEMBER : CHAT_ON_MEMBER;
}

QString useTypeText(EHotkeyUseObjectType useType)
{
    const int index = static_cast<int>(useType);
    if (index < 0 || index >= static_cast<int>(USE_TYPE_TEXTS.size())) {
        throw std::out_of_range("invalid map<K, T> key");
    }
    return QLatin1String(USE_TYPE_TEXTS[static_cast<std::size_t>(index)]);
}

EHotkeyUseObjectType useTypeOfText(const QString& text)
{
    for (std::size_t index = 0; index < USE_TYPE_TEXTS.size(); ++index) {
        if (text == QLatin1String(USE_TYPE_TEXTS[index])) {
            return static_cast<EHotkeyUseObjectType>(index);
        }
    }
    return EHotkeyUseObjectType::Use;
}

uint8_t lowByteOf(const QJsonValue& value)
{
    return static_cast<uint8_t>(truncatedJsonInteger(value) & 0xFF);
}

QKeySequence keySequenceOfText(const QString& text)
{
    return QKeySequence::fromString(text, QKeySequence::PortableText);
}

QString textOfKeySequence(const QKeySequence& keySequence)
{
    return keySequence.toString(QKeySequence::PortableText);
}

// Qt reads text it does not know as an unknown key, and a character without a name (a NUL) as a
// key whose text is empty: both are written back as other text (or none). Where the text read is
// already the one Qt writes for the sequence (as in every file the client saved), reading it
// again would give the same sequence, and is skipped.
bool isWritableKeySequence(const QKeySequence& keySequence, const QString& readText, const QString& writtenText)
{
    return !keySequence.isEmpty() && (writtenText == readText || keySequenceOfText(writtenText) == keySequence);
}

QJsonArray bindingsToJson(const THotkeyBindingList& bindings)
{
    QJsonArray array;
    for (const auto& [keySequence, setting] : bindings) {
        if (setting.isEmpty()) {
            continue;
        }
        array.append(QJsonObject{{QStringLiteral("keysequence"), textOfKeySequence(keySequence)},
                                 {QStringLiteral("actionsetting"), hotkeyActionSettingToJson(setting)}});
    }
    return array;
}

QString chatModeName(uint8_t chatMode)
{
    return chatMode == CHAT_MODE_OFF ? QStringLiteral("chat off") : QStringLiteral("chat on");
}

// Whether the setting `json` describes is an object or a passive ability, which numbers name.
bool namedByNumbers(const QJsonObject& json)
{
    return !json.contains(QStringLiteral("chatText")) && !json.contains(QStringLiteral("action"))
        && (json.contains(QStringLiteral("useObject")) || json.contains(QStringLiteral("passiveAbility")));
}

// The numbers of one binding's or button's setting within what they may hold, in a copy of
// `json`: an object or a passive ability that is no whole number of its ids names nothing, and
// drops the entry; a liquid or a tier beyond a byte ends at its bound. Each is logged.
std::optional<QJsonObject> withNumbersInRange(const QJsonObject& json, const QString& entryName)
{
    const QString where = QStringLiteral("hotkey %1").arg(entryName);
    const QString dropped = QStringLiteral("the entry is dropped");
    if (!json.contains(QStringLiteral("useObject"))) {
        const QJsonValue ability = json.value(QStringLiteral("passiveAbility"));
        if (!wholeNumberInRange(ability, QStringLiteral("passiveAbility of %1").arg(where), 1, BYTE_MAXIMUM, dropped))
            return std::nullopt;
        return json;
    }
    if (!wholeNumberInRange(json.value(QStringLiteral("useObject")), QStringLiteral("useObject of %1").arg(where), 1,
                            OBJECT_TYPE_ID_MAXIMUM, dropped))
        return std::nullopt;
    QJsonObject checked = json;
    for (const QString& key : {QStringLiteral("liquidType"), QStringLiteral("upgradeTier")}) {
        if (json.value(key).isDouble())
            checked.insert(key, readRangedInteger(json, key, where, 0, BYTE_MAXIMUM, 0));
    }
    return checked;
}

// The setting of one binding or button, none when a number of it drops the entry (logged). A
// chat text over the limit (never written by the client, so an edited or foreign file) is cut to
// the limit with a warning naming the binding, instead of failing the whole document. The
// binding's name is made only for a warning.
template <typename NameOfBinding>
std::optional<TMarokHotkeyActionSetting> readBindingSetting(const QJsonObject& json, const NameOfBinding& nameOfBinding)
{
    const QJsonValue chatText = json.value(QStringLiteral("chatText"));
    if (!chatText.isString() || chatText.toString().size() <= MAXIMUM_HOTKEY_CHAT_TEXT_LENGTH) {
        if (!namedByNumbers(json))
            return hotkeyActionSettingFromJson(json);
        const std::optional<QJsonObject> checked = withNumbersInRange(json, nameOfBinding());
        if (!checked)
            return std::nullopt;
        return hotkeyActionSettingFromJson(*checked);
    }
    const QString text = chatText.toString();
    int length = MAXIMUM_HOTKEY_CHAT_TEXT_LENGTH;
    if (text.at(length - 1).isHighSurrogate()) {
        --length;
    }
    qCWarning(clientOptionsLog).noquote()
        << QStringLiteral("Hotkey %1: the chat text of %2 characters is longer than %3; "
                          "it was cut to %4")
               .arg(nameOfBinding(), QString::number(text.size()), QString::number(MAXIMUM_HOTKEY_CHAT_TEXT_LENGTH),
                    QString::number(length));
    QJsonObject cut = json;
    cut.insert(QStringLiteral("chatText"), text.left(length));
    return hotkeyActionSettingFromJson(cut);
}

// The number of bindings lost: dropped for what they hold, or repeating a key sequence read
// before.
int readBindings(const QJsonArray& array, const QString& setName, uint8_t chatMode, THotkeyOptions& options)
{
    QSet<QKeySequence> boundKeys;
    int collapsed = 0;
    int dropped = 0;
    for (const QJsonValue& element : array) {
        const QJsonObject binding = element.toObject();
        const QJsonValue keyText = binding.value(QStringLiteral("keysequence"));
        const QJsonValue settingJson = binding.value(QStringLiteral("actionsetting"));
        if (!element.isObject() || !keyText.isString() || !settingJson.isObject()) {
            continue;
        }
        const QString readText = keyText.toString();
        const QKeySequence keySequence = keySequenceOfText(readText);
        const QString writtenText = textOfKeySequence(keySequence);
        if (!isWritableKeySequence(keySequence, readText, writtenText)) {
            // Kept, the binding would change at every save.
            qCWarning(clientOptionsLog).noquote()
                << QStringLiteral("Hotkey set '%1', %2: '%3' names no key; the binding was dropped")
                       .arg(setName, chatModeName(chatMode), readText);
            ++dropped;
            continue;
        }
        const auto bindingName = [&] {
            return QStringLiteral("set '%1', %2, %3").arg(setName, chatModeName(chatMode), writtenText);
        };
        const std::optional<TMarokHotkeyActionSetting> read = readBindingSetting(settingJson.toObject(), bindingName);
        if (!read) {
            ++dropped;
            continue;
        }
        const TMarokHotkeyActionSetting& setting = *read;
        if (setting.isEmpty()) {
            // Empty settings are never written: kept, the key would hold back the default bound to
            // it until the next save, and at the start after it the default would be back.
            qCWarning(clientOptionsLog).noquote()
                << QStringLiteral("Hotkey %1 names no action; the binding was dropped").arg(bindingName());
            ++dropped;
            continue;
        }
        if (boundKeys.contains(keySequence))
            ++collapsed;
        boundKeys.insert(keySequence);
        options.addHotkey(setName, chatMode, keySequence, setting);
    }
    if (collapsed > 0) {
        // One key holds one binding: the save writes each key once.
        qCWarning(clientOptionsLog).noquote()
            << QStringLiteral("Hotkey set '%1', %2: %3 bindings repeated a key bound before them; each of the %4 "
                              "keys keeps its last binding")
                   .arg(setName, chatModeName(chatMode))
                   .arg(collapsed)
                   .arg(boundKeys.size());
    }
    return collapsed + dropped;
}

}  // namespace

QJsonObject hotkeyActionSettingToJson(const TMarokHotkeyActionSetting& setting)
{
    QJsonObject json;
    if (!setting.chatText.isEmpty()) {
        json.insert(QStringLiteral("chatText"), setting.chatText);
        json.insert(QStringLiteral("sendAutomatically"), setting.sendAutomatically);
    } else if (!setting.gameActionName.isEmpty()) {
        json.insert(QStringLiteral("action"), setting.gameActionName);
    } else if (setting.objectTypeId != 0) {
        json.insert(QStringLiteral("useObject"), setting.objectTypeId);
        json.insert(QStringLiteral("useType"), useTypeText(setting.useType));
        if (setting.hasLiquid()) {
            json.insert(QStringLiteral("liquidType"), setting.liquidType);
        } else if (setting.hasUpgradeTier()) {
            json.insert(QStringLiteral("upgradeTier"), setting.upgradeTier);
        }
        if (setting.useType == EHotkeyUseObjectType::Equip) {
            json.insert(QStringLiteral("useEquipSmartMode"), setting.smartMode);
        }
    } else if (setting.passiveAbility != 0) {
        json.insert(QStringLiteral("passiveAbility"), setting.passiveAbility);
    }
    return json;
}

TMarokHotkeyActionSetting hotkeyActionSettingFromJson(const QJsonObject& json)
{
    TMarokHotkeyActionSetting setting;
    if (json.contains(QStringLiteral("chatText"))) {
        setting.chatText = ::shared::readJsonString(json, QStringLiteral("chatText"));
        setting.sendAutomatically = ::shared::readJsonBool(json, QStringLiteral("sendAutomatically"), false);
        if (setting.chatText.size() > MAXIMUM_HOTKEY_CHAT_TEXT_LENGTH) {
            throw std::runtime_error("Hotkey chat text is too long.");
        }
    } else if (json.contains(QStringLiteral("action"))) {
        setting.gameActionName = ::shared::readJsonString(json, QStringLiteral("action"));
    } else if (json.contains(QStringLiteral("useObject"))) {
        const auto objectTypeId = static_cast<uint16_t>(
            ::shared::readJsonInt(json, QStringLiteral("useObject"), 0, 2147483647, 0) & 0xFFFF);
        if (json.contains(QStringLiteral("liquidType"))) {
            setting.setObjectWithLiquidType(objectTypeId, lowByteOf(json.value(QStringLiteral("liquidType"))));
        } else if (json.contains(QStringLiteral("upgradeTier"))) {
            setting.setObjectWithUpgradeTier(objectTypeId, lowByteOf(json.value(QStringLiteral("upgradeTier"))));
        } else {
            setting.setObject(objectTypeId);
        }
        setting.useType = useTypeOfText(::shared::readJsonString(json, QStringLiteral("useType")));
        if (setting.useType == EHotkeyUseObjectType::Equip && json.contains(QStringLiteral("useEquipSmartMode"))) {
            setting.smartMode = json.value(QStringLiteral("useEquipSmartMode")).toBool(false);
        }
    } else if (json.contains(QStringLiteral("passiveAbility"))) {
        setting.passiveAbility = lowByteOf(json.value(QStringLiteral("passiveAbility")));
        if (setting.passiveAbility != 0) {
            setting.objectTypeId = 0;
        }
    }
    return setting;
}

QJsonArray actionBarMappingsToJson(const TActionBarMappings& mappings)
{
    QJsonArray array;
    for (const auto& [actionBar, buttons] : mappings) {
        for (const auto& [actionButton, setting] : buttons) {
            if (setting.isEmpty()) {
                continue;
            }
            array.append(QJsonObject{{QStringLiteral("actionBar"), actionBar},
                                     {QStringLiteral("actionButton"), actionButton},
                                     {QStringLiteral("actionsetting"), hotkeyActionSettingToJson(setting)}});
        }
    }
    return array;
}

TActionBarMappings actionBarMappingsFromJson(const QJsonArray& json, const QString& setName, int* pDroppedEntries)
{
    TActionBarMappings mappings;
    int dropped = 0;
    for (int position = 0; position < json.size(); ++position) {
        const QJsonValue element = json.at(position);
        const QJsonObject button = element.toObject();
        const QJsonValue actionBar = button.value(QStringLiteral("actionBar"));
        const QJsonValue actionButton = button.value(QStringLiteral("actionButton"));
        const QJsonValue settingJson = button.value(QStringLiteral("actionsetting"));
        if (!element.isObject() || !actionBar.isDouble() || !actionButton.isDouble() || !settingJson.isObject()) {
            continue;
        }
        const auto numberOfMapping = [&](const QJsonValue& value, const char* key, int maximum) {
            return wholeNumberInRange(
                value,
                QStringLiteral("%1 of hotkey set '%2', mapping %3").arg(QLatin1String(key), setName).arg(position + 1),
                1, maximum, QStringLiteral("the mapping is dropped"));
        };
        const std::optional<int> bar = numberOfMapping(actionBar, "actionBar", ACTION_BAR_COUNT);
        const std::optional<int> index = bar ? numberOfMapping(actionButton, "actionButton", ACTION_BUTTONS_PER_BAR)
                                             : std::nullopt;
        const auto buttonName = [&] {
            return QStringLiteral("set '%1', action bar %2 button %3")
                .arg(setName, QString::number(*bar), QString::number(*index));
        };
        const std::optional<TMarokHotkeyActionSetting> setting = index
            ? readBindingSetting(settingJson.toObject(), buttonName)
            : std::nullopt;
        if (!setting) {
            ++dropped;
            continue;
        }
        mappings[static_cast<uint8_t>(*bar)][static_cast<uint8_t>(*index)] = *setting;
    }
    if (pDroppedEntries != nullptr)
        *pDroppedEntries += dropped;
    return mappings;
}

QJsonObject hotkeyBindingsToJson(const THotkeyBindingsPerChatMode& bindings)
{
    QJsonObject json;
    for (const uint8_t chatMode : {CHAT_MODE_OFF, CHAT_MODE_ON}) {
        // A mode cleared on the hotkeys page is written as an empty list rather than failing
        // the whole save.
        const auto mode = bindings.find(chatMode);
        json.insert(chatModeMember(chatMode), mode == bindings.end() ? QJsonArray() : bindingsToJson(mode->second));
    }
    return json;
}

QJsonObject hotkeySetToJson(const THotkeySet& hotkeySet)
{
    QJsonObject json = hotkeyBindingsToJson(hotkeySet.bindings);
    json.insert(QStringLiteral("actionBarOptions"),
                QJsonObject{{QStringLiteral("mappings"), actionBarMappingsToJson(hotkeySet.actionBarMappings)}});
    return json;
}

QJsonObject hotkeyOptionsToJson(const THotkeyOptions& options)
{
    QJsonObject sets;
    for (const QString& setName : options.hotkeySetNames()) {
        sets.insert(setName, hotkeySetToJson(options.hotkeySet(setName)));
    }
    return QJsonObject{{QStringLiteral("autoSwitchHotkeyPreset"), options.autoSwitchHotkeyPreset()},
                       {QStringLiteral("showStaticHotkeysFirst"), options.showStaticHotkeysFirst()},
                       {QStringLiteral("currentHotkeySetName"), options.currentHotkeySetName()},
                       {QStringLiteral("hotkeySets"), sets}};
}

THotkeyOptions hotkeyOptionsFromJson(const QJsonObject& json, int* pLostEntries)
{
    int lost = 0;
    // A missing flag keeps the default of a new THotkeyOptions, so that a fresh start and a start
    // after a damaged file store the same value.
    THotkeyOptions options;
    options.setAutoSwitchHotkeyPreset(
        ::shared::readJsonBool(json, QStringLiteral("autoSwitchHotkeyPreset"), options.autoSwitchHotkeyPreset()));
    options.setShowStaticHotkeysFirst(
        ::shared::readJsonBool(json, QStringLiteral("showStaticHotkeysFirst"), options.showStaticHotkeysFirst()));

    const QJsonObject sets = ::shared::readJsonObject(json, QStringLiteral("hotkeySets"));
    for (auto set = sets.begin(); set != sets.end(); ++set) {
        const QString setName = set.key();
        const QJsonObject setJson = ::shared::readJsonObject(sets, setName);
        options.setHotkeySet(setName, THotkeySet());
        for (const uint8_t chatMode : {CHAT_MODE_OFF, CHAT_MODE_ON}) {
            lost += readBindings(::shared::readJsonArray(setJson, chatModeMember(chatMode)), setName, chatMode,
                                 options);
        }
        const QJsonValue actionBarOptions = setJson.value(QStringLiteral("actionBarOptions"));
        if (actionBarOptions.isObject()) {
            const QJsonValue mappings = actionBarOptions.toObject().value(QStringLiteral("mappings"));
            options.setActionBarMappings(setName,
                                         mappings.isArray()
                                             ? actionBarMappingsFromJson(mappings.toArray(), setName, &lost)
                                             : TActionBarMappings());
        }
    }

    const QString currentName = ::shared::readJsonString(json, QStringLiteral("currentHotkeySetName"));
    if (!currentName.isEmpty() && options.hotkeySetNames().count(currentName)) {
        options.setCurrentHotkeySetName(currentName);
    } else if (options.hasHotkeySets()) {
        options.setCurrentHotkeySetName(options.hotkeySetNameList().constFirst());
    }
    if (pLostEntries)
        *pLostEntries = lost;
    return options;
}

}  // namespace marok::config
