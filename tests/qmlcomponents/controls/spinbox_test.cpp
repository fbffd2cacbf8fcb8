// The spin box of the client's controls style takes what the player types at once: a button that
// takes no focus (the dialogs' buttons) acts on the typed number, not on the one before the typing.
#include "main/quickviewfixture.h"
#include "main/testwaits.h"
#include "qmlcomponents/registerqmltypes.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace spinbox_test {

const char* const SPIN_BOX_WINDOW_QML = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"
Rectangle {
    width: 400; height: 200
    color: "#303030"
    property int used: -1
    Column {
        x: 20; y: 20; spacing: 10
        SpinBox { id: amount; objectName: "amount"; from: 1; to: 100; value: 5 }
        MarokDialogButton { objectName: "ok"; text: "Ok"; onClicked: used = amount.value }
    }
}
)";

class StyleSpinBox : public marok::test::QuickViewTest
{
protected:
    void SetUp() override
    {
        QuickViewTest::SetUp();
        marok::qmlcomponents::initQmlComponentsResources();
        marok::qmlcomponents::registerQmlTypes();
        m_pRoot = createItemInWindow(SPIN_BOX_WINDOW_QML);
        ASSERT_NE(m_pRoot, nullptr);
        showWindow(QSize(400, 200));
    }

    QPoint centreOf(const char* objectName) const
    {
        QQuickItem* pItem = findItem(m_pRoot, QString::fromLatin1(objectName));
        return pItem != nullptr ? pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint()
                                : QPoint();
    }

    QQuickItem* m_pRoot = nullptr;
};

TEST_F(StyleSpinBox, AButtonWithoutFocusUsesTheNumberJustTyped)
{
    struct TCase
    {
        const char* typed;
        int used;
    };
    // A number beyond the box's range is not taken: the last one it could take stays.
    const TCase cases[] = {{"37", 37}, {"7", 7}, {"100", 100}, {"250", 25}};
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.typed);
        QQuickItem* pAmount = findItem(m_pRoot, QStringLiteral("amount"));
        ASSERT_NE(pAmount, nullptr);
        QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, centreOf("amount"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return pAmount->hasActiveFocus(); }, marok::test::waitLimitMilliseconds()));
        QTest::keyClick(&window(), Qt::Key_A, Qt::ControlModifier);
        for (const char* pKey = testCase.typed; *pKey != '\0'; ++pKey)
            QTest::keyClick(&window(), *pKey);
        QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, centreOf("ok"));
        EXPECT_EQ(m_pRoot->property("used").toInt(), testCase.used);
        EXPECT_EQ(pAmount->property("value").toInt(), testCase.used);
    }
}

}  // namespace spinbox_test
