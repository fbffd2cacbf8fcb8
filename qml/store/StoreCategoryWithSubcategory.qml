import QtQuick 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "qrc:/qmlcomponents/MarokControls/TabFocus.js" as TabFocus

// One category of the store's list with its subcategories below it, shown while it or one of
// them is selected. Home and the search results have icons of their own; the others show the
// server's image.
Column {
    id: categoryItem

    property QtObject category: null
    property QtObject controller: null
    property QtObject imageManager: null
    // "home", "search" or "" for the server's image.
    property string staticIcon: ""
    readonly property string selectedName: controller ? controller.selectedCategoryName : ""
    readonly property bool expanded: {
        if (!category)
            return false
        if (category.name === selectedName)
            return true
        for (var i = 0; i < category.subcategoryList.length; ++i) {
            if (category.subcategoryList[i].name === selectedName)
                return true
        }
        return false
    }

    width: parent ? parent.width : 180
    spacing: 1

    Repeater {
        model: categoryItem.category ? [categoryItem.category].concat(
                                           categoryItem.expanded ? categoryItem.category.subcategoryList : [])
                                     : []
        Rectangle {
            id: categoryRow
            objectName: "category_" + modelData.name
            readonly property bool isSubcategory: index > 0
            readonly property bool selected: modelData.name === categoryItem.selectedName
            // The search results come from a search, not from a click or a key.
            readonly property bool selectable: categoryItem.staticIcon !== "search"

            function select() {
                if (categoryItem.controller && selectable)
                    categoryItem.controller.selectCategory(modelData.name)
            }

            width: categoryItem.width
            height: 28
            color: selected ? MarokStyle.tableRowSelected : mouse.containsMouse ? MarokStyle.buttonBackgroundHovered
                                                                               : MarokStyle.panelBackground
            border.color: activeFocus ? MarokStyle.focusFrame : MarokStyle.dialogBorder
            border.width: isSubcategory && !activeFocus ? 0 : 1
            activeFocusOnTab: selectable
            Keys.onTabPressed: event.accepted = TabFocus.move(categoryRow, true)
            Keys.onBacktabPressed: event.accepted = TabFocus.move(categoryRow, false)
            Keys.onSpacePressed: categoryRow.select()
            Keys.onReturnPressed: categoryRow.select()
            Keys.onEnterPressed: categoryRow.select()

            Rectangle {
                id: icon
                x: isSubcategory ? 20 : 4
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                color: MarokStyle.inputBackground
                visible: !isSubcategory

                Text {
                    anchors.centerIn: parent
                    visible: categoryItem.staticIcon !== ""
                    color: MarokStyle.gold2
                    font.pixelSize: 12
                    font.bold: true
                    text: categoryItem.staticIcon === "home" ? "\u2302" : "\u2315"
                }
                DynamicallyLoadedImage {
                    anchors.fill: parent
                    visible: categoryItem.staticIcon === "" && modelData.imageIdentifiers.length > 0
                    dynamicallyLoadedImageManager: categoryItem.imageManager
                    sourceImageSize: 13
                    imageKey: modelData.imageIdentifiers.length > 0 ? modelData.imageIdentifiers[0] : ""
                }
            }
            Text {
                anchors.left: icon.right
                anchors.leftMargin: isSubcategory ? -4 : 6
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                color: selected ? MarokStyle.gold1 : MarokStyle.textDefault
                font.pixelSize: MarokStyle.fontSizeNormal
                font.bold: !isSubcategory
                text: categoryItem.staticIcon === "home" ? qsTrId("store_home_catergory_name") : modelData.name
            }
            MouseArea {
                id: mouse
                anchors.fill: parent
                hoverEnabled: true
                onClicked: categoryRow.select()
            }
        }
    }
}
