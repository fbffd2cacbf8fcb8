/*
 * Runs the imbuing dialog: it turns the storage's report on one object into objects and properties
 * for QML, and the player's choices into requests to the server. Every report and slot change goes
 * through onImbuingStorageDataChanged, which refreshes the slots and then shows an empty slot's
 * offers, an occupied slot's imbuement or a placeholder. Imbuing and clearing take two steps: the
 * request is stored and a confirmation shown, and only acceptance, after a new check against the
 * storage, sends it. The wrapper objects given to QML belong to the controller, which replaces
 * them through deleteLater.
 */
#include "gamewindow/imbuing/imbuingdialogcontroller.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancetype.h"
#include "appearances/upgradeableobjectappearanceinstance.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "game/gameactionrouter.h"
#include "game/igamesession.h"
#include "game/premiumtimestorage.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "imbuing/imbuingprotocolmessagehandler.h"
#include "imbuing/imbuingstorage.h"
#include "imbuing/qmlimbuingtypes.h"
#include "shared/images/imageurls.h"
#include "shared/text/durationtext.h"
#include "shared/text/numbertext.h"
#include "store/storegameactions.h"

#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <limits>

namespace marok::gamewindow {

namespace imbuingdialog {

using imbuing::TImbuementData;
using imbuing::TImbuingSlot;

// Builds an object for display only, hence the zero coordinate. Without a factory, or for type 0,
// there is no object.
std::shared_ptr<appearances::TObjectAppearanceInstance> objectOfType(
    const appearances::TAppearanceInstanceFactory* pFactory, quint16 typeId)
{
    if (pFactory == nullptr || typeId == 0)
        return nullptr;
    return pFactory->createObject(typeId, worldmap::TWorldMapCoordinate(0, 0, 0), appearances::TAnimationInfo{});
}

// Fills in just the description. replaceCurrentImbuementData recognises the placeholder by its
// empty name and group name.
TImbuementData placeholderImbuement()
{
    TImbuementData placeholder;
    placeholder.description = qtTrId("imbuing_nothing_available");
    return placeholder;
}

// Index of the imbuement with that id in the list, or the list's size.
int positionOf(const std::vector<TImbuementData>& imbuements, quint32 id)
{
    const auto found = std::find_if(imbuements.begin(), imbuements.end(),
                                    [id](const TImbuementData& imbuement) { return imbuement.id == id; });
    return int(found - imbuements.begin());
}

// 0 to 1; an imbuement without a full duration has nothing left to show.
double remainingFraction(quint64 remainingSeconds, quint64 fullSeconds)
{
    if (fullSeconds == 0)
        return 0.0;
    // Clamped, so a remaining time above the full duration shows as a full bar: 36000 of 72000
    // seconds gives 0.5, and 80000 of 72000 gives 1.
    return std::clamp(double(remainingSeconds) / double(fullSeconds), 0.0, 1.0);
}

int wholeMinutes(quint64 seconds)
{
    // Started minutes are dropped, so 119 seconds give 1. The cap is applied before the conversion
    // because a 64-bit quotient may not fit into an int.
    return int(std::min<quint64>(seconds / 60, quint64(std::numeric_limits<int>::max())));
}

// Empties the member and hands over the old object, so a property read before its deletion already
// finds null.
template <typename TObject>
TObject* takeObject(TObject*& pObject)
{
    return std::exchange(pObject, nullptr);
}

}  // namespace imbuingdialog

namespace idlg = imbuingdialog;

const QUrl TImbuingDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/ImbuingDialog.qml"));
const QString TImbuingDialogController::EMPTY_SLOT_IMAGE = QStringLiteral("/images/imbuing/imbuing-slot-empty.png");
const QString TImbuingDialogController::LOCKED_SLOT_IMAGE = QStringLiteral("/images/imbuing/imbuing-slot-locked.png");

TImbuingDialogController::TImbuingDialogController(
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pInstanceFactory,
    std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine* pEngine, QQuickItem* pParentItem,
    QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pInstanceFactory(std::move(pInstanceFactory))
    , m_pInfoDialog(std::make_unique<TMessageDialogController>(pEngine, pParentItem))
    , m_pImbueConfirmation(std::make_unique<TMessageDialogController>(pEngine, pParentItem))
    , m_pClearConfirmation(std::make_unique<TMessageDialogController>(pEngine, pParentItem))
{
    for (TMessageDialogController* pDialog :
         {m_pInfoDialog.get(), m_pImbueConfirmation.get(), m_pClearConfirmation.get()})
        pDialog->m_CloseDialogOnButtonClick = true;
    // Only acceptance is connected. A declined request stays pending without effect until the next
    // request overwrites it or closeDialog drops it.
    connect(m_pImbueConfirmation.get(), &TMessageDialogController::acceptClicked, this,
            &TImbuingDialogController::onImbueSlotConfirmed);
    connect(m_pClearConfirmation.get(), &TMessageDialogController::acceptClicked, this,
            &TImbuingDialogController::onClearSlotConfirmed);
}

TImbuingDialogController::~TImbuingDialogController()
{
    // Connections are cut before the wrappers are deleted, so no storage or premium signal can run
    // a slot on deleted objects.
    m_connections.disconnectAll();
    QObject::disconnect(m_premiumConnection);
    qDeleteAll(m_imbuementSlots);
    delete m_pCurrentImbuementData;
    delete m_pExistingImbuement;
}

void TImbuingDialogController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    // Closes while m_pGameSession is still the old session, so that session's handler is the one
    // told about it.
    closeDialog();
    m_connections.disconnectAll();
    m_pGameSession = pGameSession;
    if (!m_pGameSession)
        return;
    using Handler = imbuing::TImbuingProtocolMessageHandler;
    if (const auto pHandler = m_pGameSession->getImbuingProtocolMessageHandler()) {
        m_connections.addConnection(connect(pHandler.get(), &Handler::requestShowOrRefreshImbuingDialog, this,
                                            &TImbuingDialogController::showDialog));
        m_connections.addConnection(
            connect(pHandler.get(), &Handler::requestCloseImbuingDialog, this, &TImbuingDialogController::closeDialog));
        m_connections.addConnection(connect(pHandler.get(), &Handler::requestShowResultDialog, this,
                                            &TImbuingDialogController::onDisplayResultMessage));
    }
    // imbuingStorage reads m_pGameSession, which is already the new session at this point.
    if (const auto pStorage = imbuingStorage())
        m_connections.addConnection(connect(pStorage.get(), &imbuing::TImbuingStorage::imbuingDataChanged, this,
                                            &TImbuingDialogController::onImbuingStorageDataChanged));
}

// The premium connection is kept apart from m_connections because connectToGameSession clears
// those, while this storage stays across sessions. The signal at the end makes QML read the status
// of the new storage at once.
void TImbuingDialogController::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    QObject::disconnect(m_premiumConnection);
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_pPremiumTimeStorage)
        m_premiumConnection = connect(m_pPremiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged, this,
                                      &TImbuingDialogController::premiumStatusChanged);
    Q_EMIT premiumStatusChanged();
}

