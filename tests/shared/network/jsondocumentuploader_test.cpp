#include "main/fakehttpserver.h"
#include "main/messagecapture.h"
#include "main/testwaits.h"
#include "shared/network/jsondocumentuploaderbase.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

using marok::test::TFakeHttpResponse;
using marok::test::TFakeHttpServer;
using marok::test::waitLimitMilliseconds;

class JsonDocumentUploaderTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_server.listen()); }

    // Uploads `document` and returns the arguments of the one `finished` signal.
    QList<QVariant> uploadAndWait(const QUrl& url, const QJsonDocument& document = QJsonDocument(QJsonObject{{"a", 1}}))
    {
        QSignalSpy finishedSpy(&m_uploader, &shared::TJsonDocumentUploaderBase::finished);
        m_uploader.upload(url, document);
        if (!finishedSpy.wait(waitLimitMilliseconds()) || finishedSpy.size() != 1)
            return {};
        return finishedSpy.takeFirst();
    }

    TFakeHttpServer m_server;
    shared::TJsonDocumentUploaderBase m_uploader{nullptr, std::make_unique<shared::TJsonDocumentHttpPostSender>()};
    shared::TJsonDocumentHttpPostSender* m_pSender = m_uploader.getSender();
};

TEST_F(JsonDocumentUploaderTest, RepliesAreJudgedByTheirErrorCode)
{
    struct Case
    {
        const char* name;
        int status;
        QByteArray body;
        bool success;
        int errorCode;
        QString errorText;  // checked when not empty
        bool hasDocument;
    };
    const Case cases[] = {
        {"error code with message", 200, R"({"errorCode": 3, "errorMessage": "Account locked"})", false, 3,
         "Account locked", true},
        {"no error code", 200, R"({"session": {"key": "x"}})", true, 0, "", true},
        {"error code 0", 200, R"({"errorCode": 0, "errorMessage": "ignored"})", true, 0, "", true},
        {"array root", 200, R"([1, 2])", true, 0, "", true},
        {"empty body", 200, "", false, shared::TJsonDocumentUploaderBase::JSON_PARSE_ERROR_CODE, "", false},
        {"broken JSON", 200, R"({"errorCode": )", false, shared::TJsonDocumentUploaderBase::JSON_PARSE_ERROR_CODE, "",
         false},
        {"error code as digit string", 200, R"({"errorCode": "12", "errorMessage": "m"})", false,
         shared::TJsonDocumentUploaderBase::MALFORMED_ERROR_CODE, "m", true},
        {"error code as zero string", 200, R"({"errorCode": "0"})", false,
         shared::TJsonDocumentUploaderBase::MALFORMED_ERROR_CODE, "", true},
        {"error code with fraction", 200, R"({"errorCode": 0.5})", false,
         shared::TJsonDocumentUploaderBase::MALFORMED_ERROR_CODE, "", true},
        {"HTTP error", 500, R"({"errorCode": 0})", false, 0, "", false},
        // Not followed, and not the answer of the service asked, however good its body.
        {"redirect with a success body", 301, R"({"session": {"key": "x"}})", false, 0, "", false},
        {"redirect with an empty body", 301, "", false, 0, "", false},
        {"no content", 204, "", false, 0, "", false},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        TFakeHttpResponse response;
        response.status = testCase.status;
        response.body = testCase.body;
        m_server.setDefaultResponse(response);

        const QList<QVariant> arguments = uploadAndWait(m_server.url(QStringLiteral("/service")));
        ASSERT_EQ(arguments.size(), 2);
        EXPECT_EQ(arguments[0].toBool(), testCase.success);
        const QJsonDocument reply = arguments[1].value<QJsonDocument>();
        EXPECT_EQ(!reply.isNull(), testCase.hasDocument);
        if (testCase.hasDocument) {
            EXPECT_EQ(reply, QJsonDocument::fromJson(testCase.body));
        }
        EXPECT_EQ(m_uploader.getLastErrorCode(), testCase.errorCode);
        EXPECT_EQ(m_uploader.getLastErrorText().isEmpty(), testCase.success);
        if (!testCase.errorText.isEmpty()) {
            EXPECT_EQ(m_uploader.getLastErrorText(), testCase.errorText);
        }
    }
}

