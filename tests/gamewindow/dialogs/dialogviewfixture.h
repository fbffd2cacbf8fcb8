#pragma once

#include "clientkeyfilters.h"
#include "gamewindow/framework/dialogstackcontroller.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "input/eventfiltermanager.h"
#include "kitspritesinview.h"
#include "main/quickviewfixture.h"

#include <QImage>
#include <QQuickItem>

#include <memory>

namespace marok::gamewindow::test {

// A message dialog that counts how often it became the visible top dialog.
class TCountingMessageDialog : public TMessageDialogController
{
public:
    using TMessageDialogController::TMessageDialogController;
    void onDialogBecomesVisible() override { ++becameVisible; }
    int becameVisible = 0;
};

// A window with a dialog placeholder over its content, and the process-wide dialog stack over an
// event filter manager for as long as the test runs; the views draw their objects and creatures
// with the kit's sprites.
class DialogViewTest : public marok::test::QuickViewTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A left click in the middle of the item, after a frame was drawn.
    void clickItem(QQuickItem* pItem);
    // Each Latin-1 character as one key press.
    void typeLatin1(const QString& text);
    // The strips of the graphics resources behind the "image://" sources of the views.
    void provideDialogImages(const QString& graphicsResourceFile);
    // The view check of the shown dialog in a window at the smallest screen the client fits and
    // at its default size, each fault led by the size; the window keeps the last size.
    QStringList unfinishedItemsAtClientSizes(const TDialogControllerBase& dialog);
    // Saves the screenshot, then runs the view check over the dialogs it shows at both client
    // sizes and fails the test on what it finds; the window gets its size back.
    QImage saveScreenshot(const QString& feature, const QString& name);

    // Before SetUp: the manager the stack drives; a bare one when none is set.
    std::shared_ptr<marok::input::TEventFilterManager> m_pEventFilterManager;
    std::shared_ptr<TDialogStackController> m_pStack;
    QQuickItem* m_pDialogPlaceholder = nullptr;

private:
    QStringList unfinishedItemsAtClientSizesOf(QQuickItem* pItem);

    std::unique_ptr<marok::test::assetkit::TKitSpritesInView> m_pKitSprites;
};

// The visible top item of a dialog: its shield and its item both show.
bool dialogShows(const TDialogControllerBase& dialog);

}  // namespace marok::gamewindow::test
