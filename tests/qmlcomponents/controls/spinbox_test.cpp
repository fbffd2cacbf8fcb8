// The spin box of the client's controls style acts on the number it shows: a button that takes
// no focus (the dialogs' buttons) acts on the typed number, the text is never rewritten while the
// player types, group separators show only when the field is not being edited and are taken when
// typed, and a number beyond the range is corrected on screen at once.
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
    property string germanLocale: "de_DE"
    property string englishLocale: "en_US"
    Column {
        x: 20; y: 20; spacing: 10
        SpinBox { id: amount; objectName: "amount"; from: 1; to: 100; value: 5 }
        SpinBox { id: english; objectName: "en_US"; from: 0; to: 64000; value: 0; locale: Qt.locale(englishLocale) }
        SpinBox { id: german; objectName: "de_DE"; from: 0; to: 64000; value: 0; locale: Qt.locale(germanLocale) }
        MarokDialogButton { objectName: "ok"; text: "Ok"; onClicked: used = amount.value }
        MarokDialogButton { objectName: "okEnglish"; text: "Ok"; onClicked: used = english.value }
        MarokDialogButton { objectName: "okGerman"; text: "Ok"; onClicked: used = german.value }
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
        showWindow(QSize(400, 260));
    }

    QPoint centreOf(const QString& objectName) const
    {
        QQuickItem* pItem = findItem(m_pRoot, objectName);
        return pItem != nullptr ? pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint()
                                : QPoint();
    }

    // Clicks into the box, selects its text and types over it.
    void typeInto(QQuickItem* pBox, const QString& objectName, const char* typed)
    {
        QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, centreOf(objectName));
        ASSERT_TRUE(QTest::qWaitFor([&] { return pBox->hasActiveFocus(); }, marok::test::waitLimitMilliseconds()));
        QTest::keyClick(&window(), Qt::Key_A, Qt::ControlModifier);
        for (const char* pKey = typed; *pKey != '\0'; ++pKey)
            QTest::keyClick(&window(), *pKey);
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
    // A number beyond the range turns into the range's end on screen at once.
    const TCase cases[] = {{"37", 37}, {"7", 7}, {"100", 100}, {"250", 100}};
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.typed);
        QQuickItem* pAmount = findItem(m_pRoot, QStringLiteral("amount"));
        ASSERT_NE(pAmount, nullptr);
        typeInto(pAmount, QStringLiteral("amount"), testCase.typed);
        QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, centreOf(QStringLiteral("ok")));
        EXPECT_EQ(m_pRoot->property("used").toInt(), testCase.used);
        EXPECT_EQ(pAmount->property("value").toInt(), testCase.used);
        EXPECT_EQ(shownContentText(pAmount).toInt(), testCase.used);
    }
}

// What the field shows while typed in, after Return or the click, and what the button uses, in
// the client's English locale and in one whose group separator differs.
TEST_F(StyleSpinBox, ShowsWhatItUsesInEveryLocale)
{
    struct TCase
    {
        const char* name;
        const char* locale;
        const char* typed;
        bool pressReturn;
        const char* shownWhileTyping;
        const char* shownAfterwards;
        int used;
    };
    const TCase cases[] = {
        {"five digits", "en_US", "12345", false, "12345", "12345", 12345},
        {"five digits and Return", "en_US", "12345", true, "12345", "12,345", 12345},
        {"the maximum", "en_US", "64000", false, "64000", "64000", 64000},
        {"one above the maximum", "en_US", "64001", false, "64000", "64000", 64000},
        {"separator typed", "en_US", "12,345", false, "12,345", "12,345", 12345},
        {"separator typed and Return", "en_US", "12,345", true, "12,345", "12,345", 12345},
        {"zero", "en_US", "0", true, "0", "0", 0},
        {"German five digits", "de_DE", "12345", false, "12345", "12345", 12345},
        {"German five digits and Return", "de_DE", "12345", true, "12345", "12.345", 12345},
        {"German separator typed", "de_DE", "12.345", false, "12.345", "12.345", 12345},
        {"German one above the maximum", "de_DE", "64001", false, "64000", "64000", 64000},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const QString boxName = QString::fromLatin1(testCase.locale);
        QQuickItem* pBox = findItem(m_pRoot, boxName);
        ASSERT_NE(pBox, nullptr);
        typeInto(pBox, boxName, testCase.typed);
        EXPECT_EQ(shownContentText(pBox), QString::fromLatin1(testCase.shownWhileTyping));
        if (testCase.pressReturn)
            QTest::keyClick(&window(), Qt::Key_Return);
        const QString okName = boxName == QLatin1String("de_DE") ? QStringLiteral("okGerman")
                                                                 : QStringLiteral("okEnglish");
        QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, centreOf(okName));
        EXPECT_EQ(shownContentText(pBox), QString::fromLatin1(testCase.shownAfterwards));
        EXPECT_EQ(m_pRoot->property("used").toInt(), testCase.used);
        EXPECT_EQ(pBox->property("value").toInt(), testCase.used);
    }
}

// A number below the range that no further digit can bring into it is corrected at once.
TEST_F(StyleSpinBox, CorrectsANumberBelowItsRangeAtOnce)
{
    QQuickItem* pAmount = findItem(m_pRoot, QStringLiteral("amount"));
    ASSERT_NE(pAmount, nullptr);
    typeInto(pAmount, QStringLiteral("amount"), "0");
    EXPECT_EQ(shownContentText(pAmount), QStringLiteral("1"));
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, centreOf(QStringLiteral("ok")));
    EXPECT_EQ(m_pRoot->property("used").toInt(), 1);
}

}  // namespace spinbox_test
