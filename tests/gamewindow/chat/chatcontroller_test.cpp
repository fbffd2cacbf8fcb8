// What the chat controller does with typed lines, its history, its hotkey actions, the channels it
// keeps for the next login, a channel saved to a file and the guard against sending the password.
#include "chatviewfixture.h"
#include "livesession.h"

#include "authentication/credentialguard.h"
#include "chat/chatchannel.h"
#include "chat/chatchannelidentifier.h"
#include "chat/chatchannelstorage.h"
#include "chat/chatgameactions.h"
#include "config/clientoptions.h"
#include "gameactions/chatactions.h"
#include "gameactions/clipboardactions.h"
#include "gameactions/messageactions.h"
#include "main/casenames.h"
#include "shared/files/filesystemhelper.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace marok::gamewindow::test {
namespace {

using namespace marok::gameactions;

// One published action as a short text the tables compare.
QString describe(const std::shared_ptr<IGameAction>& pAction)
{
    // A dynamic cast also succeeds for a base class, and the first match decides the text. The
    // types that carry more, such as a volume or a recipient, are therefore tried before
    // TGameActionSendChatMessage, and moderation before the plain channel action. A new type that
    // derives from one of these belongs above it, or its extra fields would be missing from the
    // text.
    const int type = pAction->getType();
    if (const auto p = std::dynamic_pointer_cast<TGameActionSendChatMessageWithSpeechVolume>(pAction))
        return QStringLiteral("199 v%1 %2").arg(p->getSpeechVolume()).arg(p->getText());
    if (const auto p = std::dynamic_pointer_cast<TGameActionSendChatMessageWithChannelID>(pAction))
        return QStringLiteral("201 c%1 gm%2 %3").arg(p->getChannelId()).arg(int(p->isGamemaster())).arg(p->getText());
    // The kind is printed as its number: in the table below the @ form gives gm1 and the * form
    // gm0.
    if (const auto p = std::dynamic_pointer_cast<TGameActionSendChatMessageWithRecipient>(pAction))
        return QStringLiteral("202 to %1 gm%2 %3").arg(p->getRecipient()).arg(p->getKind()).arg(p->getText());
    if (const auto p = std::dynamic_pointer_cast<TGameActionSendChatMessageToNpc>(pAction))
        return QStringLiteral("203 %1").arg(p->getText());
    if (const auto p = std::dynamic_pointer_cast<TGameActionSendChatMessage>(pAction))
        return QStringLiteral("%1 %2").arg(type).arg(p->getText());
    if (const auto p = std::dynamic_pointer_cast<TGameActionSetStatusLine>(pAction))
        return QStringLiteral("99 %1").arg(p->getText());
    if (const auto p = std::dynamic_pointer_cast<TGameActionChatChannelModeration>(pAction))
        return QStringLiteral("%1 c%2 %3").arg(type).arg(p->getChannelId()).arg(p->getPlayerName());
    // An action without a channel gives an empty name, so the text ends in the space behind the
    // number.
    if (const auto p = std::dynamic_pointer_cast<TGameActionChatChannel>(pAction))
        return QStringLiteral("%1 %2").arg(type).arg(p->getChannel() ? p->getChannel()->getName() : QString());
    // An action not handled above is reduced to its number, which is enough for a test to notice
    // that it was published.
    return QString::number(type);
}

// Tabs: 0 Local Chat, 1 Server Log, 2 Trade (5), 3 Ann (private), 4 NPCs, 5 the own channel (4711).
class ChatControllerTest : public ChatViewTest
{
protected:
    // The order of opening fixes the tab numbers that the tests use, so a new channel has to go at
    // the end. The session must be attached before its storage is used.
    void SetUp() override
    {
        ChatViewTest::SetUp();
        attachSession();
        const auto pStorage = m_pSession->getChatChannelStorage();
        pStorage->openChatChannel(std::make_shared<chat::TChannelIDChatChannelIdentifier>(5, QStringLiteral("Trade")),
                                  false);
        pStorage->openPrivateMessageChannel(QStringLiteral("Ann"), false);
        pStorage->openChatChannel(std::make_shared<chat::TNpcChatChannelIdentifier>(), false);
        pStorage->openChatChannelWithParticipants(4711, QStringLiteral("Own"), true, {}, QDateTime());
        // Throws away what the setup published, so that a test sees its own actions alone.
        takePublished();
    }

