// The client-options upload: one POST per uploader with the compressed options, which Python's
// base64 and zlib turn back into the compact options document.

#include "config/clientoptionsuploader.h"

#include "config/clientoptions.h"
#include "main/fakehttpserver.h"
#include "main/testsupport.h"
#include "main/testwaits.h"
#include "shared/survey/machineidentity.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using marok::config::TClientOptionsUploader;

// Python: Base64 from stdin, inflated with zlib, to stdout.
const QString INFLATE_BASE64 = QStringLiteral(
    "import base64, sys, zlib\n"
    "sys.stdout.buffer.write(zlib.decompress(base64.b64decode(sys.stdin.buffer.read())))\n");

class ClientOptionsUploaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_server.listen());
        m_server.setDefaultResponse({200, R"({"errorCode":0})", {}, 0, false});
    }

    bool waitForRequests(int count)
    {
        return QTest::qWaitFor([&] { return m_server.requests().size() >= count; },
                               marok::test::waitLimitMilliseconds());
    }

    marok::test::TFakeHttpServer m_server;
};

TEST_F(ClientOptionsUploaderTest, PostsTheDocumentOnceWithTheCompressedOptions)
{
    marok::config::TClientOptions options;
    options.setIntOption(marok::config::EClientOption::FrameRateLimit, 144);
    TClientOptionsUploader uploader(m_server.url(QStringLiteral("/hardware")));

    uploader.upload(QStringLiteral("player@example.invalid"), options.toCompressedBase64());
    uploader.upload(QStringLiteral("player@example.invalid"), options.toCompressedBase64());
    EXPECT_TRUE(uploader.hasUploaded());

    ASSERT_TRUE(waitForRequests(1));
    // Time for a second request to arrive, had one been sent.
    QTest::qWait(200);
    ASSERT_EQ(m_server.requests().size(), 1);
    EXPECT_EQ(m_server.requests()[0].method, "POST");
    EXPECT_EQ(m_server.requests()[0].path, "/hardware");
    const QJsonObject document = QJsonDocument::fromJson(m_server.requests()[0].body).object();
    EXPECT_EQ(document.keys(), QStringList({"account", "clientID", "config", "dataType"}));
    EXPECT_EQ(document.value(QStringLiteral("dataType")).toInt(), 4);
    EXPECT_EQ(document.value(QStringLiteral("clientID")).toString(), ::shared::machineIdentifier());
    EXPECT_EQ(document.value(QStringLiteral("account")).toString(), QStringLiteral("player@example.invalid"));

    const marok::test::TProcessResult inflated = marok::test::runPython(
        INFLATE_BASE64, {}, document.value(QStringLiteral("config")).toString().toUtf8());
    ASSERT_TRUE(inflated.started);
    ASSERT_EQ(inflated.exitCode, 0) << inflated.standardError.toStdString();
    EXPECT_EQ(inflated.standardOutput, options.toJson().toJson(QJsonDocument::Compact));
    EXPECT_EQ(QJsonDocument::fromJson(inflated.standardOutput)
                  .object()
                  .value(QStringLiteral("options"))
                  .toObject()
                  .value(QStringLiteral("frameRateLimit"))
                  .toInt(),
              144);
}

TEST_F(ClientOptionsUploaderTest, AFailedPostStillCountsAsTheUpload)
{
    m_server.setDefaultResponse({500, "broken", {}, 0, false});
    TClientOptionsUploader uploader(m_server.url(QStringLiteral("/hardware")));

    uploader.upload(QStringLiteral("a"), QByteArray("eJwDAAAAAAE="));
    ASSERT_TRUE(waitForRequests(1));
    uploader.upload(QStringLiteral("a"), QByteArray("eJwDAAAAAAE="));
    QTest::qWait(200);

    EXPECT_EQ(m_server.requests().size(), 1);
}

}  // namespace
