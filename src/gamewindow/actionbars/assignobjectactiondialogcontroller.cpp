/*
 * Lets the player pick an object and its use type for a button, then asks the owner to store them.
 * An empty button starts a target selection, whose result reaches handleGameAction; a dropped
 * object enters directly at assignFromObjectContext. Both are checked there and go on to
 * openWithObject, which stores the choice and either shows the dialog or applies at once. Either
 * way onApplyClicked sends the request, using the identity that openWithObject stored.
 */
#include "gamewindow/actionbars/assignobjectactiondialogcontroller.h"

#include "appearances/animationinfo.h"
#include "appearances/appearanceinstance.h"
#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancetype.h"
#include "gameactions/combatactions.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/messageactions.h"
#include "gamewindow/targetselection/targetselectioncontroller.h"

#include <QColor>
#include <QtDebug>

namespace marok::gamewindow {

namespace {

// Clothes slots in which canBeEquiped turns containers down.
constexpr quint16 BACK_SLOT = 3;
constexpr quint16 STORE_INBOX_SLOT = 11;

}  // namespace

config::EHotkeyUseObjectType defaultUseObjectType(const appearances::TAppearanceType& type)
{
    // Narrower than canBeEquiped: ammunition without a clothes slot, or a container worn in some
    // other slot, can be equipped but does not start with that use type.
    if (type.m_clothesSlot.has_value() && !type.m_container)
        return config::EHotkeyUseObjectType::Equip;
    return type.m_multiUse ? config::EHotkeyUseObjectType::SelectUseTarget : config::EHotkeyUseObjectType::Use;
}

const QUrl TAssignObjectActionDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/AssignObjectActionDialog.qml"));

TAssignObjectActionDialogController::TAssignObjectActionDialogController(quint8 actionBarId, QQmlEngine* pEngine,
                                                                         QQuickItem* pParentItem)
    : TAssignActionDialogControllerBase(actionBarId, DIALOG_URL, pEngine, pParentItem)
{
}

TAssignObjectActionDialogController::~TAssignObjectActionDialogController() = default;

void TAssignObjectActionDialogController::setAppearanceInstanceFactory(
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory)
{
    m_pFactory = std::move(pFactory);
}

void TAssignObjectActionDialogController::setClientSettingSmoothFiltering(bool smoothFiltering)
{
    // The changed signal is shared by several properties, so a needless emit would make QML read
    // them all again.
    if (m_smoothFiltering == smoothFiltering)
        return;
    m_smoothFiltering = smoothFiltering;
    Q_EMIT changed();
}

void TAssignObjectActionDialogController::openForButton(TActionButtonID buttonId)
{
    // Stored first, because the picked object arrives later without a button and handleGameAction
    // takes the number from here.
    setButtonId(buttonId);
    startTargetSelection();
}

void TAssignObjectActionDialogController::refuseObject(const QString& reason)
{
    // The reason goes to the log only; the player sees the same status line in each case. An empty
    // reason marks an ordinary refusal that needs no log entry.
    if (!reason.isEmpty())
        qWarning().noquote() << "Assign object:" << reason;
    Q_EMIT publishGameAction(
        std::make_shared<gameactions::TGameActionSetStatusLine>(qtTrId("invalid_object"), QColor(240, 240, 240, 255)));
}

void TAssignObjectActionDialogController::assignFromObjectContext(
    TActionButtonID buttonId, const std::shared_ptr<gameactions::IGameActionContext>& pContext, bool apply)
{
    if (!m_pFactory)
        return;
    // A null context or one of another class gives null here and is dropped without a status line.
    const auto pObjectContext = std::dynamic_pointer_cast<gameactions::TObjectApperanceTypeGameActionContext>(pContext);
    if (!pObjectContext)
        return;
    const quint16 typeId = pObjectContext->getAppearanceTypeId();
    // Asked before getAppearanceType, so that the type is looked up only when the factory has it.
    if (!m_pFactory->hasAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECTS, typeId)) {
        refuseObject(QStringLiteral("the appearances have no object type %1").arg(typeId));
        return;
    }
    const appearances::TAppearanceType& type = m_pFactory->getAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECTS,
                                                                             typeId);
    if (!type.m_take) {
        // Only what can be taken can be put on a button.
        refuseObject(QString());
        return;
    }
    // The class of the context decides the kind before the type's flags do: liquid first, then
    // upgradeable, and only then cumulative. A cumulative type gets count 1 however large the
    // picked stack was. Any other object keeps the default kind.
    TTypeID identity;
    identity.typeId = typeId;
    if (const auto* pLiquid = dynamic_cast<const gameactions::TLiquidObjectApperanceTypeGameActionContext*>(
            pObjectContext.get())) {
        identity.kind = TTypeID::Liquid;
        identity.liquidType = pLiquid->getExtra();
    } else if (const auto* pUpgradeable =
                   dynamic_cast<const gameactions::TUpgradeableObjectApperanceTypeGameActionContext*>(
                       pObjectContext.get())) {
        identity.kind = TTypeID::Upgradeable;
        identity.tier = pUpgradeable->getExtra();
    } else if (type.m_cumulative) {
        identity.kind = TTypeID::Cumulative;
        identity.count = 1;
    }
    openWithObject(buttonId, identity, defaultUseObjectType(type), false, apply);
}