    // Returns the published actions as texts. What sendChatMessage itself returns, the text that
    // should stand in the input line afterwards, goes to `pResult` if the caller wants it.
    QStringList sendAndDescribe(const QString& text, int volume, QString* pResult = nullptr)
    {
        const QString result = m_pChat->sendChatMessage(text, volume);
        if (pResult != nullptr)
            *pResult = result;
        QStringList described;
        for (const auto& pAction : takePublished())
            described << describe(pAction);
        return described;
    }
};

struct TSendCase
{
    const char* name;
    // The tab made current before the line is sent, by the numbers listed at the fixture.
    int tab;
    QString text;
    // -1 whispers, 0 speaks and 1 yells; in the published action these become 0, 1 and 2.
    int volume;
    QStringList published;
    // What stays in the input line: nothing for most lines, the prefix for one addressed to a
    // name.
    QString inputAfter;
};

class ChatSendTest
    : public ChatControllerTest
    , public ::testing::WithParamInterface<TSendCase>
{
};

TEST_P(ChatSendTest, SendsByTheSyntaxAndTheCurrentChannel)
{
    const TSendCase& send = GetParam();
    makeTabCurrent(send.tab);
    QString result;
    QStringList expected = send.published;
    // The table holds the text id in place of the message, and the id is exchanged for what qtTrId
    // gives at run time. The comparison thus holds with and without a loaded translation.
    expected.replaceInStrings(QStringLiteral("chat_invalid_channel"), qtTrId("chat_invalid_channel"));
    // This call also fills `result`, so it has to stand before the check of the input line.
    EXPECT_EQ(sendAndDescribe(send.text, send.volume, &result), expected);
    EXPECT_EQ(result, send.inputAfter);
}

// The tab decides where a plain line goes, and a command overrides it: "#w psst" in the Trade tab
// becomes a whisper in local chat although the volume is 0. "*Ann* hi" goes to Ann and leaves
// "*Ann* " in the line, so that the next text reaches her too; in her own tab the prefix is not
// needed and goes. A name without its closing sign, or with nothing between the signs, publishes
// nothing. The look-alike letter is two bytes of UTF-8 but one character, so a single question
// mark replaces it.
INSTANTIATE_TEST_SUITE_P(
    Lines, ChatSendTest,
    ::testing::Values(TSendCase{"LocalChatSays", 0, "hello", 0, {"199 v1 hello"}, ""},
                      TSendCase{"LocalChatWhispersAndYellsByTheVolume", 0, "psst", -1, {"199 v0 psst"}, ""},
                      TSendCase{"LocalChatYells", 0, "HEY", 1, {"199 v2 HEY"}, ""},
                      TSendCase{"TheServerLogWritesToLocalChat", 1, "hi", 0, {"199 v1 hi"}, ""},
                      TSendCase{"ANumberedChannel", 2, "hi", 0, {"201 c5 gm0 hi"}, ""},
                      TSendCase{"APrivateChannelTrimsTheText", 3, "  hello  ", 0, {"202 to Ann gm0 hello"}, ""},
                      TSendCase{"TheNpcs", 4, "trade", 0, {"203 trade"}, ""},
                      TSendCase{"TheSayCommandGoesToLocalChat", 4, "#s trade", 0, {"199 v1 trade"}, ""},
                      TSendCase{"WhisperCommandInATab", 2, "#w psst", 0, {"199 v0 psst"}, ""},
                      TSendCase{"YellCommand", 0, "#yell HEY", 0, {"199 v2 HEY"}, ""},
                      TSendCase{"AStarNameKeepsItsPrefix", 0, "*Ann* hi", 0, {"202 to Ann gm0 hi"}, "*Ann* "},
                      TSendCase{"AStarNameInItsOwnTabEmptiesTheLine", 3, "*Ann* hi", 0, {"202 to Ann gm0 hi"}, ""},
                      TSendCase{"AStarNameAloneSendsNothing", 0, "*Ann*", 0, {}, "*Ann* "},
                      TSendCase{"AnAtSignNameIsAGamemastersMessage", 0, "@Gm@ x", 0, {"202 to Gm gm1 x"}, "@Gm@ "},
                      TSendCase{"AnUnclosedNameSendsNothing", 0, "*Ann hi", 0, {}, ""},
                      TSendCase{"AnEmptyNameSendsNothing", 0, "** hi", 0, {}, ""},
                      TSendCase{"Broadcast", 0, "#b all", 0, {"200 all"}, ""},
                      TSendCase{"TheChannelCommandInAChannel", 2, "#c hi", 0, {"201 c5 gm1 hi"}, ""},
                      TSendCase{"TheChannelCommandInLocalChat", 0, "#c hi", 0, {"99 chat_invalid_channel"}, ""},
                      TSendCase{"InviteToTheOwnChannel", 0, "#i Bob", 0, {"60 c4711 Bob"}, ""},
                      TSendCase{"ExcludeFromTheOwnChannel", 0, "#x Bob", 0, {"62 c4711 Bob"}, ""},
                      TSendCase{"ALookAlikeLetterInAnAddressIsMasked",
                                0,
                                "see www.ex\xd0\xb0mple.com now",
                                0,
                                {"199 v1 see www.ex?mple.com now"},
                                ""},
                      TSendCase{"AnUnknownCommandSendsTheRest", 0, "#q hi", 0, {"199 v1 hi"}, ""},
                      // No server shows them; sent raw they reached it as they were.
                      TSendCase{"ControlCharactersAreRemoved",
                                0,
                                QStringLiteral("he\u0001ll\u001bo\u007f\u0085!"),
                                0,
                                {"199 v1 hello!"},
                                ""},
                      // A pasted text's line breaks stand between words, as a TAB does.
                      TSendCase{"LineBreaksBecomeSpaces",
                                0,
                                QStringLiteral("line one\r\nline two\nline three\rline four"),
                                0,
                                {"199 v1 line one line two line three line four"},
                                ""},
                      TSendCase{"UnicodeLineSeparatorsBecomeSpaces",
                                0,
                                QStringLiteral("one\u2028two\u2029three"),
                                0,
                                {"199 v1 one two three"},
                                ""},
                      TSendCase{"LatinOneLettersAreSent",
                                3,
                                QStringLiteral("Gr\u00fc\u00dfe \u00e0 \u00f8"),
                                0,
                                {"202 to Ann gm0 Gr\u00fc\u00dfe \u00e0 \u00f8"},
                                ""}),
    marok::test::TCaseNameMember());

// Letters the one-byte encoding cannot carry used to reach the others as "?": the line is not
// sent, the player is told what to remove, and the line stays to be mended. A character that
// shows nothing (a zero-width space, a direction control) is named as such: the player could
// not find it among the letters.
TEST_F(ChatControllerTest, ALineTheWireCannotCarryIsRefusedWithAMessageAndKept)
{
    // The refusal is shown in a dialog, which the test can see only while the window is up.
    showWindow(QSize(800, 600));
    const char* const otherLetters = "chat_text_not_sendable";
    const char* const invisible = "chat_text_invisible_character";
    // Each line is paired with the id of the message expected for it. Where a line has both kinds,
    // as the two faces with a joiner between them, the message about the letters comes first.
    // Names between stars are checked like the text after them.
    const std::pair<QString, const char*> lines[] = {{QStringLiteral("\u05e9\u05dc\u05d5\u05dd"), otherLetters},
                                                     {QStringLiteral("\u0645\u0631\u062d\u0628\u0627"), otherLetters},
                                                     {QStringLiteral("gg \U0001f600"), otherLetters},
                                                     {QStringLiteral("*\u05e9\u05dc* hi"), otherLetters},
                                                     // The joiner between two faces goes with them.
                                                     {QStringLiteral("\U0001f468\u200d\U0001f469 hi"), otherLetters},
                                                     {QStringLiteral("hello\u200bworld"), invisible},
                                                     {QStringLiteral("abc\u202edef"), invisible},
                                                     {QStringLiteral("\u2066isolated\u2069"), invisible},
                                                     {QStringLiteral("\u200fright to left"), invisible},
                                                     {QStringLiteral("\ufeffhi"), invisible},
                                                     {QStringLiteral("*An\u200bn* hi"), invisible}};
    for (const auto& [line, textId] : lines) {
        SCOPED_TRACE(line.toStdString());
        QString result;
        EXPECT_TRUE(sendAndDescribe(line, 0, &result).isEmpty());
        // The text comes back exactly as typed, so that the player can correct it.
        EXPECT_EQ(result, line);
        ASSERT_TRUE(dialogShows(m_pChat->messageDialogController()));
        EXPECT_EQ(m_pChat->messageDialogController().dialogItem()->property("message").toString(), qtTrId(textId));
        if (line == QStringLiteral("hello\u200bworld"))
            saveScreenshot(QStringLiteral("chat"), QStringLiteral("invisible-character-refused"));
        // The dialog has to be closed before the next line, or the check for an open dialog would
        // be met by the one from this line.
        m_pChat->messageDialogController().onDialogReturnKeyPressed();
    }
}

TEST_F(ChatControllerTest, TheHistoryBrowsesOlderAndNewer)
{
    // The repeated "b" is stored once and the empty line not at all, so the history is "a", "b".
    m_pChat->addEntryToChatInputHistory(QStringLiteral("a"));
    m_pChat->addEntryToChatInputHistory(QStringLiteral("b"));
    m_pChat->addEntryToChatInputHistory(QStringLiteral("b"));
    m_pChat->addEntryToChatInputHistory(QString());
    // A braced list is evaluated from left to right, so the six calls happen in reading order.
    // Going back gives "b", then "a", and stays at the oldest; going forward gives "b", then an
    // empty line, and stays there.
    const QStringList steps{m_pChat->getOlderChatInputHistoryEntry(), m_pChat->getOlderChatInputHistoryEntry(),
                            m_pChat->getOlderChatInputHistoryEntry(), m_pChat->getNewerChatInputHistoryEntry(),
                            m_pChat->getNewerChatInputHistoryEntry(), m_pChat->getNewerChatInputHistoryEntry()};
    EXPECT_EQ(steps, (QStringList{"b", "a", "a", "b", "", ""}));
    // A sent line is stored even without anything to send it to.
    m_pChat->connectToGameSession(nullptr);
    // Leaving the session clears the history, so the next session does not offer the lines of this
    // one.
    EXPECT_TRUE(m_pChat->chatInputHistory().getTexts().empty());
    EXPECT_EQ(m_pChat->sendChatMessage(QStringLiteral("lost"), 0), QString());
    EXPECT_EQ(m_pChat->getOlderChatInputHistoryEntry(), QStringLiteral("lost"));
    EXPECT_TRUE(takePublished().empty());
}

TEST_F(ChatControllerTest, TheInputLineIsSentByItsActionAndItsKeywordAction)
{
    makeTabCurrent(2);
    // The input text lives in the QML item. The controller reads it from there when the action
    // comes and writes back what should remain.
    m_pChatItem->setProperty("currentChatInput", QStringLiteral("*Ann* hi"));
    // Any value that is not the expected one will do here: the check further down shows that
    // sending resets it.
    m_pChatItem->setProperty("currentSpeechVolumeButtonState", QStringLiteral("changed"));
    m_pChat->handleGameAction(std::make_shared<TGameActionSimple>(63));
    EXPECT_EQ(m_pChatItem->property("currentChatInput").toString(), QStringLiteral("*Ann* "));
    EXPECT_EQ(m_pChatItem->property("currentSpeechVolumeButtonState").toString(), QString());
    EXPECT_EQ(describe(takePublished().at(0)), QStringLiteral("202 to Ann gm0 hi"));

    // A keyword link: the action comes back and is said, to the NPCs of the current tab.
    makeTabCurrent(4);
    // sendKeyword does not say the word itself. It publishes an action of type 69, and the text is
    // sent when that action is handed back to the controller, as the test does by hand.
    m_pChat->sendKeyword(QStringLiteral("trade"));
    auto published = takePublished();
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published.front()->getType(), 69);
    m_pChat->handleGameAction(published.front());
    // The same word in the NPC tab takes the NPC form, not the one for local chat.
    EXPECT_EQ(QStringList{describe(takePublished().at(0))}, QStringList{"203 trade"});
    // Without the send flag the text only goes into the line.
    m_pChat->handleGameAction(std::make_shared<TGameActionSetCurrentChatChannelInputText>("utevo lux", false, true));
    EXPECT_EQ(m_pChatItem->property("currentChatInput").toString(), QStringLiteral("utevo lux"));
    EXPECT_TRUE(takePublished().empty());
}

