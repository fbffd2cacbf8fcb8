import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The houses page of the cyclopedia; `controller` is its tab's controller. Filters on top, the
// town's houses on the left, the chosen house's preview, details and actions on the right.
CyclopediaPage {
    id: housesPage
    objectName: "housesPage"
    titleTextId: "cyclopedia_houses_function"

    readonly property QtObject houses: controller ? controller.housesModel : null
    readonly property int currentHouseId: controller ? controller.currentHouseId : 0
    // The chosen house's row of the list, as a map of its roles; empty without one.
    property var house: ({})
    // The action whose form shows, or -1.
    property int formAction: -1
    // The keyboard the closed form held goes back to the list.
    onFormActionChanged: if (formAction === -1) houseList.forceActiveFocus()

    function readHouse() {
        house = houses && currentHouseId !== 0 ? houses.rowOfHouse(currentHouseId) : ({})
    }
    onCurrentHouseIdChanged: readHouse()

    Connections {
        target: housesPage.controller
        function onHouseActionConfirmed() { housesPage.formAction = -1 }
    }
    Connections {
        target: housesPage.houses
        function onDataChanged() { housesPage.readHouse() }
        function onRowsInserted() { selectFirstTimer.restart() }
        function onModelReset() { selectFirstTimer.restart() }
        function onLayoutChanged() { housesPage.readHouse() }
    }

    // Once a town's list arrived, the first house is chosen unless one is.
    Timer {
        id: selectFirstTimer
        interval: 50
        onTriggered: {
            if (housesPage.controller && housesPage.currentHouseId === 0 && houseList.count > 0)
                houseList.selectRow(0)
            housesPage.readHouse()
        }
    }

    Row {
        id: filterRow
        objectName: "filterRow"
        width: parent.width
        spacing: 6

        ComboBox {
            id: townBox
            objectName: "townFilterBox"
            width: 170
            focusPolicy: Qt.NoFocus
            model: housesPage.controller ? housesPage.controller.townFilterModel : []
            currentIndex: housesPage.controller ? housesPage.controller.townFilterCurrentIndex : 0
            onActivated: if (housesPage.controller && !housesPage.controller.disableQmlSelect)
                             housesPage.controller.setTownFilter(currentText)
        }
        ComboBox {
            objectName: "stateFilterBox"
            width: 140
            focusPolicy: Qt.NoFocus
            textRole: "text"
            model: housesPage.controller ? housesPage.controller.statesFitlerModel : []
            currentIndex: housesPage.controller ? housesPage.controller.stateFilterCurrentIndex : 0
            onActivated: housesPage.controller.setStateFilter(model[index].state)
        }
        ComboBox {
            objectName: "sortOrderBox"
            width: 150
            focusPolicy: Qt.NoFocus
            textRole: "text"
            model: housesPage.controller ? housesPage.controller.sortOrderModel : []
            currentIndex: housesPage.controller ? housesPage.controller.sortOrderCurrentIndex : 0
            onActivated: housesPage.controller.setSortOrder(model[index].sortOrder)
        }
        HousesRadioButton {
            objectName: "houseTypeHouses"
            textId: "houses_filter_houses_flats"
            checked: housesPage.controller ? housesPage.controller.houseType === 0 : true
            onClicked: housesPage.controller.setHouseTypeFilter(0)
        }
        HousesRadioButton {
            objectName: "houseTypeGuildHalls"
            textId: "houses_filter_guildhalls"
            checked: housesPage.controller ? housesPage.controller.houseType === 1 : false
            onClicked: housesPage.controller.setHouseTypeFilter(1)
        }
    }

    ListView {
        id: houseList
        objectName: "houseList"
        anchors.top: filterRow.bottom
        anchors.topMargin: MarokStyle.spacing
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        width: 300
        clip: true
        focus: true
        spacing: 2
        model: housesPage.houses
        currentIndex: -1

        function selectRow(row) {
            if (row < 0 || row >= count || !housesPage.controller)
                return
            housesPage.controller.selectHouse(housesPage.houses.data(housesPage.houses.index(row, 0),
                                                                     housesPage.houses.houseIdEnumValue))
        }
        Keys.onUpPressed: selectRow(Math.max(0, currentRowOfHouse() - 1))
        Keys.onDownPressed: selectRow(Math.min(count - 1, currentRowOfHouse() + 1))
        function currentRowOfHouse() {
            for (var row = 0; row < count; ++row)
                if (housesPage.houses.data(housesPage.houses.index(row, 0), housesPage.houses.houseIdEnumValue)
                        === housesPage.currentHouseId)
                    return row
            return -1
        }

        delegate: Rectangle {
            id: row
            objectName: "house_" + model.houseId
            readonly property int houseId: model.houseId
            width: houseList.width
            height: 58
            color: houseId === housesPage.currentHouseId ? MarokStyle.tableRowSelected
                 : index % 2 ? MarokStyle.tableRowOdd : MarokStyle.tableRowEven
            border.color: houseId === housesPage.currentHouseId ? MarokStyle.focusFrame : "transparent"

            Column {
                anchors.fill: parent
                anchors.margins: 4
                spacing: 1
                Row {
                    spacing: 4
                    Text {
                        objectName: "houseName"
                        width: Math.min(implicitWidth, 200)
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        color: MarokStyle.white2
                        font.pixelSize: MarokStyle.fontSizeNormal
                        font.bold: true
                        text: model.name
                    }
                    HousesRowIcon { shown: model.isOwnHouse; iconId: 5; tooltipId: "houses_your_house_tooltip" }
                    HousesRowIcon { shown: model.isHouseOfferedToMe; iconId: 17; tooltipId: "houses_incoming_transfer_tooltip" }
                    HousesRowIcon { shown: model.state === 3 && !model.isHouseOfferedToMe; iconId: 16; tooltipId: "houses_outgoing_transfer_tooltip" }
                    HousesRowIcon { shown: model.isShop; iconId: 15; tooltipId: "houses_house_is_shop_tooltip" }
                    HousesRowIcon { shown: !model.isRentable; iconId: 18; tooltipId: "houses_scheduled_for_renovation_toolitp" }
                }
                Text {
                    textFormat: Text.PlainText
                    color: MarokStyle.grey1
                    font.pixelSize: MarokStyle.fontSizeSmall
                    text: qsTrId("houses_details_label_size") + " " + model.size + " " + qsTrId("houses_details_label_sqm")
                          + "   " + qsTrId("houses_details_label_beds") + " " + model.maxBeds
                          + "   " + qsTrId("houses_details_label_rent") + " "
                          + Number(model.rent).toLocaleString(Qt.locale("en_US"), "f", 0)
                }
                Text {
                    objectName: "houseStatus"
                    width: parent.width
                    elide: Text.ElideRight
                    textFormat: Text.StyledText
                    color: MarokStyle.white2
                    font.pixelSize: MarokStyle.fontSizeSmall
                    text: qsTrId("houses_details_label_status") + " " + model.shortStatusString
                          + (model.state === 0 && model.hasBids
                             ? "  " + qsTrId("houses_state_auction_bid") + " "
                               + Number(model.highestBid).toLocaleString(Qt.locale("en_US"), "f", 0)
                               + "  " + qsTrId("houses_state_auction_end") + " " + model.timeUntilAuctionEndString
                             : "")
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    houseList.forceActiveFocus()
                    if (housesPage.controller)
                        housesPage.controller.selectHouse(row.houseId)
                }
            }
        }
    }

    HousesDetails {
        objectName: "houseDetails"
        anchors.top: filterRow.bottom
        anchors.topMargin: MarokStyle.spacing
        anchors.left: houseList.right
        anchors.leftMargin: MarokStyle.spacing
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        controller: housesPage.controller
        house: housesPage.house
        onActionRequested: housesPage.formAction = action
    }

    HousesActionForm {
        objectName: "houseActionForm"
        anchors.centerIn: parent
        visible: housesPage.formAction !== -1
        action: housesPage.formAction
        controller: housesPage.controller
        house: housesPage.house
        onCancelled: housesPage.formAction = -1
    }
}
