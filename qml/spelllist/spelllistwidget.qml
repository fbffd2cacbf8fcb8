import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"
import "qrc:/qml"

// The spells the controller's proxy lists: icon, name and words per row, greyed out where the
// character cannot cast it, and the details of the current spell below. Up and down choose a
// row; a row dragged onto an action bar carries its spell's "enumId".
MarokSidebarWidget {
    id: spellList
    objectName: "spelllistwidget"
    caption: qsTrId("spelllist_caption")
    initialContentHeight: 300
    // The details do not scroll: they stay whole above one row of the list.
    minContentHeight: (details.visible ? details.implicitHeight + MarokStyle.spacing : 0) + spellView.Layout.minimumHeight
                      + 2 * MarokStyle.spacing

    readonly property var listModel: widgetController ? widgetController.spellListModel : null
    // Raised whenever the list moves, so that the details read the current row again.
    property int revision: 0

    function detail(roleName) {
        spellList.revision
        if (!listModel || spellView.currentIndex < 0 || spellView.currentIndex >= listModel.rowCount())
            return ""
        var value = listModel.getDataWithRoleName(spellView.currentIndex, roleName)
        return value === undefined ? "" : value
    }

    captionTools: [
        MarokSidebarWidgetButton {
            id: menuButton
            objectName: "spellListContextMenuButton"
            symbol: "\u2261"
            onClicked: if (spellList.widgetController) spellList.widgetController.onShowContextMenu()

            HoverHandler { id: menuHover }
            PlainToolTip {
                visible: menuHover.hovered
                text: qsTrId("spelllist_configure_tooltip")
            }
        }
    ]

    Connections {
        target: spellList.listModel
        ignoreUnknownSignals: true
        function onLayoutChanged() { spellList.revision++ }
        function onModelReset() { spellList.revision++ }
        function onRowsInserted() { spellList.revision++ }
        function onRowsRemoved() { spellList.revision++ }
        function onDataChanged() { spellList.revision++ }
    }

    MouseArea {
        objectName: "spellListRightClickArea"
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: if (spellList.widgetController) spellList.widgetController.onShowContextMenu()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: MarokStyle.spacing
        spacing: MarokStyle.spacing

        ListView {
            id: spellView
            objectName: "spellListView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 40
            clip: true
            focus: true
            keyNavigationEnabled: true
            boundsBehavior: Flickable.StopAtBounds
            model: spellList.listModel
            currentIndex: count > 0 ? 0 : -1
            onCurrentIndexChanged: spellList.revision++
            ScrollBar.vertical: ScrollBar { policy: spellView.contentHeight > spellView.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff }

            delegate: Item {
                id: row
                objectName: "spellRow" + index
                width: spellView.width - (spellView.contentHeight > spellView.height ? MarokStyle.scrollBarWidth : 0)
                height: 36

                Rectangle {
                    id: rowContent
                    width: row.width
                    height: row.height
                    color: row.ListView.isCurrentItem ? MarokStyle.tableRowSelected
                           : (index % 2 === 0 ? MarokStyle.tableRowEven : MarokStyle.tableRowOdd)

                    Drag.active: rowMouse.drag.active
                    // The action buttons take a spell by this key and the source's spellEnumId.
                    Drag.keys: ["application/x-marok-spell-icon"]
                    Drag.hotSpot.x: 16
                    Drag.hotSpot.y: 16
                    Drag.mimeData: { "enumId": String(model.enumId) }
                    property int spellEnumId: model.enumId

                    Image {
                        id: rowIcon
                        anchors.left: parent.left
                        anchors.leftMargin: 2
                        anchors.verticalCenter: parent.verticalCenter
                        width: 32
                        height: 32
                        source: model.iconUrl
                    }
                    Column {
                        anchors.left: rowIcon.right
                        anchors.leftMargin: 6
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        Text {
                            objectName: "spellName"
                            width: parent.width
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            color: MarokStyle.gold1
                            font.pixelSize: MarokStyle.fontSizeNormal
                            text: model.name
                        }
                        Text {
                            width: parent.width
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            color: MarokStyle.textDefault
                            font.pixelSize: MarokStyle.fontSizeSmall
                            text: model.formulaRaw
                        }
                    }
                    // The spell the character cannot cast now.
                    Rectangle {
                        objectName: "spellDisabledOverlay"
                        anchors.fill: parent
                        visible: !model.castPossible
                        color: "#a0101010"
                    }

                    states: State {
                        when: rowMouse.drag.active
                        ParentChange {
                            target: rowContent
                            parent: spellList.widgetController && spellList.widgetController.gameWindowQuickItem
                                    ? spellList.widgetController.gameWindowQuickItem : row
                        }
                    }
                }
                MouseArea {
                    id: rowMouse
                    anchors.fill: parent
                    drag.target: rowContent
                    onPressed: {
                        spellView.currentIndex = index
                        spellView.forceActiveFocus()
                    }
                    onReleased: {
                        rowContent.Drag.drop()
                        rowContent.x = 0
                        rowContent.y = 0
                    }
                }
            }
        }

        GridLayout {
            id: details
            objectName: "spellDetails"
            Layout.fillWidth: true
            visible: spellView.currentIndex >= 0
            columns: 2
            columnSpacing: MarokStyle.spacing
            rowSpacing: 1

            Text {
                Layout.columnSpan: 2
                Layout.fillWidth: true
                objectName: "spellDetailName"
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: MarokStyle.gold1
                font.bold: true
                font.pixelSize: MarokStyle.fontSizeNormal
                text: spellList.detail("name")
            }

            Repeater {
                model: [
                    { label: "actionbar_tooltip_label_formula", role: "formulaRaw", tip: "", name: "Formula" },
                    { label: "spelllist_label_spell_group", role: "groups", tip: "spelllist_tooltip_spell_group", name: "Groups" },
                    { label: "spelllist_label_spell_type", role: "type", tip: "", name: "Type" },
                    { label: "spelllist_label_damage_type", role: "damagetype", tip: "", name: "DamageType" },
                    { label: "spelllist_label_spell_vocations", role: "allowedVocations", tip: "", name: "Vocations" },
                    { label: "spelllist_label_spell_cooldown", role: "cooldowns", tip: "spelllist_tooltip_spell_cooldown", name: "Cooldowns" },
                    { label: "spelllist_label_spell_mana_soulpoints", role: "", tip: "spelllist_tooltip_spell_mana_soulpoints", name: "ManaSoul" },
                    { label: "spelllist_label_spell_min_level", role: "minimumCasterLevel", tip: "", name: "Level" },
                    { label: "spelllist_label_spell_premium", role: "premiumOnly", tip: "", name: "Premium" },
                    { label: "spelllist_label_spell_price", role: "goldPrice", tip: "currency_view_gold_tooltip", name: "Price" }
                ]
                delegate: Item {
                    Layout.columnSpan: 2
                    Layout.fillWidth: true
                    implicitHeight: Math.max(valueText.height, labelText.implicitHeight)

                    Text {
                        id: labelText
                        // A label longer than its column takes a second line, never a cut.
                        width: parent.width * 0.4
                        wrapMode: Text.WordWrap
                        textFormat: Text.PlainText
                        color: MarokStyle.grey1
                        font.pixelSize: MarokStyle.fontSizeSmall
                        text: qsTrId(modelData.label)
                    }
                    Row {
                        anchors.left: labelText.right
                        anchors.right: parent.right
                        spacing: 2
                        Text {
                            id: valueText
                            objectName: "spellDetail" + modelData.name
                            width: Math.min(implicitWidth, parent.width - (coin.visible ? coin.width + 2 : 0))
                            wrapMode: Text.WordWrap
                            textFormat: Text.PlainText
                            color: MarokStyle.textDefault
                            font.pixelSize: MarokStyle.fontSizeSmall
                            text: modelData.role !== "" ? spellList.detail(modelData.role)
                                  : spellList.detail("manaCost") + " / " + spellList.detail("soulPointsCost")
                        }
                        // A drawn gold coin beside the price.
                        Rectangle {
                            id: coin
                            visible: modelData.name === "Price"
                            width: 10
                            height: 10
                            radius: 5
                            anchors.verticalCenter: parent.verticalCenter
                            color: MarokStyle.gold2
                            border.color: MarokStyle.orange1
                        }
                    }
                    HoverHandler { id: detailHover }
                    PlainToolTip {
                        visible: modelData.tip !== "" && detailHover.hovered
                        text: modelData.tip !== "" ? qsTrId(modelData.tip) : ""
                    }
                }
            }
        }
    }
}