void TImbuingDialogController::createDialogItem()
{
    createDialogItemFromUrl(DIALOG_URL);
}

uint TImbuingDialogController::imbuedItemObjectID() const
{
    return m_pImbuedObject ? m_pImbuedObject->getAppearanceType().m_id : 0;
}

uint TImbuingDialogController::imbuedItemObjectCount() const
{
    return uint(TObjectInfo::getQmlCumulativeCount(m_pImbuedObject));
}

uint TImbuingDialogController::imbuedItemObjectUpgradeTier() const
{
    return uint(TObjectInfo::getQmlUpgradeTier(m_pImbuedObject));
}

TImbuingDialogController::TObjectInfo::ELiquidType TImbuingDialogController::imbuedItemLiquidType() const
{
    return TObjectInfo::getQmlLiquidType(m_pImbuedObject);
}

TImbuingDialogController::TObjectInfo::EHookDirection TImbuingDialogController::imbuedItemHookDirection() const
{
    return TObjectInfo::getQmlHookDirection(m_pImbuedObject);
}

// The names keep the order of m_shownImbuements, because requestSelectImbuement uses the index of
// the chosen name in that same list.
QStringList TImbuingDialogController::imbuementNamesForCategory() const
{
    QStringList names;
    for (const imbuing::TImbuementData& imbuement : m_shownImbuements)
        names << (imbuement.premiumOnly ? imbuement.name + qtTrId("imbuing_premium_mark") : imbuement.name);
    return names;
}