TEST_F(ChatControllerTest, ClosingTheCurrentTabSparesLocalChatAndTheServerLog)
{
    // Closing publishes a request and leaves the tab where it is, so the numbers stay right
    // through the loop: tab 3 is still Ann after Trade's turn. Tabs 0 and 1 publish nothing.
    for (const int tab : {0, 1, 2, 3}) {
        makeTabCurrent(tab);
        m_pChat->handleGameAction(std::make_shared<TGameActionSimple>(46));
    }
    QStringList described;
    for (const auto& pAction : takePublished())
        described << describe(pAction);
    EXPECT_EQ(described, (QStringList{"45 Trade", "45 Ann"}));
    // The close button of the view asks for the same.
    makeTabCurrent(2);
    // The button's path runs through the view's own controller, and the chat controller turns its
    // request into the same action.
    m_pChat->mainChatChannelController().closeChannel();
    EXPECT_EQ(describe(takePublished().at(0)), QStringLiteral("45 Trade"));
}

TEST_F(ChatControllerTest, LoginReopensTheSavedChannelsAndTheNextSessionKeepsOnlyPublicOnes)
{
    // Two channels, 3 and 5, are stored from an earlier session, along with the loot channel.
    m_services.pClientOptions->setChatOptions({{3, 5}, true, true});
    Q_EMIT m_pSession->gameLoginSuccessful();
    QStringList described;
    for (const auto& pAction : takePublished())
        described << describe(pAction);
    EXPECT_EQ(described, (QStringList{"43 Channel to open", "43 Channel to open", "43 "}));
    // From here on the open tabs may be saved when the session ends; the test after this one shows
    // the case without a login.
    EXPECT_TRUE(m_pChat->areChannelsRestored());

    // Tabs now: Trade (5), the own channel (4711) and the loot channel; channel 3 never came.
    m_pSession->getChatChannelStorage()->openChatChannel(std::make_shared<chat::TLootChannelIdentifier>(), false);
    m_pSession->getChatChannelStorage()->openChatChannel(
        std::make_shared<chat::TChannelIDChatChannelIdentifier>(12, QStringLiteral("Party")), false);
    // Changed after the login, so the value saved below must come from the current mode and not
    // from the stored options.
    m_pChatModeManager->setChatMode(chat::TChatModeManager::CHAT_MODE_OFF);
    // Detaching the session is what saves the options.
    m_pChat->connectToGameSession(nullptr);
    const config::TChatOptions saved = m_services.pClientOptions->getChatOptions();
    // Trade (5) is kept. Channel 3 was requested but never opened, and the own channel (4711) and
    // Party (12) are left out although they have numbers too.
    EXPECT_EQ(saved.openChannels, (std::vector<uint16_t>{5}));
    EXPECT_TRUE(saved.lootChannelOpen);
    EXPECT_FALSE(saved.chatModeOn);
}

