// The game server's news messages: pointing at an entry of a type, the read mark and the login's
// news value.
#include "news/newsprotocolmessagehandler.h"
#include "news/newsstorage.h"
#include "protobuf/protocol/gameclient_reports_requests.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_text_news.pb.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace newsprotocolmessagehandler_test {

using namespace marok::news;
using marok::protobuf::protocol::GameclientMessageMarkGameNewsAsRead;
using marok::protobuf::protocol::GameserverMessageLoginSuccess;
using marok::protobuf::protocol::GameserverMessageShowGameNews;

// Takes the type as a plain quint32 so that a test can also send a value, such as 99, that the
// storage doesn't hold.
GameserverMessageShowGameNews showGameNews(quint32 type, bool notificationOnly)
{
    GameserverMessageShowGameNews message;
    message.set_news_type(type);
    message.set_notification_only(notificationOnly);
    return message;
}

class NewsProtocolMessageHandlerTest : public ::testing::Test
{
protected:
    // The storage is handed over by a setter, not by the constructor, so a handler can also exist
    // without one, as the last test shows.
    void SetUp() override { m_handler.setNewsStorage(m_pStorage); }

    std::shared_ptr<TNewsStorage> m_pStorage = std::make_shared<TNewsStorage>(nullptr);
    TNewsProtocolMessageHandler m_handler;
    // Declared after m_handler because the spy attaches to that object while the fixture is being
    // constructed.
    QSignalSpy m_shown{&m_handler, &TNewsProtocolMessageHandler::showGameNewsMessage};
};

TEST_F(NewsProtocolMessageHandlerTest, PointsOnlyAtTypesTheStoredNewsHold)
{
    m_handler.handleShowGameNewsMessage(showGameNews(NEW_CUSTOMER, false));
    m_handler.handleShowGameNewsMessage(showGameNews(99, false));
    EXPECT_EQ(m_shown.count(), 0);
    // REGULAR passes although nothing has been merged into the storage yet, while NEW_CUSTOMER and
    // 99 gave no signal. The flag arrives as the signal's second argument.
    m_handler.handleShowGameNewsMessage(showGameNews(REGULAR, true));
    ASSERT_EQ(m_shown.count(), 1);
    EXPECT_EQ(m_shown.at(0).at(0).toInt(), int(REGULAR));
    EXPECT_TRUE(m_shown.at(0).at(1).toBool());

    auto pReply = std::make_shared<TNewsData>();
    // One entry of the type is enough to make the same request that was ignored above go through.
    pReply->entries.push_back(std::make_shared<TNewsEntry>(3, 0, SUPPORT, NEW_CUSTOMER, "", "", QDateTime(), 0, false));
    m_pStorage->mergeServerNewsData(pReply);
    m_handler.handleShowGameNewsMessage(showGameNews(NEW_CUSTOMER, false));
    ASSERT_EQ(m_shown.count(), 2);
    EXPECT_EQ(m_shown.at(1).at(0).toInt(), int(NEW_CUSTOMER));
}

TEST_F(NewsProtocolMessageHandlerTest, TheReadMarkCarriesTheWholeIdAndBothFields)
{
    GameclientMessageMarkGameNewsAsRead sent;
    int sends = 0;
    // The message is copied because the reference ends with the signal. The handler lives in this
    // thread, so the lambda has run by the time markGameNewsAsRead returns.
    QObject::connect(&m_handler, &TNewsProtocolMessageHandler::sendMarkGameNewsAsRead,
                     [&](const GameclientMessageMarkGameNewsAsRead& message) {
                         sent = message;
                         ++sends;
                     });
    // 4294967295 is the largest 32-bit unsigned value, so a step through a signed or narrower type
    // would change it.
    m_handler.markGameNewsAsRead(4294967295u, true);
    ASSERT_EQ(sends, 1);
    EXPECT_TRUE(sent.has_news_id() && sent.has_read());
    EXPECT_EQ(sent.news_id(), 4294967295u);
    EXPECT_TRUE(sent.read());
    m_handler.markGameNewsAsRead(1, false);
    // false is also what an unset field reads as, so has_read() is what proves that the mark was
    // sent explicitly.
    EXPECT_TRUE(sent.has_read());
    EXPECT_FALSE(sent.read());
}

TEST_F(NewsProtocolMessageHandlerTest, LoginSuccessStoresItsNewsValue)
{
    GameserverMessageLoginSuccess message;
    message.set_news_value(77);
    m_handler.handleLoginSuccessMessage(message);
    EXPECT_EQ(m_pStorage->getLoginNewsValue(), 77u);
    // Nothing is expected of these two calls except that they return: without a storage the
    // handler has nowhere to put the value and no entries to look through.
    TNewsProtocolMessageHandler withoutStorage;
    withoutStorage.handleLoginSuccessMessage(message);
    withoutStorage.handleShowGameNewsMessage(showGameNews(RETURNER, false));
}

}  // namespace newsprotocolmessagehandler_test