bool TImbuingDialogController::isPremium() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

bool TImbuingDialogController::clientSettingSmoothFiltering() const
{
    return m_pClientOptions && m_pClientOptions->getIntOption(config::EClientOption::AntialiasingMode) == 1;
}

// Rounds down after adding a tiny amount, so 0.29 gives 29 while 0.999 still gives 99. Rates
// outside 0 to 1 are clamped first.
int TImbuingDialogController::successPercent(double successRate)
{
    // 0.29 * 100 is 28.999999999999996 in binary.
    const double percent = std::floor(std::clamp(successRate, 0.0, 1.0) * 100.0 + 1e-9);
    return int(percent);
}

// Serves both for opening and for refreshing: an existing item is kept and only its data renewed.
// When creation fails, the error is logged and the refresh skipped.
void TImbuingDialogController::showDialog()
{
    if (dialogItem() == nullptr) {
        try {
            createDialogItem();
            TDialogControllerBase::showDialog();
        } catch (const std::exception& error) {
            qWarning() << "The imbuing dialog cannot be shown:" << error.what();
            return;
        }
    }
    // Comes after the item exists, since callItemFunction does nothing without one and the combo
    // boxes would miss their positions.
    onImbuingStorageDataChanged();
}

// Safe order matters here: the view is warned while it still exists, the members are emptied and
// announced so that bindings let go of the old objects, and these are deleted later from the event
// loop. It may be called when nothing is open.
void TImbuingDialogController::closeDialog()
{
    // Must be read before the base closes the dialog, because it decides further down whether the
    // server is told.
    const bool wasOpen = dialogItem() != nullptr;
    for (TMessageDialogController* pDialog :
         {m_pInfoDialog.get(), m_pImbueConfirmation.get(), m_pClearConfirmation.get()})
        pDialog->closeDialog();
    callItemFunction("aboutToBeClosed");
    const QList<QObject*> oldSlots = std::exchange(m_imbuementSlots, {});
    QObject* pOldData = idlg::takeObject(m_pCurrentImbuementData);
    QObject* pOldExisting = idlg::takeObject(m_pExistingImbuement);
    // Sent after the members were emptied, so QML reads empty values instead of objects about to
    // be deleted.
    Q_EMIT imbuingQmlDataChanged();
    for (QObject* pSlot : oldSlots)
        pSlot->deleteLater();
    TDialogControllerBase::closeDialog();
    // A session change or the character's death closes a dialog that may never have opened:
    // the server hears only of a close it can tell apart.
    if (wasOpen && m_pGameSession) {
        if (const auto pHandler = m_pGameSession->getImbuingProtocolMessageHandler())
            pHandler->closeImbuingDialog();
    }
    m_selectedSlot = 0;
    m_pImbuedObject.reset();
    m_currentImbuement.reset();
    m_occupiedSlot.reset();
    m_shownImbuements.clear();
    // With the requests gone, a late acceptance finds nothing pending and sends nothing.
    m_pendingImbue.reset();
    m_pendingClear.reset();
    if (pOldData != nullptr)
        pOldData->deleteLater();
    if (pOldExisting != nullptr)
        pOldExisting->deleteLater();
}