TEST_F(JsonDocumentUploaderTest, AnAnswerOfAnotherStatusIsLoggedWithItsStatusAndLocation)
{
    struct Case
    {
        int status;
        QByteArray location;
        QString expectedLine;
    };
    const Case cases[] = {
        {301, "https://elsewhere.invalid/login", "HTTP status 301 (Location: https://elsewhere.invalid/login)"},
        {307, "", "HTTP status 307 (Location: none)"},
        {404, "", "HTTP status 404 (Location: none)"},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.status);
        TFakeHttpResponse response{testCase.status, R"({"session": {"key": "x"}})", {}, 0, false};
        if (!testCase.location.isEmpty())
            response.headers.append({"Location", testCase.location});
        m_server.setDefaultResponse(response);
        marok::test::TMessageCapture capture;
        ASSERT_FALSE(uploadAndWait(m_server.url(QStringLiteral("/moved"))).value(0).toBool());
        const QStringList lines = capture.takeMessages(QtWarningMsg).filter(testCase.expectedLine);
        ASSERT_EQ(lines.size(), 1) << capture.warnings().join('\n').toStdString();
        EXPECT_TRUE(lines.first().contains(m_server.url(QStringLiteral("/moved")).toDisplayString()));
        EXPECT_EQ(m_uploader.getLastHttpStatus(), testCase.status);
    }
}

// The transfer timeout starts again with every byte: only the answer deadline ends an answer
// that keeps dripping, and it ends as a silent one does.
TEST_F(JsonDocumentUploaderTest, ADrippingAnswerEndsAtTheDeadlineLikeASilentOne)
{
    m_server.setDefaultResponse(TFakeHttpResponse{200, "{}", {}, 0, true});
    m_pSender->setTransferTimeout(300);
    uploadAndWait(m_server.url(QStringLiteral("/silent")));
    const QString silentText = m_uploader.getLastErrorText();
    const QNetworkReply::NetworkError silentError = m_uploader.getLastNetworkError();

    TFakeHttpResponse dripping;
    dripping.bodyChunks = {"{"};
    for (int piece = 0; piece < 2000; ++piece)
        dripping.bodyChunks.append(" ");
    dripping.bodyChunks.append("}");
    m_server.setDefaultResponse(dripping);
    m_pSender->setTransferTimeout(10000);
    m_pSender->setAnswerDeadline(500);
    QTimer drip;
    QObject::connect(&drip, &QTimer::timeout, &m_server, [this] { m_server.sendNextBodyChunk(); });
    drip.start(20);
    const QList<QVariant> arguments = uploadAndWait(m_server.url(QStringLiteral("/dripping")));
    ASSERT_EQ(arguments.size(), 2);
    EXPECT_FALSE(arguments[0].toBool());
    EXPECT_EQ(m_uploader.getLastNetworkError(), silentError);
    EXPECT_EQ(m_uploader.getLastErrorText(), silentText);
}

TEST_F(JsonDocumentUploaderTest, PostsCompactJsonWithBothHeaders)
{
    m_server.setDefaultResponse(TFakeHttpResponse{200, "{}", {}, 0, false});
    QJsonObject root{{"dataType", 4}, {"clientID", "abc"}};
    root.insert(QStringLiteral("list"), QJsonArray{1, 2});
    const QJsonDocument document(root);
    ASSERT_EQ(uploadAndWait(m_server.url(QStringLiteral("/upload?x=1")), document).value(0).toBool(), true);

    ASSERT_EQ(m_server.requests().size(), 1);
    const marok::test::TFakeHttpRequest& request = m_server.requests().first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/upload?x=1");
    EXPECT_EQ(request.headers.value("content-type"), "application/json");
    EXPECT_EQ(request.headers.value("content-disposition"), "form-data; name=\"metadata\"");
    EXPECT_EQ(request.body, R"({"clientID":"abc","dataType":4,"list":[1,2]})");
}

