/*
 * Goes through the news markup in two passes and returns a rewritten copy. The first copies the
 * text piece by piece and leaves out each matched image tag whose source is missing or not a local
 * resource. The second runs over that result and renames background attributes and style
 * addresses.
 */
#include "gamewindow/news/newshtml.h"

#include <QRegularExpression>

namespace marok::gamewindow {

namespace {

// Only the client's own resources, written plainly: anything else (an entity-written scheme
// included) could make the view fetch it.
bool isLocalImageSource(const QString& source)
{
    const QString trimmed = source.trimmed();
    return trimmed.startsWith(QLatin1String("qrc:/"), Qt::CaseInsensitive) || trimmed.startsWith(QLatin1String(":/"));
}

}  // namespace

QString newsHtmlWithoutRemoteImages(const QString& newsHtml)
{
    static const QRegularExpression image(QStringLiteral("<img\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression source(QStringLiteral("\\bsrc\\s*=\\s*(\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"),
                                           QRegularExpression::CaseInsensitiveOption);
    QString result;
    result.reserve(newsHtml.size());
    int copiedUpTo = 0;
    QRegularExpressionMatchIterator images = image.globalMatch(newsHtml);
    while (images.hasNext()) {
        const QRegularExpressionMatch tag = images.next();
        const QRegularExpressionMatch src = source.match(tag.captured(0));
        QString address;
        // The alternatives exclude each other, so at most one group holds text and joining them
        // gives the address however it was quoted: src='a.png' fills group 3 alone.
        for (int group = 2; group <= 4 && src.hasMatch(); ++group)
            address += src.captured(group);
        result += newsHtml.midRef(copiedUpTo, tag.capturedStart() - copiedUpTo);
        // A dropped tag is skipped whole, while the text around it is copied unchanged.
        if (src.hasMatch() && isLocalImageSource(address))
            result += tag.captured(0);
        copiedUpTo = tag.capturedEnd();
    }
    result += newsHtml.midRef(copiedUpTo);
    // Table and body backgrounds and style sheets load images too.
    static const QRegularExpression backgroundAttribute(QStringLiteral("\\bbackground\\s*="),
                                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression styleUrl(QStringLiteral("\\burl\\s*\\("),
                                             QRegularExpression::CaseInsensitiveOption);
    // Renaming keeps the markup's shape: background="x" becomes data-dropped="x", and url(x)
    // becomes dropped(x).
    result.replace(backgroundAttribute, QStringLiteral("data-dropped="));
    result.replace(styleUrl, QStringLiteral("dropped("));
    return result;
}

}  // namespace marok::gamewindow
