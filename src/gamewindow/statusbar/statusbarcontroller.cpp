/*
 * Feeds the QML status bar from two sources: the session's player data and the character's stored
 * bar settings. A session change rewires the connections, rebuilds the skill rows, then applies
 * position and style; the storage's and configuration manager's signals repeat the last two steps,
 * while a player data change refreshes the existing rows only. The storage is looked up through
 * the session on each use, and a missing link in that chain counts as nothing shown. Rows are
 * parentless objects owned here, so whoever replaces them must announce the new ones before
 * deleting the old.
 */
#include "gamewindow/statusbar/statusbarcontroller.h"

#include "config/characterconfigurationmanagerbase.h"
#include "config/clientoptions.h"
#include "cyclopedia/experiencechangetracker.h"
#include "cyclopedia/progressstorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/igamesession.h"
#include "game/playerdata.h"
#include "game/statusbarstorage.h"
#include "gamewindow/panels/playerinventoryandstatuscontroller.h"
#include "gamewindow/statusbar/statusbarcontextmenu.h"
#include "gamewindow/statusbar/statusbarslots.h"
#include "shared/images/imageurls.h"
#include "store/storegameactions.h"
#include "uihelpers/experiencegain.h"
#include "uihelpers/skillrows.h"

#include <QLocale>

#include <algorithm>

namespace marok::gamewindow {

namespace {

using game::TSkillsWidgetEntryData;
using EStatusBarValueColor = TSkillsWidgetEntryData::EValueColorType;

// The store's category of experience boosts.
constexpr int STATUSBAR_XP_BOOST_STORE_CATEGORY = 1;

// Current over maximum, both read as unsigned 32-bit numbers, within 0..1; 0 for a maximum of 0.
float statusBarShare(quint32 current, quint32 maximum)
{
    if (maximum == 0)
        return 0.0f;
    // Both operands become float before the division, since 50 / 100 in integers would give 0
    // instead of 0.5. A current value above the maximum is cut off: 150 of 100 gives 1.5 and is
    // returned as 1.
    return std::max(0.0f, std::min(1.0f, float(current) / float(maximum)));
}

TStatusBarController::DialogAnchor statusBarAnchorOf(qint32 position)
{
    // The stored number is checked before the cast, so that the anchor holds a declared value: 4
    // becomes Right, while 5 or -1 becomes Invalid.
    return position >= TStatusBarController::Invalid && position <= TStatusBarController::Right
        ? static_cast<TStatusBarController::DialogAnchor>(position)
        : TStatusBarController::Invalid;
}

TStatusBarController::DialogStyle statusBarStyleOf(qint32 style)
{
    // Same check as for the anchor, but with a usable fallback: 3 is Parallel, 4 or -1 ends as
    // Default.
    return style >= TStatusBarController::Default && style <= TStatusBarController::Parallel
        ? static_cast<TStatusBarController::DialogStyle>(style)
        : TStatusBarController::Default;
}

// Covers just the fields that follow the player's progress; icon, caption and bar colour are set
// on a rebuild. The text colour is carried over by its number, so both sides must number their
// colours alike.
void copyStatusBarRowValues(TSkillsWidgetEntryData& entry, const marok::shared::TExperienceGainDisplayData& data)
{
    entry.setValueString(data.valueString);
    entry.setProgressBarValue(data.progressBarValue);
    entry.setTooltip(data.tooltip);
    entry.setValueStringColor(static_cast<EStatusBarValueColor>(data.valueStringColor));
}

}  // namespace

TStatusBarController::TStatusBarController(std::shared_ptr<config::TClientOptions> pClientOptions, QObject* pParent)
    : QObject(pParent)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pPlayerStatesController(std::make_unique<TPlayerInventoryAndStatusController>())
    , m_XpSkill(game::SkillKindExperience, TSkillsWidgetEntryData::NONE)
{
}

TStatusBarController::~TStatusBarController()
{
    // Connections go first, so that no signal reaches a handler that would touch the rows being
    // deleted below.
    m_ConnectionManager.disconnectAll();
    qDeleteAll(m_SkillList);
    // The remaining skill is kept out of m_SkillList, so qDeleteAll does not cover it; it may be
    // null.
    delete m_pRemainingSkill;
}

void TStatusBarController::setGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    // The states controller is switched while the old connections still stand, so when a session
    // ends, a change it announces during this call still reaches the bindings on playerStates.
    m_pPlayerStatesController->setGameSession(pGameSession);
    m_ConnectionManager.disconnectAll();
    m_pGameSession = pGameSession;
    if (m_pGameSession) {
        m_ConnectionManager.addConnection(connect(m_pPlayerStatesController.get(),
                                                  &TPlayerInventoryAndStatusController::playerStatesChanged, this,
                                                  &TStatusBarController::playerStatesChanged));
        if (const auto pPlayerData = m_pGameSession->getPlayerData())
            m_ConnectionManager.addConnection(connect(pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
                                                      &TStatusBarController::handlePlayerDataChanged));
        // A choice in the context menu and a freshly loaded character configuration both end in
        // applyStatusBarConfiguration, so the bar needs no separate handling for them.
        if (const auto pStorage = statusbarStorage())
            m_ConnectionManager.addConnection(connect(pStorage.get(),
                                                      &game::TStatusbarStorage::configurationChangedFromUserInput, this,
                                                      &TStatusBarController::applyStatusBarConfiguration));
        if (const auto pManager = m_pGameSession->getCharacterConfigurationManager())
            m_ConnectionManager.addConnection(
                connect(pManager.get(), &config::TCharacterConfigurationManagerBase::configurationLoadedForCharacter,
                        this, &TStatusBarController::applyStatusBarConfiguration));
    }
    // Runs for a null session too: no slot counts as shown then, so the old rows are removed and
    // nothing replaces them.
    rebuildSkillEntries();
    if (!m_pGameSession) {
        if (m_DialogAnchor != Invalid) {
            m_DialogAnchor = Invalid;
            Q_EMIT dialogAnchorChanged();
        }
        return;
    }
    const auto pStorage = statusbarStorage();
    // The stored position is taken as it is here; the move of a switched-on bar to the top belongs
    // to applyStatusBarConfiguration.
    applyAnchorWithReset(pStorage ? statusBarAnchorOf(pStorage->position()) : Invalid);
    applyStoredStyle();
}