// Checks that an unoccupied slot and a real imbuement are selected, then stores slot, imbuement
// and charm choice and asks the player. Nothing is sent before onImbueSlotConfirmed.
void TImbuingDialogController::requestImbue(bool UseProtectionCharm)
{
    if (!m_pGameSession || !m_currentImbuement || m_currentImbuement->id == 0 || m_occupiedSlot
        || storedSlot(m_selectedSlot) == nullptr) {
        qWarning() << "The imbuing dialog has nothing to imbue in slot" << m_selectedSlot;
        return;
    }
    m_pendingImbue = TPendingRequest{m_selectedSlot, m_currentImbuement->id, UseProtectionCharm};
    // The charm adds its own cost and makes success certain: an imbuement for 15000 with a charm
    // for 10000 is offered at 25000 and 100 percent. The values are widened before they are added.
    const quint64 price = quint64(m_currentImbuement->goldCost)
        + (UseProtectionCharm ? quint64(m_currentImbuement->protectionGoldCost) : 0);
    const int percent = UseProtectionCharm ? 100 : successPercent(m_currentImbuement->successRate);
    showConfirmation(*m_pImbueConfirmation, "imbuing_confirm_imbuing_title",
                     qtTrId("imbuing_confirm_imbuing_text")
                         .arg(m_currentImbuement->name)
                         .arg(percent)
                         .arg(marok::shared::formatNumberWithThousandSeparators(price)));
}

// Possible only while an occupied slot is selected, since m_occupiedSlot is set by
// updateOccupiedSlot alone. The imbuement's id is stored too, so the confirmation can notice a
// changed slot.
void TImbuingDialogController::requestClearImbuement()
{
    if (!m_pGameSession || !m_occupiedSlot) {
        qWarning() << "The imbuing dialog has nothing to clear in slot" << m_selectedSlot;
        return;
    }
    m_pendingClear = TPendingRequest{m_selectedSlot, m_occupiedSlot->imbuement.id, false};
    showConfirmation(*m_pClearConfirmation, "imbuing_confirm_clearing_title",
                     qtTrId("imbuing_confirm_clearing_text")
                         .arg(marok::shared::formatNumberWithThousandSeparators(m_occupiedSlot->clearingCost),
                              m_occupiedSlot->imbuement.name));
}

// Any shown button is accepted, also a locked one: with two slots on the object, choosing button 2
// makes updateSlots fall back to slot 0.
void TImbuingDialogController::requestSelectImbuementSlot(uint Slot)
{
    if (Slot == m_selectedSlot)
        return;
    if (Slot >= uint(m_imbuementSlots.size())) {
        qWarning() << "The imbuing dialog ignores the slot" << Slot << ", which it does not show";
        return;
    }
    m_selectedSlot = Slot;
    // Forgetting the imbuement makes updateSelection start at the first category instead of
    // carrying over the choice from the previous slot.
    m_currentImbuement.reset();
    onImbuingStorageDataChanged();
    callItemFunction("imbuementSlotSelectionChanged");
}

// Ignored for an occupied slot, whose category list holds only its own group. An index outside the
// list falls back to the storage's first category.
void TImbuingDialogController::requestSelectImbuementCategory(int CategoryIndex)
{
    const auto pStorage = imbuingStorage();
    if (!pStorage || m_occupiedSlot)
        return;
    QString category;
    if (CategoryIndex >= 0 && CategoryIndex < m_imbuementCategories.size()) {
        category = m_imbuementCategories.at(CategoryIndex);
    } else {
        qWarning() << "The imbuing dialog shows the first category for the category index" << CategoryIndex;
        const QStringList categories = pStorage->getCategories();
        category = categories.isEmpty() ? QString() : categories.first();
    }
    m_shownImbuements = pStorage->getImbuementsOfCategory(category);
    if (m_imbuementCategories.isEmpty() || m_shownImbuements.empty())
        return;
    // The category's first imbuement becomes the choice. updateSelection then derives the category
    // from that imbuement's group name, so no separate category selection is stored.
    m_currentImbuement = m_shownImbuements.front();
    updateSelection();
    Q_EMIT imbuingQmlDataChanged();
}

