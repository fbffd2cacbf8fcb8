/*
 * Drives the dialog that puts a passive ability on an action button. An open stores the selection
 * first and then makes a fresh dialog. The properties QML reads are worked out on demand from that
 * one id, through the storage for name and icon and through the sorted proxy for the row. Apply
 * hands the button and the id on by signal, and closing resets the id to 0, which stands for no
 * selection.
 */
#include "gamewindow/actionbars/assignpassiveabilityactiondialogcontroller.h"

#include "game/passiveabilityinfostorage.h"
#include "shared/images/imageurls.h"

#include <QtDebug>

namespace marok::gamewindow {

const QUrl TAssignPassiveAbilityActionDialogController::DIALOG_URL(
    QStringLiteral("qrc:/qml/AssignPassiveAbilityActionDialog.qml"));

TAssignPassiveAbilityActionDialogController::TAssignPassiveAbilityActionDialogController(
    quint8 actionBarId, QQmlEngine* pEngine, QQuickItem* pParentItem,
    game::TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage)
    : TAssignActionDialogControllerBase(actionBarId, DIALOG_URL, pEngine, pParentItem)
    , m_pPassiveAbilityInfoStorage(pPassiveAbilityInfoStorage)
    , m_pModel(std::make_shared<TPassiveAbilityListDataModel>(pPassiveAbilityInfoStorage))
    , m_pProxy(std::make_unique<TPassiveAbilityListDataModelSortFilterProxy>(m_pModel))
{
}

TAssignPassiveAbilityActionDialogController::~TAssignPassiveAbilityActionDialogController() = default;

void TAssignPassiveAbilityActionDialogController::openForButton(TActionButtonID buttonId)
{
    // With an empty list the id stays 0, so the dialog opens without a selection and Apply does
    // nothing. Otherwise row 0 of the proxy is the first ability by name, not the first of the
    // table.
    quint8 first = 0;
    if (m_pProxy->rowCount() > 0)
        first = quint8(m_pProxy->index(0, 0).data(TPassiveAbilityListDataModel::EnumIdRole).toUInt());
    openWithAction(buttonId, first);
}

void TAssignPassiveAbilityActionDialogController::openWithAction(TActionButtonID buttonId, quint8 ability)
{
    closeDialog();
    // Set before the dialog is made, because no change signal follows here to correct values QML
    // has already read.
    m_selectedPassiveAbility = ability;
    openFreshDialog(buttonId);
}

void TAssignPassiveAbilityActionDialogController::setGameSession(
    const std::shared_ptr<game::IGameSession>& pGameSession)
{
    m_pProxy->setGameSession(pGameSession);
}

std::optional<game::TPassiveAbilityInfo> TAssignPassiveAbilityActionDialogController::selectedPassiveAbilityInfo() const
{
    return m_pPassiveAbilityInfoStorage ? m_pPassiveAbilityInfoStorage->findPassiveAbilityInfo(m_selectedPassiveAbility)
                                        : std::nullopt;
}

uint TAssignPassiveAbilityActionDialogController::getPassiveAbilityListIndex() const
{
    for (int row = 0; row < m_pProxy->rowCount(); ++row)
        if (m_pProxy->index(row, 0).data(TPassiveAbilityListDataModel::EnumIdRole).toUInt() == m_selectedPassiveAbility)
            return uint(row);
    // The ability has no row: the result is the largest uint, 4294967295 for 32 bits, which no row
    // can reach.
    return uint(-1);
}

QString TAssignPassiveAbilityActionDialogController::getPassiveAbilityName() const
{
    const auto info = selectedPassiveAbilityInfo();
    return info ? info->name : QString();
}

QString TAssignPassiveAbilityActionDialogController::getPassiveAbilityIconUrl() const
{
    const auto info = selectedPassiveAbilityInfo();
    return info ? shared::passiveAbilityIconImageUrl(info->iconIndex) : QString();
}

QVariant TAssignPassiveAbilityActionDialogController::getPassiveAbilityListModel() const
{
    // The variant carries a bare pointer; the proxy stays owned by this controller.
    return QVariant::fromValue<QObject*>(m_pProxy.get());
}

void TAssignPassiveAbilityActionDialogController::passiveAbilitySelected(uint PassiveAbilityEnumId)
{
    // Ids come from QML: only abilities of the table, which fit 8 bits, can be chosen.
    if (PassiveAbilityEnumId > 0xFF || game::getPassiveAbilityTable().count(quint8(PassiveAbilityEnumId)) == 0) {
        // The range is tested before the cast, since 257 cut to 8 bits would pass as ability 1.
        qWarning() << "Assign passive ability: no ability" << PassiveAbilityEnumId;
        return;
    }
    if (quint8(PassiveAbilityEnumId) == m_selectedPassiveAbility)
        return;
    m_selectedPassiveAbility = quint8(PassiveAbilityEnumId);
    Q_EMIT selectedPassiveAbilityChanged();
}

void TAssignPassiveAbilityActionDialogController::onApplyClicked()
{
    if (m_selectedPassiveAbility == 0)
        return;
    Q_EMIT selectedPassiveAbilityChanged();
    Q_EMIT requestAssignPassiveAbility(getButtonId(), m_selectedPassiveAbility);
}

void TAssignPassiveAbilityActionDialogController::onOkClicked()
{
    // Apply has to come first: closing sets the selection to 0, and Apply ignores 0.
    onApplyClicked();
    onCloseClicked();
}

void TAssignPassiveAbilityActionDialogController::onCloseClicked()
{
    m_selectedPassiveAbility = 0;
    closeDialog();
}

}  // namespace marok::gamewindow
