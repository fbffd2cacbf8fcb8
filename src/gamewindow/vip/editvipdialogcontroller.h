#pragma once

#include "creatures/vipstorage.h"
#include "gamewindow/framework/dialogcontrollerbase.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <map>

namespace marok::gamewindow {

// Edits one VIP entry: icon, description, the notice at login and the groups. Ok reports a
// changed entry through vipDataUpdated and an unchanged one through abort; the VIP widget that
// owns the dialog applies the change.
class TEditVipDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    static const QUrl DIALOG_URL;

    TEditVipDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TEditVipDialogController() override;

    // Opens with the entry and every group (by id); the groups are listed by name, letter case
    // aside.
    virtual void showDialogWithVipData(const creatures::TVipData& vipData,
                                       const std::map<quint8, creatures::TVipGroup>& groups);
    void createDialogItem() override;

    // The group entries the view shows, in their order.
    const QList<QObject*>& groupInfos() const { return m_groupInfos; }

public Q_SLOTS:
    void onOkClicked(int VipIconId, const QString& Description, bool Notify);
    void onCancelClicked();
    void onControllerFinished();

Q_SIGNALS:
    void vipDataUpdated(const marok::creatures::TVipData& VipData);

private:
    void rebuildGroupInfos(const std::map<quint8, creatures::TVipGroup>& groups);
    std::vector<quint8> selectedGroupIds() const;

    creatures::TVipData m_vipData;
    QList<QObject*> m_groupInfos;
};

}  // namespace marok::gamewindow
