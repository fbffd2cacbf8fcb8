import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The item picker of the market and the cyclopedia: a category list, a name search, the level,
// vocation and hand filters, the classification (and, where asked, tier and depot) choices, and
// the item list. It only reports what the player chose; its owner tells the controller.
ColumnLayout {
    id: picker

    property var categories: []
    property var itemModel: null
    property bool classificationEnabled: false
    property var classifications: []
    property int classificationIndex: -1
    property bool tierSelectionShown: false
    property bool tierEnabled: false
    property var tiers: []
    property int tierIndex: -1
    property bool depotOnlyShown: false
    property bool depotOnlyChecked: false
    property bool countsShown: true

    property alias nameText: nameField.text
    // The chosen category's row and item's row, -1 for none.
    property alias categoryIndex: categoryView.selectedIndex
    property alias itemIndex: itemView.selectedIndex
    readonly property bool filterByLevel: levelSwitch.checked
    readonly property bool filterByVocation: vocationSwitch.checked
    readonly property bool onlyOneHandWeapons: oneHandSwitch.checked
    readonly property bool onlyTwoHandWeapons: twoHandSwitch.checked
    readonly property bool showDepotOnly: depotOnlySwitch.checked

    signal categoryChosen(int categoryIdentifier)
    signal nameSearchRequested()
    signal depotOnlyClicked()
    signal classificationActivated(int index)
    signal tierActivated(int index)
    signal itemChosen(int displayTypeId, int upgradeTier)

    // A switch narrows the current choice: the name search when there is one, else the category.
    function refilter() {
        if (nameField.text.length > 0)
            picker.nameSearchRequested()
        else if (picker.categoryIndex >= 0 && picker.categoryIndex < picker.categories.length)
            picker.categoryChosen(picker.categories[picker.categoryIndex].categoryIdentifier)
    }

    function setFilterSwitches(level, vocation, oneHand, twoHand) {
        levelSwitch.checked = level
        vocationSwitch.checked = vocation
        oneHandSwitch.checked = oneHand
        twoHandSwitch.checked = twoHand
    }

    function selectItemRow(row) {
        itemView.selectedIndex = row
        if (row >= 0)
            itemView.positionViewAtIndex(row, ListView.Contain)
    }

    spacing: MarokStyle.spacing

    MarokSelectionList {
        id: categoryView
        objectName: "categoryView"
        Layout.fillWidth: true
        Layout.preferredHeight: 130
        model: picker.categories
        onPicked: {
            nameField.text = ""
            picker.categoryChosen(picker.categories[index].categoryIdentifier)
        }

        delegate: Rectangle {
            objectName: "category" + modelData.categoryIdentifier
            width: categoryView.width
            height: MarokStyle.tableRowHeight
            color: index === picker.categoryIndex ? MarokStyle.tableRowSelected
                                                  : index % 2 === 0 ? MarokStyle.tableRowEven : MarokStyle.tableRowOdd
            Text {
                anchors.fill: parent
                anchors.leftMargin: 4
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: MarokStyle.textDefault
                font.pixelSize: MarokStyle.fontSizeNormal
                text: modelData.text
            }
            MouseArea {
                anchors.fill: parent
                onClicked: categoryView.pick(index)
            }
        }
    }

    TextField {
        id: nameField
        objectName: "nameField"
        Layout.fillWidth: true
        placeholderText: qsTrId("market_search_placeholder")
        selectByMouse: true
        maximumLength: 64
        onAccepted: picker.nameSearchRequested()
    }

    GridLayout {
        Layout.fillWidth: true
        columns: 2
        rowSpacing: 0
        columnSpacing: MarokStyle.spacing

        MarokCheckBox { id: levelSwitch; objectName: "levelSwitch"; text: qsTrId("market_filter_level"); onClicked: picker.refilter() }
        MarokCheckBox { id: vocationSwitch; objectName: "vocationSwitch"; text: qsTrId("market_filter_vocation"); onClicked: picker.refilter() }
        MarokCheckBox { id: oneHandSwitch; objectName: "oneHandSwitch"; text: qsTrId("market_filter_one_hand"); onClicked: picker.refilter() }
        MarokCheckBox { id: twoHandSwitch; objectName: "twoHandSwitch"; text: qsTrId("market_filter_two_hand"); onClicked: picker.refilter() }
        MarokCheckBox {
            id: depotOnlySwitch
            objectName: "depotOnlySwitch"
            Layout.columnSpan: 2
            visible: picker.depotOnlyShown
            text: qsTrId("market_filter_depot_only")
            checked: picker.depotOnlyChecked
            onClicked: {
                picker.depotOnlyClicked()
                // The owner holds the choice: follow it again.
                checked = Qt.binding(function() { return picker.depotOnlyChecked })
            }
        }
    }

    // Only where the objects listed have classifications (or tiers): empty, disabled boxes would
    // offer a choice there is not. Their row keeps its height, so that the list below stays put
    // from one category to the next.
    RowLayout {
        Layout.fillWidth: true
        Layout.fillHeight: false
        Layout.preferredHeight: classificationBox.implicitHeight
        spacing: MarokStyle.spacing

        ComboBox {
            id: classificationBox
            objectName: "classificationBox"
            Layout.fillWidth: true
            visible: picker.classificationEnabled
            model: picker.classifications
            currentIndex: picker.classificationIndex
            onActivated: {
                picker.classificationActivated(index)
                // The owner holds the choice: follow it again.
                currentIndex = Qt.binding(function() { return picker.classificationIndex })
            }
        }
        ComboBox {
            id: tierBox
            objectName: "tierBox"
            Layout.fillWidth: true
            // A list of no tiers (or of the one empty caption) offers nothing to choose.
            visible: picker.classificationEnabled && picker.tierSelectionShown && picker.tierEnabled
                     && picker.tiers.some(function(caption) { return caption !== "" })
            model: picker.tiers
            currentIndex: picker.tierIndex
            onActivated: {
                picker.tierActivated(index)
                currentIndex = Qt.binding(function() { return picker.tierIndex })
            }
        }
    }

    MarokSelectionList {
        id: itemView
        objectName: "itemView"
        Layout.fillWidth: true
        Layout.fillHeight: true
        model: picker.itemModel
        // The picked row is the current one, whose delegate holds what the owner is told.
        onPicked: picker.itemChosen(currentItem.displayTypeId, currentItem.upgradeTier)

        // Over the view, not in its scrolling content.
        MarokEmptyListText {
            parent: itemView
            visible: itemView.count === 0
        }

        delegate: Rectangle {
            objectName: "item" + model.displayTypeID + "_" + model.upgradeTier
            readonly property int displayTypeId: model.displayTypeID
            readonly property int upgradeTier: model.upgradeTier
            width: itemView.width
            height: MarokStyle.tableRowHeight + 4
            color: index === picker.itemIndex ? MarokStyle.tableRowSelected
                                          : index % 2 === 0 ? MarokStyle.tableRowEven : MarokStyle.tableRowOdd
            Text {
                anchors.left: parent.left
                anchors.right: countText.left
                anchors.verticalCenter: parent.verticalCenter
                anchors.leftMargin: 4
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: model.highlightText ? MarokStyle.gold2 : MarokStyle.textDefault
                font.pixelSize: MarokStyle.fontSizeNormal
                text: model.upgradeTier > 0 ? qsTrId("market_name_with_tier").arg(model.typeName).arg(model.upgradeTier)
                                            : model.typeName
            }
            Text {
                id: countText
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                width: picker.countsShown ? 56 : 0
                visible: picker.countsShown
                horizontalAlignment: Text.AlignRight
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: MarokStyle.grey1
                font.pixelSize: MarokStyle.fontSizeSmall
                text: model.countString
            }
            MouseArea {
                anchors.fill: parent
                onClicked: itemView.pick(index)
            }
        }
    }
}
