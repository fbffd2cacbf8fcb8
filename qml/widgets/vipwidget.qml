import QtQuick 2.15
import "qrc:/qmlcomponents"

// The characters on the VIP list.
MarokSidebarWidget {
    objectName: "vipwidget"
    caption: qsTrId("vip_caption")
    initialContentHeight: 80
}
