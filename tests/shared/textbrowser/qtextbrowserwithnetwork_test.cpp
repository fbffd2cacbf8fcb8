// The text browser with network resources: downloaded bytes answer the document's remote
// resources and lay it out again; a failure is logged; nothing remote is fetched otherwise.

#include "shared/textbrowser/qtextbrowserwithnetwork.h"

#include "main/messagecapture.h"

#include <QBuffer>
#include <QImage>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

using shared::QTextBrowserWithNetwork;

// Names under .invalid are reserved and never resolve, so the tests hand over the bytes or the
// error themselves and need no network.
const QUrl IMAGE_URL(QStringLiteral("https://images.invalid/banner.png"));

// Encodes a plain red image in memory. Equal sizes give equal bytes, which lets a test compare
// stored data with a fresh call.
QByteArray pngOfSize(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST(TextBrowserWithNetwork, AFinishedDownloadIsKeptAndLaysTheDocumentOutAgain)
{
    QTextBrowserWithNetwork browser;
    browser.resize(400, 200);
    browser.setHtml(QStringLiteral("<p>before</p><img src=\"%1\"><p>after</p>").arg(IMAGE_URL.toString()));
    // The width is fixed before each measurement, here and after the download, so that the two
    // heights differ by the image and not by other line breaks.
    browser.document()->setTextWidth(400);
    const qreal heightWithoutImage = browser.document()->size().height();
    ASSERT_GT(heightWithoutImage, 0);
    EXPECT_FALSE(browser.document()->resource(QTextDocument::ImageResource, IMAGE_URL).isValid());
    // At 300 pixels the image is far taller than the placeholder, and the check for 250 more
    // leaves room for the placeholder that goes away.
    const QByteArray png = pngOfSize(40, 300);

    browser.onDownloadFinished(IMAGE_URL, png);

    ASSERT_TRUE(browser.getDownloadedResources().contains(IMAGE_URL));
    EXPECT_EQ(browser.getDownloadedResources().value(IMAGE_URL).toByteArray(), png);
    // The resource comes back as the downloaded bytes, not as a decoded image.
    EXPECT_EQ(browser.loadResource(QTextDocument::ImageResource, IMAGE_URL).toByteArray(), png);
    // The new layout asked for the image again and gave it its place.
    browser.document()->setTextWidth(400);
    EXPECT_TRUE(browser.document()->resource(QTextDocument::ImageResource, IMAGE_URL).isValid());
    // In place of the small placeholder of a missing image.
    EXPECT_GE(browser.document()->size().height(), heightWithoutImage + 250);
}

TEST(TextBrowserWithNetwork, ALaterDownloadReplacesTheEarlierBytes)
{
    QTextBrowserWithNetwork browser;
    browser.onDownloadFinished(IMAGE_URL, pngOfSize(1, 1));
    browser.onDownloadFinished(IMAGE_URL, pngOfSize(2, 2));

    // The address is the key: a second download of it overwrites the entry instead of adding one.
    EXPECT_EQ(browser.getDownloadedResources().size(), 1);
    EXPECT_EQ(browser.getDownloadedResources().value(IMAGE_URL).toByteArray(), pngOfSize(2, 2));
}

TEST(TextBrowserWithNetwork, ARemoteResourceNotDownloadedIsEmpty)
{
    QTextBrowserWithNetwork browser;
    // An invalid variant is the answer for a resource that is not there yet, and the ftp address
    // gets the same one.
    EXPECT_FALSE(browser.loadResource(QTextDocument::ImageResource, IMAGE_URL).isValid());
    EXPECT_FALSE(browser.loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("ftp://files.invalid/a.png")))
                     .isValid());
}

TEST(TextBrowserWithNetwork, AFailedDownloadIsLoggedWithTheErrorsName)
{
    // Installed before the browser exists, so the single warning expected below is counted over
    // its whole life.
    marok::test::TMessageCapture capture;
    QTextBrowserWithNetwork browser;
    browser.setHtml(QStringLiteral("<p>kept</p>"));
    // Taken from the browser and not from the text set above, because Qt writes its own full
    // markup. The failure must leave the document as it was and store nothing under the address.
    const QString html = browser.toHtml();

    browser.onDownloadFailed(IMAGE_URL, QNetworkReply::ContentNotFoundError, QStringLiteral("Not Found"));

    const QStringList warnings = capture.warnings();
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].startsWith(QStringLiteral("Download failed:"))) << warnings[0].toStdString();
    // The log carries the name of the error code besides the text that came with it, so both are
    // looked for.
    EXPECT_TRUE(warnings[0].contains(QStringLiteral("ContentNotFoundError"))) << warnings[0].toStdString();
    EXPECT_TRUE(warnings[0].contains(IMAGE_URL.toString())) << warnings[0].toStdString();
    EXPECT_TRUE(warnings[0].contains(QStringLiteral("Not Found")));
    EXPECT_EQ(browser.toHtml(), html);
    EXPECT_TRUE(browser.getDownloadedResources().isEmpty());
}

}  // namespace
