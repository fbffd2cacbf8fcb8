#include "main/viewcheck.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QRectF>
#include <QTest>
#include <QUrl>

namespace marok::test {

namespace {

// Half a pixel for the rounding of fractional layouts.
constexpr qreal TOLERANCE = 0.5;
// How far above a cut text a tooltip may be attached: the text's own item, its row, its button.
constexpr int TOOLTIP_SEARCH_DEPTH = 4;

bool isA(const QObject* pObject, const char* className)
{
    return pObject->inherits(className);
}

QString nameOf(const QQuickItem* pItem)
{
    if (!pItem->objectName().isEmpty())
        return pItem->objectName();
    QString type = QString::fromLatin1(pItem->metaObject()->className());
    const int suffix = type.indexOf(QStringLiteral("_QML"));
    return suffix > 0 ? type.left(suffix) : type;
}

QString pathOf(const QQuickItem* pItem)
{
    QStringList names{nameOf(pItem)};
    for (const QQuickItem* pAbove = pItem->parentItem(); pAbove != nullptr; pAbove = pAbove->parentItem()) {
        if (!pAbove->objectName().isEmpty())
            names.prepend(pAbove->objectName());
    }
    return names.join(QLatin1Char('/'));
}

// A tooltip attached to the item (QML's ToolTip.text), or an item of the client's own tooltip
// areas among its children.
bool hasTooltip(const QQuickItem* pItem)
{
    for (const QObject* pChild : pItem->children()) {
        if (isA(pChild, "QQuickToolTipAttached") && !pChild->property("text").toString().isEmpty())
            return true;
        if (QString::fromLatin1(pChild->metaObject()->className()).contains(QLatin1String("TooltipArea")))
            return true;
    }
    return false;
}

bool tooltipGivesTheWholeText(const QQuickItem* pText)
{
    const QQuickItem* pItem = pText;
    for (int depth = 0; pItem != nullptr && depth <= TOOLTIP_SEARCH_DEPTH; ++depth, pItem = pItem->parentItem()) {
        if (hasTooltip(pItem))
            return true;
    }
    return false;
}

// A text of several lengths separated by U+009C, of which the view shows the longest that fits:
// a shorter form is its own choice, not a cut.
bool givesItsOwnShorterForms(const QQuickItem* pText)
{
    return pText->property("text").toString().contains(QChar(0x9C));
}

// Made by a file of the default style rather than the client's own style or the views.
bool isOfTheDefaultStyle(const QQuickItem* pItem)
{
    const QQmlContext* pContext = qmlContext(pItem);
    if (pContext == nullptr)
        return false;
    const QString url = pContext->baseUrl().toString();
    return url.contains(QLatin1String("/QtQuick/Controls.2/"));
}

bool shownByOpacity(const QQuickItem* pItem)
{
    for (; pItem != nullptr; pItem = pItem->parentItem()) {
        if (pItem->opacity() <= 0.0)
            return false;
    }
    return true;
}

void check(QQuickItem* pItem, const QRectF& shownArea, const QRectF& window, QStringList& faults)
{
    if (!pItem->isVisible() || pItem->opacity() <= 0.0)
        return;
    const QRectF area = pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height()));
    const QRectF shown = area.intersected(shownArea);
    const bool hasArea = pItem->width() > 0 && pItem->height() > 0;
    if (hasArea && !shown.isEmpty()) {
        if (!window.adjusted(-TOLERANCE, -TOLERANCE, TOLERANCE, TOLERANCE).contains(shown))
            faults << QStringLiteral("%1: outside the window (%2,%3 %4x%5)")
                          .arg(pathOf(pItem))
                          .arg(shown.x())
                          .arg(shown.y())
                          .arg(shown.width())
                          .arg(shown.height());
        if (isOfTheDefaultStyle(pItem))
            faults << QStringLiteral("%1: drawn by the default control style").arg(pathOf(pItem));
        if (isA(pItem, "QQuickText") && pItem->property("truncated").toBool() && !givesItsOwnShorterForms(pItem)
            && !tooltipGivesTheWholeText(pItem))
            faults << QStringLiteral("%1: \"%2\" is cut and no tooltip gives it whole")
                          .arg(pathOf(pItem), pItem->property("text").toString());
    }
    // A clipping item shows its children only inside itself.
    const QRectF childArea = pItem->clip() ? shownArea.intersected(area) : shownArea;
    if (pItem->clip() && childArea.isEmpty())
        return;
    for (QQuickItem* pChild : pItem->childItems())
        check(pChild, childArea, window, faults);
}

}  // namespace

QStringList unfinishedItemsOf(QQuickItem* pRoot, const QSizeF& windowSize)
{
    QStringList faults;
    if (pRoot == nullptr || !shownByOpacity(pRoot))
        return faults;
    const QRectF window(QPointF(0, 0), windowSize);
    // Everything the scene could draw, so that what lies beyond the window is seen.
    const QRectF everywhere(-1e6, -1e6, 2e6, 2e6);
    check(pRoot, everywhere, window, faults);
    return faults;
}

QStringList unfinishedItemsAtClientSizesOf(QQuickWindow& window, QQuickItem* pItem,
                                           const std::function<void(QSize)>& atSize)
{
    const QSize windowSize = window.size();
    QStringList faults;
    for (const QSize size : CLIENT_WINDOW_SIZES) {
        window.resize(size);
        if (atSize)
            atSize(size);
        if (!QTest::qWaitFor([&] { return window.contentItem()->size() == QSizeF(size); }))
            faults << QStringLiteral("the window did not take %1x%2").arg(size.width()).arg(size.height());
        for (const QString& fault : unfinishedItemsOf(pItem, size))
            faults << QStringLiteral("%1x%2 %3").arg(size.width()).arg(size.height()).arg(fault);
    }
    window.resize(windowSize);
    static_cast<void>(QTest::qWaitFor([&] { return window.contentItem()->size() == QSizeF(windowSize); }));
    return faults;
}

}  // namespace marok::test
