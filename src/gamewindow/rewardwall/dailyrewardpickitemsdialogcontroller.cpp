/*
 * Lets the player spread a daily reward's pick count over its objects and hands the choice on
 * through itemsPicked. showDialog takes the reward at the storage's next position and builds one
 * object per item; an amount change runs onAmountChagned, which recomputes the two totals that the
 * properties and checks read. okButtonClicked emits a complete choice and closes. showDialog,
 * connectToGameSession and the destructor begin with closeDialog, so no selection carries over.
 */
#include "gamewindow/rewardwall/dailyrewardpickitemsdialogcontroller.h"

#include "container/objectappearanceinstanceinfostorage.h"
#include "dailyreward/dailyrewardqmlobjects.h"
#include "dailyreward/dailyrewardstorage.h"
#include "game/igamesession.h"
#include "game/playerdata.h"
#include "game/premiumtimestorage.h"

#include <QtDebug>

#include <algorithm>
#include <limits>

namespace marok::gamewindow {

namespace pickitems {

// Gives a fixed two-decimal text: 1234 becomes "12.34" and 5 becomes "0.05".
QString weightText(quint64 hundredths)
{
    return QString::number(double(hundredths) / 100.0, 'f', 2);
}

}  // namespace pickitems

void TQmlObjectToPickLaterDeleter::operator()(marok::dailyreward::TQmlObjectToPick* pObject) const
{
    if (pObject != nullptr)
        pObject->deleteLater();
}

const QUrl TDailyRewardPickItemsDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/DailyRewardPickItemsDialog.qml"));

TDailyRewardPickItemsDialogController::TDailyRewardPickItemsDialogController(QQmlEngine* pEngine,
                                                                             QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
{
}

TDailyRewardPickItemsDialogController::~TDailyRewardPickItemsDialogController()
{
    closeDialog();
}

void TDailyRewardPickItemsDialogController::connectToGameSession(
    std::shared_ptr<marok::game::IGameSession> pGameSession)
{
    closeDialog();
    m_pGameSession = std::move(pGameSession);
}

void TDailyRewardPickItemsDialogController::setPremiumTimeStorage(
    std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    // Read only in showDialog, so a dialog that is already open keeps the reward half it was
    // opened with.
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
}

void TDailyRewardPickItemsDialogController::createDialogItem()
{
    createDialogItemFromUrl(DIALOG_URL);
}

uint TDailyRewardPickItemsDialogController::totalPickCount() const
{
    return m_pReward ? m_pReward->PickCount : 0u;
}

uint TDailyRewardPickItemsDialogController::pickCountLeft() const
{
    const uint total = totalPickCount();
    // Saturates instead of wrapping below zero: with a total of 5, 3 picked leaves 2 and 7 picked
    // leaves 0.
    return m_currentPickCount > total ? 0u : total - m_currentPickCount;
}

quint64 TDailyRewardPickItemsDialogController::freeCapacity() const
{
    const auto pPlayer = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    return pPlayer ? quint64(pPlayer->getFreeCapacity()) : 0u;
}

QString TDailyRewardPickItemsDialogController::capacity() const
{
    return pickitems::weightText(freeCapacity());
}

QString TDailyRewardPickItemsDialogController::currentTotalWeight() const
{
    return pickitems::weightText(m_currentTotalWeight);
}

bool TDailyRewardPickItemsDialogController::isTooHeavy() const
{
    // A load equal to the free capacity still fits. With a session but no player data the capacity
    // is 0, so a weight above 0 is too heavy.
    return m_pGameSession && freeCapacity() < m_currentTotalWeight;
}

bool TDailyRewardPickItemsDialogController::isChoiceComplete() const
{
    return m_pReward && m_currentPickCount == totalPickCount() && !isTooHeavy();
}

void TDailyRewardPickItemsDialogController::showDialog()
{
    closeDialog();
    if (!m_pGameSession || !m_pPremiumTimeStorage)
        return;
    const auto pStorage = m_pGameSession->getDailyRewardStorage();
    if (!pStorage)
        return;
    const auto rewards = pStorage->getDailyRewards();
    const std::size_t position = pStorage->getNextDailyRewardPosition();
    if (position >= rewards.size()) {
        qWarning() << "The daily reward pick dialog has no reward at position" << position << "of" << rewards.size();
        return;
    }
    const auto& slot = rewards[position];
    const auto pReward = m_pPremiumTimeStorage->isPremium() ? slot.Premium : slot.Free;
    m_pReward = std::dynamic_pointer_cast<const marok::dailyreward::TDailyRewardPickItems>(pReward);
    if (!m_pReward)
        return;
    const auto pInfos = m_pGameSession->getObjectAppearanceInstanceInfoStorage();
    for (const auto& item : m_pReward->Items) {
        const QString name = pInfos ? pInfos->getName(item) : QString();
        // A negative value counts as 0 before the unsigned cast, which would otherwise make it
        // huge.
        const quint32 weight = pInfos ? quint32(std::max(0, pInfos->getValue(item))) : 0u;
        std::unique_ptr<marok::dailyreward::TQmlObjectToPick, TQmlObjectToPickLaterDeleter> pObject(
            new marok::dailyreward::TQmlObjectToPick(name, weight, item.typeId, 0, m_pReward->PickCount));
        m_objectConnections.addConnection(connect(pObject.get(), &marok::dailyreward::TQmlObjectToPick::amountChanged,
                                                  this, &TDailyRewardPickItemsDialogController::onAmountChagned));
        // The model holds bare pointers while m_objects owns the objects; both keep the order of
        // Items, on which okButtonClicked's pairing by index depends.
        m_objectToPickModel.append(pObject.get());
        m_objects.push_back(std::move(pObject));
    }
    // Created only after the model is filled, because objectToPickModel and totalPickCount are
    // CONSTANT properties without a change signal.
    createDialogItem();
    TDialogControllerBase::showDialog();
}

void TDailyRewardPickItemsDialogController::closeDialog()
{
    TDialogControllerBase::closeDialog();
    m_pReward.reset();
    m_objectConnections.disconnectAll();
    m_objectToPickModel.clear();
    m_objects.clear();
    // Noted before the reset so that closing an untouched dialog emits nothing; the signal follows
    // the reset, so its readers get zeros.
    const bool hadSelection = m_currentPickCount != 0 || m_currentTotalWeight != 0;
    m_currentPickCount = 0;
    m_currentTotalWeight = 0;
    if (hadSelection)
        Q_EMIT selectionChanged();
}

void TDailyRewardPickItemsDialogController::closeButtonClicked()
{
    closeDialog();
}

// Sums afresh on each change, so the totals cannot drift: 2 objects of weight 150 and 1 of weight
// 500 give count 3 and weight 800. The amount is widened to 64 bits before the product, which
// could overflow 32.
void TDailyRewardPickItemsDialogController::onAmountChagned()
{
    quint64 count = 0;
    quint64 weight = 0;
    for (const auto& pObject : m_objects) {
        count += quint64(pObject->getAmount());
        weight += quint64(pObject->getAmount()) * pObject->getWeight();
    }
    // Clamped rather than cut off, as a truncated sum could happen to equal the pick count.
    m_currentPickCount = uint(std::min<quint64>(count, std::numeric_limits<uint>::max()));
    m_currentTotalWeight = weight;
    Q_EMIT selectionChanged();
}

void TDailyRewardPickItemsDialogController::okButtonClicked()
{
    // The view enables OK only for a complete choice; a call without one hands nothing back.
    if (!isChoiceComplete()) {
        qWarning() << "The daily reward pick dialog holds" << m_currentPickCount << "of" << totalPickCount()
                   << "objects or too much weight; nothing is collected";
        return;
    }
    marok::dailyreward::TDailyRewardItemWithCountList picked;
    for (std::size_t index = 0; index < m_objects.size() && index < m_pReward->Items.size(); ++index) {
        const int amount = m_objects[index]->getAmount();
        if (amount > 0)
            picked.push_back({m_pReward->Items[index], amount});
    }
    // Emitted before closeDialog drops the reward and the objects; the list is a local copy and
    // outlives both.
    Q_EMIT itemsPicked(picked);
    closeDialog();
}

}  // namespace marok::gamewindow
