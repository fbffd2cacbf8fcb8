/*
 * Runs the dialog that edits one VIP entry. Showing it keeps a copy of the entry, fills the QML
 * item and builds the list of groups with their selection; that list belongs to the controller. OK
 * compares the edited values with the copy and emits vipDataUpdated on a difference, otherwise
 * abort, which Cancel emits too.
 */
#include "gamewindow/vip/editvipdialogcontroller.h"

#include "gamewindow/vip/vipgroupinfo.h"

#include <QQuickItem>
#include <QVariant>

#include <algorithm>

namespace marok::gamewindow {

const QUrl TEditVipDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/EditVipDialog.qml"));

TEditVipDialogController::TEditVipDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
{
}

TEditVipDialogController::~TEditVipDialogController()
{
    // The view may still hold the list; it goes with the view.
    destroyDialogItem();
    qDeleteAll(m_groupInfos);
}

void TEditVipDialogController::createDialogItem()
{
    createDialogItemFromUrl(DIALOG_URL);
}

void TEditVipDialogController::showDialogWithVipData(const creatures::TVipData& vipData,
                                                     const std::map<quint8, creatures::TVipGroup>& groups)
{
    createDialogItem();
    // Stored before the groups are rebuilt, as the rebuild reads the entry's groups to mark the
    // selected ones.
    m_vipData = vipData;
    QQuickItem* pItem = dialogItem();
    if (pItem != nullptr) {
        pItem->setProperty("vipName", m_vipData.name);
        pItem->setProperty("vipIconID", int(m_vipData.icon));
        pItem->setProperty("vipDescription", m_vipData.description);
        pItem->setProperty("vipNotify", m_vipData.notifyOnLogin);
    }
    rebuildGroupInfos(groups);
    // The old entries are only queued for deletion at this point, so the view gets the new list
    // before they are destroyed.
    if (pItem != nullptr)
        pItem->setProperty("vipGroupInfos", QVariant::fromValue(m_groupInfos));
    showDialog();
}

void TEditVipDialogController::rebuildGroupInfos(const std::map<quint8, creatures::TVipGroup>& groups)
{
    const QList<QObject*> previous = m_groupInfos;
    m_groupInfos.clear();
    for (const auto& [id, group] : groups) {
        const bool selected = std::find(m_vipData.groups.begin(), m_vipData.groups.end(), id) != m_vipData.groups.end();
        // The id survives the signed type: 200 is held as -56, and selectedGroupIds casts it back
        // to 200.
        m_groupInfos.append(new TVipGroupInfo(qint8(id), group.name, selected));
    }
    // Sorted by name without regard to case; names that compare equal keep the map's order, by
    // ascending id.
    std::stable_sort(m_groupInfos.begin(), m_groupInfos.end(), [](const QObject* pLeft, const QObject* pRight) {
        return static_cast<const TVipGroupInfo*>(pLeft)->getGroupName().toUpper()
            < static_cast<const TVipGroupInfo*>(pRight)->getGroupName().toUpper();
    });
    // The view let go of the old list when it was given the new one.
    for (QObject* pOld : previous)
        pOld->deleteLater();
}

std::vector<quint8> TEditVipDialogController::selectedGroupIds() const
{
    std::vector<quint8> ids;
    for (const QObject* pObject : m_groupInfos) {
        const auto* pInfo = static_cast<const TVipGroupInfo*>(pObject);
        if (pInfo->isSelected())
            ids.push_back(quint8(pInfo->getGroupID()));
    }
    return ids;
}

void TEditVipDialogController::onOkClicked(int VipIconId, const QString& Description, bool Notify)
{
    closeDialog();
    // The selection is still readable after closing, as it lives in the controller's list and not
    // in the dialog item.
    const std::vector<quint8> groupIds = selectedGroupIds();
    // Clamped before narrowing, so 300 becomes 255 instead of wrapping to 44, and -1 becomes 0.
    const quint8 icon = quint8(std::clamp(VipIconId, 0, 255));
    if (icon == m_vipData.icon && Description == m_vipData.description && Notify == m_vipData.notifyOnLogin
        && groupIds == m_vipData.groups) {
        Q_EMIT abort();
        return;
    }
    // Starting from the stored copy keeps the fields the dialog does not hand back, such as the
    // name.
    creatures::TVipData updated = m_vipData;
    updated.icon = icon;
    updated.description = Description;
    updated.notifyOnLogin = Notify;
    updated.groups = groupIds;
    Q_EMIT vipDataUpdated(updated);
}

void TEditVipDialogController::onCancelClicked()
{
    closeDialog();
    Q_EMIT abort();
}

void TEditVipDialogController::onControllerFinished()
{
    // Each showing creates the item again, so none is kept between uses.
    destroyDialogItem();
}

}  // namespace marok::gamewindow
