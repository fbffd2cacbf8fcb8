/*
 * Changes, compares and describes a single hotkey setting. The setters keep the object and its
 * extra data in step, while the predicates and descriptionText() derive their answer from the
 * plain public fields. Since several kinds of action may be filled in at once, descriptionText()
 * picks by a fixed order: chat text, object, game action, passive ability.
 */
#include "config/hotkeyactionsetting.h"

#include "config/hotkeyactioncatalogue.h"

#include <QCoreApplication>
#include <QStringList>

namespace marok::config {

namespace {

// For ids built at run time. The temporary UTF-8 bytes live until the end of the full expression,
// which is long enough for the call.
QString translated(const QString& textId)
{
    return qtTrId(textId.toUtf8().constData());
}

QString useObjectText(EHotkeyUseObjectType useType)
{
    switch (useType) {
    case EHotkeyUseObjectType::Use:
        return qtTrId("hotkey_use_object");
    case EHotkeyUseObjectType::UseOnYourself:
        return qtTrId("hotkey_use_object_on_yourself");
    case EHotkeyUseObjectType::UseOnTarget:
        return qtTrId("hotkey_use_object_on_target");
    case EHotkeyUseObjectType::SelectUseTarget:
        return qtTrId("hotkey_use_object_with_crosshair");
    case EHotkeyUseObjectType::Equip:
        return qtTrId("hotkey_equip_object");
    }
    // The switch names every enumerator; this line catches other numbers cast to the type.
    return QStringLiteral("invalid use object type");
}

QString actionBarSideText(EActionBarSide side)
{
    switch (side) {
    case EActionBarSide::Bottom:
        return qtTrId("bottom");
    case EActionBarSide::Left:
        return qtTrId("left");
    case EActionBarSide::Right:
        return qtTrId("right");
    case EActionBarSide::None:
        break;
    }
    return QString();
}

// Builds the side, the bar word and the number, with the button padded to two digits: button 7 is
// passed on as "07". The side comes from the given catalogue, so text and bar placement agree.
QString actionButtonTriggerLabel(const IHotkeyActionCatalogue& catalogue, const TActionButtonTrigger& trigger)
{
    const QString number =
        qtTrId("actionbar_button_identifier").arg(trigger.actionBar).arg(trigger.buttonIndex, 2, 10, QLatin1Char('0'));
    return actionBarSideText(catalogue.actionBarSide(trigger.actionBar)) + QLatin1Char(' ') + qtTrId("actionbar")
        + QStringLiteral(": ") + number;
}

}  // namespace

// Liquid and tier belong to the previous object and are reset each time. Passing 0 removes the
// object but leaves a chat text alone. The game action, use type and passive ability are not
// touched.
void TMarokHotkeyActionSetting::setObject(uint16_t newObjectTypeId)
{
    objectTypeId = newObjectTypeId;
    liquidTypePresent = false;
    liquidType = 0;
    upgradeTierPresent = false;
    upgradeTier = 0;
    if (newObjectTypeId != 0) {
        chatText.clear();
    }
}

void TMarokHotkeyActionSetting::setObjectWithLiquidType(uint16_t newObjectTypeId, uint8_t newLiquidType)
{
    // Comes first because setObject() clears the liquid fields that are set next; the upgrade tier
    // stays cleared, so a setting made here has a liquid but no tier.
    setObject(newObjectTypeId);
    liquidTypePresent = true;
    liquidType = newLiquidType;
}

void TMarokHotkeyActionSetting::setObjectWithUpgradeTier(uint16_t newObjectTypeId, uint8_t newUpgradeTier)
{
    setObject(newObjectTypeId);
    upgradeTierPresent = true;
    upgradeTier = newUpgradeTier;
}

bool TMarokHotkeyActionSetting::hasLiquid() const
{
    // The flag alone is not enough: with object 0 it can be set without there being an object to
    // hold the liquid.
    return objectTypeId != 0 && liquidTypePresent;
}

bool TMarokHotkeyActionSetting::hasUpgradeTier() const
{
    return objectTypeId != 0 && upgradeTierPresent;
}

// Only the four things that can be triggered count. Modifiers such as sendAutomatically, useType
// or smartMode do not make a setting non-empty.
bool TMarokHotkeyActionSetting::isEmpty() const
{
    return chatText.isEmpty() && gameActionName.isEmpty() && objectTypeId == 0 && passiveAbility == 0;
}

// Covers the diagonals and stopping too, unlike WALK_ACTION_NAMES, which has just the four main
// directions.
bool TMarokHotkeyActionSetting::isPlayerMovementAction() const
{
    static const QStringList movementActions = {
        QStringLiteral("GoNorth"),     QStringLiteral("GoEast"),      QStringLiteral("GoWest"),
        QStringLiteral("GoSouth"),     QStringLiteral("GoNorthWest"), QStringLiteral("GoSouthWest"),
        QStringLiteral("GoNorthEast"), QStringLiteral("GoSouthEast"), QStringLiteral("StopPlayer")};
    return movementActions.contains(gameActionName);
}

QString TMarokHotkeyActionSetting::descriptionText() const
{
    return descriptionText(hotkeyActionCatalogue());
}

QString TMarokHotkeyActionSetting::descriptionText(const IHotkeyActionCatalogue& catalogue) const
{
    if (!chatText.isEmpty()) {
        return chatText;
    }
    if (objectTypeId != 0) {
        return useObjectText(useType);
    }
    if (gameActionName.isEmpty()) {
        // A setting with only a passive ability gets an empty text here, not the "empty" label,
        // since it does trigger something.
        return passiveAbility == 0 ? qtTrId("hotkey_empty") : QString();
    }
    const QString textId = QStringLiteral("label_gameactionidentifier_") + gameActionName;
    const std::optional<TActionButtonTrigger> trigger = catalogue.actionButtonTrigger(gameActionName);
    const QString label = trigger ? actionButtonTriggerLabel(catalogue, *trigger) : translated(textId);
    // qtTrId() returns the id itself when there is no translation. In that case the bare action
    // name is shown instead of the long id.
    return label == textId ? gameActionName : label;
}

// Compares every field, including a liquid or tier value whose flag is off. A new field has to be
// added here, or the key lookups and binding comparisons of THotkeyOptions will ignore it.
bool TMarokHotkeyActionSetting::operator==(const TMarokHotkeyActionSetting& other) const
{
    return chatText == other.chatText && sendAutomatically == other.sendAutomatically
        && gameActionName == other.gameActionName && useType == other.useType && objectTypeId == other.objectTypeId
        && liquidTypePresent == other.liquidTypePresent && liquidType == other.liquidType
        && upgradeTierPresent == other.upgradeTierPresent && upgradeTier == other.upgradeTier
        && smartMode == other.smartMode && passiveAbility == other.passiveAbility;
}

}  // namespace marok::config
