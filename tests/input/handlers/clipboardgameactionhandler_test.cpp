// Copy actions: which texts reach the clipboard at once and which are first put to the player.
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "gameactions/clipboardactions.h"
#include "input/clipboardgameactionhandler.h"
#include "main/casenames.h"
#include "main/qtprinters.h"
#include "shared/clipboard/clipboardhelper.h"
#include "shared/product/marokurltools.h"

#include <gtest/gtest.h>

#include <QStringList>

using marok::config::EClientOption;
using namespace marok::gameactions;
using namespace marok::input;

namespace {

class TRecordingClipboard : public ::shared::TClipboardHelper
{
public:
    void setText(const QString& text) override { texts << text; }
    QStringList texts;
};

struct TCopyCase
{
    std::string name;
    int typeId;
    QString text;
    bool isWarningOn;
    // Whether the text goes to the clipboard; otherwise a confirmation request is published.
    bool isCopied;
};
MAROK_PRINT_CASE_AS(TCopyCase, testCase.name)

class ClipboardCopy : public ::testing::TestWithParam<TCopyCase>
{
};

TEST_P(ClipboardCopy, CopiesOrAsksFirst)
{
    const auto pClipboard = std::make_shared<TRecordingClipboard>();
    const auto pOptions = std::make_shared<marok::config::TClientOptions>();
    pOptions->setBoolOption(EClientOption::LinkCopyWarningEnabled, GetParam().isWarningOn);
    TClipboardGameActionHandler handler(pClipboard, pOptions, std::make_shared<marok::shared::TMarokUrlTools>());
    std::vector<std::shared_ptr<IGameAction>> published;
    QObject::connect(&handler, &TClipboardGameActionHandler::publishGameAction,
                     [&published](std::shared_ptr<IGameAction> pAction) { published.push_back(pAction); });

    handler.handleGameAction(std::make_shared<TGameActionCopyTextToClipboard>(GetParam().typeId, GetParam().text));

    if (GetParam().isCopied) {
        EXPECT_EQ(pClipboard->texts, QStringList{GetParam().text});
        EXPECT_TRUE(published.empty());
    } else {
        EXPECT_TRUE(pClipboard->texts.isEmpty());
        ASSERT_EQ(published.size(), 1u);
        EXPECT_EQ(published[0]->getType(), TGameActionRequestConformationForCopyingTextToClipboard::TYPE_ID);
        EXPECT_EQ(static_cast<const TGameActionCopyTextToClipboard&>(*published[0]).getText(), GetParam().text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Clipboard, ClipboardCopy,
    ::testing::Values(TCopyCase{"LinkWithWarningAsks", 141, "see www.example.invalid now", true, false},
                      TCopyCase{"WordDotWordWithWarningAsks", 141, "end.start", true, false},
                      TCopyCase{"ChatEntryLinkWithWarningAsks", 58, "a.b", true, false},
                      TCopyCase{"LinkWithoutWarningCopies", 141, "see www.example.invalid now", false, true},
                      TCopyCase{"SentenceEndDotCopies", 141, "Hello there. Bye", true, true},
                      TCopyCase{"WeightCopies", 141, "It weighs 12.50 oz.", true, true},
                      TCopyCase{"WeightWithoutUnitAsks", 141, "It weighs 12.50", true, false},
                      TCopyCase{"PlainTextCopies", 58, "hello", true, true},
                      TCopyCase{"CreatureNameIsTrusted", 59, "a.b", true, true},
                      TCopyCase{"TrustedCopyIgnoresTheWarning", 142, "www.example.invalid", true, true},
                      TCopyCase{"TrustedCopyWithoutWarning", 142, "www.example.invalid", false, true}),
    marok::test::TCaseNameMember());

TEST(Clipboard, IgnoresTheConfirmationRequestAndOtherActions)
{
    const auto pClipboard = std::make_shared<TRecordingClipboard>();
    TClipboardGameActionHandler handler(pClipboard, std::make_shared<marok::config::TClientOptions>(),
                                        std::make_shared<marok::shared::TMarokUrlTools>());
    int publishedCount = 0;
    QObject::connect(&handler, &TClipboardGameActionHandler::publishGameAction,
                     [&publishedCount](std::shared_ptr<IGameAction>) { ++publishedCount; });
    handler.handleGameAction(std::make_shared<TGameActionRequestConformationForCopyingTextToClipboard>("a"));
    handler.handleGameAction(std::make_shared<TGameActionCopyTextToClipboard>(60, "a"));
    handler.handleGameAction(nullptr);
    EXPECT_TRUE(pClipboard->texts.isEmpty());
    EXPECT_EQ(publishedCount, 0);
}

}  // namespace
