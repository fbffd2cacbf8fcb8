import QtQuick 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One of the tutorial's picture hints: its caption, its picture and "ok", which closes it.
MarokDialog {
    id: hintDialog

    property QtObject controller: null

    caption: controller ? controller.caption : ""
    width: Math.max(MarokStyle.dialogMinimumWidth, hintImage.implicitWidth + 2 * framePadding)

    function close() {
        if (hintDialog.controller)
            hintDialog.controller.requestClose()
    }

    Component.onCompleted: {
        hintDialog.onReturnPressedFunction = hintDialog.close
        hintDialog.onCancelPressedFunction = hintDialog.close
    }

    Image {
        id: hintImage
        objectName: "hintImage"
        anchors.horizontalCenter: parent.horizontalCenter
        source: hintDialog.controller ? hintDialog.controller.imagePath : ""
        fillMode: Image.PreserveAspectFit
    }

    Rectangle {
        width: parent.width
        height: MarokStyle.borderWidth
        color: MarokStyle.dialogBorder
    }

    MarokDialogButton {
        objectName: "okButton"
        anchors.right: parent.right
        text: qsTrId("ok")
        onClicked: hintDialog.close()
    }
}