TEST_F(ChatControllerTest, ASessionWithoutTheLoginSavesNothing)
{
    // Trade (5) is open from the setup, so a save at this point would replace the stored 7. Before
    // the login the saved channels have not been reopened, and the open tabs do not yet say what
    // the player had.
    m_services.pClientOptions->setChatOptions({{7}, true, false});
    m_pChat->connectToGameSession(nullptr);
    EXPECT_EQ(m_services.pClientOptions->getChatOptions().openChannels, (std::vector<uint16_t>{7}));
}

TEST_F(ChatControllerTest, AChannelIsSavedToItsFileInTheLogDirectory)
{
    // The heading of the file contains the time, so the clock is set to a fixed moment in UTC.
    m_services.pClock->setMilliseconds(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC).toMSecsSinceEpoch());
    const auto pStorage = m_pSession->getChatChannelStorage();
    const auto pChannel = pStorage->openPrivateMessageChannel(QStringLiteral("../../x"), false);
    // The string is split before the "e" because a hex escape takes in as many hex digits as
    // follow: written together, \x9f and "e" would be read as one number.
    for (const QString& text : {QStringLiteral("hi"),
                                QString::fromUtf8("gr\xc3\xbc\xc3\x9f"
                                                  "e")}) {
        chat::TChatEntry entry;
        entry.timestamp = m_services.pClock->currentDateTime();
        entry.text = text;
        entry.color = Qt::white;
        pChannel->addEntry(entry);
    }
    // Six tabs exist from the setup, so the new channel is at row 6. The assertion below guards
    // that number, since saving takes the channel that is shown.
    makeTabCurrent(6);
    ASSERT_EQ(m_pChat->mainChatChannelController().channelName(), QStringLiteral("../../x"));
    // The file gets the lines as the view formats them, so the time stamps are switched off for a
    // fixed text.
    m_pChat->mainChatChannelController().onEntryFormatChanged(false, false, false);
    m_pChat->handleGameAction(std::make_shared<TGameActionVisibleChatChannel>(56, 0));

    const QDir logDirectory = m_services.pFileSystemHelper->getLogDirectory();
    // The six characters of "../../" are replaced one by one with underscores, so the name cannot
    // lead out of the log directory. The heading inside the file keeps the real name.
    QFile file(logDirectory.filePath(QStringLiteral("______x.txt")));
    // If the file is not there, the message lists what the directory holds instead.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << logDirectory.entryList().join(' ').toStdString();
    // The block starts with an empty line, and the text is compared as bytes, which fixes UTF-8 as
    // the encoding.
    EXPECT_EQ(file.readAll(),
              QByteArray("\nChannel ../../x saved at Fri Jan 02 03:04:05 2026\n"
                         "hi\n"
                         "gr\xc3\xbc\xc3\x9f"
                         "e\n"));
    // The status line names the file.
    const auto pServerLog = pStorage->getServerLogChannel();
    // The id after the last minus one is the newest line, which requires that the log is not
    // empty.
    const QString last = pServerLog->getEntry(pServerLog->getAfterLastEntryId() - 1).text;
    EXPECT_TRUE(last.contains(QStringLiteral("______x.txt"))) << last.toStdString();
}

