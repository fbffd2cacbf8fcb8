import QtQuick 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// An offer's or product's picture: a store image for image offers, else a framed placeholder
// naming the look the offer carries (mount, outfit, object).
Item {
    id: visualisationView

    property QtObject visualisation: null
    property QtObject imageManager: null
    property bool highlighted: false

    readonly property int kind: visualisation ? visualisation.visualisationType : 0

    implicitWidth: 64
    implicitHeight: 64

    Rectangle {
        anchors.fill: parent
        color: MarokStyle.inputBackground
        border.color: visualisationView.highlighted ? MarokStyle.gold2 : MarokStyle.dialogBorder
        border.width: 1
    }

    DynamicallyLoadedImage {
        objectName: "offerImage"
        anchors.fill: parent
        anchors.margins: 2
        visible: visualisationView.kind === StoreVisualisation.VISUALISATION_IMAGE_IDENTIFIER
        dynamicallyLoadedImageManager: visualisationView.imageManager
        // The store serves its pictures in three sizes only; the frame's margin leaves less room.
        sourceImageSize: bigSize64
        imageKey: visualisationView.visualisation ? visualisationView.visualisation.imageIdentifier : ""
    }

    Text {
        objectName: "lookText"
        anchors.centerIn: parent
        visible: visualisationView.kind !== StoreVisualisation.VISUALISATION_IMAGE_IDENTIFIER
        textFormat: Text.PlainText
        color: MarokStyle.grey1
        font.pixelSize: MarokStyle.fontSizeSmall
        text: visualisationView.visualisation ? "#" + visualisationView.visualisation.appearanceTypeForGenderToShow : ""
    }
}
