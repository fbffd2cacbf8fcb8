// The store button's view in the button bar's place: its label, badges and highlight follow the
// controller, and a click opens the store.
#include "dialogviewfixture.h"

#include "gameactions/gameaction.h"
#include "gamewindow/lenshelp/lenshelpquickitem.h"
#include "gamewindow/qmlregistrations/everyfeatureqml.h"
#include "gamewindow/store/storebuttoncontroller.h"
#include "main/checkoutpaths.h"

#include <QTest>

#include <gtest/gtest.h>

namespace storebutton_view_test {

// Creates the QML store button in a window, connects it to a real controller and checks that
// badges and highlight follow the controller's state. A click travels the other way, from the view
// through the controller to a published game action, which the test counts. Nothing here opens a
// store in answer, so the test reports the opening to the controller itself.
class StoreButtonView : public marok::gamewindow::test::DialogViewTest
{
};

TEST_F(StoreButtonView, BadgesAndHighlightShowAndAClickOpensTheStore)
{
    ASSERT_TRUE(marok::test::installClientTranslation());
    provideDialogImages(marok::test::graphicsResourcesFile());
    // The types must be registered before the QML below is compiled, since it may use them.
    marok::gamewindow::registerEveryFeatureQml();
    marok::gamewindow::TStoreButtonController button;
    int opened = 0;
    QObject::connect(&button, &marok::gamewindow::TStoreButtonController::publishGameAction,
                     [&opened](std::shared_ptr<marok::gameactions::IGameAction> pAction) {
                         // Only actions of this type are counted, so a different action on the
                         // click would leave the count at 0.
                         opened += pAction->getType() == 223 ? 1 : 0;
                     });
    QQuickItem* pItem = createItemInWindow("import QtQuick 2.15\nimport \"qrc:/qml\"\n"
                                           "StoreButton { x: 20; y: 20; width: 168 }");
    ASSERT_NE(pItem, nullptr);
    // The item exists before it has a controller, so its bindings take their values from here on.
    // The pointer is wrapped as a plain QObject* for QML to accept it.
    pItem->setProperty("controller", QVariant::fromValue<QObject*>(&button));
    showWindow(QSize(220, 70));
    EXPECT_EQ(findItem(pItem, "label")->property("text").toString(), englishText("store"));
    EXPECT_FALSE(findItem(pItem, "newBadge")->isVisible());
    EXPECT_FALSE(findItem(pItem, "highlightAnimation")->isVisible());

    button.onStoreButtonIndicatorsChanged(true, true);
    EXPECT_TRUE(findItem(pItem, "newBadge")->isVisible());
    EXPECT_TRUE(findItem(pItem, "saleBadge")->isVisible());
    EXPECT_TRUE(findItem(pItem, "highlightAnimation")->isVisible());
    // This gives the highlight animation time to move on before the screenshot.
    QTest::qWait(250);
    saveScreenshot(QStringLiteral("store"), QStringLiteral("store_button_highlighted"));

    clickItem(pItem);
    EXPECT_EQ(opened, 1);
    // The click alone only publishes the request. This call ends the highlight, while the sale
    // badge stays.
    button.onRequestOpenStoreDialog();
    EXPECT_FALSE(findItem(pItem, "highlightAnimation")->isVisible());
    EXPECT_TRUE(findItem(pItem, "saleBadge")->isVisible());
}

}  // namespace storebutton_view_test
