// The shop's image manager against a web service on loopback: the addresses it asks for, one
// download per address at a time, the memory cache, and what it refuses to decode.
#include "main/fakehttpserver.h"
#include "main/testwaits.h"
#include "shared/network/downloadpool.h"
#include "shared/network/networkaccessmanagerwrapper.h"
#include "sprites/spritesheetdecompressorsynchronous.h"
#include "store/images/dynamicallyloadedimagemanager.h"

#include <QBuffer>
#include <QImage>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

namespace dynamicallyloadedimagemanager_test {

using marok::store::TDynamicallyLoadedImageManager;
using marok::store::TImageRequest;
using marok::test::TFakeHttpResponse;
using marok::test::TFakeHttpServer;
using marok::test::waitLimitMilliseconds;

// The tests look at the size of an image and never at its colour, so one fill serves for all. The
// format can be changed to get a body that is a valid image but not a PNG.
QByteArray encodedShopImage(const QSize& size, const char* format = "PNG")
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor(200, 40, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

TFakeHttpResponse shopImageResponse(const QByteArray& body, int status = 200)
{
    TFakeHttpResponse response;
    response.status = status;
    response.body = body;
    return response;
}

// Every test gets a new fixture, and with it an empty image cache and a server without recorded
// requests.
class ShopImageManager : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The server must be listening first, since the base address below is taken from it.
        ASSERT_TRUE(m_server.listen());
        // The server sends this 32 by 32 image whatever size the path asks for, so a request for
        // size 64 is also answered with 32 by 32 pixels.
        m_server.setDefaultResponse(shopImageResponse(encodedShopImage(QSize(32, 32))));
        m_manager.setBaseUrl(m_server.url(QStringLiteral("/shop/images")));
    }

    // Waits for the next answer of either kind.
    bool waitForAnswers(int count)
    {
        // The count is the total since the spies were made or last cleared, not the number of new
        // answers: after one answer, the next is awaited with 2. It returns at once when the total
        // is already reached, as after a refusal made inside requestImage.
        return QTest::qWaitFor([&] { return m_ready.size() + m_errors.size() >= count; }, waitLimitMilliseconds());
    }

    TFakeHttpServer m_server;
    TDynamicallyLoadedImageManager m_manager;
    // The spies take the address of the manager when they are constructed, so they must stay
    // declared after it.
    QSignalSpy m_ready{&m_manager, &TDynamicallyLoadedImageManager::imageReady};
    QSignalSpy m_errors{&m_manager, &TDynamicallyLoadedImageManager::imageDownloadOrDecodingError};
};

struct TRequestPathCase
{
    const char* name;
    const char* basePath;
    TImageRequest request;
    // The path as it stands in the request, with its percent escapes still in place.
    const char* expectedPath;
};

// Adds the parameter to the common fixture. The plain tests of the base fixture are not repeated
// for each case.
class ShopImageAddresses
    : public ShopImageManager
    , public ::testing::WithParamInterface<TRequestPathCase>
{
};

TEST_P(ShopImageAddresses, AskTheSizeFolderForTheKeyAsOneSegment)
{
    // Replaces the base address that SetUp has set.
    m_manager.setBaseUrl(m_server.url(QString::fromLatin1(GetParam().basePath)));
    m_manager.requestImage(GetParam().request);
    ASSERT_TRUE(waitForAnswers(1));
    ASSERT_EQ(m_ready.size(), 1);
    // The signal carries the request first and the image second, so a listener can tell which of
    // its requests is answered.
    EXPECT_EQ(m_ready.at(0).at(0).value<TImageRequest>(), GetParam().request);
    EXPECT_EQ(m_ready.at(0).at(1).value<QImage>().size(), QSize(32, 32));
    ASSERT_EQ(m_server.requests().size(), 1);
    EXPECT_EQ(m_server.requests().at(0).path, QByteArray(GetParam().expectedPath));
}

