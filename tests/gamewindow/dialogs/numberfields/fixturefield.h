#pragma once

#include "numberfield.h"

#include <gtest/gtest.h>

namespace marok::gamewindow::test::numberfields {

// A field over one of the dialogs' test fixtures, whose set-up it runs as the fixture's own tests
// do: the fixture opens the dialog with its data, the field finds its controls in it.
template <class TFixture>
class TFixtureField
    : public TFixture
    , public INumberField
{
public:
    bool setUp() override
    {
        TFixture::SetUp();
        return !::testing::Test::HasFatalFailure();
    }
    void tearDown() override { TFixture::TearDown(); }
    QQuickWindow& window() override { return TFixture::window(); }
    void saveFieldScreenshot(const QString& name) override
    {
        marok::test::QuickViewTest::saveScreenshot(QStringLiteral("numberfields"), name);
    }

protected:
    void TestBody() override { }
};

}  // namespace marok::gamewindow::test::numberfields
