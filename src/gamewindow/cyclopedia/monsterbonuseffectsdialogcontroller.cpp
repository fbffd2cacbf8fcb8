/*
 * Runs the charm tab of the cyclopedia: it builds one sorted list of charms and one of fully
 * unlocked monsters that have no charm yet. Both are rebuilt whole from the session's storages
 * when these signal a change, and each row is an object owned by this controller. Unlocking,
 * assigning and clearing first put a yes/no question; the kind of question and the ids wait in
 * members until the player accepts, and only then does a request go to the server. The selected
 * charm is kept by id, while the view deals in rows.
 */
#include "gamewindow/cyclopedia/monsterbonuseffectsdialogcontroller.h"

#include "appearances/outfitappearanceinstance.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/monsterbonuseffectstorage.h"
#include "cyclopedia/monsterracestorage.h"
#include "game/igamesession.h"
#include "game/playerdata.h"
#include "game/premiumtimestorage.h"
#include "gamewindow/cyclopedia/qmlmonsterbonuseffectobjects.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "protocol/storeopenparameters.h"
#include "qmlcomponents/valuetypes/outfitappearanceinstanceqmltype.h"
#include "store/storegameactions.h"
#include "uihelpers/texts.h"

#include <QDebug>
#include <QLocale>

#include <algorithm>
#include <limits>
#include <tuple>

namespace marok::gamewindow {

namespace {

using TOutfitQml = qmlcomponents::TOutfitAppearanceInstanceQmlType;

// Fixed to English, so the grouping does not follow the system's language: 1500 gives "1,500"
// everywhere.
QString englishNumber(qint64 value)
{
    return QLocale(QLocale::English).toString(value);
}

// The casts are unchecked, so this may only sort lists made of TQmlMonsterBonusEffect. The flag is
// negated because false sorts before true: an unlocked charm costing 600 still comes before a
// locked one costing 400.
bool displayedBefore(const QObject* pLeft, const QObject* pRight)
{
    const auto& left = static_cast<const TQmlMonsterBonusEffect*>(pLeft)->effect();
    const auto& right = static_cast<const TQmlMonsterBonusEffect*>(pRight)->effect();
    // Unlocked first, then cheaper first, then by name as QString orders it (upper case first).
    return std::make_tuple(!left.unlocked, left.cost, left.name)
        < std::make_tuple(!right.unlocked, right.cost, right.name);
}

}  // namespace

// One dialog serves all three questions and is connected once for the controller's life, so the
// accept handler has to learn from m_pendingConfirmation which question was answered.
TMonsterBonusEffectsDialogController::TMonsterBonusEffectsDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem)
    : m_pConfirmDialog(std::make_shared<TMessageDialogController>(pEngine, pParentItem))
{
    m_pConfirmDialog->m_CloseDialogOnButtonClick = true;
    connect(m_pConfirmDialog.get(), &TMessageDialogController::acceptClicked, this,
            &TMonsterBonusEffectsDialogController::onConfirmDialogAccepted);
}

TMonsterBonusEffectsDialogController::~TMonsterBonusEffectsDialogController()
{
    // Cut first, so that no storage signal can start a rebuild of the lists while their rows are
    // being deleted.
    m_connections.disconnectAll();
    qDeleteAll(m_monsterBonusEffects);
    qDeleteAll(m_monsterInfos);
}

void TMonsterBonusEffectsDialogController::setPremiumTimeStorage(
    std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    // Without this the former storage would go on triggering the tooltip. On the first call the
    // connection is still empty, and disconnecting that does nothing.
    disconnect(m_premiumTimeConnection);
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_pPremiumTimeStorage)
        m_premiumTimeConnection = connect(m_pPremiumTimeStorage.get(),
                                          &marok::game::TPremiumTimeStorage::premiumTimeChanged, this,
                                          &TMonsterBonusEffectsDialogController::qmlStoreButtonTooltipChanged);
}

