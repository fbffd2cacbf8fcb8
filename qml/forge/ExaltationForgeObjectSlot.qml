import QtQuick 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The slot that shows the object a forge tab works on.
Rectangle {
    id: objectSlot
    property int typeId: 0

    width: 44
    height: 44
    color: MarokStyle.inputBackground
    border.color: MarokStyle.dialogBorder

    SingleObjecAppearanceInstanceRenderer {
        anchors.centerIn: parent
        width: 32
        height: 32
        typeid: objectSlot.typeId
    }
}
