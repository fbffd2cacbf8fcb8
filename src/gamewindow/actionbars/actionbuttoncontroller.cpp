/*
 * Holds the action of one button and turns it into what the view shows. The assign methods empty
 * the button through clearAction() before they fill in the new action, so name, count and cooldown
 * have to be set after assigning. m_text is shared: it holds a spell's parameters, an object's
 * name or a text, depending on m_type. Cooldown values are only stored by their setters;
 * updateCooldownDisplay() must be called with the current time to turn them into a percentage and
 * a label. Clicks leave as signals and change nothing here.
 */
#include "gamewindow/actionbars/actionbuttoncontroller.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearancetype.h"
#include "appearances/objectappearanceinstancetypeid.h"
#include "game/passiveabilityinfostorage.h"
#include "game/spellinfostorage.h"
#include "gameactions/interfaceactions.h"
#include "gamewindow/actionbars/actionbuttontooltip.h"
#include "shared/images/imageurls.h"
#include "uihelpers/texts.h"

#include <QtQml>

#include <algorithm>
#include <limits>
#include <tuple>

namespace marok::gamewindow {

namespace {

// Compares what the objects are, not which instance they are: two instances with equal type, kind,
// liquid, count, hook direction and tier match. Two null pointers match as well, a null and an
// object do not.
bool sameIdentity(const std::shared_ptr<appearances::TAppearanceInstance>& pFirst,
                  const std::shared_ptr<appearances::TAppearanceInstance>& pSecond)
{
    if (!pFirst || !pSecond)
        return !pFirst && !pSecond;
    const appearances::TObjectAppearanceInstanceTypeID first(pFirst);
    const appearances::TObjectAppearanceInstanceTypeID second(pSecond);
    return std::tie(first.typeId, first.kind, first.liquidType, first.count, first.hookDirection, first.tier)
        == std::tie(second.typeId, second.kind, second.liquidType, second.count, second.hookDirection, second.tier);
}

int percentOf(double fraction)
{
    // Cuts off instead of rounding, so 0.999 gives 99 and 100 means the full time is left. The
    // clamp covers a remaining time longer than the total: 1500 of 1000 ms gives 100.
    return int(std::clamp(fraction, 0.0, 1.0) * 100.0);
}

int clampedToInt(qint64 value)
{
    // The signal carries an int, while times are 64 bits wide. A larger value becomes the int
    // maximum instead of wrapping round.
    return int(std::min<qint64>(value, std::numeric_limits<int>::max()));
}

constexpr qint64 MS_PER_SECOND = 1000;
constexpr qint64 MS_PER_MINUTE = 60000;

}  // namespace

void registerActionButtonMetaTypes()
{
    // The static makes the registration run once, however many buttons are constructed.
    static const bool registered = [] {
        qRegisterMetaType<TActionButtonID>("TActionButtonID");
        // Qt finds types by the name written in a signature, so both the short and the qualified
        // spelling are registered.
        qRegisterMetaType<TActionButtonID>("marok::gamewindow::TActionButtonID");
        return true;
    }();
    Q_UNUSED(registered)
}

TActionButtonController::TActionButtonController(game::TSpellInfoStorage* pSpellInfoStorage,
                                                 game::TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage,
                                                 quint8 actionBarId, int actionButtonId)
    : m_pSpellInfoStorage(pSpellInfoStorage)
    , m_pPassiveAbilityInfoStorage(pPassiveAbilityInfoStorage)
    , m_actionBarId(actionBarId)
    , m_actionButtonId(actionButtonId)
{
    registerActionButtonMetaTypes();
    // Either storage may be null; the methods that use one test it first. With this as the
    // receiver, Qt drops the connection when the button is destroyed.
    if (m_pSpellInfoStorage != nullptr)
        connect(m_pSpellInfoStorage, &game::TSpellInfoStorage::spellModificationsApplied, this,
                &TActionButtonController::onSpellDataModified);
}

TActionButtonController::~TActionButtonController() = default;

void TActionButtonController::resetToEmpty()
{
    m_type = EMPTY;
    m_progressType = COOLDOWN;
    m_spell = 0;
    m_passiveAbility = 0;
    m_text.clear();
    m_pObject.reset();
    m_objectCount = 0;
    m_sendAutomatically = false;
    m_useObjectType = config::EHotkeyUseObjectType::SelectUseTarget;
    m_objectIsEquiped = false;
    m_isEnabled = true;
    // Blanks the percentage and the label at once. With end and last remaining time both 0 below,
    // the next update of a plain cooldown finds 0 equal to 0 and stays silent.
    showCooldown(0, 0, true);
    m_cooldownEnd = 0;
    m_lastRemaining = 0;
}

void TActionButtonController::clearAction()
{
    // resetToEmpty() does not emit changed() itself, so the signals follow when all fields are
    // reset.
    resetToEmpty();
    Q_EMIT changed();
    Q_EMIT appearanceChanged();
}

void TActionButtonController::assignSpell(quint16 spell, const QString& parameters)
{
    // Assigning the same action again must return before clearAction(), which would wipe a running
    // cooldown and make the view flicker through an empty button.
    if (m_type == SPELL && m_spell == spell && m_text == parameters)
        return;
    // Listeners hear changed() twice for a new action: here with the button empty, and at the end
    // with the new action in place.
    clearAction();
    m_type = SPELL;
    m_progressType = COOLDOWN;
    m_spell = spell;
    m_text = parameters;
    Q_EMIT changed();
}

void TActionButtonController::assignObject(std::shared_ptr<appearances::TAppearanceInstance> pObject,
                                           config::EHotkeyUseObjectType useType, bool smartMode)
{
    if (m_type == OBJECT && sameIdentity(m_pObject, pObject) && m_useObjectType == useType
        && m_useEquipSmartMode == smartMode)
        return;
    clearAction();
    m_type = OBJECT;
    m_progressType = COOLDOWN;
    // Moved only after sameIdentity() has looked at it; pObject is empty from here on.
    m_pObject = std::move(pObject);
    m_useObjectType = useType;
    m_useEquipSmartMode = smartMode;
    Q_EMIT changed();
    Q_EMIT appearanceChanged();
}

void TActionButtonController::assignText(const QString& text, bool sendAutomatically)
{
    if (m_type == TEXT && m_text == text && m_sendAutomatically == sendAutomatically)
        return;
    clearAction();
    m_type = TEXT;
    m_progressType = COOLDOWN;
    m_text = text;
    m_sendAutomatically = sendAutomatically;
    Q_EMIT changed();
}

void TActionButtonController::assignPassiveAbility(quint8 ability)
{
    if (m_type == PASSIVEABILITY && m_passiveAbility == ability)
        return;
    clearAction();
    m_type = PASSIVEABILITY;
    m_progressType = COOLDOWN;
    // The ability's info picks which branch of updateCooldownDisplay() runs. Without a storage or
    // an entry the plain cooldown stays.
    if (m_pPassiveAbilityInfoStorage != nullptr) {
        if (const auto info = m_pPassiveAbilityInfoStorage->findPassiveAbilityInfo(ability)) {
            if (info->progressKind == game::PassiveAbilityProgressInterruptedCooldown)
                m_progressType = ANCHORED_COOLDOWN;
            else if (info->progressKind == game::PassiveAbilityProgressCounter)
                m_progressType = COUNTER_COOLDOWN;
        }
    }
    m_passiveAbility = ability;
    Q_EMIT changed();
}

void TActionButtonController::setKeySequences(const std::vector<QKeySequence>& keySequences)
{
    // The order counts in this comparison, because getHotkeyShort() shows the first sequence.
    if (m_keySequences == keySequences)
        return;
    m_keySequences = keySequences;
    Q_EMIT changed();
}

void TActionButtonController::setObjectCount(quint32 count)
{
    if (m_objectCount == count)
        return;
    m_objectCount = count;
    Q_EMIT changed();
    // The count affects the object's picture as well as the button's data, so both signals are
    // sent.
    Q_EMIT appearanceChanged();
}

void TActionButtonController::setObjectName(const QString& name)
{
    // The name lives in m_text, so the type test keeps it from overwriting a spell's parameters or
    // a text.
    if (m_type != OBJECT || m_text == name)
        return;
    m_text = name;
    Q_EMIT changed();
}

void TActionButtonController::setObjectIsEquiped(bool equiped)
{
    if (m_objectIsEquiped == equiped)
        return;
    m_objectIsEquiped = equiped;
    Q_EMIT changed();
}

void TActionButtonController::setEnabled(bool enabled)
{
    if (m_isEnabled == enabled)
        return;
    m_isEnabled = enabled;
    Q_EMIT changed();
}

// Emits nothing: the new times show at the next updateCooldownDisplay(). Both are in milliseconds,
// and end has to be on the same clock as the now passed there.
void TActionButtonController::setCooldown(qint64 total, qint64 end)
{
    m_cooldownTotal = total;
    m_cooldownEnd = end;
}

void TActionButtonController::setAnchoredCooldown(const game::TPassiveAbilityCooldown& cooldown)
{
    if (m_anchoredCooldown == cooldown)
        return;
    m_anchoredCooldown = cooldown;
    Q_EMIT changed();
}

void TActionButtonController::setCounter(int current, int maximum)
{
    if (m_counterCurrent == current && m_counterMaximum == maximum)
        return;
    m_counterCurrent = current;
    m_counterMaximum = maximum;
    Q_EMIT changed();
}

void TActionButtonController::updateCooldownDisplay(qint64 now)
{
    // For callers with a single clock, which then serves plain and anchored cooldowns alike.
    updateCooldownDisplay(now, now);
}

// Two clocks: now is compared with m_cooldownEnd, anchorClockNow with the receipt time of an
// anchored cooldown. Mixing them up would shift the time left by the difference between the
// clocks.
void TActionButtonController::updateCooldownDisplay(qint64 now, qint64 anchorClockNow)
{
    switch (m_progressType) {
    case COOLDOWN: {
        const qint64 remaining = std::max<qint64>(m_cooldownEnd - now, 0);
        // Spares an idle button the signals on each update, as its remaining time stays 0.
        if (remaining == m_lastRemaining)
            return;
        m_lastRemaining = remaining;
        // With a total of 2000, an end of 10000 and now 9500, 500 ms remain: 25 percent, labelled
        // 1. A total of 0 gives 0 percent instead of a division by zero.
        const int percent = m_cooldownTotal > 0 ? percentOf(double(remaining) / double(m_cooldownTotal)) : 0;
        showCooldown(percent, remaining, true);
        return;
    }
    case ANCHORED_COOLDOWN: {
        qint64 remaining = m_anchoredCooldown.remainingAtReceipt;
        // Only a running cooldown loses time; a halted one keeps the value it was received with.
        // Received at 5000 with 10000 left, it has 7000 left at 8000, which is 25 percent of a
        // total of 28000.
        if (m_anchoredCooldown.running)
            remaining -= anchorClockNow - m_anchoredCooldown.receivedAt;
        remaining = std::max<qint64>(remaining, 0);
        const double fraction = m_anchoredCooldown.total != 0 ? double(remaining) / double(m_anchoredCooldown.total)
                                                              : 0.0;
        showCooldown(percentOf(fraction), remaining, true);
        return;
    }
    case COUNTER_COOLDOWN: {
        // Shows what is still missing, not what is reached: at 1 of 4 the label is 3 and the
        // percentage 75. The false marks the value as a count, so it is not turned into seconds.
        const int left = m_counterMaximum - m_counterCurrent;
        const int percent = m_counterMaximum != 0 ? int(double(left) / double(m_counterMaximum) * 100.0) : 0;
        showCooldown(percent, left, false);
        return;
    }
    }
}

void TActionButtonController::showCooldown(int percent, qint64 value, bool isDurationMs)
{
    // Sent on every call with the exact value, while the percentage and text signals below go out
    // only on a change.
    Q_EMIT cooldownChanged(percent, clampedToInt(value), isDurationMs);
    if (percent != m_cooldownPercent) {
        m_cooldownPercent = percent;
        Q_EMIT cooldownPercentChanged();
    }
    // The text is made only when the number it shows changes: once a second at most.
    TCooldownNumber shown;
    // Times are rounded up, so a label does not reach 0 while time is left: 1500 ms gives 2, 59999
    // ms gives 60, 60000 ms gives 1m and 60001 ms gives 2m. A value of 0 matches no case and
    // leaves the label empty.
    if (value > 0 && !isDurationMs)
        shown = {TCooldownNumber::Count, value};
    else if (value >= MS_PER_MINUTE)
        shown = {TCooldownNumber::Minutes, (value + MS_PER_MINUTE - 1) / MS_PER_MINUTE};
    else if (value > 0)
        shown = {TCooldownNumber::Seconds, (value + MS_PER_SECOND - 1) / MS_PER_SECOND};
    if (shown == m_cooldownNumber)
        return;
    m_cooldownNumber = shown;
    switch (shown.unit) {
    case TCooldownNumber::None:
        m_cooldownText.clear();
        break;
    case TCooldownNumber::Minutes:
        m_cooldownText = QString::number(shown.number) + QLatin1Char('m');
        break;
    case TCooldownNumber::Seconds:
    case TCooldownNumber::Count:
        m_cooldownText = QString::number(shown.number);
        break;
    }
    Q_EMIT cooldownTextChanged();
}

QString TActionButtonController::getSpellIconUrl() const
{
    // An id missing from the static spell map gets no icon, even if the storage could describe it.
    if (m_spell == 0 || m_pSpellInfoStorage == nullptr || game::getStaticSpellInfoMap().count(m_spell) == 0)
        return QString();
    const auto info = m_pSpellInfoStorage->findSpellInfo(m_spell);
    return info ? shared::spellIconImageUrl(info->iconIndex) : QString();
}

QString TActionButtonController::getSpellParameters() const
{
    // Escaped so that characters such as < appear as typed where the view renders rich text. The
    // type test matters because m_text may hold an object's name instead.
    return m_type == SPELL ? m_text.toHtmlEscaped() : QString();
}

QString TActionButtonController::getTooltip() const
{
    return actionButtonTooltip(*this);
}

QString TActionButtonController::getHotkeyShort() const
{
    return m_keySequences.empty() ? QString() : uihelpers::shortHotkeyText(m_keySequences.front());
}

QString TActionButtonController::getText() const
{
    return m_type == TEXT ? m_text.toHtmlEscaped() : QString();
}

uint TActionButtonController::getObjectId() const
{
    // 0 stands for a button without an object.
    return m_pObject ? uint(m_pObject->getAppearanceType().m_id) : 0;
}

uint TActionButtonController::getObjectUpgradeTier() const
{
    return m_pObject ? uint(TObjectInfo::getQmlUpgradeTier(m_pObject)) : 0;
}

TActionButtonController::TObjectInfo::ELiquidType TActionButtonController::getLiquidType() const
{
    return TObjectInfo::getQmlLiquidType(m_pObject);
}

TActionButtonController::TObjectInfo::EHookDirection TActionButtonController::getHookDirection() const
{
    return TObjectInfo::getQmlHookDirection(m_pObject);
}

bool TActionButtonController::isEquipeAction() const
{
    return m_type == OBJECT && m_useObjectType == config::EHotkeyUseObjectType::Equip;
}

QString TActionButtonController::getPassiveAbilityIconUrl() const
{
    const auto& table = game::getPassiveAbilityTable();
    const auto entry = table.find(m_passiveAbility);
    // Tested before entry is dereferenced below. An ability unknown to the table has no icon,
    // whatever the storage says.
    if (m_passiveAbility == 0 || entry == table.end())
        return QString();
    // The storage's icon takes precedence; the table's own is the fallback when there is no
    // storage or it has no entry.
    if (m_pPassiveAbilityInfoStorage != nullptr)
        if (const auto info = m_pPassiveAbilityInfoStorage->findPassiveAbilityInfo(m_passiveAbility))
            return shared::passiveAbilityIconImageUrl(info->iconIndex);
    return shared::passiveAbilityIconImageUrl(entry->second.iconIndex);
}

void TActionButtonController::onTriggered()
{
    // Whatever the button shows: the handler reads the stored mapping, which is what counts.
    Q_EMIT publishGameAction(
        std::make_shared<gameactions::TGameActionActionButtonTriggered>(m_actionBarId, m_actionButtonId));
}

void TActionButtonController::contextMenuRequested()
{
    // Carries only the button's id, not the bar's, so the receiver has to know which bar it
    // listens to.
    Q_EMIT requestContextMenu(TActionButtonID(m_actionButtonId));
}

void TActionButtonController::onSpellDataModified()
{
    // Only a spell button depends on this data; changed() makes its view read the icon and tooltip
    // again.
    if (m_type == SPELL)
        Q_EMIT changed();
}

}  // namespace marok::gamewindow