// Can be called again for a new session, or with null to detach. Without a session the getters
// fall back to 0, null or an empty text instead of failing.
void TMonsterBonusEffectsDialogController::connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession)
{
    m_connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    using marok::cyclopedia::TMonsterBonusEffectStorage;
    using Self = TMonsterBonusEffectsDialogController;
    // Each storage is connected only if the session has it. Connecting fills no list; the rows are
    // built at the next signal from a storage.
    if (const auto pPlayer = m_pGameSession->getPlayerData())
        m_connections.addConnection(
            connect(pPlayer.get(), &marok::game::TPlayerData::playerDataChanged, this, &Self::onPlayerDataChanged));
    if (const auto pCharms = m_pGameSession->getMonsterBonusEffectStorage()) {
        m_connections.addConnection(connect(pCharms.get(), &TMonsterBonusEffectStorage::bonusEffectsChanged, this,
                                            &Self::onMonsterBonusEffectsChanged));
        m_connections.addConnection(connect(pCharms.get(), &TMonsterBonusEffectStorage::bonusPointsChanged, this,
                                            &Self::onPlayerBonusPointsChanged));
        m_connections.addConnection(connect(pCharms.get(),
                                            &TMonsterBonusEffectStorage::remainingNumberOfAssignableBonusEffectsChanged,
                                            this, &Self::onRemainingNumberOfAssignableBonusEffectsChanged));
    }
    if (const auto pRaces = m_pGameSession->getMonsterRaceStorage())
        m_connections.addConnection(
            connect(pRaces.get(), &marok::cyclopedia::TMonsterRaceStorage::fullyUnlockedMonsterRaceInformationChanged,
                    this, &Self::onFullyUnlockedMonsterRaceInformationChanged));
}

void TMonsterBonusEffectsDialogController::showDialogTab()
{
    m_shown = true;
    // Asks again each time the tab is shown. Nothing is rebuilt here, since the answer takes
    // effect through the storage signals.
    if (m_pGameSession)
        m_pGameSession->getCyclopediaProtocolMessageHandler()->requestMonsterCyclopedia();
}

void TMonsterBonusEffectsDialogController::hideDialogTab()
{
    m_shown = false;
    // Forgets the selection, so captureContext has to run before the tab is hidden; afterwards it
    // would store NO_BONUS_EFFECT.
    m_selectedBonusEffectId = NO_BONUS_EFFECT;
    // An open question must not outlast its tab, where accepting it would send a request for the
    // selection just cleared.
    m_pConfirmDialog->closeDialog();
}

TCyclopediaDialogContext TMonsterBonusEffectsDialogController::captureContext()
{
    // Writes only this tab's two fields into m_context; whatever else the context holds is passed
    // on as it was.
    m_context.selectedBonusEffectId = m_selectedBonusEffectId;
    m_context.temporarilySelectedMonsterIndex = m_temporarySelectedMonsterIndex;
    return m_context;
}

void TMonsterBonusEffectsDialogController::restoreContext(TCyclopediaDialogContext CyclopediaContext)
{
    // Has to come first: the argument is moved away here, and the lines below read m_context
    // instead.
    TCyclopediaDialogTabBase::restoreContext(std::move(CyclopediaContext));
    if (m_selectedBonusEffectId != m_context.selectedBonusEffectId) {
        m_selectedBonusEffectId = m_context.selectedBonusEffectId;
        Q_EMIT qmlSelectedBonusEffectIdChanged();
    }
    // Only the row index is restored. The monster's look depends on the race id, which is set
    // separately through setTemporarySelectedMonsterRaceID.
    setTemporarySelectedMonsterIndex(m_context.temporarilySelectedMonsterIndex);
}

qint64 TMonsterBonusEffectsDialogController::totalGold() const
{
    const auto pPlayer = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    if (!pPlayer)
        return 0;
    // The balance is unsigned and the result signed. Without the cap, a balance of 2^63 or more
    // would turn negative and every price would seem out of reach.
    return qint64(std::min<quint64>(pPlayer->getTotalGoldBalance(), quint64(std::numeric_limits<qint64>::max())));
}

int TMonsterBonusEffectsDialogController::charmPoints() const
{
    const auto pCharms = m_pGameSession ? m_pGameSession->getMonsterBonusEffectStorage() : nullptr;
    return pCharms ? pCharms->getBonusPoints() : 0;
}

std::shared_ptr<marok::appearances::TOutfitAppearanceInstance> TMonsterBonusEffectsDialogController::raceLook(
    int raceId) const
{
    const auto pRaces = m_pGameSession ? m_pGameSession->getMonsterRaceStorage() : nullptr;
    // Race 0 stands for no monster, as with a charm that is not assigned. The upper bound matters
    // because the cast to quint16 would turn 65537 into race 1.
    if (!pRaces || raceId <= 0 || raceId > 0xFFFF)
        return nullptr;
    return pRaces->getRaceAppearanceInstance(quint16(raceId));
}