void TStatusBarController::applyStatusBarConfiguration()
{
    rebuildSkillEntries();
    const auto pStorage = statusbarStorage();
    if (!m_pGameSession || !pStorage)
        return;
    DialogAnchor anchor = statusBarAnchorOf(pStorage->position());
    if (anchor == Invalid && m_pClientOptions
        && m_pClientOptions->getBoolOption(config::EClientOption::StatusBarEnabled)) {
        // A switched-on bar never stays off: it goes to the top, and the character keeps that.
        // The storage announces the change as the user's, which runs this again at once.
        anchor = Top;
        // The nested run finds a valid position, skips this branch and applies it, which ends the
        // recursion after one level. This run then goes on and applies the same anchor once more.
        pStorage->setPosition(game::TStatusbarStorage::TOP);
    }
    applyAnchorWithReset(anchor);
    applyStoredStyle();
}

// Going from Top to Top emits twice, once for Invalid and once for Top; from Invalid to Left emits
// once, and from Invalid to Invalid not at all.
void TStatusBarController::applyAnchorWithReset(DialogAnchor anchor)
{
    if (m_DialogAnchor != Invalid) {
        m_DialogAnchor = Invalid;
        Q_EMIT dialogAnchorChanged();
    }
    if (anchor != m_DialogAnchor) {
        m_DialogAnchor = anchor;
        Q_EMIT dialogAnchorChanged();
    }
}

// Unlike the anchor, the style is announced only when it really changes. Without a storage it
// falls back to Default.
void TStatusBarController::applyStoredStyle()
{
    const auto pStorage = statusbarStorage();
    const DialogStyle style = pStorage ? statusBarStyleOf(pStorage->style()) : Default;
    if (style == m_DialogStyle)
        return;
    m_DialogStyle = style;
    Q_EMIT dialogStyleChanged();
}

void TStatusBarController::handlePlayerDataChanged()
{
    // Sent without comparing values: the getters behind this signal read the player data live, so
    // there is no earlier value here to compare with.
    Q_EMIT hitpiontManaValuesChanged();
    updateSkillEntryValues();
    Q_EMIT skillsChanged();
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    if (!pPlayerData)
        return;
    // This flag is cached because it has its own signal, which fires only when the flag flips.
    // Without player data the last value stays.
    const bool show = pPlayerData->getShowManaShield() != 0;
    if (show == m_ShowManaShield)
        return;
    m_ShowManaShield = show;
    Q_EMIT showManaShieldChanged();
}

