/*
 * Wraps the QML items that the tutorial overlay puts on screen and filters the hint text they
 * show. The shared holder guards its pointer and compares before it writes, so the controllers
 * built on it can be fed the same values every frame. Highlights turn a hint into QML properties,
 * and the trail reads its two end points from the highlights. The highlights therefore need their
 * geometry before the trail is updated.
 */
#include "gamewindow/tutorial/tutorialoverlayitems.h"

#include <QRegularExpression>
#include <QVariant>

namespace marok::gamewindow {

TTutorialOverlayHeldItem::TTutorialOverlayHeldItem(QQuickItem* pItem)
    : m_pItem(pItem)
{
}

TTutorialOverlayHeldItem::~TTutorialOverlayHeldItem()
{
    // The scene can destroy the item before its holder goes; the QPointer is then null and nothing
    // is left to remove.
    if (m_pItem.isNull())
        return;
    m_pItem->setParentItem(nullptr);
    m_pItem->setVisible(false);
    m_pItem->deleteLater();
}

void TTutorialOverlayHeldItem::setGeometry(const QRectF& rectangle)
{
    if (m_pItem.isNull())
        return;
    if (m_pItem->x() != rectangle.x())
        m_pItem->setX(rectangle.x());
    if (m_pItem->y() != rectangle.y())
        m_pItem->setY(rectangle.y());
    if (m_pItem->width() != rectangle.width())
        m_pItem->setWidth(rectangle.width());
    if (m_pItem->height() != rectangle.height())
        m_pItem->setHeight(rectangle.height());
}

void TTutorialOverlayHeldItem::setProperty(const char* name, const QVariant& value)
{
    // The name must match a property the QML declares: an undeclared one reads as an invalid
    // value, and Qt would then add a dynamic property that no binding sees.
    if (!m_pItem.isNull() && m_pItem->property(name) != value)
        m_pItem->setProperty(name, value);
}

TTutorialOverlayItemController::~TTutorialOverlayItemController() = default;

void TTutorialOverlayItemController::applyHint(const TTutorialMarkerHint& hint, const QString& caption)
{
    setProperty("htmlText", restrictedTutorialHintMarkup(hint.htmlText));
    setProperty("caption", caption);
    setProperty("showBorder", hint.showBorder);
    setProperty("textAnchor", hint.textAnchor);
}

QPointF TTutorialOverlayItemController::centre() const
{
    const QQuickItem* pItem = item();
    if (pItem == nullptr)
        return {};
    // In the coordinates of the item's parent, as x and y are: x 10 with width 40 gives 30.
    return {pItem->x() + pItem->width() / 2, pItem->y() + pItem->height() / 2};
}

TTutorialOverlayMouseFilterController::~TTutorialOverlayMouseFilterController() = default;

TTutorialOverlayMouseTrailAnimationController::~TTutorialOverlayMouseTrailAnimationController() = default;

void TTutorialOverlayMouseTrailAnimationController::update(std::weak_ptr<TTutorialOverlayItemController> pSource,
                                                           std::weak_ptr<TTutorialOverlayItemController> pDestination,
                                                           int animationType)
{
    // Held weakly, so that the trail does not keep a highlight on screen after its marker is gone.
    m_pSource = std::move(pSource);
    m_pDestination = std::move(pDestination);
    m_animationType = animationType;
    if (const auto pSourceItem = m_pSource.lock())
        setProperty("sourcePoint", pSourceItem->centre());
    if (const auto pDestinationItem = m_pDestination.lock())
        setProperty("destinationPoint", pDestinationItem->centre());
    setProperty("animationType", animationTypeName(m_animationType));
}

QString TTutorialOverlayMouseTrailAnimationController::animationTypeName(int animationType)
{
    switch (animationType) {
    case DragAndDrop:
        return QStringLiteral("draganddrop");
    case MultiUse:
        return QStringLiteral("multiuse");
    default:
        return QStringLiteral("none");
    }
}

QString restrictedTutorialHintMarkup(const QString& html)
{
    // Matched on the escaped text: "<" is "&lt;", ">" "&gt;" and a double quote "&quot;".
    static const QRegularExpression allowedTag(
        QStringLiteral("&lt;(/?)(b|i|u)&gt;|&lt;br\\s*/?&gt;|&lt;/font&gt;"
                       "|&lt;font\\s+color=(?:&quot;|')?(#[0-9a-f]{3,8}|[a-z]{1,20})(?:&quot;|')?\\s*&gt;"),
        QRegularExpression::CaseInsensitiveOption);
    // Escaping comes first, so every tag starts as plain text and the loop turns back only those
    // on the list; an img tag stays visible as text. An entity already in the hint gets its
    // ampersand escaped too, so it cannot match as a tag.
    const QString escaped = html.toHtmlEscaped();
    QString result;
    result.reserve(escaped.size());
    int from = 0;
    auto match = allowedTag.globalMatch(escaped);
    while (match.hasNext()) {
        const QRegularExpressionMatch found = match.next();
        result += escaped.midRef(from, found.capturedStart() - from);
        const QString whole = found.captured(0).toLower();
        // Only an opening font tag fills group 3. The pattern limits it to a hash with 3 to 8 hex
        // digits or to 1 to 20 letters, so the value cannot end the quoted attribute early.
        if (!found.captured(3).isEmpty())
            result += QStringLiteral("<font color=\"%1\">").arg(found.captured(3));
        else if (whole.startsWith(QLatin1String("&lt;br")))
            result += QStringLiteral("<br/>");
        else if (whole == QLatin1String("&lt;/font&gt;"))
            result += QStringLiteral("</font>");
        else
            result += QStringLiteral("<%1%2>").arg(found.captured(1), found.captured(2).toLower());
        from = found.capturedEnd();
    }
    // The text after the last tag; without a match, from is still 0 and this is the whole escaped
    // hint.
    result += escaped.midRef(from);
    return result;
}

}  // namespace marok::gamewindow