// A log folder that takes nothing.
class TFullDiskFileSystemHelper : public marok::shared::TMarokFileSystemHelper
{
public:
    using TMarokFileSystemHelper::TMarokFileSystemHelper;
    // Returns an error text and writes nothing, so that a failed save can be tested without a disk
    // that is really full.
    marok::shared::TLogTextFileAppendResult appendToLogTextFile(const QString&, const QString&) const override
    {
        return {QString(), QStringLiteral("No space left on device")};
    }
};

TEST_F(ChatControllerTest, AFailedSaveClaimsNothing)
{
    // The old controller is detached first. The new one is constructed before the assignment
    // destroys the old, so for a moment both exist and share the same QML item.
    m_pChat->connectToGameSession(nullptr);
    m_pChat = std::make_unique<TChatController>(
        1000, m_pDialogPlaceholder, m_pChatItem, &engine(), m_services.pClientOptions, m_pMouseMapper,
        std::make_shared<TFullDiskFileSystemHelper>(QDir(m_services.baseDirectory.path()),
                                                    std::make_shared<::shared::TFileSystemHelper>()),
        m_services.pClock, m_services.pUrlTools, m_pChatModeManager);
    // The session is attached again only now, to the controller with the failing file helper.
    m_pChat->connectToGameSession(m_pSession);
    const auto pServerLog = m_pSession->getChatChannelStorage()->getServerLogChannel();
    const int linesBefore = pServerLog->getEntryCount();
    m_pChat->handleGameAction(std::make_shared<TGameActionVisibleChatChannel>(56, 0));
    // A successful save adds a line naming the file to the Server Log. After a failure that line
    // must not appear, so the count stays.
    EXPECT_EQ(pServerLog->getEntryCount(), linesBefore);
}

