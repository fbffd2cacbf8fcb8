// The buttons of the client's controls style in a real window: a picture alone is drawn, a picture
// with a label stands beside it, a label alone has no picture; the dialog button does the same.
#include "main/quickviewfixture.h"
#include "qmlcomponents/registerqmltypes.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace buttons_test {

// Shows a small QML scene with four buttons in a real window and checks both the items and the
// pixels of a screenshot. SetUp writes a one-coloured picture to a temporary folder and hands its
// URL to the scene's root, whose property the icons are bound to. The test then finds each
// button's parts by object name and compares their visibility, position and colour.
const char* const BUTTONS_WINDOW_QML = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"
Rectangle {
    width: 800; height: 600
    color: "#303030"
    property url picture
    Column {
        x: 20; y: 20; spacing: 10
        Button { objectName: "pictureAlone"; implicitWidth: 28; implicitHeight: 26; icon.source: picture }
        Button { objectName: "pictureAndText"; icon.source: picture; text: "Level Range" }
        Button { objectName: "textAlone"; text: "Level Range" }
        MarokDialogButton { objectName: "dialogPictureAndText"; icon.source: picture; text: "New List" }
    }
}
)";

class StyleButtons : public marok::test::QuickViewTest
{
protected:
    void SetUp() override
    {
        QuickViewTest::SetUp();
        // Resources and types have to be in place before the scene is created, because it imports
        // qrc:/qmlcomponents.
        marok::qmlcomponents::initQmlComponentsResources();
        marok::qmlcomponents::registerQmlTypes();
        ASSERT_TRUE(m_pictureFolder.isValid());
        // The format has no transparency and PNG is lossless, so the test can compare the colour
        // exactly.
        QImage picture(12, 12, QImage::Format_RGB32);
        picture.fill(QColor(220, 20, 20));
        m_picturePath = m_pictureFolder.filePath(QStringLiteral("picture.png"));
        ASSERT_TRUE(picture.save(m_picturePath));
        m_pRoot = createItemInWindow(BUTTONS_WINDOW_QML);
        ASSERT_NE(m_pRoot, nullptr);
        // The scene starts with an empty URL. Setting the property updates the three icon
        // bindings, before the window is shown.
        m_pRoot->setProperty("picture", QUrl::fromLocalFile(m_picturePath));
        showWindow();
    }

    // The search goes through the button first, because the part names are the same in every
    // button.
    QQuickItem* part(const char* button, const char* objectName) const
    {
        return findItem(findItem(m_pRoot, QString::fromLatin1(button)), QString::fromLatin1(objectName));
    }

    // Deletes the folder when the fixture is destroyed, so the picture file exists for the whole
    // test.
    QTemporaryDir m_pictureFolder;
    QString m_picturePath;
    QQuickItem* m_pRoot = nullptr;
};

TEST_F(StyleButtons, DrawTheirPictureAloneOrBesideTheirLabel)
{
    struct TCase
    {
        const char* button;
        bool picture;
        bool label;
    };
    const TCase cases[] = {
        {"pictureAlone", true, false},
        {"pictureAndText", true, true},
        {"textAlone", false, true},
        {"dialogPictureAndText", true, true},
    };
    const QImage shown = saveScreenshot(QStringLiteral("qmlcomponents"), QStringLiteral("style-buttons"));
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.button);
        QQuickItem* pPicture = part(testCase.button, "buttonIcon");
        QQuickItem* pLabel = part(testCase.button, "buttonLabel");
        ASSERT_TRUE(pPicture != nullptr && pLabel != nullptr);
        EXPECT_EQ(pPicture->isVisible(), testCase.picture);
        EXPECT_EQ(pLabel->isVisible(), testCase.label);
        if (testCase.picture) {
            // The picture's own pixels are on screen, not an empty square.
            const QPointF centre = pPicture->mapToScene(QPointF(pPicture->width() / 2, pPicture->height() / 2));
            // A screenshot can have more pixels than the window has units: at twice the width,
            // scene point (34, 33) is pixel (68, 66).
            const qreal scale = shown.width() / qreal(window().width());
            EXPECT_EQ(QColor(shown.pixel((centre * scale).toPoint())), QColor(220, 20, 20));
        }
        if (testCase.picture && testCase.label) {
            // Both edges are in scene coordinates, since picture and label may have different
            // parents. Touching edges are accepted.
            EXPECT_LE(pPicture->mapToScene(QPointF(pPicture->width(), 0)).x(), pLabel->mapToScene(QPointF()).x())
                << "the label stands beside the picture";
        }
    }
}

}  // namespace buttons_test
