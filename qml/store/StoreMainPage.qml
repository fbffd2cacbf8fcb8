import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The store's home page: the featured offers one after another while the mouse is outside, and
// the recently added offers below.
Item {
    id: mainPage

    property QtObject controller: null
    readonly property var featured: controller ? controller.featuredOffers : []
    readonly property var featuredImages: controller ? controller.featuredOfferImages : []
    readonly property int featuredIndex: controller ? controller.featuredOfferIndex : -1

    Column {
        anchors.fill: parent
        spacing: 6

        // The featured offer's picture, the whole of it as the shop's image service draws it,
        // under a caption that says what the banner is.
        Rectangle {
            id: banner
            objectName: "featuredBanner"
            width: parent.width
            height: 170
            visible: mainPage.featured.length > 0
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#3a3226" }
                GradientStop { position: 1.0; color: "#1c1c1c" }
            }
            border.color: MarokStyle.dialogBorder

            DynamicallyLoadedImage {
                objectName: "featuredImage"
                anchors.fill: parent
                anchors.margins: 1
                scaleUp: true
                sourceImageSize: wholePicture
                dynamicallyLoadedImageManager: mainPage.controller ? mainPage.controller.dynamicallyLoadedImageManager
                                                                   : null
                imageKey: mainPage.featuredIndex >= 0 && mainPage.featuredIndex < mainPage.featuredImages.length
                          ? mainPage.featuredImages[mainPage.featuredIndex] : ""
            }
            Text {
                objectName: "featuredName"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.margins: 8
                textFormat: Text.PlainText
                color: MarokStyle.gold1
                style: Text.Outline
                styleColor: "#000000"
                font.pixelSize: MarokStyle.fontSizeLarge
                font.bold: true
                text: qsTrId("store_featured_offer_caption")
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 6
                spacing: 4
                Repeater {
                    model: mainPage.featured.length
                    Rectangle {
                        width: 8
                        height: 8
                        radius: 4
                        color: index === mainPage.featuredIndex ? MarokStyle.gold2 : MarokStyle.grey2
                    }
                }
            }
            MouseArea {
                id: bannerMouse
                anchors.fill: parent
                hoverEnabled: true
                onClicked: if (mainPage.controller) mainPage.controller.onFeaturedOfferClicked()
            }
            MarokDialogButton {
                objectName: "previousFeatured"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                anchors.leftMargin: 4
                implicitWidth: 28
                text: "<"
                onClicked: if (mainPage.controller) mainPage.controller.getPreviousFeaturedOffer()
            }
            MarokDialogButton {
                objectName: "nextFeatured"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.rightMargin: 4
                implicitWidth: 28
                text: ">"
                onClicked: if (mainPage.controller) mainPage.controller.getNextFeaturedOffer()
            }
            Timer {
                running: mainPage.controller !== null && mainPage.featured.length > 1 && !bannerMouse.containsMouse
                         && mainPage.controller.displayTimePerFeature > 0
                interval: mainPage.controller ? Math.max(1000, mainPage.controller.displayTimePerFeature) : 1000
                repeat: true
                onTriggered: mainPage.controller.getNextFeaturedOffer()
            }
        }

        Text {
            textFormat: Text.PlainText
            color: MarokStyle.gold1
            font.pixelSize: MarokStyle.fontSizeCaption
            font.bold: true
            text: qsTrId("store_recently_added")
        }

        GridView {
            objectName: "recentlyAddedGrid"
            width: parent.width
            height: parent.height - (banner.visible ? banner.height : 0) - 40
            clip: true
            cellWidth: 150
            cellHeight: 110
            model: mainPage.controller ? mainPage.controller.availableOffers : []
            delegate: Rectangle {
                objectName: "recentOffer" + index
                width: 144
                height: 104
                color: recentMouse.containsMouse ? MarokStyle.buttonBackgroundHovered : MarokStyle.tableRowEven
                border.color: MarokStyle.dialogBorder

                Column {
                    anchors.centerIn: parent
                    spacing: 4
                    StoreOfferVisualisation {
                        anchors.horizontalCenter: parent.horizontalCenter
                        visualisation: modelData.visualisation
                        imageManager: mainPage.controller ? mainPage.controller.dynamicallyLoadedImageManager : null
                    }
                    Text {
                        width: 136
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        color: MarokStyle.textDefault
                        font.pixelSize: MarokStyle.fontSizeSmall
                        text: modelData.name
                    }
                }
                MouseArea {
                    id: recentMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: if (mainPage.controller && modelData.quantities.length > 0)
                                   mainPage.controller.requestJumpToOfferWithID(modelData.quantities[0].offerID)
                }
            }
        }
    }
}
