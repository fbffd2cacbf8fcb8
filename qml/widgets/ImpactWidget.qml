import QtQuick 2.15
import "qrc:/qmlcomponents"

// The damage and healing the character dealt.
MarokSidebarWidget {
    objectName: "impactWidget"
    caption: qsTrId("impact_analyser_widget_caption")
    initialContentHeight: 80
}