void TMonsterBonusEffectsDialogController::onMonsterBonusEffectsChanged()
{
    QList<QObject*> old;
    // The old rows are set aside, not deleted, because the view still shows them until it hears of
    // the new list. Without a charm storage the new list stays empty.
    old.swap(m_monsterBonusEffects);
    const auto pCharms = m_pGameSession ? m_pGameSession->getMonsterBonusEffectStorage() : nullptr;
    if (pCharms) {
        // Points and gold are remembered as used for these rows, so that the change handlers can
        // tell whether a rebuild is needed.
        m_charmPoints = charmPoints();
        m_totalGold = totalGold();
        for (const auto& [id, effect] : pCharms->getBonusEffects()) {
            // A locked charm is measured by its cost in charm points, an unlocked one by its value
            // in gold. With 1000 points a locked charm costing 1200 is marked as too dear; with
            // 5000 gold an unlocked one with value 5000 is not, since equal is enough.
            const bool short_ = effect.unlocked ? m_totalGold < qint64(effect.value) : m_charmPoints < int(effect.cost);
            m_monsterBonusEffects.append(new TQmlMonsterBonusEffect(effect, short_, raceLook(effect.assignedRaceId)));
        }
        std::stable_sort(m_monsterBonusEffects.begin(), m_monsterBonusEffects.end(), displayedBefore);
    }
    Q_EMIT qmlMonsterBonusEffectsChanged();
    Q_EMIT qmlStoreButtonTooltipChanged();
    // The selected charm is kept by id; its row may have moved.
    Q_EMIT qmlSelectedBonusEffectIdChanged();
    // Deleted last, after the signals above have let the bindings move over to the new rows.
    qDeleteAll(old);
}

void TMonsterBonusEffectsDialogController::onFullyUnlockedMonsterRaceInformationChanged()
{
    QList<QObject*> old;
    old.swap(m_monsterInfos);
    const auto pRaces = m_pGameSession ? m_pGameSession->getMonsterRaceStorage() : nullptr;
    if (pRaces) {
        for (const auto& [raceId, race] : pRaces->getFullyUnlockedRaces()) {
            // A monster that already has a charm cannot take another and is left out. Missing
            // details count as having none.
            if (race.pBonusEffectDetails && race.pBonusEffectDetails->hasAssignedEffect)
                continue;
            // The filter matches any part of the name regardless of case, so "rag" finds "Dragon";
            // an empty filter keeps every monster.
            const QString name = marok::uihelpers::monsterName(raceId);
            if (name.contains(m_unassignedMonstersNameFilter, Qt::CaseInsensitive))
                m_monsterInfos.append(new TQmlMonsterInfo(raceId, name));
        }
        // The storage hands the races out by its own order, so the rows are put in order of name
        // here, compared by character code as QString does.
        std::stable_sort(m_monsterInfos.begin(), m_monsterInfos.end(), [](const QObject* pLeft, const QObject* pRight) {
            return static_cast<const TQmlMonsterInfo*>(pLeft)->name()
                < static_cast<const TQmlMonsterInfo*>(pRight)->name();
        });
    }
    qDeleteAll(old);
    Q_EMIT qmlMonsterInfosChanged();
    // Looks the chosen monster up again, as its look may have been unavailable when it was chosen.
    // Race id 0 means none is chosen.
    if (m_temporarySelectedMonsterRaceId != 0) {
        m_pTemporarySelectedMonsterAppearance = raceLook(m_temporarySelectedMonsterRaceId);
        Q_EMIT qmlTemporarySelectedMonsterOutfitChanged();
    }
}

void TMonsterBonusEffectsDialogController::onPlayerDataChanged()
{
    // The signal is not specific to gold, so the rows are rebuilt only if the balance differs from
    // the one they were made with. The rebuild stores the new balance, which stops the next signal
    // from repeating it.
    if (totalGold() != m_totalGold)
        onMonsterBonusEffectsChanged();
}

