// Copy and cut on the login mask go through the text copy controller: the e-mail field copies
// its selection, a cut also removes it, the password field gives nothing, a read-only field only
// copies, and a right click asks for the text-input menu.
#include "gamewindowfixture.h"

#include "gameactions/clipboardactions.h"
#include "gamewindow/framework/textcopycontroller.h"

#include <QQmlContext>
#include <QTest>

namespace marok::gamewindow::test {

namespace {

// Stands in for the context menu controller: records which field asked for its menu.
class TTextInputMenuProbe : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE void showContextMenuForTextInputQmlItem(QObject* pTextInput) { fields.append(pTextInput); }
    QList<QObject*> fields;
};

class LoginTextCopy : public GameWindowTest
{
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        engine().rootContext()->setContextProperty(TEXT_COPY_CONTROLLER_PROPERTY_NAME, &m_textCopy);
        engine().rootContext()->setContextProperty(QStringLiteral("marokContextMenuController"), &m_menu);
        QObject::connect(&m_textCopy, &TTextCopyController::publishGameAction, &m_textCopy,
                         [this](std::shared_ptr<gameactions::IGameAction> pAction) { m_copied.push_back(pAction); });
        m_pOptions->setBoolOption(config::EClientOption::ShowEMailAsPlainText, true);
        m_pOptions->setStringOption(config::EClientOption::LoginEmailAddress, QStringLiteral("knight@example.org"));
        createController();
        showWindow(QSize(1280, 800));
    }

    void TearDown() override
    {
        m_pController.reset();
        engine().rootContext()->setContextProperty(TEXT_COPY_CONTROLLER_PROPERTY_NAME, QVariant());
        engine().rootContext()->setContextProperty(QStringLiteral("marokContextMenuController"), QVariant());
        GameWindowTest::TearDown();
    }

    // Focuses the field and selects its first `length` characters with the keyboard.
    QQuickItem* selectInField(const char* objectName, int length)
    {
        clickItem(objectName);
        QTest::keyClick(&window(), Qt::Key_Home);
        for (int step = 0; step < length; ++step)
            QTest::keyClick(&window(), Qt::Key_Right, Qt::ShiftModifier);
        return item(objectName);
    }

    QStringList copiedTexts() const
    {
        QStringList texts;
        for (const auto& pAction : m_copied) {
            EXPECT_EQ(pAction->getType(), 141);
            texts.append(std::static_pointer_cast<gameactions::TGameActionCopyTextToClipboard>(pAction)->getText());
        }
        return texts;
    }

    TTextCopyController m_textCopy;
    TTextInputMenuProbe m_menu;
    std::vector<std::shared_ptr<gameactions::IGameAction>> m_copied;
};

TEST_F(LoginTextCopy, CtrlCCopiesAndCtrlXCutsTheSelectionOfTheEmailField)
{
    QQuickItem* pField = selectInField("emailField", 6);
    QTest::keyClick(&window(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(pField->property("text").toString(), QStringLiteral("knight@example.org"));
    QTest::keyClick(&window(), Qt::Key_X, Qt::ControlModifier);

    EXPECT_EQ(copiedTexts(), (QStringList{"knight", "knight"}));
    EXPECT_EQ(pField->property("text").toString(), QStringLiteral("@example.org"));
    EXPECT_FALSE(pField->property("hasSelection").toBool());
}

TEST_F(LoginTextCopy, ThePasswordFieldAndAnEmptySelectionGiveNothing)
{
    clickItem("passwordField");
    QTest::keyClick(&window(), Qt::Key_S);
    QTest::keyClick(&window(), Qt::Key_E);
    selectInField("passwordField", 2);
    QTest::keyClick(&window(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(&window(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(item("passwordField")->property("text").toString().size(), 2);

    selectInField("emailField", 0);
    QTest::keyClick(&window(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(&window(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(m_copied.empty());
}

TEST_F(LoginTextCopy, AReadOnlyFieldCopiesButNeverCuts)
{
    item("emailField")->setProperty("readOnly", true);
    QQuickItem* pField = selectInField("emailField", 6);
    ASSERT_TRUE(pField->property("hasSelection").toBool());
    m_textCopy.cutFromTextInputQmlItemIfPossible(pField);
    m_textCopy.copyFromTextInputQmlItemIfPossible(pField);
    EXPECT_EQ(copiedTexts(), QStringList{"knight"});
    EXPECT_EQ(pField->property("text").toString(), QStringLiteral("knight@example.org"));
}

TEST_F(LoginTextCopy, ARightClickOpensTheTextInputMenu)
{
    QQuickItem* pField = item("emailField");
    const QPointF centre = pField->mapToScene(QPointF(pField->width() / 2, pField->height() / 2));
    QTest::mouseClick(&window(), Qt::RightButton, Qt::NoModifier, centre.toPoint());
    EXPECT_EQ(m_menu.fields, QList<QObject*>{pField});
}

}  // namespace

}  // namespace marok::gamewindow::test

#include "logintextcopy_test.moc"
