#include "dialogviewfixture.h"

#include "qmlcomponents/registerqmltypes.h"

namespace marok::gamewindow::test {

void DialogViewTest::SetUp()
{
    QuickViewTest::SetUp();
    marok::qmlcomponents::initQmlComponentsResources();
    static const bool registered = [] {
        // The edit-text view draws its object with the previews' renderer.
        marok::qmlcomponents::registerQmlTypes();
        return true;
    }();
    Q_UNUSED(registered)
    if (!m_pEventFilterManager)
        m_pEventFilterManager = std::make_shared<marok::input::TEventFilterManager>(nullptr, nullptr, nullptr);
    m_pStack = std::make_shared<TDialogStackController>(m_pEventFilterManager);
    dialogStackControllerInstance = m_pStack;
    m_pDialogPlaceholder = new QQuickItem(contentItem());
    m_pDialogPlaceholder->setObjectName(QStringLiteral("dialogPlaceholder"));
    m_pDialogPlaceholder->setSize(QSizeF(800, 600));
}

void DialogViewTest::TearDown()
{
    dialogStackControllerInstance.reset();
    QuickViewTest::TearDown();
}

bool dialogShows(const TDialogControllerBase& dialog)
{
    return dialog.mouseShieldItem() != nullptr && dialog.mouseShieldItem()->isVisible()
        && dialog.dialogItem() != nullptr && dialog.dialogItem()->isVisible();
}

}  // namespace marok::gamewindow::test
