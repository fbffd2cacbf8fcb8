// The chat window's context-menu candidates: a channel tab by its kind, flags and number, the
// choice of the secondary chat, and one chat line by its author and the session's settings.
#include "chat/chatchannel.h"
#include "chat/chatchannelidentifier.h"
#include "chat/chatchannelstorage.h"
#include "chat/chatgameactionprovider.h"
#include "chat/chatgameactions.h"
#include "chat/genericchatgameactionprovider.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "creatures/vipstorage.h"
#include "gameactions/chatactions.h"
#include "gameactions/clipboardactions.h"
#include "gameactions/contextmenuactions.h"
#include "gameactions/reportactions.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <functional>

namespace marok::chat {
namespace {

using marok::gameactions::IGameAction;
using marok::gameactions::TGameActions;

// Each action as its type id; actions that name a chat view add "@" and the view.
QString describe(const TGameActions& actions)
{
    // The result is one string in menu order, such as "2 47 56@0", so a single comparison covers
    // which actions are present, their order and the view they act on.
    QStringList parts;
    for (const auto& pAction : actions) {
        QString part = QString::number(pAction->getType());
        // Selected by class and not by type id, so any action derived from this class gets the
        // suffix without a list of ids to maintain.
        if (const auto* pVisible = dynamic_cast<const marok::gameactions::TGameActionVisibleChatChannel*>(
                pAction.get()))
            part += QStringLiteral("@%1").arg(pVisible->getVisibleChannelId());
        parts.append(part);
    }
    return parts.join(QLatin1Char(' '));
}

// Returns the first action with the type id. The result is null both when no action has it and
// when the one that has it is not a TAction, so callers check the pointer before using it.
template <typename TAction>
std::shared_ptr<TAction> find(const TGameActions& actions, int typeId)
{
    for (const auto& pAction : actions)
        if (pAction->getType() == typeId)
            return std::dynamic_pointer_cast<TAction>(pAction);
    return nullptr;
}

// The storage is shared by the generic provider and the provider under test, so a channel opened
// by a test is visible to both. It has to be declared before them because their initialisers use
// it.
class TChatGameActionProviderTest : public ::testing::Test
{
protected:
    // Opens a channel without participants and returns its identifier; own says whether it belongs
    // to the player.
    std::shared_ptr<TChatChannelIdentifierBase> openChannel(quint16 channelId, const QString& name, bool own)
    {
        return m_pStorage->openChatChannelWithParticipants(channelId, name, own, {}, QDateTime())->getIdentifier();
    }