void TImbuingDialogController::requestSelectImbuement(int ImbuementIndex)
{
    if (!m_pGameSession || m_occupiedSlot)
        return;
    if (ImbuementIndex < 0 || ImbuementIndex >= int(m_shownImbuements.size())) {
        qWarning() << "The imbuing dialog ignores the imbuement index" << ImbuementIndex << ", which it does not show";
        return;
    }
    const imbuing::TImbuementData& chosen = m_shownImbuements[size_t(ImbuementIndex)];
    if (m_currentImbuement && m_currentImbuement->id == chosen.id)
        return;
    // Copied before updateSelection runs, because that call can replace m_shownImbuements, into
    // which the reference points.
    m_currentImbuement = chosen;
    updateSelection();
    Q_EMIT imbuingQmlDataChanged();
}

// The action reaches the store through the router that createImbuingPart connects to this
// publisher.
void TImbuingDialogController::requestOpenStoreWithPremiumCategory()
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenStore>(
        marok::store::TStoreOpenParameters::openByCategoryType(0, 0)));
}

void TImbuingDialogController::requestClose()
{
    closeDialog();
}

void TImbuingDialogController::onImbuingStorageDataChanged()
{
    if (!m_pGameSession || !imbuingStorage())
        return;
    // Has to come first: it moves a selected slot that no longer exists back to 0, and the slot
    // lookup below relies on that.
    updateSlots();
    const imbuing::TImbuingSlot* pSlot = storedSlot(m_selectedSlot);
    if (pSlot == nullptr)
        showNothingToImbue();
    else if (pSlot->isEmpty)
        updateSelection();
    else
        updateOccupiedSlot(*pSlot);
    Q_EMIT imbuingQmlDataChanged();
}

void TImbuingDialogController::onDisplayResultMessage(const QString& ResultMessage)
{
    try {
        m_pInfoDialog->showMessage(qtTrId("info"), ResultMessage, createOkButtons());
    } catch (const std::exception& error) {
        qWarning() << "The imbuing result cannot be shown:" << error.what();
    }
}

// Works on the stored request, not on the current selection, which a report may have changed while
// the question was open. The exchange empties the request, so one confirmation can send it only
// once.
void TImbuingDialogController::onImbueSlotConfirmed()
{
    const std::optional<TPendingRequest> pending = std::exchange(m_pendingImbue, std::nullopt);
    const auto pHandler = m_pGameSession ? m_pGameSession->getImbuingProtocolMessageHandler() : nullptr;
    const imbuing::TImbuingSlot* pSlot = pending ? storedSlot(pending->slot) : nullptr;
    // The slot pointer is null whenever nothing is pending, so the later conditions may read the
    // pending request without a check of their own.
    if (!pHandler || pSlot == nullptr || !pSlot->isEmpty || !isOffered(pending->imbuementId)) {
        qWarning() << "The imbuing dialog does not imbue: the slot or the offer changed while it asked";
        return;
    }
    pHandler->applyImbuement(quint8(pending->slot), pending->imbuementId, pending->useProtectionCharm);
}

// The counterpart for clearing: the slot must still be occupied, and by the same imbuement the
// player was asked about, or a different one could be removed.
void TImbuingDialogController::onClearSlotConfirmed()
{
    const std::optional<TPendingRequest> pending = std::exchange(m_pendingClear, std::nullopt);
    const auto pHandler = m_pGameSession ? m_pGameSession->getImbuingProtocolMessageHandler() : nullptr;
    const imbuing::TImbuingSlot* pSlot = pending ? storedSlot(pending->slot) : nullptr;
    if (!pHandler || pSlot == nullptr || pSlot->isEmpty || pSlot->imbuement.id != pending->imbuementId) {
        qWarning() << "The imbuing dialog does not clear: the slot changed while it asked";
        return;
    }
    pHandler->applyClearingCharm(quint8(pending->slot));
}

