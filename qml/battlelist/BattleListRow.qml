import QtQuick 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One creature of a battle list: its outfit inside the frames of its marks, its name, its
// health bar (and mana bar for party members), its icons and a tutorial marker when one
// points at it. The model's roles are read by name.
Item {
    id: row
    objectName: "battleListRow"

    property Item battleListView: null
    readonly property string shownName: creatureName

    height: showMana ? 30 : 26

    Rectangle {
        anchors.fill: parent
        color: isTemporarySelected ? MarokStyle.tableRowSelected : "transparent"
    }

    // The marks around the outfit, outermost first.
    Item {
        id: outfitBox
        anchors.left: parent.left
        anchors.leftMargin: 2
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24

        Rectangle {
            anchors.fill: parent
            color: MarokStyle.inputBackground
            border.color: MarokStyle.grey2
            border.width: MarokStyle.borderWidth
        }

        Loader {
            anchors.fill: parent
            anchors.margins: 2
            active: creatureOutfitId !== 0
            // A creature that looks like an object shows that object.
            sourceComponent: creatureOutfitIsObject ? objectLook : outfitLook
        }

        Component {
            id: outfitLook
            AppearanceInstanceRenderer {
                shrinkToFit: true
                center: true
                appearanceInstances: [
                    OutfitAppearanceInstance {
                        typeid: creatureOutfitId
                        headColor: creatureHeadColor
                        torsoColor: creatureTorsoColor
                        legsColor: creatureLegsColor
                        detailColor: creatureDetailColor
                        firstAddOn: creatureFirstAddOn
                        secondAddOn: creatureSecondAddOn
                    }
                ]
            }
        }

        Component {
            id: objectLook
            AppearanceInstanceRenderer {
                shrinkToFit: true
                center: true
                appearanceInstances: [
                    ObjectAppearanceInstance {
                        typeid: creatureOutfitId
                    }
                ]
            }
        }

        Repeater {
            model: frameColorsOuterToInner
            delegate: Rectangle {
                objectName: "battleListFrame"
                anchors.fill: parent
                anchors.margins: index * 2
                color: "transparent"
                border.color: modelData
                border.width: 2
            }
        }
    }

    Text {
        id: nameText
        objectName: "battleListCreatureName"
        anchors.left: outfitBox.right
        anchors.leftMargin: 4
        anchors.right: icons.left
        anchors.rightMargin: 2
        anchors.top: parent.top
        anchors.topMargin: 1
        text: creatureName
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: isTemporarySelected ? MarokStyle.white1 : (isInViewport ? MarokStyle.white3 : MarokStyle.grey1)
        font.pixelSize: MarokStyle.fontSizeSmall
    }

    Row {
        id: icons
        objectName: "battleListIcons"
        anchors.right: parent.right
        anchors.rightMargin: 2
        anchors.top: parent.top
        anchors.topMargin: 1
        spacing: 1
        Repeater {
            model: statusIcons
            delegate: Image {
                visible: modelData !== ""
                width: visible ? 11 : 0
                height: 11
                source: modelData
            }
        }
    }

    Column {
        anchors.left: nameText.left
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.top: nameText.bottom
        anchors.topMargin: 2
        spacing: 1

        Rectangle {
            objectName: "battleListHealthBar"
            width: parent.width
            height: 4
            color: "#000000"
            border.color: MarokStyle.grey2
            border.width: MarokStyle.borderWidth
            Rectangle {
                objectName: "battleListHealthFill"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: parent.width * Math.max(0, Math.min(100, healthProgressbarPercent)) / 100
                color: healthProgressbarColor
            }
        }
        Rectangle {
            objectName: "battleListManaBar"
            visible: showMana
            width: parent.width
            height: 4
            color: "#000000"
            border.color: MarokStyle.grey2
            border.width: MarokStyle.borderWidth
            Rectangle {
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: parent.width * Math.max(0, Math.min(100, manaProgressbarPercent)) / 100
                color: MarokStyle.blue1
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: tutorialMarkerID !== 0
        sourceComponent: MarokTutorialMarkerTemplate {
            markerID: tutorialMarkerID
        }
    }

    MouseArea {
        id: rowMouse
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
        onContainsMouseChanged: if (row.battleListView)
                                    row.battleListView.currentlyHoveredCreatureChanged(containsMouse ? creatureID : 0)
        onClicked: if (row.battleListView)
                       row.battleListView.creatureClicked(creatureID, mouse.button, mouse.modifiers)
    }

    MarokTargetSelection {
        anchors.fill: parent
        onTargetSelected: if (row.battleListView) row.battleListView.creatureTargetSelected(creatureID)
    }
}
