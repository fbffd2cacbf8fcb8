/*
 * Turns lines of the form "key = value" into client options, chat channels, name lists and
 * hotkeys. convert() splits each line and offers it to the parsers in turn until one returns true;
 * a line that none of them accepts is dropped silently. The parsers write straight into the member
 * option objects, so results build up line by line. Numbers that cannot be read are replaced by a
 * default chosen at each call, often one that a later range check rejects.
 */
#include "config/standaloneclientconfigconverter.h"

#include "config/clientoption.h"
#include "config/defaulthotkeysets.h"
#include "config/hotkeyconstants.h"
#include "config/hotkeyset.h"
#include "config/optionschemes.h"

#include <QKeySequence>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <utility>

namespace marok::config {

namespace {

// The spaces belong to the separator: "Levels=yes" is not split and is therefore skipped by
// convert().
const QString KEY_VALUE_SEPARATOR = QStringLiteral(" = ");

bool isKey(const TPreprocessedLine& line, const char* key)
{
    return line.key.compare(QLatin1String(key), Qt::CaseInsensitive) == 0;
}

// Everything except "yes", including "1", "true" and empty text, counts as false.
bool readFlag(const QString& value)
{
    return value.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
}

int readWholeNumber(const QString& value, int defaultValue)
{
    // toInt() returns 0 on failure, which is also a valid number, so only ok tells the two apart.
    // Text such as "12abc" and values too large for int give the default.
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok ? number : defaultValue;
}

// The text between the brackets split at every comma; empty without both brackets.
QStringList readList(const QString& value, QChar opening, QChar closing)
{
    if (value.size() < 2 || !value.startsWith(opening) || !value.endsWith(closing))
        return {};
    // Empty parts are kept because parseHotkey() addresses its items by position; dropping one
    // would shift all the fields after it.
    return value.mid(1, value.size() - 2).split(QLatin1Char(','), Qt::KeepEmptyParts);
}

// Drops the first and last character, whatever they are.
QString readQuotedText(const QString& value)
{
    return value.size() < 2 ? QString() : value.mid(1, value.size() - 2);
}

// The key sequence of the older client's key number: F1-F12, then with Shift, then with Ctrl.
QKeySequence keySequenceForNumber(int number)
{
    constexpr int KEYS_PER_ROW = 12;
    // Keeps the index into PATTERNS within its three entries. Callers pass 99 for an unreadable
    // number, which ends here as an empty sequence.
    if (number < 0 || number >= 3 * KEYS_PER_ROW)
        return {};
    static const char* const PATTERNS[] = {"F%1", "Shift+F%1", "Ctrl+F%1"};
    // Number 14 gives row 14 / 12 = 1 and key 14 % 12 + 1 = 3, so "Shift+F3".
    const QString text = QString::fromLatin1(PATTERNS[number / KEYS_PER_ROW]).arg(number % KEYS_PER_ROW + 1);
    return QKeySequence::fromString(text, QKeySequence::NativeText);
}

}  // namespace

TStandAloneClientConfigConverter::TStandAloneClientConfigConverter(TObjectTraitsLookup objectTraitsLookup)
    : m_objectTraitsLookup(std::move(objectTraitsLookup))
{
    // Set before any line is read; none of the parsers below touches this option.
    m_options.setBoolOption(EClientOption::DragAndDropDefaultActionIsMoveAll, false);
    // The lambda is generic because parseIgnoredOptions is const and so has a different member
    // pointer type. Each stored parser captures this, so it keeps working on this very object.
    const auto bind = [this](auto parser) {
        return [this, parser](const TPreprocessedLine& line) { return (this->*parser)(line); };
    };
    // The parsers match distinct keys, so their order does not affect the result. A key added to
    // two of them would be handled by the earlier one alone.
    m_parsers = {bind(&TStandAloneClientConfigConverter::parseGeneralOptions),
                 bind(&TStandAloneClientConfigConverter::parseConsoleOptions),
                 bind(&TStandAloneClientConfigConverter::parseCreatureOptions),
                 bind(&TStandAloneClientConfigConverter::parseGraphicOptions),
                 bind(&TStandAloneClientConfigConverter::parseIgnoredOptions),
                 bind(&TStandAloneClientConfigConverter::parseChannelOptions),
                 bind(&TStandAloneClientConfigConverter::parseWhiteBlackListOptions),
                 bind(&TStandAloneClientConfigConverter::parseHotkeyOptions)};
}

TStandAloneClientConfigConverter::~TStandAloneClientConfigConverter() = default;

// Nothing is reset here, so a second call adds to the results of the first.
void TStandAloneClientConfigConverter::convert(QTextStream& stream)
{
    QString rawLine;
    while (stream.readLineInto(&rawLine)) {
        const QString trimmed = rawLine.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        // Trimming has already removed a trailing space, so a line with an empty value, "Ignore =
        // ", arrives as "Ignore =", yields a single part and is skipped.
        const QStringList parts = trimmed.split(KEY_VALUE_SEPARATOR, Qt::KeepEmptyParts);
        if (parts.size() != 2)
            continue;
        const TPreprocessedLine line{parts[0], parts[1]};
        for (const TParser& parser : m_parsers) {
            if (parser(line))
                break;
        }
    }
}

bool TStandAloneClientConfigConverter::parseGeneralOptions(const TPreprocessedLine& line)
{
    const bool flag = readFlag(line.value);
    if (isKey(line, "ClassicControl")) {
        m_options.setControlScheme(flag ? EControlScheme::Classic : EControlScheme::Legacy);
        return true;
    }
    if (isKey(line, "AutoChaseOff")) {
        // The stored option has the opposite sense of the key: "AutoChaseOff = yes" stores false.
        m_options.setBoolOption(EClientOption::AutoChaseEnabled, !flag);
        return true;
    }
    // Only keys whose "yes" means true belong in this table; inverted or many-valued keys need
    // their own branch, as above.
    static const std::pair<const char*, EClientOption> FLAGS[] = {
        {"QuickLootAllCorpsesOnCoordinate", EClientOption::QuickLootAllCorpsesOnCoordinateEnabled},
        {"CooldownBar", EClientOption::CooldownBarEnabled},
        {"AskBeforeBuy", EClientOption::StoreAskBeforeBuyingProducts},
        {"StayLoggedDefault", EClientOption::SessionRemainLoggedIn}};
    for (const auto& [key, option] : FLAGS) {
        if (isKey(line, key)) {
            m_options.setBoolOption(option, flag);
            return true;
        }
    }
    return false;
}

bool TStandAloneClientConfigConverter::parseConsoleOptions(const TPreprocessedLine& line)
{
    static const std::pair<const char*, EClientOption> FLAGS[] = {
        {"InfoMessages", EClientOption::ConsoleShowInfoMessages},
        {"EventMessages", EClientOption::ConsoleShowEventMessages},
        {"StatusMessages", EClientOption::ConsoleShowStatusMessagesOwn},
        {"StatusMsgOfOthers", EClientOption::ConsoleShowStatusMessagesOfOthers},
        {"TimeStamps", EClientOption::ConsoleShowTimestamps},
        {"Levels", EClientOption::ConsoleShowLevels},
        {"TextualEffects", EClientOption::GameWindowShowTextualEffects},
        {"PrivateMessages", EClientOption::GameWindowShowPrivateMessages}};
    for (const auto& [key, option] : FLAGS) {
        if (isKey(line, key)) {
            m_options.setBoolOption(option, readFlag(line.value));
            return true;
        }
    }
    return false;
}

bool TStandAloneClientConfigConverter::parseCreatureOptions(const TPreprocessedLine& line)
{
    const bool flag = readFlag(line.value);
    if (isKey(line, "CreatureInfo")) {
        // A level, not a flag: 0 shows nothing, 1 shows the bars without names, and 2 adds the
        // names. Unreadable text counts as 0.
        const int info = readWholeNumber(line.value, 0);
        m_options.setBoolOption(EClientOption::PlayerShowName, info == 2);
        m_options.setBoolOption(EClientOption::CreatureShowName, info == 2);
        m_options.setBoolOption(EClientOption::PlayerShowHealth, info > 0);
        m_options.setBoolOption(EClientOption::PlayerShowMana, info > 0);
        m_options.setBoolOption(EClientOption::CreatureShowHealth, info > 0);
        return true;
    }
    if (isKey(line, "CreatureMarks")) {
        m_options.setBoolOption(EClientOption::PlayerShowMarks, flag);
        m_options.setBoolOption(EClientOption::CreatureShowMarks, flag);
        return true;
    }
    if (isKey(line, "CreaturePvPFrames")) {
        m_options.setBoolOption(EClientOption::CombatShowFrames, flag);
        m_options.setBoolOption(EClientOption::CombatShowPvpFrames, flag);
        return true;
    }
    if (isKey(line, "CreatureIcons")) {
        m_options.setBoolOption(EClientOption::CreatureShowNpcIcon, flag);
        return true;
    }
    return false;
}

bool TStandAloneClientConfigConverter::parseGraphicOptions(const TPreprocessedLine& line)
{
    const bool flag = readFlag(line.value);
    if (isKey(line, "BasicBrightness")) {
        // Limited to the option's range, so that a damaged file cannot store an impossible light level.
        const double brightness = line.value.toDouble();
        const float level = static_cast<float>(std::isfinite(brightness) ? brightness / 128.0 : 0.0);
        m_options.setFloatOption(EClientOption::LightAmbientLevel,
                                 applyReadRange(EClientOption::LightAmbientLevel, level));
        return true;
    }
    if (isKey(line, "ConfineFramerate")) {
        // Only the low eight bits count.
        const auto limit = static_cast<quint8>(readWholeNumber(line.value, 60));
        // A limit above 200 means unlimited, yet a number in range is still stored: 255 gives
        // disabled with 200, 5 gives enabled with 10. Because of the narrowing, 300 is treated as
        // 44.
        m_options.setBoolOption(EClientOption::FrameRateLimitEnabled, limit <= 200);
        m_options.setIntOption(EClientOption::FrameRateLimit, std::clamp<int>(limit, 10, 200));
        return true;
    }
    if (isKey(line, "LightEffects")) {
        m_options.setBoolOption(EClientOption::LightEffectsEnabled, flag);
        return true;
    }
    if (isKey(line, "Antialiasing")) {
        m_options.setIntOption(EClientOption::AntialiasingMode, flag ? 1 : 0);
        return true;
    }
    if (isKey(line, "NoStretching")) {
        m_options.setBoolOption(EClientOption::GameWindowScaleOnlyByEvenMultiples, flag);
        return true;
    }
    return false;
}

// Claims known keys that are not converted: returning true ends the search in convert() without
// changing any option.
bool TStandAloneClientConfigConverter::parseIgnoredOptions(const TPreprocessedLine& line) const
{
    static const char* const KEYS[] = {
        "SortOrderBuy",  "SortOrderSell",    "SellEquipped",     "IgnoreCapacity", "BuyWithBackpacks",
        "ExperienceBar", "LevelBar",         "StaminaBar",       "MagLevelBar",    "OfflineTrainingBar",
        "SkillBars",     "BuddySortmethods", "BuddyHideOffline", "buddy",          "OpenDialogs",
        "AutomapZoom",   "ChaseMode",        "AttackMode",       "SecureMode"};
    return std::any_of(std::begin(KEYS), std::end(KEYS), [&line](const char* key) { return isKey(line, key); });
}

bool TStandAloneClientConfigConverter::parseChannelOptions(const TPreprocessedLine& line)
{
    if (!isKey(line, "OpenChannel"))
        return false;
    // Only the low sixteen bits count.
    const auto channel = static_cast<quint16>(readWholeNumber(line.value, 10));
    // Channels 0 to 9 are accepted. The default of 10 lies just outside, so unreadable text is
    // rejected by the same check.
    if (channel > 9)
        return false;
    m_chatOptions.openChannels.push_back(channel);
    return true;
}

bool TStandAloneClientConfigConverter::parseWhiteBlackListOptions(const TPreprocessedLine& line)
{
    std::vector<QString>* pNames = nullptr;
    if (isKey(line, "Ignore"))
        pNames = &m_whiteBlacklistOptions.blacklistedNames;
    else if (isKey(line, "White"))
        pNames = &m_whiteBlacklistOptions.whitelistedNames;
    else
        return false;
    // {"A","B"} appends A and B. Repeated lines extend the same list, and a value without brackets
    // adds nothing although the line still counts as handled.
    for (const QString& item : readList(line.value, QLatin1Char('{'), QLatin1Char('}')))
        pNames->push_back(readQuotedText(item));
    return true;
}

bool TStandAloneClientConfigConverter::parseHotkeyOptions(const TPreprocessedLine& line)
{
    if (isKey(line, "HotkeyActivePreset")) {
        m_hotkeyOptions.setCurrentHotkeySetName(readQuotedText(line.value));
        return true;
    }
    if (isKey(line, "AutoSwitchPreset")) {
        m_hotkeyOptions.setAutoSwitchHotkeyPreset(readFlag(line.value));
        return true;
    }
    // isKey() compares whole keys, so "HotkeyPreset" is never mistaken for "Hotkey".
    const bool preset = isKey(line, "HotkeyPreset");
    if (!preset && !isKey(line, "Hotkey"))
        return false;
    QStringList items = readList(line.value, QLatin1Char('('), QLatin1Char(')'));
    // The plain form has no preset name, so one is put in front to reach the six items
    // parseHotkey() expects. The inner quotes are needed because readQuotedText() strips one
    // character from each end.
    if (!preset)
        items.prepend(QStringLiteral("\"Default\""));
    return parseHotkey(items);
}

bool TStandAloneClientConfigConverter::parseHotkey(const QStringList& items)
{
    // Preset name, key number, text, object id, liquid type or upgrade tier, use type.
    if (items.size() != 6)
        return false;
    const QString presetName = readQuotedText(items[0]);
    const QKeySequence keySequence = keySequenceForNumber(readWholeNumber(items[1], 99));

    QString text = readQuotedText(items[2]);
    // The file holds one entry per line, so quotes and line breaks inside a text are stored
    // escaped and restored here, before the check for a final line break.
    text.replace(QLatin1String("\\\""), QLatin1String("\"")).replace(QLatin1String("\\n"), QLatin1String("\n"));
    // A final line break means the text is sent at once: "hi\n" becomes the text "hi" with sending
    // on. A text of only "\n" ends up empty and is then treated as having no text.
    const bool sendAutomatically = text.endsWith(QLatin1Char('\n'));
    if (sendAutomatically)
        text.chop(1);

    // Only the low sixteen bits count, and 0 stands for no object.
    const auto objectTypeId = static_cast<quint16>(readWholeNumber(items[3], 0));
    // One field with two meanings; the object's traits decide below whether it is a liquid type or
    // an upgrade tier.
    const auto liquidOrTier = static_cast<quint8>(readWholeNumber(items[4], 0));
    const int useNumber = readWholeNumber(items[5], 99);

    TMarokHotkeyActionSetting setting;
    // Text takes precedence over an object. With neither, the setting stays empty and the line is
    // rejected further down.
    if (!text.isEmpty()) {
        setting.chatText = text;
        setting.sendAutomatically = sendAutomatically;
    } else if (objectTypeId != 0) {
        // The lookup may be unset; default traits are used then instead of calling it.
        const THotkeyObjectTraits traits = m_objectTraitsLookup ? m_objectTraitsLookup(objectTypeId)
                                                                : THotkeyObjectTraits{};
        switch (useNumber) {
        case 1:
            setting.useType = EHotkeyUseObjectType::UseOnTarget;
            break;
        case 2:
            setting.useType = EHotkeyUseObjectType::UseOnYourself;
            break;
        case 3:
            setting.useType = EHotkeyUseObjectType::Equip;
            break;
        default:
            // Reached for every other number, including the 99 of an unreadable field; the
            // object's traits then decide between choosing a target and plain use.
            setting.useType = traits.multiUse ? EHotkeyUseObjectType::SelectUseTarget : EHotkeyUseObjectType::Use;
            break;
        }
        // The liquid trait is tested first, so it wins if both traits are set.
        if (traits.liquid)
            setting.setObjectWithLiquidType(objectTypeId, liquidOrTier);
        else if (traits.upgradeClassified)
            setting.setObjectWithUpgradeTier(objectTypeId, liquidOrTier);
        else
            setting.setObject(objectTypeId);
    }
    // Checked before the preset is touched, so an unusable line does not create a preset.
    if (keySequence.isEmpty() || setting.isEmpty())
        return false;

    // A preset seen for the first time starts from the default global shortcuts. This must come
    // before adding the hotkey and only when the name is absent, so that hotkeys converted earlier
    // are left alone.
    if (m_hotkeyOptions.hotkeySetNames().count(presetName) == 0)
        m_hotkeyOptions.setAllHotkeys(presetName, defaultGlobalShortcutsBindings(GLOBAL_SHORTCUTS_HOTKEY_SET_NAME));
    // The line carries no chat mode, so the hotkey is stored under both; otherwise it would exist
    // in one mode only.
    m_hotkeyOptions.addHotkey(presetName, CHAT_MODE_OFF, keySequence, setting);
    m_hotkeyOptions.addHotkey(presetName, CHAT_MODE_ON, keySequence, setting);
    return true;
}

}  // namespace marok::config