std::shared_ptr<game::TStatusbarStorage> TStatusBarController::statusbarStorage() const
{
    if (!m_pGameSession)
        return nullptr;
    const auto pManager = m_pGameSession->getCharacterConfigurationManager();
    return pManager ? pManager->getStatusbarStorage() : nullptr;
}

bool TStatusBarController::isSkillShown(int displayIndex) const
{
    const auto pStorage = statusbarStorage();
    const TStatusBarSlot* pSlot = statusBarSlot(displayIndex);
    return pStorage && pSlot != nullptr && pStorage->showFlag(pSlot->showFlag);
}

int TStatusBarController::skillKindForDisplayIndex(int displayIndex)
{
    const TStatusBarSlot* pSlot = statusBarSlot(displayIndex);
    return pSlot != nullptr ? pSlot->skillKind : 0;
}

void TStatusBarController::rebuildSkillEntries()
{
    // Skills are laid out in pairs, so an odd one is kept apart. With three shown, the loop below
    // meets counts 3, 2 and 1: the first two rows go into m_SkillList and the last becomes
    // m_pRemainingSkill. With four, all go into the list, which therefore has an even length
    // either way. Experience, slot 0, is not counted.
    int count = 0;
    for (int index = 1; index < DISPLAY_SLOT_COUNT; ++index)
        count += isSkillShown(index) ? 1 : 0;
    m_HasRemainingSkill = count % 2 == 1;

    // QML gets the new entries before the old ones go.
    const QList<QObject*> oldList = std::exchange(m_SkillList, {});
    TSkillsWidgetEntryData* pOldRemaining = std::exchange(m_pRemainingSkill, nullptr);
    for (int index = 0; index < DISPLAY_SLOT_COUNT; ++index) {
        if (!isSkillShown(index))
            continue;
        // The experience row is the member m_XpSkill, so nothing is allocated, and the jump leaves
        // the count of skills untouched.
        if (index == 0) {
            updateExperienceEntry(true);
            continue;
        }
        const int kind = skillKindForDisplayIndex(index);
        auto* pEntry = new TSkillsWidgetEntryData(kind, TSkillsWidgetEntryData::NONE);
        updateSkillEntry(*pEntry);
        pEntry->setProgressBarColor(marok::shared::skillProgressBarColor());
        pEntry->setIconSource(marok::shared::skillKindIconUrl(kind));
        pEntry->setIconTooltip(TSkillsWidgetEntryData::skillCaption(kind));
        // The count alone is not enough: with an even number of skills the last row also arrives
        // at 1, but belongs in the list.
        if (m_HasRemainingSkill && count == 1)
            m_pRemainingSkill = pEntry;
        else
            m_SkillList.append(pEntry);
        --count;
    }
    Q_EMIT skillsChanged();
    qDeleteAll(oldList);
    delete pOldRemaining;
}

// Changes values inside the existing rows; which rows exist is decided in rebuildSkillEntries
// alone.
void TStatusBarController::updateSkillEntryValues()
{
    if (m_pGameSession && isSkillShown(0))
        updateExperienceEntry(false);
    // The cast relies on rebuildSkillEntries, which appends nothing but TSkillsWidgetEntryData.
    for (QObject* pObject : m_SkillList)
        updateSkillEntry(static_cast<TSkillsWidgetEntryData&>(*pObject));
    if (m_HasRemainingSkill && m_pRemainingSkill != nullptr)
        updateSkillEntry(*m_pRemainingSkill);
}