void TAssignObjectActionDialogController::openWithObject(TActionButtonID buttonId, const TTypeID& identity,
                                                         config::EHotkeyUseObjectType useType, bool smartMode,
                                                         bool apply)
{
    // An open dialog is closed before the state changes, also when the choice is applied without
    // showing a new one.
    closeDialog();
    setButtonId(buttonId);
    m_identity = identity;
    // Without a factory there is no object: the object id is then 0 and the three can-queries
    // answer false.
    m_pObject = m_pFactory ? m_pFactory->createObjectFromTypeID(identity, appearances::TAnimationInfo()) : nullptr;
    Q_EMIT objectAppearanceChanged();
    // The can-properties depend on the new object but notify through changed, so it is emitted
    // even if use type and smart mode stay the same.
    Q_EMIT changed();
    if (m_useObjectType != useType) {
        m_useObjectType = useType;
        Q_EMIT changed();
    }
    if (m_smartMode != smartMode) {
        m_smartMode = smartMode;
        Q_EMIT changed();
    }
    if (apply) {
        // Both values are already stored at this point, so this call only sends the request.
        onApplyClicked(uint(useType), smartMode);
        return;
    }
    openFreshDialog(buttonId);
}

uint TAssignObjectActionDialogController::getObjectId() const
{
    return m_pObject ? uint(m_pObject->getAppearanceType().m_id) : 0;
}

uint TAssignObjectActionDialogController::getObjectCount() const
{
    return uint(TObjectInfo::getQmlCumulativeCount(m_pObject));
}

uint TAssignObjectActionDialogController::getUpgradeTier() const
{
    return uint(TObjectInfo::getQmlUpgradeTier(m_pObject));
}

TAssignObjectActionDialogController::TObjectInfo::ELiquidType TAssignObjectActionDialogController::getLiquidType() const
{
    return TObjectInfo::getQmlLiquidType(m_pObject);
}

TAssignObjectActionDialogController::TObjectInfo::EHookDirection TAssignObjectActionDialogController::getHookDirection()
    const
{
    return TObjectInfo::getQmlHookDirection(m_pObject);
}

const appearances::TAppearanceType* TAssignObjectActionDialogController::objectType() const
{
    return m_pObject ? &m_pObject->getAppearanceType() : nullptr;
}

bool TAssignObjectActionDialogController::canBeEquiped() const
{
    const appearances::TAppearanceType* pType = objectType();
    if (pType == nullptr)
        return false;
    // Ammunition passes whatever its slot. Otherwise a slot is needed, and a container must not
    // sit in one of the two excluded slots: with slot 3 a container fails and a plain object
    // passes, while a container with slot 5 passes.
    if (pType->m_ammo)
        return true;
    if (!pType->m_clothesSlot.has_value())
        return false;
    const quint16 slot = *pType->m_clothesSlot;
    return !pType->m_container || (slot != BACK_SLOT && slot != STORE_INBOX_SLOT);
}

bool TAssignObjectActionDialogController::canBeMultiUsed() const
{
    const appearances::TAppearanceType* pType = objectType();
    return pType != nullptr && pType->m_multiUse;
}

bool TAssignObjectActionDialogController::canHaveSmartMode() const
{
    // The partner of a type is the other type of its expiring pair.
    const appearances::TAppearanceType* pType = objectType();
    return pType != nullptr && pType->m_expiryCounterpartID.has_value();
}

void TAssignObjectActionDialogController::onApplyClicked(uint UseObjectTypeEnumId, bool UseEquipSmartModeEnabled)
{
    // The number comes from QML as a plain uint. The check relies on Equip being the highest
    // enumerator; a larger value is logged and nothing is requested.
    if (UseObjectTypeEnumId > uint(config::EHotkeyUseObjectType::Equip)) {
        qWarning() << "Assign object: no use type" << UseObjectTypeEnumId;
        return;
    }
    const auto useType = config::EHotkeyUseObjectType(UseObjectTypeEnumId);
    if (m_useObjectType != useType) {
        m_useObjectType = useType;
        Q_EMIT changed();
    }
    if (m_smartMode != UseEquipSmartModeEnabled) {
        m_smartMode = UseEquipSmartModeEnabled;
        Q_EMIT changed();
    }
    // Sent even when neither value changed, so a repeated apply repeats the request.
    Q_EMIT requestAssignObject(getButtonId(), m_identity, m_useObjectType, m_smartMode);
}

void TAssignObjectActionDialogController::onOkClicked(uint UseObjectTypeEnumId, bool UseEquipSmartModeEnabled)
{
    onApplyClicked(UseObjectTypeEnumId, UseEquipSmartModeEnabled);
    onCloseClicked();
}

void TAssignObjectActionDialogController::startTargetSelection()
{
    // Set before publishing, since handleGameAction ignores actions while the flag is off and an
    // answer may come during the emit. The dialog is hidden, not closed, so that it can return
    // afterwards.
    m_waitingForTarget = true;
    hideDialog();
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionStartTargetSelection>());
}

void TAssignObjectActionDialogController::handleGameAction(std::shared_ptr<gameactions::IGameAction> pGameAction)
{
    if (!m_waitingForTarget || !pGameAction)
        return;
    // The type id is compared first, which is what makes the static_cast valid.
    if (pGameAction->getType() == gameactions::TGameActionTargetSelected::TYPE_ID) {
        const auto& selected = static_cast<const gameactions::TGameActionTargetSelected&>(*pGameAction);
        const auto pObject = selected.getObject();
        if (pObject && pObject->getType() == gameactions::IGameActionContext::ObjectAppearanceType)
            assignFromObjectContext(getButtonId(), pObject, false);
    } else if (pGameAction->getType() == TTargetSelectionController::TARGET_SELECTION_FINISHED_ACTION_TYPE_ID) {
        // Selection ends here, with or without a pick. After a pick the new dialog is already
        // open; after a cancelled or refused one, a dialog hidden by startTargetSelection is shown
        // again. If there was no item, nothing opens.
        m_waitingForTarget = false;
        if (dialogItem() != nullptr && !isDialogOpen())
            showDialog();
    }
}

}  // namespace marok::gamewindow
