import QtQuick 2.15
import "qrc:/qmlcomponents"

// The account part of the overview: status, online, loyalty title and the public badges.
Column {
    id: accountView

    // TAccountInfoQmlData; null while the account record has not arrived.
    property QtObject account: null

    spacing: 2
    visible: account !== null && account.canShowAccountInfos

    CharacterInfoValueRow {
        objectName: "accountStatus"
        caption: qsTrId("charinfo_account_status")
        value: accountView.account && accountView.account.isPremium ? qsTrId("charinfo_account_status_premium")
                                                                    : qsTrId("charinfo_account_status_free")
    }
    CharacterInfoValueRow {
        objectName: "onlineStatus"
        caption: qsTrId("charinfo_account_onlinestatus")
        value: accountView.account && accountView.account.isOnline ? qsTrId("charinfo_account_online")
                                                                   : qsTrId("charinfo_account_offline")
    }
    CharacterInfoValueRow {
        objectName: "loyaltyTitle"
        caption: qsTrId("charinfo_loyaltytitle")
        value: accountView.account && accountView.account.loyaltyTitle !== "" ? accountView.account.loyaltyTitle
                                                                            : qsTrId("charinfo_no_loyaltytitle")
    }
    CharacterInfoCaption {
        text: qsTrId("charinfo_badges_header")
    }
    Flow {
        objectName: "badges"
        width: parent.width
        spacing: MarokStyle.spacing
        Repeater {
            model: accountView.account ? accountView.account.accountBadges : null
            delegate: Row {
                spacing: 4
                Image {
                    width: 16
                    height: 16
                    source: model.badgeIcon
                }
                Text {
                    textFormat: Text.PlainText
                    font.pixelSize: MarokStyle.fontSizeNormal
                    color: MarokStyle.textDefault
                    text: model.badgeName
                }
            }
        }
    }
}
