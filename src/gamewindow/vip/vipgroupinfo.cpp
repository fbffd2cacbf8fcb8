/*
 * Holds one group's id, name and selected flag for the dialog's list, and signals the flag only
 * when its value really changes.
 */
#include "gamewindow/vip/vipgroupinfo.h"

namespace marok::gamewindow {

TVipGroupInfo::TVipGroupInfo(qint8 groupID, QString groupName, bool selected, QObject* pParent)
    : QObject(pParent)
    , m_groupID(groupID)
    , m_groupName(std::move(groupName))
    , m_selected(selected)
{
}

TVipGroupInfo::~TVipGroupInfo() = default;

void TVipGroupInfo::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    Q_EMIT selectedChanged();
}

}  // namespace marok::gamewindow