void TMonsterBonusEffectsDialogController::onPlayerBonusPointsChanged()
{
    // Same check for the charm points, which decide whether locked charms can be afforded.
    if (charmPoints() != m_charmPoints)
        onMonsterBonusEffectsChanged();
}

// The remaining number is not part of any row, so the existing rows are kept and only announced
// again to make the view read them afresh.
void TMonsterBonusEffectsDialogController::onRemainingNumberOfAssignableBonusEffectsChanged()
{
    Q_EMIT qmlStoreButtonTooltipChanged();
    Q_EMIT qmlMonsterBonusEffectsChanged();
}

void TMonsterBonusEffectsDialogController::setUnassignedMonstersNameFilter(const QString& Filter)
{
    if (Filter == m_unassignedMonstersNameFilter)
        return;
    m_unassignedMonstersNameFilter = Filter;
    Q_EMIT qmlUnassignedMonstersNameFilterChanged();
    // Filters the full set from the storage and not the rows shown, so names come back when the
    // filter is shortened.
    onFullyUnlockedMonsterRaceInformationChanged();
}

void TMonsterBonusEffectsDialogController::setTemporarySelectedMonsterRaceID(int RaceID)
{
    if (RaceID == m_temporarySelectedMonsterRaceId)
        return;
    // The id is kept even if no look is found for it, which is what lets
    // onFullyUnlockedMonsterRaceInformationChanged try again later.
    m_temporarySelectedMonsterRaceId = RaceID;
    m_pTemporarySelectedMonsterAppearance = raceLook(RaceID);
    Q_EMIT qmlTemporarySelectedMonsterOutfitChanged();
}

bool TMonsterBonusEffectsDialogController::hasTemporarySelectedMonsterAppearanceInstance() const
{
    return m_pTemporarySelectedMonsterAppearance != nullptr;
}

void TMonsterBonusEffectsDialogController::setTemporarySelectedMonsterIndex(int Index)
{
    if (Index == m_temporarySelectedMonsterIndex)
        return;
    m_temporarySelectedMonsterIndex = Index;
    Q_EMIT qmlTemporarySelectedMonsterIndexChanged();
}

// Gives 0 while there is no look. This and the colour and add-on getters read the same cached
// look, so one signal after a change covers them all.
uint TMonsterBonusEffectsDialogController::temporarySelectedMonsterOutfitId() const
{
    return m_pTemporarySelectedMonsterAppearance
        ? uint(qmlcomponents::TAppearanceInstanceInfoQmlType::getQmlAppearanceTypeId(
            m_pTemporarySelectedMonsterAppearance))
        : 0;
}

QColor TMonsterBonusEffectsDialogController::temporarySelectedMonsterHeadColor() const
{
    return TOutfitQml::getQmlHeadColor(m_pTemporarySelectedMonsterAppearance);
}

QColor TMonsterBonusEffectsDialogController::temporarySelectedMonsterTorsoColor() const
{
    return TOutfitQml::getQmlTorsoColor(m_pTemporarySelectedMonsterAppearance);
}

QColor TMonsterBonusEffectsDialogController::temporarySelectedMonsterLegsColor() const
{
    return TOutfitQml::getQmlLegsColor(m_pTemporarySelectedMonsterAppearance);
}

QColor TMonsterBonusEffectsDialogController::temporarySelectedMonsterDetailColor() const
{
    return TOutfitQml::getQmlDetailColor(m_pTemporarySelectedMonsterAppearance);
}

bool TMonsterBonusEffectsDialogController::temporarySelectedMonsterFirstAddOn() const
{
    return TOutfitQml::getQmlFirstAddOn(m_pTemporarySelectedMonsterAppearance);
}

bool TMonsterBonusEffectsDialogController::temporarySelectedMonsterSecondAddOn() const
{
    return TOutfitQml::getQmlSecondAddOn(m_pTemporarySelectedMonsterAppearance);
}

bool TMonsterBonusEffectsDialogController::canAssignMoreBonusEffects() const
{
    const auto pCharms = m_pGameSession ? m_pGameSession->getMonsterBonusEffectStorage() : nullptr;
    // Compared with 0 and not for being greater, so the marker for an unlimited number passes even
    // if it is negative.
    return pCharms && pCharms->getRemainingNumberOfAssignableBonusEffects() != 0;
}