    std::shared_ptr<TChatChannelStorage> m_pStorage = std::make_shared<TChatChannelStorage>(100, nullptr);
    std::shared_ptr<marok::config::TClientOptions> m_pOptions = std::make_shared<marok::config::TClientOptions>();
    std::shared_ptr<marok::input::TGenericChatGameActionProvider> m_pGeneric =
        std::make_shared<marok::input::TGenericChatGameActionProvider>(
            m_pStorage, std::make_shared<marok::creatures::TVipStorage>());
    TChatGameActionProvider m_provider{m_pStorage, m_pGeneric, m_pOptions};
};

using TTabOpener = std::function<std::shared_ptr<TChatChannelIdentifierBase>(TChatChannelStorage&)>;

// A tab, the state its channel is put into, and the expected actions in the form that describe()
// writes.
struct TTabCase
{
    const char* name;
    // Run inside the test loop, so a channel is opened only when its case is reached. It may also
    // return an identifier for which the storage has no channel.
    TTabOpener tab;
    // Passed to setDisplayed; it is expected to turn 56@0 into 56@1 and 52 into 54.
    bool secondary;
    bool muted;
    bool serverMessages;
    bool joinLeaveShown;
    const char* expected;
};

// Returns a function that opens the channel later. The number and the ownership are captured by
// value, since the function outlives this call.
TTabOpener numbered(quint16 channelId, bool own)
{
    return [channelId, own](TChatChannelStorage& storage) {
        return storage.openChatChannelWithParticipants(channelId, QStringLiteral("Channel"), own, {}, QDateTime())
            ->getIdentifier();
    };
}

TEST_F(TChatGameActionProviderTest, TabActionsFollowTheChannelsKindFlagsAndNumber)
{
    const TTabOpener local = [](TChatChannelStorage& s) { return s.getLocalChatChannel()->getIdentifier(); };
    const TTabOpener serverLog = [](TChatChannelStorage& s) { return s.getServerLogChannel()->getIdentifier(); };
    // The channel numbers test the edges of ranges. An own channel numbered 10000 or 19999 gets
    // 167 and then 168 or 169, depending on the join and leave option; 29999 gets 168 without 167;
    // 9999 and 30000 get neither, even with the option on. Channel 15000 of another player has 168
    // but not 167, 83 or 84. Other switches replace one id by another: 48 by 49 for server
    // messages, 50 by 51 for a muted channel. The server log has neither pair, although both its
    // flags are set.
    const TTabCase cases[] = {
        {"local chat", local, false, false, false, false, "2 47 56@0 52 50"},
        {"local chat shown as secondary and muted", local, true, true, false, false, "2 47 56@1 54 51"},
        {"server log", serverLog, false, true, true, false, "2 47 56@0 52"},
        {"numbered channel", numbered(5, false), false, false, false, false, "2 47 56@0 45 48 52 50"},
        {"numbered channel with server messages", numbered(5, false), false, false, true, false,
         "2 47 56@0 45 49 52 50"},
        {"guild channel of the player", numbered(10000, true), false, false, false, false,
         "2 47 56@0 45 48 83@0 84@0 167 168 52 50"},
        {"guild channel with join and leave shown", numbered(19999, true), false, false, false, true,
         "2 47 56@0 45 48 83@0 84@0 167 169 52 50"},
        {"team channel of the player, secondary", numbered(29999, true), true, false, false, false,
         "2 47 56@1 45 48 83@1 84@1 168 54 50"},
        {"guild channel of another", numbered(15000, false), false, false, false, false, "2 47 56@0 45 48 168 52 50"},
        {"own private channel", numbered(9999, true), false, false, false, false, "2 47 56@0 45 48 83@0 84@0 52 50"},
        {"past the team channels", numbered(30000, true), false, false, false, true, "2 47 56@0 45 48 83@0 84@0 52 50"},
        {"a numbered channel that is gone",
         [](TChatChannelStorage&) { return std::make_shared<TChannelIDChatChannelIdentifier>(12000, "Gone"); }, false,
         false, false, false, "2 47 56@0 45"},
        {"a conversation that is gone",
         [](TChatChannelStorage&) { return std::make_shared<TMessageToChatChannelIdentifier>("Ann"); }, false, false,
         false, false, "2 47 56@0 45"},
    };
    for (const TTabCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pIdentifier = c.tab(*m_pStorage);
        // The two cases that are gone find no channel here, so there are no flags to set. The
        // provider still has to answer for their identifiers, with the short list ending in 45.
        if (const auto pChannel = m_pStorage->findChatChannel(pIdentifier)) {
            // The flags are written for both values, not only when true, because the local chat
            // and channel 5 occur twice and the storage is kept for the whole loop.
            pChannel->setDisplayed(c.secondary);
            pChannel->setMuted(c.muted);
            pChannel->setServerLogSubscription(c.serverMessages);
        }
        // The provider already exists at this point, so the option must be read when the menu is
        // asked for, not once at construction.
        m_pOptions->setBoolOption(marok::config::EClientOption::ConsoleShowJoinLeaveMessages, c.joinLeaveShown);
        EXPECT_EQ(describe(m_provider.getChannelGameActions(pIdentifier)), QString::fromUtf8(c.expected));
    }
}

TEST_F(TChatGameActionProviderTest, ChannelActionsCarryTheTabsIdentifier)
{
    const auto pIdentifier = openChannel(10000, QStringLiteral("Guild"), true);
    for (const auto& pAction : m_provider.getChannelGameActions(pIdentifier)) {
        // Actions that name no channel fail this cast and are skipped. For the others the shared
        // pointers are compared, so an equal but separate identifier would not pass.
        if (const auto pChannelAction = std::dynamic_pointer_cast<marok::gameactions::TGameActionChatChannel>(
                pAction)) {
            EXPECT_EQ(pChannelAction->getChannel(), pIdentifier) << pAction->getType();
        }
    }
}

TEST_F(TChatGameActionProviderTest, WithoutATabEveryOpenChannelIsOfferedAsSecondaryChatByName)
{
    // Opened in an order that is not the sorted one, so a list in opening order would fail the
    // check below.
    const auto pBeta = openChannel(5, QStringLiteral("beta"), false);
    const auto pAlpha = openChannel(6, QStringLiteral("alpha"), false);
    const auto pZeta = openChannel(7, QStringLiteral("Zeta"), false);

    // A null identifier stands for a menu opened without a tab.
    const TGameActions actions = m_provider.getChannelGameActions(nullptr);
    // One leading context-menu action and then one choice for each channel. The number is taken
    // from the storage, since it may hold channels beyond the three opened here.
    ASSERT_EQ(actions.size(), 1u + m_pStorage->getChatChannelIdentifiers().size());
    EXPECT_EQ(actions[0]->getType(), marok::gameactions::TGameActionContextMenu::TYPE_ID);
    std::vector<QString> names;
    for (std::size_t i = 1; i < actions.size(); ++i) {
        const auto pChoice = std::dynamic_pointer_cast<marok::gameactions::TGameActionChatChannel>(actions[i]);
        ASSERT_NE(pChoice, nullptr);
        EXPECT_EQ(pChoice->getType(), 53);
        names.push_back(pChoice->getChannel()->getDisplayName());
    }
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // Gives the index of a name in the list, or the size of the list when the name is missing.
    const auto position = [&names](const char* name) {
        return std::find(names.begin(), names.end(), QString::fromUtf8(name)) - names.begin();
    };
    // QString compares by character code, so "Z" (90) comes before "a" (97). Sorting without
    // regard to case would put Zeta last of the three.
    EXPECT_LT(position("Zeta"), position("alpha")) << "capitals sort first";
    EXPECT_LT(position("alpha"), position("beta"));
}

// One chat line with the circumstances of the click on it, and the expected actions as describe()
// writes them.
struct TLineCase
{
    const char* name;
    int kind;
    // Empty for the lines that have no author; those cases offer nothing that needs a name, such
    // as 59.
    QString author;
    bool traded;
    bool canReportBugs;
    QString selection;
    bool offerThanks;
    // Number of the view that was clicked, expected again behind 57: view 1 gives "57@1".
    quint8 visibleChannel;
    const char* expected;
};

TEST_F(TChatGameActionProviderTest, LineActionsFollowTheAuthor)
{
    const QString own = QStringLiteral("Tom");
    const TLineCase cases[] = {
        {"client line", TChatEntry::SYSTEM, "", false, false, "", false, 0, "2 57@0 58"},
        {"client line where bugs may be reported", TChatEntry::SYSTEM, "", false, true, "", false, 0, "2 57@0 58 172"},
        {"keyword line with a selection in the secondary view", TChatEntry::AUTHOR, "Guide", false, true, "sel", false,
         1, "2 57@1 58 59 141 172"},
        {"coloured line", TChatEntry::LOOT, "", true, true, "", true, 0, "2 57@0 58"},
        {"another player's line on the thanks channel", TChatEntry::TALK, "Ann", false, true, "", true, 0,
         "2 57@0 58 59 44 149 123 148 156"},
        {"another player's recently traded line", TChatEntry::TALK, "Ann", true, false, "", false, 0,
         "2 57@0 58 59 44 149 123 148 163"},
        {"the own line", TChatEntry::TALK, own, false, true, "", true, 0, "2 57@0 58 59"},
        {"the own recently traded line", TChatEntry::TALK, own, true, false, "", true, 0, "2 57@0 58 59 163"},
        {"a name differing from the own only in case", TChatEntry::TALK, "tom", false, false, "", false, 0,
         "2 57@0 58 59 44 149 123 148"},
    };
    for (const TLineCase& c : cases) {
        SCOPED_TRACE(c.name);
        TChatEntry entry;
        entry.kind = c.kind;
        entry.text = QStringLiteral("hello");
        entry.author = c.author;
        entry.traded = c.traded;
        // The provider keeps this setting between calls, so it is set anew for each case.
        m_provider.setCanReportBugs(c.canReportBugs);
        const TGameActions actions = m_provider.getChatEntryGameActions(QStringLiteral("hello"), entry, c.selection,
                                                                        own, c.offerThanks, c.visibleChannel);
        EXPECT_EQ(describe(actions), QString::fromUtf8(c.expected));
    }
}

TEST_F(TChatGameActionProviderTest, LineActionsCarryTheLinesTexts)
{
    TChatEntry entry;
    entry.kind = TChatEntry::TALK;
    entry.text = QStringLiteral("a & b");
    entry.author = QStringLiteral("Ann");
    entry.statementId = 4711;
    // Together with the thanks argument below, this brings both 163 and 156 into one menu, so
    // their contents can be checked at once.
    entry.traded = true;
    // The displayed line differs from the entry's text: it has the author, markup and a second
    // row. The expectations below thus show which of the two an action uses.
    const QString richLine = QStringLiteral("<p><font color=\"#f0f0f0\">Ann: a &amp; b<br>\nc</font></p>");
    const TGameActions actions = m_provider.getChatEntryGameActions(richLine, entry, QStringLiteral("a &"),
                                                                    QStringLiteral("Tom"), true, 0);

    using namespace marok::gameactions;
    const auto pCopy = find<TGameActionCopyChatEntryToClipboard>(actions, 58);
    ASSERT_NE(pCopy, nullptr);
    // Copying starts from the displayed line: tags are removed, "&amp;" becomes "&", and "<br>"
    // with the newline after it gives one line break, not two.
    EXPECT_EQ(pCopy->getText(), QStringLiteral("Ann: a & b\nc"));
    const auto pName = find<TGameActionCopyCreatureNameToClipboard>(actions, 59);
    ASSERT_NE(pName, nullptr);
    EXPECT_EQ(pName->getText(), QStringLiteral("Ann"));
    const auto pSelection = find<TGameActionCopyTextToClipboard>(actions, 141);
    ASSERT_NE(pSelection, nullptr);
    // The selection is passed on as given, with its "&" and without being read as markup.
    EXPECT_EQ(pSelection->getText(), QStringLiteral("a &"));
    const auto pReport = find<TGameActionReportStatement>(actions, 148);
    ASSERT_NE(pReport, nullptr);
    EXPECT_EQ(pReport->getCharacterName(), QStringLiteral("Ann"));
    EXPECT_EQ(pReport->getStatementId(), 4711u);
    // The report carries the statement's own text, without the author's name or the second row of
    // the displayed line.
    EXPECT_EQ(pReport->getText(), QStringLiteral("a & b"));
    const auto pThanks = find<TGameActionThankYou>(actions, 156);
    ASSERT_NE(pThanks, nullptr);
    EXPECT_EQ(pThanks->getStatementId(), 4711u);
    const auto pTraded = find<TGameActionRecentlyTraded>(actions, 163);
    ASSERT_NE(pTraded, nullptr);
    EXPECT_EQ(pTraded->getName(), QStringLiteral("Ann"));
}

TEST_F(TChatGameActionProviderTest, ATypoReportNamesTheAuthorAndTheLine)
{
    TChatEntry entry;
    entry.kind = TChatEntry::AUTHOR;
    entry.text = QStringLiteral("Welcome to {town}");
    entry.author = QStringLiteral("Guide");
    // Without this permission the menu has no action 172 and the search below returns null.
    m_provider.setCanReportBugs(true);
    // The displayed line and the selection are empty, so the reported text can only come from the
    // entry.
    const auto pTypo = find<marok::gameactions::TGameActionReportTypo>(
        m_provider.getChatEntryGameActions(QString(), entry, QString(), QStringLiteral("Tom"), false, 0), 172);
    ASSERT_NE(pTypo, nullptr);
    EXPECT_EQ(pTypo->getTypo(), QStringLiteral("Guide"));
    // The braces around the keyword are kept, so the report shows the line as it was sent.
    EXPECT_EQ(pTypo->getComment(), QStringLiteral("Welcome to {town}"));
}

}  // namespace
}  // namespace marok::chat
