import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The in-game store: the categories and the search on the left, the home page, an offer page or
// the transaction history on the right, the coins and the store's buttons below.
MarokDialog {
    id: storeDialog
    objectName: "storeDialog"

    property QtObject controller: null
    readonly property string selectedCategoryName: controller ? controller.selectedCategoryName : "Home"
    readonly property QtObject searchCategory: controller ? controller.searchResultCategory : null
    readonly property string pageUrl: selectedCategoryName === "Home" ? "qrc:/qml/StoreMainPage.qml"
                                    : selectedCategoryName === "" ? "qrc:/qml/StoreTransactionHistoryPage.qml"
                                    : "qrc:/qml/StoreOfferPage.qml"

    caption: qsTrId("store_caption")
    width: 860
    contentSpacing: 6

    function close() {
        if (storeDialog.controller)
            storeDialog.controller.requestClose()
    }

    Component.onCompleted: storeDialog.onCancelPressedFunction = storeDialog.close

    Row {
        width: parent.width
        height: 470
        spacing: 8

        Column {
            width: 200
            height: parent.height
            spacing: 4

            MarokTextField {
                id: searchField
                objectName: "searchField"
                width: parent.width
                placeholderText: qsTrId("type_to_search_placeholder")
                maximumLength: 64
                Keys.onReturnPressed: if (storeDialog.controller) storeDialog.controller.requestSearch(text)
                Keys.onEnterPressed: if (storeDialog.controller) storeDialog.controller.requestSearch(text)
                Keys.onEscapePressed: storeDialog.close()
            }

            Flickable {
                objectName: "categoryView"
                width: parent.width
                height: parent.height - searchField.height - 4
                clip: true
                contentHeight: categoryColumn.height
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                Column {
                    id: categoryColumn
                    width: parent.width
                    spacing: 2

                    Repeater {
                        model: storeDialog.controller ? storeDialog.controller.categoryList : []
                        StoreCategoryWithSubcategory {
                            width: categoryColumn.width
                            category: modelData
                            controller: storeDialog.controller
                            imageManager: storeDialog.controller ? storeDialog.controller.dynamicallyLoadedImageManager
                                                                 : null
                            staticIcon: index === 0 ? "home" : ""
                        }
                    }
                    StoreCategoryWithSubcategory {
                        width: categoryColumn.width
                        visible: storeDialog.searchCategory !== null
                                 && storeDialog.selectedCategoryName === storeDialog.searchCategory.name
                        category: storeDialog.searchCategory
                        controller: storeDialog.controller
                        staticIcon: "search"
                    }
                }
            }
        }

        Rectangle {
            width: parent.width - 208
            height: parent.height
            color: MarokStyle.panelBackground
            border.color: MarokStyle.dialogBorder

            Loader {
                id: pageLoader
                objectName: "pageLoader"
                anchors.fill: parent
                anchors.margins: 4
                source: storeDialog.pageUrl
                onLoaded: item.controller = Qt.binding(function() { return storeDialog.controller })
            }
            Image {
                objectName: "historyLoading"
                anchors.centerIn: parent
                visible: storeDialog.controller !== null && storeDialog.controller.transactionHistoryLoading
                source: "/images/dynamic/dynamic-image-loading.png"
            }
        }
    }

    Item {
        width: parent.width
        height: storeButtons.height

        Row {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10

            MarokCurrentBalanceView {
                objectName: "coinBalance"
                anchors.verticalCenter: parent.verticalCenter
                kind: "coins"
            }
            MarokCurrentBalanceView {
                objectName: "transferableCoinBalance"
                anchors.verticalCenter: parent.verticalCenter
                kind: "transferableCoins"
            }
            MarokDialogButton {
                objectName: "transferCoinsButton"
                text: qsTrId("store_gift_button")
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("store_transfer_coins_tooltip")
                onClicked: if (storeDialog.controller) storeDialog.controller.requestTransferCredits()
            }
            MarokDialogButton {
                objectName: "tradeCharacterButton"
                text: qsTrId("store_trade_character")
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("store_trade_character_tooltip")
                onClicked: if (storeDialog.controller) storeDialog.controller.requestTradeCharacter()
            }
        }

        Row {
            id: storeButtons
            anchors.right: parent.right
            spacing: 8

            MarokDialogButton {
                objectName: "getCoinsButton"
                text: qsTrId("store_get_coins")
                onClicked: if (storeDialog.controller) storeDialog.controller.openGetCoinsUrl()
            }
            MarokDialogButton {
                objectName: "historyButton"
                text: qsTrId("history")
                onClicked: if (storeDialog.controller) storeDialog.controller.openTransactionHistory()
            }
            MarokDialogButton {
                objectName: "closeButton"
                text: qsTrId("close")
                onClicked: storeDialog.close()
            }
        }
    }
}