// A base with or without a closing slash gives the same path. The side becomes a folder, and 0 by
// 0 leaves that folder out. The key is escaped as a whole: "a b" at 13 ends in 13/a%20b, and a
// slash inside a key turns into %2F, so a key that starts with two dots still names one entry in
// its folder.
INSTANTIATE_TEST_SUITE_P(
    Requests, ShopImageAddresses,
    ::testing::Values(
        TRequestPathCase{"BaseWithoutSlash", "/shop", {"sword", 32, 32}, "/shop/32/sword"},
        TRequestPathCase{"BaseWithSlash", "/shop/", {"sword", 64, 64}, "/shop/64/sword"},
        TRequestPathCase{"Tiny", "/shop", {"a b", 13, 13}, "/shop/13/a%20b"},
        TRequestPathCase{"KeyWithSeparators", "/shop", {"../x/y?z#w%", 32, 32}, "/shop/32/..%2Fx%2Fy%3Fz%23w%25"},
        TRequestPathCase{"OutfitBaseWithoutSlash", "/store", {"outfit.png", 32, 32}, "/store/32/outfit.png"},
        TRequestPathCase{"OutfitBaseWithSlash", "/store/", {"outfit.png", 32, 32}, "/store/32/outfit.png"},
        TRequestPathCase{
            "KeyWithSpaceAndParent", "/store/", {"a b/../c?d#e", 32, 32}, "/store/32/a%20b%2F..%2Fc%3Fd%23e"},
        // A featured offer's banner: the whole picture, at the folder itself.
        TRequestPathCase{"WholePicture", "/store/", {"featured.png", 0, 0}, "/store/featured.png"},
        TRequestPathCase{"WholePictureBaseWithoutSlash", "/store", {"featured.png", 0, 0}, "/store/featured.png"},
        TRequestPathCase{"WholePictureKeyWithSeparators", "/store/", {"../x?y", 0, 0}, "/store/..%2Fx%3Fy"}),
    [](const auto& info) { return std::string(info.param.name); });

// Refused at once, before requestImage returns, and nothing reaches the server.
TEST_F(ShopImageManager, UnservableRequestsFailAtOnce)
{
    // The rows that use the fixture's base address copy it here, before the loop starts to change
    // it. Each row breaks one thing: either the request is bad and the base good, or the base is
    // bad and the request good.
    const struct
    {
        const char* name;
        QUrl baseUrl;
        TImageRequest request;
    } refusals[] = {
        {"size 16", m_manager.baseUrl(), {"sword", 16, 16}},
        {"size 48", m_manager.baseUrl(), {"sword", 48, 48}},
        {"not square", m_manager.baseUrl(), {"sword", 32, 64}},
        {"one side of the whole picture", m_manager.baseUrl(), {"sword", 0, 32}},
        {"whole picture of the parent folder", m_manager.baseUrl(), {"..", 0, 0}},
        {"empty key", m_manager.baseUrl(), {"", 32, 32}},
        {"parent folder key", m_manager.baseUrl(), {"..", 32, 32}},
        {"no base address", QUrl(), {"sword", 32, 32}},
        {"relative base address", QUrl(QStringLiteral("shop/images")), {"sword", 32, 32}},
        {"local file base", QUrl(QStringLiteral("file:///x")), {"sword", 32, 32}},
        {"plain http beyond this machine", QUrl(QStringLiteral("http://shop.invalid/images")), {"sword", 32, 32}},
        {"base with a query", m_server.url(QStringLiteral("/shop?size=")), {"sword", 32, 32}},
        {"base with a fragment", m_server.url(QStringLiteral("/shop#top")), {"sword", 32, 32}},
    };
    for (const auto& refusal : refusals) {
        // Names the row in failure messages, as all rows share the same assertions.
        SCOPED_TRACE(refusal.name);
        m_manager.setBaseUrl(refusal.baseUrl);
        // Without this the errors of earlier rows would add up and the count of one would fail
        // from the second row on.
        m_errors.clear();
        m_manager.requestImage(refusal.request);
        // No event loop has run since the request, so the error must have been emitted inside the
        // call.
        ASSERT_EQ(m_errors.size(), 1);
        EXPECT_EQ(m_errors.at(0).at(0).value<TImageRequest>(), refusal.request);
    }
    // A download started by mistake needs the event loop to reach the server; this gives it the
    // chance before the request list is checked.
    QTest::qWait(50);
    EXPECT_TRUE(m_server.requests().isEmpty());
    EXPECT_TRUE(m_ready.isEmpty());
}

