import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The item information page of the cyclopedia; `controller` is its tab's controller: the item
// picker on the left; the chosen item's inspection, its NPC buyers and sellers, its values and
// its tracking and quick-loot switches on the right.
CyclopediaPage {
    id: itemInfoPage
    objectName: "itemInfoPage"
    titleTextId: "cyclopedia_items_function"

    readonly property bool hasItem: controller !== null && controller.hasItemSelected
    readonly property QtObject inspection: controller ? controller.inspectData : null

    function selectCategory(categoryIdentifier) {
        if (itemInfoPage.controller)
            itemInfoPage.controller.requestCategorySelect(categoryIdentifier, picker.filterByLevel,
                                                          picker.filterByVocation, picker.onlyOneHandWeapons,
                                                          picker.onlyTwoHandWeapons)
    }

    // A name search covers every category.
    function applyNameFilter() {
        picker.categoryIndex = -1
        if (itemInfoPage.controller)
            itemInfoPage.controller.requestNameSelect(picker.nameText, picker.filterByLevel, picker.filterByVocation,
                                                      picker.onlyOneHandWeapons, picker.onlyTwoHandWeapons)
    }

    Connections {
        target: itemInfoPage.controller
        ignoreUnknownSignals: true
        function onCategoryListSelectionRequest(Index) {
            picker.categoryIndex = Index
            if (Index >= 0 && Index < picker.categories.length) {
                picker.nameText = ""
                itemInfoPage.selectCategory(picker.categories[Index].categoryIdentifier)
            }
        }
        function onItemListSelectionRequest(Index) {
            picker.selectItemRow(Index)
        }
        function onFilterOptionsUpdateRequest(LevelFilterButtonShouldBeChecked, VocationFilterButtonShouldBeChecked,
                                              OneHandFilterButtonShouldBeChecked, TwoHandFilterButtonShouldBeChecked) {
            picker.setFilterSwitches(LevelFilterButtonShouldBeChecked, VocationFilterButtonShouldBeChecked,
                                     OneHandFilterButtonShouldBeChecked, TwoHandFilterButtonShouldBeChecked)
        }
        function onSetNameFilterRequest(SearchString) {
            picker.categoryIndex = -1
            picker.nameText = SearchString
            itemInfoPage.applyNameFilter()
        }
        // The page lets go of the list before the tab resets it.
        function onDisconnectFromControllerRequest() {
            picker.itemIndex = -1
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: MarokStyle.margin

        ObjectTypePicker {
            id: picker
            objectName: "itemPicker"
            Layout.preferredWidth: 220
            Layout.maximumWidth: 220
            Layout.fillHeight: true
            countsShown: false
            categories: itemInfoPage.controller ? itemInfoPage.controller.categories : []
            itemModel: itemInfoPage.controller ? itemInfoPage.controller.appearanceTypeListModel : null
            classificationEnabled: itemInfoPage.controller ? itemInfoPage.controller.enableTierAndClassificationSelection : false
            classifications: itemInfoPage.controller ? itemInfoPage.controller.availableClassifications : []
            classificationIndex: itemInfoPage.controller ? itemInfoPage.controller.indexOfSelectedClassification : -1
            onCategoryChosen: itemInfoPage.selectCategory(categoryIdentifier)
            onNameSearchRequested: itemInfoPage.applyNameFilter()
            onClassificationActivated: itemInfoPage.controller.onClassificationFilterWasSelected(
                                           index, picker.nameText, picker.filterByLevel, picker.filterByVocation,
                                           picker.onlyOneHandWeapons, picker.onlyTwoHandWeapons, false)
            onItemChosen: itemInfoPage.controller.requestItemSelect(displayTypeId)
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Text {
                objectName: "noItemSelectedText"
                anchors.centerIn: parent
                visible: !itemInfoPage.hasItem
                textFormat: Text.PlainText
                color: MarokStyle.grey1
                font.pixelSize: MarokStyle.fontSizeCaption
                text: qsTrId("iteminfo_no_item_selected")
            }

            ColumnLayout {
                objectName: "itemDetails"
                anchors.fill: parent
                visible: itemInfoPage.hasItem
                spacing: MarokStyle.spacing

                ItemInfoCaption { text: qsTrId("iteminfo_inspect_caption") }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 104
                    color: MarokStyle.inputBackground
                    border.color: MarokStyle.dialogBorder
                    border.width: MarokStyle.borderWidth

                    ScrollView {
                        id: inspectionView
                        anchors.fill: parent
                        anchors.margins: 3
                        clip: true
                        Text {
                            objectName: "inspectionText"
                            width: inspectionView.availableWidth
                            // The details table escapes the server's texts before it adds its markup.
                            textFormat: Text.RichText
                            wrapMode: Text.Wrap
                            color: MarokStyle.textDefault
                            font.pixelSize: MarokStyle.fontSizeSmall
                            text: itemInfoPage.inspection ? itemInfoPage.inspection.objectInformation : ""
                        }
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 118
                    spacing: MarokStyle.margin

                    ItemInfoNpcTable {
                        objectName: "npcBuyTable"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        caption: qsTrId("iteminfo_npc_buy_header")
                        lines: itemInfoPage.controller ? itemInfoPage.controller.npcBuyData : []
                    }
                    ItemInfoNpcTable {
                        objectName: "npcSellTable"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        caption: qsTrId("iteminfo_npc_sell_header")
                        lines: itemInfoPage.controller ? itemInfoPage.controller.npcSellData : []
                    }
                }

                ItemInfoCaption { text: qsTrId("iteminfo_pricing_caption") }
                RowLayout {
                    objectName: "pricingRow"
                    Layout.fillWidth: true
                    spacing: MarokStyle.margin

                    MarketRadioButton {
                        objectName: "npcPriceButton"
                        text: qsTrId("iteminfo_pricing_npc")
                        checked: itemInfoPage.controller !== null && itemInfoPage.controller.primaryLootValueSource === 0
                        onClicked: itemInfoPage.controller.requestPrimaryLootValueSelect(0)
                    }
                    MarketRadioButton {
                        objectName: "marketPriceButton"
                        text: qsTrId("iteminfo_pricing_market")
                        checked: itemInfoPage.controller !== null && itemInfoPage.controller.primaryLootValueSource === 1
                        onClicked: itemInfoPage.controller.requestPrimaryLootValueSelect(1)
                    }
                    Item { Layout.fillWidth: true }
                    ItemInfoLabel { text: qsTrId("iteminfo_market_average") }
                    ItemInfoLabel {
                        objectName: "marketValueText"
                        color: MarokStyle.white2
                        text: itemInfoPage.controller ? itemInfoPage.controller.marketValueString : ""
                    }
                }

                RowLayout {
                    objectName: "lootValueRow"
                    Layout.fillWidth: true
                    spacing: MarokStyle.spacing

                    ItemInfoLabel { text: qsTrId("iteminfo_custom_loot_value") }
                    TextField {
                        id: customValueField
                        objectName: "customValueField"
                        Layout.preferredWidth: 96
                        Layout.preferredHeight: MarokStyle.buttonHeight + 8
                        font.pixelSize: MarokStyle.fontSizeNormal
                        enabled: itemInfoPage.controller !== null && itemInfoPage.controller.isPremium
                        horizontalAlignment: TextInput.AlignRight
                        maximumLength: 9
                        selectByMouse: true
                        validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                        placeholderText: qsTrId("insert_own_lootvalue_placeholder")
                        text: itemInfoPage.controller ? itemInfoPage.controller.userDefinedValueString : ""
                        onTextEdited: itemInfoPage.controller.requestCustomSaleValue(text)
                        onEditingFinished: itemInfoPage.controller.requestCustomSaleValue(text)
                    }
                    MarokDialogButton {
                        objectName: "premiumStoreButton"
                        visible: itemInfoPage.controller !== null && !itemInfoPage.controller.isPremium
                        text: qsTrId("iteminfo_custom_value_store_button")
                        onClicked: itemInfoPage.controller.requestOpenStoreWithPremiumTime()
                        ToolTip.visible: hovered
                        ToolTip.delay: MarokStyle.tooltipDelay
                        ToolTip.text: qsTrId("iteminfo_custom_value_needs_premium")
                    }
                    Item { Layout.fillWidth: true }
                    ItemInfoLabel { text: qsTrId("iteminfo_loot_value") }
                    // The loot value's class, in the frame the item lists draw around such items.
                    Image {
                        objectName: "lootValueFrame"
                        Layout.preferredWidth: 18
                        Layout.preferredHeight: 18
                        visible: source.toString().length > 0
                        source: itemInfoPage.controller ? itemInfoPage.controller.lootValueBackgroundUrlSource : ""
                    }
                    ItemInfoLabel {
                        objectName: "lootValueText"
                        color: MarokStyle.white2
                        text: itemInfoPage.controller ? itemInfoPage.controller.lootValueString : ""
                    }
                }

                GridLayout {
                    objectName: "switchRows"
                    Layout.fillWidth: true
                    columns: 2
                    rowSpacing: 0
                    columnSpacing: MarokStyle.spacing

                    MarokCheckBox {
                        objectName: "trackingBox"
                        text: qsTrId("iteminfo_notify_on_drop")
                        checked: itemInfoPage.controller !== null && itemInfoPage.controller.isTracked
                        enabled: checked || (itemInfoPage.controller !== null && itemInfoPage.controller.canTrackAdditionalItems)
                        onClicked: {
                            itemInfoPage.controller.requestItemTracking(checked)
                            checked = Qt.binding(function() { return itemInfoPage.controller !== null && itemInfoPage.controller.isTracked })
                        }
                    }
                    ItemInfoLabel {
                        objectName: "trackingLimitHint"
                        Layout.fillWidth: true
                        visible: itemInfoPage.controller !== null && !itemInfoPage.controller.isTracked
                                 && !itemInfoPage.controller.canTrackAdditionalItems
                        color: MarokStyle.red1
                        elide: Text.ElideRight
                        text: qsTrId("iteminfo_maximum_number_of_tracked_items")
                    }
                    MarokCheckBox {
                        objectName: "quickLootBox"
                        text: itemInfoPage.controller !== null && itemInfoPage.controller.blackWhiteListType === 1
                              ? qsTrId("iteminfo_whitelist_item") : qsTrId("iteminfo_blacklist_item")
                        checked: itemInfoPage.controller !== null && itemInfoPage.controller.isLootBlackWhitelisted
                        enabled: checked || (itemInfoPage.controller !== null && itemInfoPage.controller.canBlackWhitelistAdditionalItems)
                        onClicked: {
                            itemInfoPage.controller.requestItemBlackWhitelisting(checked)
                            checked = Qt.binding(function() { return itemInfoPage.controller !== null && itemInfoPage.controller.isLootBlackWhitelisted })
                        }
                    }
                    ItemInfoLabel {
                        objectName: "quickLootLimitHint"
                        Layout.fillWidth: true
                        visible: itemInfoPage.controller !== null && !itemInfoPage.controller.isLootBlackWhitelisted
                                 && !itemInfoPage.controller.canBlackWhitelistAdditionalItems
                        color: MarokStyle.red1
                        elide: Text.ElideRight
                        text: qsTrId("iteminfo_maximum_number_of_blacklisted_items")
                    }
                }

                Item { Layout.fillHeight: true }
            }
        }
    }
}