TEST_F(JsonDocumentUploaderTest, UnreachableServerFailsWithTheNetworkError)
{
    QUrl closedPortUrl;
    {
        TFakeHttpServer closedServer;
        ASSERT_TRUE(closedServer.listen());
        closedPortUrl = closedServer.url(QStringLiteral("/service"));
    }
    const QList<QVariant> arguments = uploadAndWait(closedPortUrl);
    ASSERT_EQ(arguments.size(), 2);
    EXPECT_FALSE(arguments[0].toBool());
    EXPECT_TRUE(arguments[1].value<QJsonDocument>().isNull());
    EXPECT_EQ(m_uploader.getLastErrorCode(), 0);
    EXPECT_FALSE(m_uploader.getLastErrorText().isEmpty());
    EXPECT_EQ(m_uploader.getLastNetworkError(), QNetworkReply::ConnectionRefusedError);
    EXPECT_FALSE(m_uploader.lastFailureWasRefusedAddress());
}

TEST_F(JsonDocumentUploaderTest, SilentServerEndsInAnErrorAfterTheTimeout)
{
    m_server.setDefaultResponse(TFakeHttpResponse{200, "{}", {}, 0, true});
    m_pSender->setTransferTimeout(300);
    const QList<QVariant> arguments = uploadAndWait(m_server.url(QStringLiteral("/silent")));
    ASSERT_EQ(arguments.size(), 2);
    EXPECT_FALSE(arguments[0].toBool());
    EXPECT_EQ(m_uploader.getLastErrorCode(), 0);
    EXPECT_FALSE(m_uploader.getLastErrorText().isEmpty());
    EXPECT_EQ(m_server.heldRequestCount(), 1);
}

TEST_F(JsonDocumentUploaderTest, OnlyHttpsOrLoopbackAddressesAreContacted)
{
    const char* refused[] = {"http://services.marok.invalid/upload", "file:///etc/hostname", "ftp://127.0.0.1/x",
                             "relative/path", ""};
    for (const char* address : refused) {
        SCOPED_TRACE(address);
        QSignalSpy senderSpy(m_pSender, &shared::TJsonDocumentHttpPostSender::finished);
        const QList<QVariant> arguments = uploadAndWait(QUrl(QString::fromLatin1(address)));
        ASSERT_EQ(arguments.size(), 2);
        EXPECT_FALSE(arguments[0].toBool());
        EXPECT_TRUE(m_uploader.getLastErrorText().contains(QStringLiteral("https")));
        // Its users leave it out of their own failure lines: the sender logged it once.
        EXPECT_TRUE(m_uploader.lastFailureWasRefusedAddress());
        ASSERT_EQ(senderSpy.size(), 1);
        EXPECT_EQ(senderSpy.first().at(0).value<QNetworkReply::NetworkError>(), QNetworkReply::ProtocolUnknownError);
    }
    EXPECT_TRUE(m_server.requests().isEmpty());
}

// Every post of every sender of a bad address is refused: the log says so once per address, and
// once more only for a sender that can name the setting to mend.
TEST(JsonDocumentSenderRefusalTest, ABadAddressIsLoggedOncePerProcessAndOnceWithItsSetting)
{
    const QUrl address(QStringLiteral("http://refused-once.invalid/post"));
    marok::test::TMessageCapture capture;
    for (int post = 0; post < 3; ++post) {
        shared::TJsonDocumentHttpPostSender sender;
        QSignalSpy finished(&sender, &shared::TJsonDocumentHttpPostSender::finished);
        sender.post(address, QJsonDocument(QJsonObject()));
        ASSERT_TRUE(finished.wait(marok::test::waitLimitMilliseconds()));
    }
    EXPECT_EQ(capture.takeMessages(QtWarningMsg).filter(QStringLiteral("refused-once")).size(), 1);
    for (int post = 0; post < 2; ++post)
        shared::logServiceAddressRefusal(address, QStringLiteral("the setting URLS/x"));
    const QStringList named = capture.takeMessages(QtWarningMsg);
    ASSERT_EQ(named.size(), 1) << named.join('\n').toStdString();
    EXPECT_TRUE(named.first().contains(QStringLiteral("the setting URLS/x must hold an https address")));
}

TEST(JsonDocumentUploaderWithoutSenderTest, UploadDoesNothing)
{
    shared::TJsonDocumentUploaderBase uploader(nullptr, nullptr);
    QSignalSpy finishedSpy(&uploader, &shared::TJsonDocumentUploaderBase::finished);
    uploader.upload(QUrl(QStringLiteral("https://services.marok.invalid/")), QJsonDocument(QJsonObject()));
    QTest::qWait(0);  // a pass in which a wrongly queued answer would arrive
    EXPECT_TRUE(finishedSpy.isEmpty());
}

}  // namespace
