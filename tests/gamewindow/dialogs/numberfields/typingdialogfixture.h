#pragma once

#include "dialogviewfixture.h"

#include <QSize>

namespace marok::gamewindow::test::numberfields {

// The dialogs' view fixture in a shown window with the client's English texts, its keys going
// through the client's key filters, for a dialog the field makes itself.
class TypingDialogTest : public DialogViewTest
{
protected:
    void SetUp() override
    {
        m_pEventFilterManager = makeClientEventFilterManager();
        DialogViewTest::SetUp();
        ASSERT_TRUE(marok::test::installClientTranslation());
        showWindow(QSize(800, 600));
    }
};

}  // namespace marok::gamewindow::test::numberfields
