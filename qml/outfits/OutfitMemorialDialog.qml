import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The outfit memorial: one tab for the golden outfit and one for the token outfit, each with
// the three stages' costs and owners. Owner names are the server's and stay plain text.
MarokDialog {
    id: memorialDialog
    objectName: "outfitMemorialDialog"

    property QtObject controller: null
    property int currentTab: 0

    caption: qsTrId("outfitmemorial_caption")
    width: 520

    function close() {
        if (memorialDialog.controller)
            memorialDialog.controller.requestClose()
    }

    function owners(list, noOwnerId) {
        if (!list || list.length === 0)
            return qsTrId(noOwnerId)
        var lines = []
        for (var i = 0; i < list.length; ++i)
            lines.push(qsTrId("outfitmemorial_list_entry").arg(list[i]))
        return lines.join("\n")
    }

    Component.onCompleted: {
        memorialDialog.onReturnPressedFunction = memorialDialog.close
        memorialDialog.onCancelPressedFunction = memorialDialog.close
    }

    Row {
        spacing: 4
        MarokDialogButton {
            objectName: "goldenOutfitTab"
            highlighted: memorialDialog.currentTab === 0
            opacity: highlighted ? 1 : 0.6
            text: qsTrId("outfitmemorial_tab_goldenoutfit")
            onClicked: memorialDialog.currentTab = 0
        }
        MarokDialogButton {
            objectName: "tokenOutfitTab"
            highlighted: memorialDialog.currentTab === 1
            opacity: highlighted ? 1 : 0.6
            text: qsTrId("outfitmemorial_tab_tokenoutfit")
            onClicked: memorialDialog.currentTab = 1
        }
    }

    Component {
        id: stageComponent
        Column {
            property string stageText: ""
            property string ownersText: ""
            spacing: 2
            Text {
                objectName: "stageText"
                width: 480
                text: parent.stageText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: MarokStyle.gold1
                font.pixelSize: MarokStyle.fontSizeNormal
            }
            Text {
                objectName: "ownersText"
                width: 480
                leftPadding: 10
                text: parent.ownersText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: MarokStyle.textDefault
                font.pixelSize: MarokStyle.fontSizeNormal
            }
        }
    }

    Column {
        objectName: "goldenOutfitPage"
        visible: memorialDialog.currentTab === 0
        width: parent.width
        spacing: 8
        Text {
            width: parent.width
            text: qsTrId("outfitmemorial_goldenoutfit_header")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: MarokStyle.textDefault
            font.pixelSize: MarokStyle.fontSizeNormal
        }
        Repeater {
            model: memorialDialog.controller ? [
                { "text": qsTrId("outfitmemorial_goldenoutfit_baseoutfit").arg(memorialDialog.controller.baseGoldenOutfitCost),
                  "owners": memorialDialog.controller.baseGoldenOutfitOwners },
                { "text": qsTrId("outfitmemorial_goldenoutfit_oneaddonoutfit").arg(memorialDialog.controller.oneAddonGoldenOutfitCost),
                  "owners": memorialDialog.controller.oneAddonGoldenOutfitOwners },
                { "text": qsTrId("outfitmemorial_goldenoutfit_fulloutfit").arg(memorialDialog.controller.fullGoldenOutfitCost),
                  "owners": memorialDialog.controller.fullGoldenOutfitOwners }
            ] : []
            Loader {
                objectName: "goldenStage" + index
                sourceComponent: stageComponent
                onLoaded: {
                    item.stageText = modelData.text
                    item.ownersText = memorialDialog.owners(modelData.owners, "outfitmemorial_goldenoutfit_noowner")
                }
            }
        }
    }

    Column {
        objectName: "tokenOutfitPage"
        visible: memorialDialog.currentTab === 1
        width: parent.width
        spacing: 8
        Text {
            width: parent.width
            text: qsTrId("outfitmemorial_tokenoutfit_header")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: MarokStyle.textDefault
            font.pixelSize: MarokStyle.fontSizeNormal
        }
        Repeater {
            model: memorialDialog.controller ? [
                { "text": qsTrId("outfitmemorial_tokenoutfit_baseoutfit").arg(memorialDialog.controller.baseTokenOutfitSilverToken)
                          .arg(memorialDialog.controller.baseTokenOutfitGoldToken),
                  "owners": memorialDialog.controller.baseTokenOutfitOwners },
                { "text": qsTrId("outfitmemorial_tokenoutfit_oneaddonoutfit").arg(memorialDialog.controller.oneAddonTokenOutfitSilverToken)
                          .arg(memorialDialog.controller.oneAddonTokenOutfitGoldToken),
                  "owners": memorialDialog.controller.oneAddonTokenOutfitOwners },
                { "text": qsTrId("outfitmemorial_tokenoutfit_fulloutfit").arg(memorialDialog.controller.fullTokenOutfitSilverToken)
                          .arg(memorialDialog.controller.fullTokenOutfitGoldToken),
                  "owners": memorialDialog.controller.fullTokenOutfitOwners }
            ] : []
            Loader {
                objectName: "tokenStage" + index
                sourceComponent: stageComponent
                onLoaded: {
                    item.stageText = modelData.text
                    item.ownersText = memorialDialog.owners(modelData.owners, "outfitmemorial_tokenoutfit_noowner")
                }
            }
        }
    }

    Item {
        width: parent.width
        height: closeButton.height
        MarokDialogButton {
            id: closeButton
            objectName: "closeButton"
            anchors.right: parent.right
            text: qsTrId("close")
            onClicked: memorialDialog.close()
        }
    }
}
