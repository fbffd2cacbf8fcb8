import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// Questions before purchases and stowing, and the login.
Column {
    id: optionsPage

    property QtObject controller: null
    readonly property QtObject page: controller ? controller.miscOptions : null

    spacing: 6

    OptionsCheckBoxColumn {
        page: optionsPage.page
        entries: [
            { "property": "askBeforeBuyingStoreProducts", "textId": "optionsmenu_misc_ask_before_buying" },
            { "property": "askBeforeStowContainerContent", "textId": "optionsmenu_misc_ask_before_stowing" },
            { "property": "stayLoggedInByDefault", "textId": "optionsmenu_misc_stay_logged_in" },
            { "property": "optimizeConnectionStability", "textId": "optionsmenu_misc_optimize_connection" },
            { "property": "quickLogin", "textId": "optionsmenu_misc_quick_login" }
        ]
    }
}
