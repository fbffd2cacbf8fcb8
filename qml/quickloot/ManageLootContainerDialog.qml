import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "qrc:/qmlcomponents/MarokControls/TabFocus.js" as TabFocus

// The containers that collect each category of loot, whether the main backpack takes the rest,
// and the list of object types quick loot skips or alone takes.
MarokDialog {
    id: manageLoot
    objectName: "manageLootContainerDialog"

    property QtObject controller: null
    readonly property bool premium: controller ? controller.isPremium : false
    readonly property bool whitelist: controller ? controller.blackWhiteListType === 1 : false

    caption: qsTrId("managelootcontainer_caption")
    width: 560
    contentSpacing: 6

    function close() {
        if (manageLoot.controller)
            manageLoot.controller.closeButtonClicked()
    }

    Component.onCompleted: manageLoot.onCancelPressedFunction = manageLoot.close

    Connections {
        target: manageLoot.controller
        function onScrollDown() { containerList.positionViewAtEnd() }
        function onScrollToTop() { containerList.positionViewAtBeginning() }
    }

    Row {
        width: parent.width
        spacing: 10

        // The categories and their containers.
        Column {
            width: 300
            spacing: MarokStyle.spacing

            Text {
                textFormat: Text.PlainText
                color: MarokStyle.textCaption
                font.pixelSize: MarokStyle.fontSizeNormal
                text: qsTrId("managelootcontainer_containers_caption")
            }

            Rectangle {
                width: parent.width
                height: 300
                color: MarokStyle.inputBackground
                border.color: MarokStyle.grey2
                border.width: MarokStyle.borderWidth

                ListView {
                    id: containerList
                    objectName: "lootContainerList"
                    anchors.fill: parent
                    anchors.margins: 2
                    clip: true
                    // Every row is kept made, so that Tab reaches each one, also from below; the
                    // categories are few.
                    cacheBuffer: count * 38
                    boundsBehavior: Flickable.StopAtBounds
                    model: manageLoot.controller ? manageLoot.controller.lootContainers : []
                    ScrollBar.vertical: ScrollBar {}

                    delegate: Rectangle {
                        id: categoryRow
                        objectName: "lootContainerRow" + index
                        // Tab goes through the rows in their order, and the list follows it.
                        readonly property int tabRow: index
                        function showRow(focused) {
                            if (focused)
                                containerList.positionViewAtIndex(index, ListView.Contain)
                        }
                        // The row outlives its category object for a moment when the dialog goes.
                        readonly property var info: modelData
                        readonly property bool locked: info ? info.isLockedByPremium && !manageLoot.premium : true
                        readonly property bool containerSet: info ? info.isLootContainerSet : false
                        width: containerList.width - 12
                        height: 38
                        color: index % 2 === 0 ? MarokStyle.tableRowEven : MarokStyle.tableRowOdd

                        Rectangle {
                            id: containerSlot
                            objectName: "lootContainerSlot"
                            anchors.left: parent.left
                            anchors.leftMargin: 2
                            anchors.verticalCenter: parent.verticalCenter
                            width: 34
                            height: 34
                            color: MarokStyle.inputBackground
                            border.color: MarokStyle.grey2
                            border.width: MarokStyle.borderWidth
                            SingleObjecAppearanceInstanceRenderer {
                                objectName: "lootContainerObject"
                                anchors.centerIn: parent
                                width: 32
                                height: 32
                                visible: categoryRow.containerSet
                                typeid: categoryRow.info ? categoryRow.info.appearanceTypeID : 0
                            }
                        }
                        Text {
                            anchors.left: containerSlot.right
                            anchors.leftMargin: MarokStyle.spacing
                            anchors.right: buttons.left
                            anchors.verticalCenter: parent.verticalCenter
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            color: categoryRow.locked ? MarokStyle.textDisabled : MarokStyle.textDefault
                            font.pixelSize: MarokStyle.fontSizeSmall
                            text: categoryRow.info ? categoryRow.info.categoryName : ""
                        }
                        Row {
                            id: buttons
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 2
                            MarokDialogButton {
                                objectName: "lootContainerSelect"
                                onActiveFocusChanged: categoryRow.showRow(activeFocus)
                                width: 44
                                height: 18
                                text: qsTrId("managelootcontainer_select")
                                enabled: !categoryRow.locked
                                onClicked: if (categoryRow.info) categoryRow.info.onSelectClicked()
                            }
                            MarokDialogButton {
                                objectName: "lootContainerClear"
                                onActiveFocusChanged: categoryRow.showRow(activeFocus)
                                width: 44
                                height: 18
                                text: qsTrId("managelootcontainer_clear")
                                enabled: !categoryRow.locked && categoryRow.containerSet
                                onClicked: if (categoryRow.info) categoryRow.info.onClearClicked()
                            }
                            MarokDialogButton {
                                objectName: "lootContainerOpen"
                                onActiveFocusChanged: categoryRow.showRow(activeFocus)
                                width: 44
                                height: 18
                                text: qsTrId("managelootcontainer_open")
                                enabled: categoryRow.containerSet
                                onClicked: if (categoryRow.info) categoryRow.info.onOpenClicked()
                            }
                        }
                    }
                }
            }

            MarokCheckBox {
                objectName: "lootFallbackCheckBox"
                text: qsTrId("managelootcontainer_fallback")
                checked: manageLoot.controller ? manageLoot.controller.useMainBackpackAsFallback : false
                onClicked: {
                    var wanted = checked
                    checked = Qt.binding(function() {
                        return manageLoot.controller ? manageLoot.controller.useMainBackpackAsFallback : false
                    })
                    if (manageLoot.controller)
                        manageLoot.controller.useMainBackpackAsFallback = wanted
                }
            }

            Row {
                spacing: MarokStyle.spacing
                visible: !manageLoot.premium
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    color: MarokStyle.grey1
                    font.pixelSize: MarokStyle.fontSizeSmall
                    text: qsTrId("managelootcontainer_premium_hint")
                }
                MarokDialogButton {
                    objectName: "lootGetPremium"
                    text: qsTrId("managelootcontainer_get_premium")
                    onClicked: if (manageLoot.controller) manageLoot.controller.getPremiumClicked()
                }
            }
        }

        // The black or white list.
        Column {
            width: parent.width - 310
            spacing: MarokStyle.spacing

            Row {
                spacing: MarokStyle.spacing
                MarokDialogButton {
                    objectName: "lootBlacklistButton"
                    text: qsTrId("managelootcontainer_blacklist")
                    checkable: true
                    checked: !manageLoot.whitelist
                    onClicked: {
                        checked = Qt.binding(function() { return !manageLoot.whitelist })
                        if (manageLoot.controller) manageLoot.controller.requestLootBlackWhitelistSwitch(0)
                    }
                }
                MarokDialogButton {
                    objectName: "lootWhitelistButton"
                    text: qsTrId("managelootcontainer_whitelist")
                    checkable: true
                    checked: manageLoot.whitelist
                    onClicked: {
                        checked = Qt.binding(function() { return manageLoot.whitelist })
                        if (manageLoot.controller) manageLoot.controller.requestLootBlackWhitelistSwitch(1)
                    }
                }
            }

            Text {
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                color: MarokStyle.grey1
                font.pixelSize: MarokStyle.fontSizeSmall
                text: qsTrId(manageLoot.whitelist ? "managelootcontainer_whitelist_hint"
                                                  : "managelootcontainer_blacklist_hint")
            }

            MarokTextField {
                objectName: "lootListFilter"
                width: parent.width
                placeholderText: qsTrId("type_to_search_placeholder")
                maximumLength: 64
                onTextChanged: if (manageLoot.controller) manageLoot.controller.filterString = text
            }

            Rectangle {
                width: parent.width
                height: 196
                color: MarokStyle.inputBackground
                border.color: MarokStyle.grey2
                border.width: MarokStyle.borderWidth

                ListView {
                    id: typeList
                    objectName: "lootListItems"
                    anchors.fill: parent
                    anchors.margins: 2
                    clip: true
                    // Every row is kept made, so that Tab reaches each one, also from below; the
                    // list holds at most a few hundred types.
                    cacheBuffer: count * 22
                    boundsBehavior: Flickable.StopAtBounds
                    model: manageLoot.controller ? manageLoot.controller.listItems : null
                    ScrollBar.vertical: ScrollBar {}

                    delegate: Rectangle {
                        id: typeRow
                        objectName: "lootListItem_" + model.typeID
                        readonly property int tabRow: index

                        width: typeList.width - 12
                        height: 22
                        color: index % 2 === 0 ? MarokStyle.tableRowEven : MarokStyle.tableRowOdd
                        SingleObjecAppearanceInstanceRenderer {
                            id: listObject
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            width: 20
                            height: 20
                            typeid: model.typeID
                        }
                        Text {
                            anchors.left: listObject.right
                            anchors.leftMargin: MarokStyle.spacing
                            anchors.right: removeButton.left
                            anchors.verticalCenter: parent.verticalCenter
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            color: MarokStyle.textDefault
                            font.pixelSize: MarokStyle.fontSizeSmall
                            text: model.typeName
                            MouseArea {
                                anchors.fill: parent
                                onDoubleClicked: if (manageLoot.controller) manageLoot.controller.showItemDetails(model.typeID)
                            }
                        }
                        MarokDialogButton {
                            id: removeButton
                            objectName: "lootListRemove"
                            onActiveFocusChanged: if (activeFocus) typeList.positionViewAtIndex(index, ListView.Contain)
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: 20
                            height: 18
                            text: "\u2715"
                            onClicked: if (manageLoot.controller) manageLoot.controller.removeItemFromList(model.typeID)
                        }
                    }
                }
            }

            Row {
                spacing: MarokStyle.spacing
                MarokDialogButton {
                    objectName: "lootListAdd"
                    text: qsTrId("managelootcontainer_add")
                    onClicked: if (manageLoot.controller) manageLoot.controller.requestAddItemBlackWhitelist()
                }
                MarokDialogButton {
                    objectName: "lootListClear"
                    text: qsTrId("managelootcontainer_clear_list")
                    onClicked: if (manageLoot.controller) manageLoot.controller.requestClearItemBlackWhitelist()
                }
            }
        }
    }

    MarokDialogButton {
        objectName: "manageLootCloseButton"
        anchors.right: parent.right
        text: qsTrId("close")
        onClicked: manageLoot.close()
    }
}