TEST_F(ChatControllerTest, TheIgnoreFlashLastsASecondAfterTheLastFilteredMessage)
{
    // Two messages during one flash give one change to on, and the end of the flash gives the
    // second change.
    QSignalSpy changed(m_pChat.get(), &TChatController::messageIgnoredFlashChanged);
    m_pChat->onMessageFiltered();
    m_pChat->onMessageFiltered();
    EXPECT_TRUE(m_pChat->messageIgnoredFlash());
    EXPECT_EQ(changed.count(), 1);
    // The limit is well above the second the flash lasts, which leaves room for a slow machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_pChat->messageIgnoredFlash(); }, 3000));
    EXPECT_EQ(changed.count(), 2);
}

// Derived from the view's fixture directly, because the test needs a session with its own guard
// and not the one ChatControllerTest attaches.
class ChatCredentialGuardTest : public ChatViewTest
{
};

TEST_F(ChatCredentialGuardTest, ALineWithThePasswordIsNeitherSentNorKept)
{
    auto pSession = std::make_shared<marok::test::TLiveSession>(m_services);
    auto pMetaInfo = marok::test::liveMetaInfo();
    // The guard is put into the login data before initialize, which hands that data to the
    // session.
    pMetaInfo->loginRequestData.accountLoginData.credentialGuard = authentication::TCredentialGuard::fromSecret(
        QStringLiteral("correct horse"));
    pSession->initialize(pMetaInfo);
    m_pChat->connectToGameSession(pSession);
    showWindow(QSize(800, 600));

    // The secret is found inside a longer sentence, with a sign directly behind it. Unlike a line
    // with letters that cannot be sent, this one is not given back to the input line.
    EXPECT_EQ(m_pChat->sendChatMessage(QStringLiteral("my pw is correct horse!"), 0), QString());
    EXPECT_TRUE(takePublished().empty());
    EXPECT_TRUE(dialogShows(m_pChat->messageDialogController()));
    // The history must not hold the line either, or browsing back would bring the password onto
    // the screen again.
    EXPECT_EQ(m_pChat->getOlderChatInputHistoryEntry(), QString());
    saveScreenshot(QStringLiteral("chat"), QStringLiteral("passwordwarning"));
    m_pChat->messageDialogController().onDialogReturnKeyPressed();
    EXPECT_FALSE(m_pChat->messageDialogController().isDialogOpen());

    // The same words apart, or in other case, are no password.
    EXPECT_EQ(m_pChat->sendChatMessage(QStringLiteral("Correct Horse"), 0), QString());
    // The comparison is exact about case, so this line goes out as usual.
    EXPECT_EQ(takePublished().size(), 1u);
    // The controller lets go of the session before it is stopped.
    m_pChat->connectToGameSession(nullptr);
    pSession->stop();
}

TEST(CredentialGuardTest, FindsTheSecretInAnyWindowOnly)
{
    // The guard looks at each stretch of the text that is as long as the secret, so words around
    // it do not hide it, while a text one character shorter cannot match.
    const auto guard = authentication::TCredentialGuard::fromSecret(QStringLiteral("s3cret"));
    EXPECT_TRUE(guard.isContainedIn(QStringLiteral("s3cret")));
    EXPECT_TRUE(guard.isContainedIn(QStringLiteral("xx s3cret yy")));
    EXPECT_FALSE(guard.isContainedIn(QStringLiteral("s3cre")));
    EXPECT_FALSE(guard.isContainedIn(QStringLiteral("S3CRET")));
    // A guard that was given no secret finds nothing, so a session without one can send its lines.
    EXPECT_FALSE(authentication::TCredentialGuard().isContainedIn(QStringLiteral("anything")));
    EXPECT_FALSE(authentication::TCredentialGuard::fromSecret(QString()).isContainedIn(QStringLiteral("")));
}

}  // namespace
}  // namespace marok::gamewindow::test