std::shared_ptr<imbuing::TImbuingStorage> TImbuingDialogController::imbuingStorage() const
{
    return m_pGameSession ? m_pGameSession->getImbuingStorage() : nullptr;
}

// Checks against the slots of the object, not the buttons shown. The pointer leads into the
// storage's data, so it is looked up anew for each use and not kept.
const imbuing::TImbuingSlot* TImbuingDialogController::storedSlot(unsigned slot) const
{
    const auto pStorage = imbuingStorage();
    if (!pStorage || slot >= pStorage->getImbuingData().itemSlots.size())
        return nullptr;
    return &pStorage->getImbuingData().itemSlots[slot];
}

// Looks in the full offer for the object and not in the shown category, so changing the category
// during the question does not invalidate the request.
bool TImbuingDialogController::isOffered(quint32 imbuementId) const
{
    const auto pStorage = imbuingStorage();
    if (!pStorage)
        return false;
    const auto& offered = pStorage->getImbuingData().applicableImbuements;
    return idlg::positionOf(offered, imbuementId) < int(offered.size());
}

// Requires a session with a storage, which its caller has checked.
void TImbuingDialogController::updateSlots()
{
    const imbuing::TImbuingData& data = imbuingStorage()->getImbuingData();
    const unsigned slotCount = unsigned(data.itemSlots.size());
    if (m_selectedSlot >= slotCount)
        m_selectedSlot = 0;
    if (m_pInstanceFactory && data.objectTypeId != 0) {
        // Objects reported with a tier are created as upgradeable ones, so that the tier can be
        // read from them for display.
        if (data.tier.present)
            m_pImbuedObject = m_pInstanceFactory->createUpgradeableObject(data.objectTypeId, data.tier.value,
                                                                          appearances::TAnimationInfo{});
        else
            m_pImbuedObject = idlg::objectOfType(m_pInstanceFactory.get(), data.objectTypeId);
    } else {
        m_pImbuedObject.reset();
    }
    // The wrappers are created once and then updated in place until closeDialog, so the list QML
    // reads keeps the same objects from one report to the next.
    while (m_imbuementSlots.size() < SLOT_BUTTON_COUNT)
        m_imbuementSlots << new imbuing::TQmlImbuementSlots();
    for (int i = 0; i < m_imbuementSlots.size(); ++i) {
        // The cast holds because the loop above is the only place that adds to the list.
        auto* pSlot = static_cast<imbuing::TQmlImbuementSlots*>(m_imbuementSlots.at(i));
        const bool available = unsigned(i) < slotCount;
        pSlot->setSlotId(uint(i));
        pSlot->setIsActiveInUi(unsigned(i) == m_selectedSlot);
        pSlot->setIsAvailableForImbuement(available);
        // With two slots, buttons 0 and 1 are available and button 2 shows the lock. An available
        // slot shows its imbuement's icon, or the empty picture when the imbuement id is 0.
        if (!available)
            pSlot->setImageSource(LOCKED_SLOT_IMAGE);
        else if (data.itemSlots[size_t(i)].imbuement.id != 0)
            pSlot->setImageSource(
                marok::shared::imbuementIconImageUrl(int(data.itemSlots[size_t(i)].imbuement.iconId)));
        else
            pSlot->setImageSource(EMPTY_SLOT_IMAGE);
    }
}

