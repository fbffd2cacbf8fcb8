/*
 * Brings the JSON root of an older client options document to the current layout, one version at a
 * time. The entry function reads the version, runs the first step for a document at 0 or without a
 * usable version, and then walks a chain in which each step raises the version so that the next
 * one matches. Most steps are tables of renames that go through moveMember, which checks the JSON
 * type before it moves a value. The steps hand data on through the root object, so their order
 * counts: later steps look up names that earlier ones wrote.
 */
#include "config/clientoptionsmigration.h"

#include "config/defaulthotkeysets.h"
#include "config/hotkeyconstants.h"
#include "config/hotkeyoptionsjson.h"

#include <QJsonArray>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace marok::config {

namespace {

// Root member with the layout version. The step functions leave it alone;
// migrateClientOptionsDocument raises it after each step.
const QString VERSION_MEMBER = QStringLiteral("clientOptionsVersion");

// The JSON type a move demands of its source value. One call takes one kind, so a section with
// mixed types needs several calls.
enum class EMoveKind { Bool, Integer, Double };

// One member moved from a source object to one or more targets.
struct TMove
{
    // These names are plain pointers that own nothing; the tables below fill them with string
    // literals, which live as long as the program.
    const char* source;
    std::vector<const char*> targets;
};

// True for 3 and 3.0, false for 2.5, for a text and for a missing member, which QJsonObject::value
// returns as an undefined value.
bool isWholeNumber(const QJsonValue& value)
{
    if (!value.isDouble()) {
        return false;
    }
    const double number = value.toDouble();
    // Infinity equals its own floor, so without the finite test it would count as whole.
    return std::isfinite(number) && std::floor(number) == number;
}

bool hasKind(const QJsonValue& value, EMoveKind kind)
{
    switch (kind) {
    case EMoveKind::Bool:
        return value.isBool();
    case EMoveKind::Integer:
        return isWholeNumber(value);
    case EMoveKind::Double:
        return value.isDouble();
    }
    // Reached only by a value that is none of the enumerators. With no default label, compilers
    // that check switches can report a new kind that has no case.
    return false;
}

// A source member of another kind stays where it is.
void moveMember(QJsonObject& from, const QString& source, QJsonObject& to, const std::vector<const char*>& targets,
                EMoveKind kind)
{
    // A copy taken before any insertion, so both objects may be the same one, as in the step from
    // 6 to 7. A missing source has none of the kinds and leaves the targets untouched.
    const QJsonValue value = from.value(source);
    if (!hasKind(value, kind)) {
        return;
    }
    // Each target receives the same value, and a target that already exists is overwritten.
    for (const char* target : targets) {
        to.insert(QLatin1String(target), value);
    }
    // When both objects are the same one, a target named like its source would be written above
    // and removed here, so such a table must not map a name to itself.
    from.remove(source);
}

// Keeps the order of the table. That order has no effect in the tables passed here directly, since
// no two of their moves share a target.
void runMoves(QJsonObject& from, QJsonObject& to, const std::vector<TMove>& moves, EMoveKind kind)
{
    for (const TMove& move : moves) {
        moveMember(from, QLatin1String(move.source), to, move.targets, kind);
    }
}

// The flat-options step runs the moves of a section in ascending order of their source names,
// so the later of two sources for one target wins.
void runSortedMoves(QJsonObject& from, QJsonObject& to, std::vector<TMove> moves, EMoveKind kind)
{
    // Compares by character code, so names starting with "gameWindow" run before names starting
    // with "show". std::sort does not keep the order of equal names, so a source may appear only
    // once per table.
    std::sort(moves.begin(), moves.end(), [](const TMove& left, const TMove& right) {
        return QLatin1String(left.source) < QLatin1String(right.source);
    });
    runMoves(from, to, moves, kind);
}

// Gives 3 for 3, -1 for 2.5, for a text or for no version, and the largest int for 1e12.
int documentVersion(const QJsonObject& root)
{
    const QJsonValue version = root.value(VERSION_MEMBER);
    if (!isWholeNumber(version)) {
        return -1;
    }
    // A version beyond int is still a version no step applies to, not a missing one.
    const double number = version.toDouble();
    // The range is tested on the double, because converting a double that does not fit into int is
    // undefined behaviour.
    if (number > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (number < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(number);
}

// Turns each hotkey set from one object that maps key sequences to actions into two lists of
// bindings, one per chat mode, and replaces the classicControl flag with a scheme number.
void upgradeFrom0To1(QJsonObject& root, const IDefaultHotkeySets& defaultHotkeySets)
{
    const QJsonObject defaults = hotkeyBindingsToJson(
        defaultHotkeySets.defaultBindings(GLOBAL_SHORTCUTS_HOTKEY_SET_NAME));
    // toObject gives an empty object for a missing or mistyped member, so a document without
    // hotkey options skips the loops and ends up with an empty hotkeySets object.
    QJsonObject hotkeyOptions = root.value(QStringLiteral("hotkeyOptions")).toObject();
    const QJsonObject oldSets = hotkeyOptions.value(QStringLiteral("hotkeySets")).toObject();
    QJsonObject newSets;
    for (auto oldSet = oldSets.begin(); oldSet != oldSets.end(); ++oldSet) {
        const QJsonObject keyToAction = oldSet.value().toObject();
        QJsonArray ownBindings;
        for (auto binding = keyToAction.begin(); binding != keyToAction.end(); ++binding) {
            ownBindings.append(QJsonObject{{QStringLiteral("keysequence"), binding.key()},
                                           {QStringLiteral("actionsetting"), binding.value().toObject()}});
        }
        QJsonObject newSet;
        // Each mode starts with its own defaults and then takes the same user bindings, so 30
        // defaults and 5 user entries give 35. Nothing is merged: a key sequence found in both
        // appears twice, the default first.
        for (const QString& mode : {QStringLiteral("chatOff"), QStringLiteral("chatOn")}) {
            QJsonArray bindings = defaults.value(mode).toArray();
            for (const QJsonValue& binding : ownBindings) {
                bindings.append(binding);
            }
            newSet.insert(mode, bindings);
        }
        newSets.insert(oldSet.key(), newSet);
    }
    hotkeyOptions.insert(QStringLiteral("hotkeySets"), newSets);
    root.insert(QStringLiteral("hotkeyOptions"), hotkeyOptions);

    QJsonObject general = root.value(QStringLiteral("generalOptions")).toObject();
    if (general.contains(QStringLiteral("classicControl"))) {
        // True gives 0 and false gives 1; a value that is no bool counts as false. The step from 5
        // to 6 later moves the number to controlSchemeIndex.
        const bool classic = general.value(QStringLiteral("classicControl")).toBool(false);
        general.insert(QStringLiteral("controlScheme"), classic ? 0 : 1);
        general.remove(QStringLiteral("classicControl"));
        root.insert(QStringLiteral("generalOptions"), general);
    }
}

void upgradeFrom1To2(QJsonObject& root)
{
    QJsonObject general = root.value(QStringLiteral("generalOptions")).toObject();
    if (general.contains(QStringLiteral("highlightObjectUnderMouse"))) {
        // Replaces a highlightMouseTarget that is already there. Unlike in moveMember, a value
        // that is no bool becomes false instead of staying behind.
        general.insert(QStringLiteral("highlightMouseTarget"),
                       general.value(QStringLiteral("highlightObjectUnderMouse")).toBool(false));
        general.remove(QStringLiteral("highlightObjectUnderMouse"));
    }
    // Written back even when the section was missing, so a document that went through this step
    // gets past the generalOptions guards of the next two.
    root.insert(QStringLiteral("generalOptions"), general);
}

// Moves display flags from generalOptions to statusOptions, where one old flag can set two:
// showCreatureNames true gives both playerShowName and creatureShowName true.
void upgradeFrom2To3(QJsonObject& root)
{
    if (!root.contains(QStringLiteral("generalOptions"))) {
        return;
    }
    QJsonObject general = root.value(QStringLiteral("generalOptions")).toObject();
    // An existing section is extended, so members that no move targets keep their values.
    QJsonObject status = root.value(QStringLiteral("statusOptions")).toObject();
    runMoves(general, status,
             {{"showCreatureFrames", {"showFrames"}},
              {"showCreaturePvpFrames", {"showFramesPvp"}},
              {"showCreatureHealthBars", {"playerShowHealth", "creatureShowHealth"}},
              {"showCreatureManaBars", {"playerShowMana"}},
              {"showCreatureMarks", {"playerShowMarks", "creatureShowMarks"}},
              {"showCreatureNames", {"playerShowName", "creatureShowName"}},
              {"showNpcIcons", {"npcShowIcon"}}},
             EMoveKind::Bool);
    // QJsonObject has value semantics: both sections were edited as copies, and the changes reach
    // the document only through these insertions.
    root.insert(QStringLiteral("generalOptions"), general);
    root.insert(QStringLiteral("statusOptions"), status);
}

void upgradeFrom3To4(QJsonObject& root)
{
    // The guard covers the whole step: without generalOptions the console flags are not moved
    // either.
    if (!root.contains(QStringLiteral("generalOptions"))) {
        return;
    }
    QJsonObject general = root.value(QStringLiteral("generalOptions")).toObject();
    QJsonObject console = root.value(QStringLiteral("consoleOptions")).toObject();
    QJsonObject messages = root.value(QStringLiteral("messagesOptions")).toObject();
    runMoves(general, messages,
             {{"showTextualEffects", {"showTextualEffects"}},
              {"showMessagesInGameWindow", {"showMessagesInGameWindow"}},
              {"showPrivateMessagesInGameWindow", {"showPrivateMessagesInGameWindow"}}},
             EMoveKind::Bool);
    // The suffix InConsole keeps these flags apart from the game window flags that the call above
    // put into the same section.
    runMoves(console, messages,
             {{"showInfoMessages", {"showInfoMessagesInConsole"}},
              {"showEventMessages", {"showEventMessagesInConsole"}},
              {"showStatusMessages", {"showStatusMessagesInConsole"}},
              {"showStatusMessagesOfOthers", {"showStatusMessagesOfOthersInConsole"}},
              {"showTimestamps", {"showTimestampsInConsole"}},
              {"showLevels", {"showLevelsInConsole"}},
              {"showLinkCopyWarning", {"showLinkCopyWarning"}}},
             EMoveKind::Bool);
    // Whatever is left in the console section, such as a flag that was no bool, goes with it,
    // whereas leftovers in generalOptions are written back.
    root.remove(QStringLiteral("consoleOptions"));
    root.insert(QStringLiteral("generalOptions"), general);
    root.insert(QStringLiteral("messagesOptions"), messages);
}

// Wraps the single widget order into a list with one order per sidebar: [3, 1] becomes [[3, 1]].
// An order that is no array stays under its old name.
void upgradeFrom4To5(QJsonObject& root)
{
    const QString sectionName = QStringLiteral("sidebarWidgetsMangerOptions");
    if (!root.contains(sectionName)) {
        return;
    }
    QJsonObject section = root.value(sectionName).toObject();
    const QJsonValue order = section.value(QStringLiteral("openWidgetsOrder"));
    if (order.isArray()) {
        section.remove(QStringLiteral("openWidgetsOrder"));
        section.insert(QStringLiteral("openWidgetsOrderPerSidebar"), QJsonArray{order});
    }
    root.insert(sectionName, section);
}

// Runs `fill` on a section of the root when it exists, then drops the section.
void consumeSection(QJsonObject& root, const char* name, const std::function<void(QJsonObject&)>& fill)
{
    const QString sectionName = QLatin1String(name);
    if (!root.contains(sectionName)) {
        return;
    }
    QJsonObject section = root.value(sectionName).toObject();
    // The section is a copy that is not written back, so members not carried over here are lost.
    // The callback may change other sections of the root, as the graphics one does, but a write to
    // its own section would be removed below.
    fill(section);
    root.remove(sectionName);
}

// Flattens five sections into one options object and renames gameWindowOptions to
// clientWindowOptions. The rename must come after the graphics section, which still writes to the
// old name.
void upgradeFrom5To6(QJsonObject& root)
{
    QJsonObject options;
    consumeSection(root, "actionBarsOptions", [&](QJsonObject& section) {
        runSortedMoves(section, options,
                       {{"showActionBar1", {"actionBarShowAction1"}},
                        {"showActionBar2", {"actionBarShowAction2"}},
                        {"lockActionBars", {"actionBarLocked"}},
                        {"showHotkey", {"actionButtonShowHotkey"}},
                        {"showAmount", {"actionButtonShowAmount"}},
                        {"showSpellParameters", {"actionButtonShowSpellParameters"}},
                        {"showCooldown", {"actionButtonShowGraphicalCooldown"}},
                        {"showCooldownNumber", {"actionButtonShowCooldownNumbers"}},
                        {"allowTooltip", {"actionButtonAllowTooltip"}}},
                       EMoveKind::Bool);
    });
    consumeSection(root, "messagesOptions", [&](QJsonObject& section) {
        // Three targets have two possible sources. If a document holds both
        // gameWindowShowTextualEffects and showTextualEffects, the second sorts later and its
        // value is kept.
        runSortedMoves(section, options,
                       {{"showInfoMessagesInConsole", {"consoleShowInfoMessages"}},
                        {"showEventMessagesInConsole", {"consoleShowEventMessages"}},
                        {"showStatusMessagesInConsole", {"consoleShowStatusMessagesOwn"}},
                        {"showStatusMessagesOfOthersInConsole", {"consoleShowStatusMessagesOfOthers"}},
                        {"showTimestampsInConsole", {"consoleShowTimestamps"}},
                        {"showLevelsInConsole", {"consoleShowLevels"}},
                        {"gameWindowShowTextualEffects", {"gameWindowShowTextualEffects"}},
                        {"gameWindowShowMessagesInGameWindow", {"gameWindowShowMessages"}},
                        {"gameWindowShowPrivateMessagesInGameWindow", {"gameWindowShowPrivateMessages"}},
                        {"gameWindowShowOwnSpellsInGameWindow", {"gameWindowShowOwnSpells"}},
                        {"gameWindowShowOthersSpellsInGameWindow", {"gameWindowShowOthersSpells"}},
                        {"showLinkCopyWarning", {"linkCopyWarningEnabled"}},
                        // The names the message step of version 3 gave these three options.
                        {"showTextualEffects", {"gameWindowShowTextualEffects"}},
                        {"showMessagesInGameWindow", {"gameWindowShowMessages"}},
                        {"showPrivateMessagesInGameWindow", {"gameWindowShowPrivateMessages"}}},
                       EMoveKind::Bool);
    });
    consumeSection(root, "statusOptions", [&](QJsonObject& section) {
        runSortedMoves(section, options,
                       {{"playerHudEnabled", {"playerHudEnabled"}},
                        {"playerShowName", {"playerShowName"}},
                        {"playerShowHealth", {"playerShowHealth"}},
                        {"playerShowMana", {"playerShowMana"}},
                        {"playerShowMarks", {"playerShowMarks"}},
                        {"creatureHudEnabled", {"creatureHudEnabled"}},
                        {"creatureShowName", {"creatureShowName"}},
                        {"creatureShowHealth", {"creatureShowHealth"}},
                        {"creatureShowMarks", {"creatureShowMarks"}},
                        {"npcShowIcon", {"creatueShowNpcIcon"}},
                        {"showFramesPvp", {"combatShowPvpFrames"}},
                        {"showFrames", {"combatShowFrames"}}},
                       EMoveKind::Bool);
        const QJsonValue hudStyle = section.value(QStringLiteral("playerHudStyle"));
        // The text "bar" gives true and any other text false; without a text the option is not set
        // at all.
        if (hudStyle.isString()) {
            options.insert(QStringLiteral("playerHudShowBars"), hudStyle.toString() == QLatin1String("bar"));
        }
    });
    consumeSection(root, "generalOptions", [&](QJsonObject& section) {
        runSortedMoves(section, options,
                       {{"useDefaultKeyboardDelay", {"keyboardDelayUseDefault"}},
                        {"rotateWithCtrl", {"rotateWithCtrl"}},
                        {"rotateWithShift", {"rotateWithShift"}},
                        {"rotateWithAlt", {"rotateWithAlt"}},
                        {"highlightMouseTarget", {"mouseHighlightTarget"}},
                        {"animatedMouseCursor", {"mouseAnimatedCursor"}},
                        {"systemCursor", {"mouseSystemCursor"}},
                        {"autoChase", {"autoChaseEnabled"}},
                        {"quickLootAllCorpsesOnCoordinate", {"quickLootAllCorpsesOnCoordinateEnabled"}},
                        {"showCooldownBar", {"cooldownBarEnabled"}},
                        {"askBeforeBuyingStoreProducts", {"storeAskBeforeBuyingProducts"}},
                        {"stayLoggedInByDefault", {"sessionRemainLoggedIn"}},
                        {"dragAndDropDefaultActionIsMoveAll", {"dragAndDropDefaultActionIsMoveAll"}},
                        {"allowAllToInspectPlayer", {"inspectPlayerAllowAllEnabled"}},
                        {"optimizeConnectionStability", {"connectionStabilityOptimizationEnabled"}}},
                       EMoveKind::Bool);
        // With the Bool kind these numbers would be skipped. A keyboardDelay of 250 is carried
        // over, while 250.5 is dropped with the section.
        runSortedMoves(section, options,
                       {{"controlScheme", {"controlSchemeIndex"}}, {"keyboardDelay", {"keyboardDelayMs"}}},
                       EMoveKind::Integer);
        const QJsonValue lootScheme = section.value(QStringLiteral("lootScheme"));
        if (lootScheme.isString()) {
            const QString text = lootScheme.toString();
            const int row = text == QLatin1String("shiftright") ? 1 : text == QLatin1String("left") ? 2 : 0;
            options.insert(QStringLiteral("lootSchemeIndex"), row);
        }
    });
    consumeSection(root, "graphicsOptions", [&](QJsonObject& section) {
        runSortedMoves(section, options,
                       {{"antialiasing", {"antialiasingEnabled"}},
                        {"gameWindowFixedSize", {"gameWindowScaleOnlyByEvenMultiples"}},
                        {"lightEffects", {"lightEffectsEnabled"}},
                        {"quickLogin", {"quickLogin"}},
                        {"vSync", {"vSyncEnabled"}}},
                       EMoveKind::Bool);
        runSortedMoves(section, options, {{"frameRateLimit", {"frameRateLimit"}}, {"renderer", {"rendererIndex"}}},
                       EMoveKind::Integer);
        // Both sources lead to one target and Indoor sorts last: 0.3 for clouds and 0.6 for indoor
        // give 0.6. The clouds value counts only when the indoor one is missing or no number.
        runSortedMoves(section, options,
                       {{"lightAttenuationClouds", {"lightAttenuationCloudsIndoor"}},
                        {"lightAttenuationIndoor", {"lightAttenuationCloudsIndoor"}}},
                       EMoveKind::Double);
        const QJsonValue noFrameRateLimit = section.value(QStringLiteral("noFrameRateLimit"));
        if (noFrameRateLimit.isBool()) {
            // The flag changes its sense: noFrameRateLimit true becomes frameRateLimitEnabled
            // false.
            options.insert(QStringLiteral("frameRateLimitEnabled"), !noFrameRateLimit.toBool());
        }
        const QJsonValue ambientLight = section.value(QStringLiteral("ambientLight"));
        if (isWholeNumber(ambientLight)) {
            // A percentage becomes a fraction, 25 giving 0.25. There is no clamping, so 150 gives
            // 1.5, and 12.5 fails the test above and sets nothing.
            options.insert(QStringLiteral("lightAmbientLevel"), ambientLight.toDouble() * 0.01);
        }
        // The level separator percentage belongs to the level separator option, not to the
        // cloud and indoor attenuation.
        const QJsonValue levelSeparator = section.value(QStringLiteral("levelSeparator"));
        if (isWholeNumber(levelSeparator)) {
            options.insert(QStringLiteral("lightLevelSeparatorLevel"), levelSeparator.toDouble() * 0.01);
        }
        const QJsonValue borderless = section.value(QStringLiteral("borderlessWindow"));
        // The flag survives only if there is a gameWindowOptions section to take it; the block
        // after this call then carries it over under the new section name.
        if (borderless.isBool() && root.contains(QStringLiteral("gameWindowOptions"))) {
            QJsonObject gameWindow = root.value(QStringLiteral("gameWindowOptions")).toObject();
            gameWindow.insert(QStringLiteral("clientWindowIsBorderless"), borderless);
            root.insert(QStringLiteral("gameWindowOptions"), gameWindow);
        }
        const QJsonValue confirmation = section.value(QStringLiteral("rendererChangeConfirmationRequired"));
        if (confirmation.isBool()) {
            root.insert(QStringLiteral("rendererChangeConfirmationRequired"), confirmation);
        }
    });
    if (root.contains(QStringLiteral("gameWindowOptions"))) {
        QJsonObject gameWindow = root.value(QStringLiteral("gameWindowOptions")).toObject();
        const QJsonValue mapWindowHeight = gameWindow.value(QStringLiteral("mapWindowHeight"));
        // A whole height moves to the flat options; any other value stays in the section and is
        // renamed with it.
        if (isWholeNumber(mapWindowHeight)) {
            options.insert(QStringLiteral("mapWindowHeight"), mapWindowHeight);
            gameWindow.remove(QStringLiteral("mapWindowHeight"));
        }
        root.remove(QStringLiteral("gameWindowOptions"));
        root.insert(QStringLiteral("clientWindowOptions"), gameWindow);
    }
    // Inserted even when empty, so the next step finds an options object in a document that went
    // through this one.
    root.insert(QStringLiteral("options"), options);
}

void upgradeFrom6To7(QJsonObject& root)
{
    if (!root.contains(QStringLiteral("options"))) {
        return;
    }
    QJsonObject options = root.value(QStringLiteral("options")).toObject();
    // Source and target are the same object, which works because no target is also a source. A
    // showActionBar1 from version 5 became actionBarShowAction1 in the step before and ends as
    // actionBarShowBottom1 here.
    runMoves(options, options,
             {{"actionBarShowRight", {"actionBarsShowBottom", "actionBarsShowRight"}},
              {"actionBarShowLeft", {"actionBarsShowLeft"}},
              {"actionBarShowAction1", {"actionBarShowBottom1"}},
              {"actionBarShowAction2", {"actionBarShowBottom2"}},
              {"actionBarShowAction3", {"actionBarShowBottom3"}}},
             EMoveKind::Bool);
    root.insert(QStringLiteral("options"), options);
}

}  // namespace

QJsonObject migrateClientOptionsDocument(QJsonObject root, const IDefaultHotkeySets& defaultHotkeySets)
{
    const int version = documentVersion(root);
    // A missing version reads as -1 and starts here, like 0. This step stands outside the chain
    // because it also needs the default hotkey sets.
    if (version == -1 || version == 0) {
        upgradeFrom0To1(root, defaultHotkeySets);
        root.insert(VERSION_MEMBER, 1);
    }
    // Index n upgrades from version n + 1, so the order is fixed. Raising
    // CURRENT_CLIENT_OPTIONS_VERSION needs one more entry here, or the loop would index past the
    // end.
    const std::vector<std::function<void(QJsonObject&)>> steps = {upgradeFrom1To2, upgradeFrom2To3, upgradeFrom3To4,
                                                                  upgradeFrom4To5, upgradeFrom5To6, upgradeFrom6To7};
    for (int from = 1; from < CURRENT_CLIENT_OPTIONS_VERSION; ++from) {
        // The version is read afresh on each pass because the last step raised it: a document at 4
        // skips three passes, runs 4, 5 and 6 and ends at 7. One already at 7 or above matches no
        // pass.
        if (documentVersion(root) == from) {
            steps[static_cast<std::size_t>(from - 1)](root);
            root.insert(VERSION_MEMBER, from + 1);
        }
    }
    return root;
}

// Supplies the standard hotkey sets, which only the step from 0 to 1 reads.
QJsonObject migrateClientOptionsDocument(const QJsonObject& root)
{
    return migrateClientOptionsDocument(root, *standardDefaultHotkeySets());
}

int clientOptionsDocumentVersion(const QJsonObject& root)
{
    return documentVersion(root);
}

}  // namespace marok::config