// 2 means charms can be assigned without limit, 1 a limited number with premium, 0 no premium or
// no charm storage. The unlimited case is tested first and so wins whether or not the player has
// premium.
int TMonsterBonusEffectsDialogController::storeButtonState() const
{
    const auto pCharms = m_pGameSession ? m_pGameSession->getMonsterBonusEffectStorage() : nullptr;
    if (!pCharms)
        return 0;
    if (pCharms->getRemainingNumberOfAssignableBonusEffects()
        == marok::cyclopedia::TMonsterBonusEffectStorage::UNLIMITED_ASSIGNABLE_BONUS_EFFECTS)
        return 2;
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium() ? 1 : 0;
}

QString TMonsterBonusEffectsDialogController::storeButtonTooltip() const
{
    const int state = storeButtonState();
    const auto pCharms = m_pGameSession ? m_pGameSession->getMonsterBonusEffectStorage() : nullptr;
    // The storage is tested as well as the state, because a missing storage gives state 0 and the
    // pointer is used right below.
    if (!pCharms || state == 2)
        return QString();
    // The text has two lines. With 3 remaining and no premium, the first names the 3 and the
    // second is the premium hint; with 0 remaining, the first says that none are left.
    const int remaining = pCharms->getRemainingNumberOfAssignableBonusEffects();
    QStringList lines;
    lines << (remaining == 0 ? qtTrId("monster_bonus_effects_no_more_remaining_unassigned_bonus_effects")
                             : qtTrId("monster_bonus_effects_remaining_unassigned_bonus_effects").arg(remaining));
    lines << qtTrId(state == 0 ? "monster_bonus_effects_no_premium_tooltip"
                               : "monster_bonus_effects_no_cyclopedia_improved_charms");
    return lines.join(QLatin1Char('\n'));
}

bool TMonsterBonusEffectsDialogController::showStoreButtonTooltip() const
{
    return storeButtonState() != 2;
}

// Returns a row despite its name: if the selected charm has id 7 and stands in the third row, the
// result is 2. If the id is not in the list, as after hideDialogTab, it falls back to row 0.
int TMonsterBonusEffectsDialogController::selectedBonusEffectId() const
{
    for (int row = 0; row < m_monsterBonusEffects.size(); ++row)
        if (static_cast<const TQmlMonsterBonusEffect*>(m_monsterBonusEffects[row])->id() == m_selectedBonusEffectId)
            return row;
    return 0;
}

// Takes a row, the inverse of the getter, and stores the id found there, so the selection stays
// with its charm when a rebuild sorts the rows differently.
void TMonsterBonusEffectsDialogController::setSelectedBonusEffectId(int Row)
{
    if (Row < 0 || Row >= m_monsterBonusEffects.size()) {
        qWarning() << "The charms have no row" << Row;
        return;
    }
    const auto id = quint8(static_cast<const TQmlMonsterBonusEffect*>(m_monsterBonusEffects[Row])->id());
    if (id == m_selectedBonusEffectId)
        return;
    m_selectedBonusEffectId = id;
    Q_EMIT qmlSelectedBonusEffectIdChanged();
}

void TMonsterBonusEffectsDialogController::askForConfirmation(PendingConfirmation kind, const char* captionId,
                                                              const QString& text)
{
    // Set before the dialog opens, since accepting it reads this value. A new question replaces
    // the one before.
    m_pendingConfirmation = kind;
    m_pConfirmDialog->showMessage(qtTrId(captionId), text, createYesNoButtons());
}

// Shared first step of unlocking and clearing. It gives nothing without a session or for an id
// that does not fit a byte, and the caller then asks no question. Otherwise the charm also becomes
// the selected one, because onConfirmDialogAccepted sends the selected id.
std::optional<marok::cyclopedia::TMonsterBonusEffectData>
TMonsterBonusEffectsDialogController::selectBonusEffectToConfirm(int BonusEffectID)
{
    if (!m_pGameSession)
        return std::nullopt;
    if (BonusEffectID < 0 || BonusEffectID > 0xFF) {
        qWarning() << "The charms have no charm" << BonusEffectID;
        return std::nullopt;
    }
    m_selectedBonusEffectId = quint8(BonusEffectID);
    return m_pGameSession->getMonsterBonusEffectStorage()->getBonusEffect(m_selectedBonusEffectId);
}