// Shows the offers for an empty slot. It keeps the current imbuement if the object can still take
// it, and otherwise chooses the first one of the first category. On return, m_currentImbuement and
// m_shownImbuements are both filled, if need be with the placeholder.
void TImbuingDialogController::updateSelection()
{
    const auto pStorage = imbuingStorage();
    m_imbuementCategories = pStorage->getCategories();
    // One empty category keeps the list from being empty, so taking its first element below is
    // valid.
    if (m_imbuementCategories.isEmpty())
        m_imbuementCategories << QString();
    m_occupiedSlot.reset();
    if (m_currentImbuement) {
        const auto& offered = pStorage->getImbuingData().applicableImbuements;
        const int position = idlg::positionOf(offered, m_currentImbuement->id);
        if (position < int(offered.size())) {
            // Taken again from the new report, since costs or other data may differ under the same
            // id.
            m_currentImbuement = offered[size_t(position)];
            m_shownImbuements = pStorage->getImbuementsOfCategory(m_currentImbuement->groupName);
        } else {
            m_currentImbuement.reset();
        }
    }
    if (!m_currentImbuement) {
        m_shownImbuements = pStorage->getImbuementsOfCategory(m_imbuementCategories.first());
        // The placeholder guarantees an element for the front call that follows.
        if (m_shownImbuements.empty())
            m_shownImbuements.push_back(idlg::placeholderImbuement());
        m_currentImbuement = m_shownImbuements.front();
    }
    updateComboBoxes();
    replaceExistingImbuement(nullptr);
    replaceCurrentImbuementData();
    Q_EMIT imbuingCategoriesChanged();
}

// Shows an occupied slot. The imbuement comes from the slot itself, as it need not be among the
// current offers, and it is the single entry of both lists, so both combo boxes get position 0.
// Setting m_occupiedSlot blocks the selection of other imbuements and allows clearing.
void TImbuingDialogController::updateOccupiedSlot(const imbuing::TImbuingSlot& slot)
{
    m_currentImbuement = slot.imbuement;
    m_occupiedSlot = slot;
    m_imbuementCategories = QStringList{slot.imbuement.groupName};
    m_shownImbuements = {slot.imbuement};
    updateComboBoxes();
    replaceCurrentImbuementData();
    // The cost is capped to fit the int parameter. With 5400 of 72000 seconds left, the text is
    // made from 90 minutes and the bar gets 0.075.
    replaceExistingImbuement(new imbuing::TQmlExistingImbuement(
        int(std::min<quint32>(slot.clearingCost, quint32(std::numeric_limits<int>::max()))),
        uihelpers::daysHoursAndMinutesShortText(idlg::wholeMinutes(slot.remainingSeconds)),
        idlg::remainingFraction(slot.remainingSeconds, slot.imbuement.durationSeconds)));
    Q_EMIT imbuingCategoriesChanged();
}

void TImbuingDialogController::showNothingToImbue()
{
    // An object without slots: every slot locked, no category and nothing to imbue or clear.
    qWarning() << "The imbuing dialog got an object without imbuement slots";
    m_imbuementCategories.clear();
    m_occupiedSlot.reset();
    m_shownImbuements.clear();
    // Set although the list is empty, because replaceCurrentImbuementData creates no data object
    // without a current imbuement.
    m_currentImbuement = idlg::placeholderImbuement();
    replaceExistingImbuement(nullptr);
    replaceCurrentImbuementData();
    Q_EMIT imbuingCategoriesChanged();
}

void TImbuingDialogController::updateComboBoxes()
{
    const quint32 currentId = m_currentImbuement ? m_currentImbuement->id : 0;
    const QString category = m_currentImbuement ? m_currentImbuement->groupName : QString();
    // A missing category is passed as the size of the list, the same mark for not found that
    // positionOf uses, instead of the -1 of indexOf.
    const int categoryPosition = m_imbuementCategories.contains(category) ? m_imbuementCategories.indexOf(category)
                                                                          : m_imbuementCategories.size();
    callItemFunction("updateImbuementComboBoxes", categoryPosition, idlg::positionOf(m_shownImbuements, currentId), 2);
}