// A plain http address of another host is never fetched; the refusal still answers the request.
TEST_F(ShopImageManager, RefusesPlainHttpBeyondThisMachine)
{
    // Path and request are those that the loopback server answers in other tests, so the host is
    // what makes the difference.
    m_manager.setBaseUrl(QUrl(QStringLiteral("http://shop.invalid/images")));
    m_manager.requestImage({"sword", 32, 32});
    ASSERT_TRUE(waitForAnswers(1));
    EXPECT_EQ(m_errors.size(), 1);
    EXPECT_TRUE(m_server.requests().isEmpty());
}

TEST_F(ShopImageManager, OneDownloadPerAddressThenTheCacheAnswers)
{
    TFakeHttpResponse held = shopImageResponse(encodedShopImage(QSize(32, 32)));
    // The answer is held back so that the first download is certainly still running when the
    // second request comes in.
    held.hold = true;
    m_server.setDefaultResponse(held);
    m_manager.requestImage({"sword", 32, 32});
    m_manager.requestImage({"sword", 32, 32});
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_server.heldRequestCount() == 1; }, waitLimitMilliseconds()));
    // A second download for the same address would reach the server during this pause.
    QTest::qWait(50);
    EXPECT_EQ(m_server.requests().size(), 1);
    // Later downloads must not be held, or the request for size 64 at the end would never be
    // answered.
    m_server.setDefaultResponse(shopImageResponse(encodedShopImage(QSize(32, 32))));
    m_server.releaseHeldRequests();
    ASSERT_TRUE(waitForAnswers(1));
    QTest::qWait(50);
    EXPECT_EQ(m_ready.size(), 1) << "the second request for the same address waits with the first";

    // Answered from memory before requestImage returns.
    m_manager.requestImage({"sword", 32, 32});
    // Checked without waiting, so the cached image has to be delivered inside the call. The
    // unchanged number of server requests shows that nothing was downloaded for it.
    EXPECT_EQ(m_ready.size(), 2);
    EXPECT_EQ(m_server.requests().size(), 1);
    // Another size is another image.
    m_manager.requestImage({"sword", 64, 64});
    // Three answers in total: the shared download, the one from memory and this new size.
    ASSERT_TRUE(waitForAnswers(3));
    EXPECT_EQ(m_server.requests().size(), 2);
}

struct TBadDownloadCase
{
    const char* name;
    TFakeHttpResponse response;
};

class ShopImageBadDownloads
    : public ShopImageManager
    , public ::testing::WithParamInterface<TBadDownloadCase>
{
};

// Each ends in one error for the request, and an error is not cached: the next request asks again.
TEST_P(ShopImageBadDownloads, AnswerWithAnError)
{
    m_server.setDefaultResponse(GetParam().response);
    const TImageRequest request{"sword", 32, 32};
    m_manager.requestImage(request);
    // Waits for either kind of answer, so an image delivered by mistake fails the next checks at
    // once and not only after a timeout.
    ASSERT_TRUE(waitForAnswers(1));
    ASSERT_EQ(m_errors.size(), 1);
    EXPECT_EQ(m_errors.at(0).at(0).value<TImageRequest>(), request);
    EXPECT_TRUE(m_ready.isEmpty());

    m_manager.requestImage(request);
    // The total now includes the first error, hence 2.
    ASSERT_TRUE(waitForAnswers(2));
    EXPECT_EQ(m_server.requests().size(), 2);
}