void TMonsterBonusEffectsDialogController::unlockBonusEffect(int BonusEffectID)
{
    const auto effect = selectBonusEffectToConfirm(BonusEffectID);
    if (!effect)
        return;
    // Quotes the cost, the charm points a locked charm is measured by.
    askForConfirmation(PendingConfirmation::Unlock, "monsters_confirm_unlock_charm_caption",
                       qtTrId("monsters_confirm_unlock_charm").arg(effect->name, englishNumber(effect->cost)));
}

void TMonsterBonusEffectsDialogController::clearBonusEffect(int BonusEffectID)
{
    const auto effect = selectBonusEffectToConfirm(BonusEffectID);
    if (!effect)
        return;
    // Quotes the value, the gold an unlocked charm is measured by, and not its cost in points.
    askForConfirmation(PendingConfirmation::Clear, "monsters_confirm_unassign_charm_caption",
                       qtTrId("monsters_confirm_unassign_charm").arg(effect->name, englishNumber(effect->value)));
}

void TMonsterBonusEffectsDialogController::assignBonusEffectToMonster(int BonusEffectID, int monsterRaceID)
{
    if (!m_pGameSession)
        return;
    // Both ids are checked before either is stored, so a bad race id leaves the selection as it
    // was. Race 0 is refused because it means no monster, whereas charm id 0 is accepted.
    if (BonusEffectID < 0 || BonusEffectID > 0xFF || monsterRaceID <= 0 || monsterRaceID > 0xFFFF) {
        qWarning() << "The charms cannot assign charm" << BonusEffectID << "to race" << monsterRaceID;
        return;
    }
    m_selectedBonusEffectId = quint8(BonusEffectID);
    // Kept apart from the monster chosen in the view, so choosing another one there does not
    // change what the open question is about.
    m_pendingMonsterRaceId = quint16(monsterRaceID);
    const auto effect = m_pGameSession->getMonsterBonusEffectStorage()->getBonusEffect(m_selectedBonusEffectId);
    askForConfirmation(PendingConfirmation::Assign, "monsters_confirm_assign_charm_caption",
                       qtTrId("monsters_confirm_assign_charm").arg(effect.name));
}

void TMonsterBonusEffectsDialogController::onConfirmDialogAccepted()
{
    // The session may have been taken away while the question was open; the answer is then
    // dropped.
    if (!m_pGameSession)
        return;
    const auto pHandler = m_pGameSession->getCyclopediaProtocolMessageHandler();
    // Only a request is sent. The rows, points and gold stay as they are until the storages report
    // the outcome.
    switch (m_pendingConfirmation) {
    case PendingConfirmation::Unlock:
        pHandler->requestUnlockBonusEffect(m_selectedBonusEffectId);
        break;
    case PendingConfirmation::Assign:
        pHandler->requestAssignBonusEffect(m_selectedBonusEffectId, m_pendingMonsterRaceId);
        break;
    case PendingConfirmation::Clear:
        pHandler->requestUnassignBonusEffect(m_selectedBonusEffectId);
        break;
    }
}

QString TMonsterBonusEffectsDialogController::findMonsterNameByRaceID(int RaceID) const
{
    // Ids that do not fit 16 bits give an empty name instead of being cut down to another race.
    // Unlike raceLook, this lets 0 through to the name lookup.
    if (!m_pGameSession || RaceID < 0 || RaceID > 0xFFFF)
        return QString();
    return marok::uihelpers::monsterName(quint16(RaceID));
}

void TMonsterBonusEffectsDialogController::onStoreButtonClicked()
{
    marok::store::TStoreOpenParameters parameters;
    // In state 0 the store is opened by category, with the offer at -1; in the other states by
    // offer, with the category at -1. The open type changes along with them, so the three values
    // have to be changed together.
    if (storeButtonState() == 0) {
        parameters.openType = 1;
        parameters.categoryDeeplink = 0;
        parameters.offerDeeplink = -1;
    } else {
        parameters.openType = 3;
        parameters.categoryDeeplink = -1;
        parameters.offerDeeplink = 3;
    }
    // The store is not opened here; the action goes out as a signal for the receiver to carry out.
    Q_EMIT publishGameAction(std::make_shared<marok::gameactions::TGameActionOpenStore>(parameters));
}

}  // namespace marok::gamewindow