// With rebuilding set, colour, icon and caption are written as well as the values. Without player
// data the row keeps what it had.
void TStatusBarController::updateExperienceEntry(bool rebuilding)
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    if (!pPlayerData)
        return;
    // The pace comes from the character's experience analyser; before its settings are loaded the
    // row shows the short form.
    const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager();
    const auto pProgress = pConfiguration ? pConfiguration->getProgressStorage() : nullptr;
    const auto pPace = pProgress ? pProgress->getActualExperienceTracker() : nullptr;
    const marok::shared::TExperienceGainDisplayData data = pPace
        ? marok::shared::makeExperienceProgressDisplayData(*pPlayerData, *pPace)
        : marok::shared::makeExperienceProgressDisplayData(*pPlayerData,
                                                           marok::shared::TNullExperiencePerHourProvider());
    copyStatusBarRowValues(m_XpSkill, data);
    // English digit grouping is used whatever the user's locale is: level 1234 reads "1,234".
    m_XpSkill.setAdditionalValueString(
        QLocale(QLocale::English, QLocale::AnyCountry).toString(pPlayerData->getLevel()));
    if (!rebuilding)
        return;
    m_XpSkill.setProgressBarColor(data.progressBarColor);
    m_XpSkill.setIconSource(marok::shared::skillIconImageUrl(1));
    m_XpSkill.setIconTooltip(TSkillsWidgetEntryData::skillCaption(game::SkillKindExperience));
}

// The row's own kind selects the skill, so one method serves the list and the remaining row.
// Missing player data is passed on as null rather than skipped, so the row is rewritten even then,
// unlike the experience row.
void TStatusBarController::updateSkillEntry(TSkillsWidgetEntryData& entry) const
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    copyStatusBarRowValues(entry,
                           marok::shared::makeSkillProgressDisplayData(pPlayerData.get(), entry.getKind(), true));
}

bool TStatusBarController::xpBoostButtonVisible() const
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    return pPlayerData != nullptr && pPlayerData->getStoreExperienceBoostByte() != 0;
}

// The caller picks the value by a pointer to the getter, which keeps the null checks in one place.
// A value above 2147483647 turns negative in the int: 3000000000 becomes -1294967296. The percent
// methods cast back to quint32, which restores it before the division.
int TStatusBarController::playerValue(quint32 (game::TPlayerData::*getter)() const) const
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    return pPlayerData ? int(((*pPlayerData).*getter)()) : 0;
}

int TStatusBarController::maxHitpoints() const
{
    return playerValue(&game::TPlayerData::getMaxHitpoints);
}

int TStatusBarController::currentHitpoints() const
{
    return playerValue(&game::TPlayerData::getCurrentHitpoints);
}

float TStatusBarController::hitpointsPercent() const
{
    return statusBarShare(quint32(currentHitpoints()), quint32(maxHitpoints()));
}

int TStatusBarController::maxMana() const
{
    return playerValue(&game::TPlayerData::getMaxMana);
}

int TStatusBarController::currentMana() const
{
    return playerValue(&game::TPlayerData::getCurrentMana);
}

float TStatusBarController::manaPercent() const
{
    return statusBarShare(quint32(currentMana()), quint32(maxMana()));
}

int TStatusBarController::manaShield() const
{
    return playerValue(&game::TPlayerData::getCurrentManaShield);
}

int TStatusBarController::maxManaShield() const
{
    return playerValue(&game::TPlayerData::getMaxManaShield);
}

float TStatusBarController::manaShieldPercent() const
{
    return statusBarShare(quint32(manaShield()), quint32(maxManaShield()));
}

QList<QObject*> TStatusBarController::playerStates() const
{
    return m_pPlayerStatesController ? m_pPlayerStatesController->playerStates() : QList<QObject*>();
}

// Hands out the address of a member, so the pointer stays the same across updates and must not be
// deleted by the receiver. Null tells the view that there is no experience row.
QObject* TStatusBarController::xpSkill()
{
    return m_pGameSession && isSkillShown(0) ? &m_XpSkill : nullptr;
}

QObject* TStatusBarController::remainingSkill() const
{
    return m_HasRemainingSkill ? m_pRemainingSkill : nullptr;
}

void TStatusBarController::requestContextMenu()
{
    const auto pStorage = statusbarStorage();
    if (!pStorage)
        return;
    // The menu is built from the storage of this moment, but a choice may come later, after the
    // session has changed; the lambda therefore looks the storage up again. It captures this, so
    // it may be called only while the controller lives.
    showStatusBarContextMenu(*pStorage, m_pClientOptions, this, [this] { return statusbarStorage(); });
}

void TStatusBarController::onClickedOpenStoreXPBoost()
{
    // The click only publishes the action; opening the store is up to the receiver of the signal.
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenStore>(
        store::TStoreOpenParameters::openByCategoryType(0, STATUSBAR_XP_BOOST_STORE_CATEGORY)));
}

}  // namespace marok::gamewindow