// Builds the QML object for m_currentImbuement, joining what it requires with what the player
// owns. The callers emit the change signal afterwards, so the old object is only deleted later,
// when QML has had the chance to move on.
void TImbuingDialogController::replaceCurrentImbuementData()
{
    if (QObject* pOld = idlg::takeObject(m_pCurrentImbuementData))
        pOld->deleteLater();
    if (!m_currentImbuement)
        return;
    const auto pStorage = imbuingStorage();
    const imbuing::TImbuementAstralSources owned = pStorage ? pStorage->getAstralSources(m_currentImbuement->id)
                                                            : imbuing::TImbuementAstralSources{};
    QList<imbuing::TQmlAstralSource*> sources;
    const auto& required = m_currentImbuement->astralSources;
    // The view gets a fixed number of places, and those beyond the required sources are filled
    // with empty entries.
    for (size_t i = 0; i < size_t(ASTRAL_SOURCE_PLACES); ++i) {
        if (i >= required.size()) {
            sources << new imbuing::TQmlAstralSource(QString(), nullptr, 0, 0);
            continue;
        }
        // Owned sources are matched by object type, not by position, and a source without a match
        // counts as 0 owned.
        const auto ownedSource = std::find_if(
            owned.ownedSources.begin(), owned.ownedSources.end(),
            [&](const imbuing::TAstralSource& source) { return source.objectTypeId == required[i].objectTypeId; });
        sources << new imbuing::TQmlAstralSource(
            required[i].name, idlg::objectOfType(m_pInstanceFactory.get(), required[i].objectTypeId), required[i].count,
            ownedSource != owned.ownedSources.end() ? ownedSource->count : 0);
    }
    const bool isPlaceholder = m_currentImbuement->name.isEmpty() && m_currentImbuement->groupName.isEmpty();
    m_pCurrentImbuementData = new imbuing::TQmlImbuementData(*m_currentImbuement, sources, owned.enough, isPlaceholder);
}

// Takes ownership of the new object. Null means that the slot holds no imbuement, as for empty
// slots and objects without slots.
void TImbuingDialogController::replaceExistingImbuement(QObject* pExistingImbuement)
{
    if (QObject* pOld = std::exchange(m_pExistingImbuement, pExistingImbuement))
        pOld->deleteLater();
}

// Does nothing without an open dialog, so the update methods can call it at any time. Only an
// argument count of 2 passes the values on; they go as QVariant, the type in which QML functions
// take untyped parameters.
void TImbuingDialogController::callItemFunction(const char* function, const QVariant& first, const QVariant& second,
                                                int argumentCount)
{
    QQuickItem* pItem = dialogItem();
    if (pItem == nullptr)
        return;
    const bool called = argumentCount == 2
        ? QMetaObject::invokeMethod(pItem, function, Q_ARG(QVariant, first), Q_ARG(QVariant, second))
        : QMetaObject::invokeMethod(pItem, function);
    if (!called)
        qWarning() << "The imbuing dialog's view has no function" << function;
}

// Only displays the question. The answer comes back through the acceptClicked connections made in
// the constructor, so the pending request must be stored before the call.
void TImbuingDialogController::showConfirmation(TMessageDialogController& dialog, const char* captionId,
                                                const QString& text)
{
    try {
        dialog.showMessage(qtTrId(captionId), text, createYesNoButtons());
    } catch (const std::exception& error) {
        qWarning() << "The imbuing confirmation cannot be shown:" << error.what();
    }
}

// Builds the controller and hands it to the returned part. Without a router in the context, the
// store action it publishes is not connected here.
std::unique_ptr<TImbuingPart> createImbuingPart(
    const TFeaturePartContext& context, std::shared_ptr<appearances::TAppearanceInstanceFactory> pInstanceFactory,
    std::shared_ptr<config::TClientOptions> pClientOptions,
    std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    auto pPart = std::make_unique<TImbuingPart>(std::make_unique<TImbuingDialogController>(
        std::move(pInstanceFactory), std::move(pClientOptions), context.pEngine, context.pDialogPlaceholder));
    pPart->controller().setPremiumTimeStorage(std::move(pPremiumTimeStorage));
    if (context.pGameActionRouter != nullptr)
        context.pGameActionRouter->connectGameActionPublisher(&pPart->controller());
    return pPart;
}

}  // namespace marok::gamewindow
