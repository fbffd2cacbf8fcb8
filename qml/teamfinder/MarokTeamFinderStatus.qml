import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// A member's or applicant's team-finder state as an icon with its name as tooltip; nothing for
// someone not in the team.
Item {
    id: statusView

    property int status: MarokEnums.TeamFinderStatusNotInTeam

    readonly property string imageSource: {
        switch (status) {
        case MarokEnums.TeamFinderStatusRequest: return "/images/icon-pending.png"
        case MarokEnums.TeamFinderStatusInvited: return "/images/icon-invite.png"
        case MarokEnums.TeamFinderStatusAccepted: return "/images/icon-yes.png"
        case MarokEnums.TeamFinderStatusRejected: return "/images/icon-no.png"
        default: return ""
        }
    }
    readonly property string tooltipTextId: {
        switch (status) {
        case MarokEnums.TeamFinderStatusRequest: return "teamfinder_state_pending"
        case MarokEnums.TeamFinderStatusInvited: return "teamfinder_state_invited"
        case MarokEnums.TeamFinderStatusAccepted: return "teamfinder_state_accepted"
        case MarokEnums.TeamFinderStatusRejected: return "teamfinder_state_rejected"
        default: return ""
        }
    }

    implicitWidth: 16
    implicitHeight: 16

    Image {
        objectName: "statusImage"
        anchors.fill: parent
        visible: statusView.imageSource !== ""
        source: statusView.imageSource
    }
    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }
    ToolTip.visible: hover.containsMouse && statusView.tooltipTextId !== ""
    ToolTip.delay: MarokStyle.tooltipDelay
    ToolTip.text: statusView.tooltipTextId !== "" ? qsTrId(statusView.tooltipTextId) : ""
}