// The cut PNG keeps 60 bytes, enough for the signature and the header chunk, which end at byte 33,
// so its size is readable but its pixels are not complete. The BMP is a proper image and is
// refused for its format. Two cases are built from the manager's own limits and move with them:
// one side is a pixel too long, and the padding alone already has the maximum length, so the PNG
// before it takes the body over the limit.
INSTANTIATE_TEST_SUITE_P(
    Downloads, ShopImageBadDownloads,
    ::testing::Values(
        TBadDownloadCase{"NotFound", shopImageResponse("missing", 404)},
        TBadDownloadCase{"GarbageBytes", shopImageResponse(QByteArray(300, '\x5a'))},
        TBadDownloadCase{"TruncatedPng", shopImageResponse(encodedShopImage(QSize(32, 32)).left(60))},
        TBadDownloadCase{"OtherFormat", shopImageResponse(encodedShopImage(QSize(32, 32), "BMP"))},
        TBadDownloadCase{
            "HugeDimensions",
            shopImageResponse(encodedShopImage(QSize(TDynamicallyLoadedImageManager::MAXIMUM_IMAGE_SIDE + 1, 2)))},
        TBadDownloadCase{"TooLong",
                         shopImageResponse(encodedShopImage(QSize(32, 32))
                                           + QByteArray(TDynamicallyLoadedImageManager::MAXIMUM_IMAGE_BYTES, 0))},
        TBadDownloadCase{"EmptyBody", shopImageResponse(QByteArray())},
        TBadDownloadCase{"WideHeader", shopImageResponse(encodedShopImage(QSize(2000, 10)))},
        TBadDownloadCase{"TwoMebibytes", shopImageResponse(QByteArray(2 * 1024 * 1024, 'x'))}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopImageManager, ADeadServerAnswersWithAnError)
{
    QTcpServer closedPort;
    // No port is given, so the system picks a free one.
    ASSERT_TRUE(closedPort.listen(QHostAddress::LocalHost));
    // Must be read before the server closes, since a closed server reports port 0.
    const quint16 port = closedPort.serverPort();
    closedPort.close();
    m_manager.setBaseUrl(QUrl(QStringLiteral("http://127.0.0.1:%1/shop").arg(port)));
    m_manager.requestImage({"sword", 13, 13});
    ASSERT_TRUE(waitForAnswers(1));
    EXPECT_EQ(m_errors.size(), 1);
}

// Counts what reaches the decoder, and decodes on the calling thread.
class TCountingShopImageDecoder : public marok::sprites::TSpritesheetDecompressorSynchronous
{
public:
    // Counts the call and then decodes as the base class does, so the manager works as usual with
    // this decoder.
    void decompress(marok::sprites::TSpritesheetID SpritesheetID,
                    marok::sprites::TCompressedSpritesheetPointer pCompressedSpritesheet) override
    {
        // Counted before decoding, so that a body which fails to decode is counted too.
        ++decodings;
        TSpritesheetDecompressorSynchronous::decompress(std::move(SpritesheetID), std::move(pCompressedSpritesheet));
    }
    int decodings = 0;
};

TEST(ShopImageDecoding, OnlyCheckedBodiesReachTheDecoder)
{
    TFakeHttpServer server;
    ASSERT_TRUE(server.listen());
    // The test keeps its own pointer, because the counter is read while the manager uses the
    // decoder.
    auto pDecoder = std::make_shared<TCountingShopImageDecoder>();
    TDynamicallyLoadedImageManager manager(
        std::make_unique<::shared::TDownloadPool>(2, std::make_unique<::shared::QNetworkAccessManagerWrapper>()),
        nullptr, pDecoder);
    manager.setBaseUrl(server.url(QStringLiteral("/store/")));
    QSignalSpy ready(&manager, &TDynamicallyLoadedImageManager::imageReady);
    QSignalSpy errors(&manager, &TDynamicallyLoadedImageManager::imageDownloadOrDecodingError);
    // Like the fixture's wait, this counts all answers so far. The fixture is not used here
    // because its manager is built without a decoder of the test's own.
    const auto answered = [&](int count) {
        return QTest::qWaitFor([&] { return ready.size() + errors.size() >= count; }, waitLimitMilliseconds());
    };

    // A valid PNG, so only a check of its size before decoding can keep it from the decoder.
    server.setDefaultResponse(shopImageResponse(encodedShopImage(QSize(2000, 10))));
    manager.requestImage({"wide.png", 32, 32});
    ASSERT_TRUE(answered(1));
    server.setDefaultResponse(shopImageResponse(QByteArray(2 * 1024 * 1024, 'x')));
    // Each step uses another key, so no answer can come from the cache or join an earlier
    // download.
    manager.requestImage({"long.png", 32, 32});
    ASSERT_TRUE(answered(2));
    EXPECT_EQ(errors.size(), 2);
    EXPECT_EQ(pDecoder->decodings, 0);

    server.setDefaultResponse(shopImageResponse(encodedShopImage(QSize(64, 64))));
    manager.requestImage({"outfit.png", 64, 64});
    ASSERT_TRUE(answered(3));
    ASSERT_EQ(ready.size(), 1);
    EXPECT_EQ(ready.at(0).at(1).value<QImage>().size(), QSize(64, 64));
    // Shows that the manager really uses this decoder; without it, the zero above would also hold
    // for a decoder that is never called.
    EXPECT_EQ(pDecoder->decodings, 1);
}

}  // namespace dynamicallyloadedimagemanager_test
