/*
 * Fills the shared template with this tooltip's text, width and text format. componentComplete()
 * installs the template as the delegate and connects onBeforeTooltipShow(), which hands all three
 * values to a new item before its creation completes; the setters pass later changes straight to a
 * visible one. Suppression follows the text and the state of the template.
 */
#include "qmlcomponents/tooltips/tooltipquickitem.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>
#include <QtDebug>

namespace marok::qmlcomponents {

namespace {

const QUrl TOOLTIP_TEMPLATE_URL(QStringLiteral("qrc:/qmlcomponents/TooltipTemplate.qml"));

// One component for every text tooltip of the process, made by the first that completes. A
// template that fails is kept too, so that its error is logged once.
QQmlComponent* sharedTooltipTemplate(QQmlEngine* pEngine)
{
    // The engine owns the component, so this pointer clears itself when the engine goes, and the
    // next call with an engine builds a new one.
    static QPointer<QQmlComponent> pTemplate;
    if (!pTemplate && pEngine != nullptr) {
        pTemplate = new QQmlComponent(pEngine, pEngine);
        pTemplate->loadUrl(TOOLTIP_TEMPLATE_URL);
        if (pTemplate->isError())
            qCritical().noquote() << "The tooltip template could not be loaded:" << pTemplate->errorString();
    }
    return pTemplate;
}

}  // namespace

TTooltipQuickItem::TTooltipQuickItem(QQuickItem* pParent)
    : TTooltipAreaQuickItem(pParent)
{
    setSuppressed(true);
}

void TTooltipQuickItem::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    setSuppressed(m_text.isEmpty() || m_templateBroken);
    passToTooltip("text", m_text);
    Q_EMIT textChanged();
}

void TTooltipQuickItem::setMaxWidth(int maxWidth)
{
    if (maxWidth == m_maxWidth)
        return;
    m_maxWidth = maxWidth;
    passToTooltip("tooltipMaxWidth", m_maxWidth);
    Q_EMIT maxWidthChanged();
}

void TTooltipQuickItem::setUseRichText(bool useRichText)
{
    if (useRichText == m_useRichText)
        return;
    m_useRichText = useRichText;
    passToTooltip("useRichText", m_useRichText);
    Q_EMIT useRichTextChanged();
}

void TTooltipQuickItem::componentComplete()
{
    TTooltipAreaQuickItem::componentComplete();
    QQmlComponent* pTemplate = sharedTooltipTemplate(qmlEngine(this));
    // Null means there was neither an engine nor a template made earlier; a failed template is
    // kept, so later tooltips end here too.
    if (pTemplate == nullptr || pTemplate->isError()) {
        m_templateBroken = true;
        setSuppressed(true);
        return;
    }
    if (delegate() != pTemplate)
        replaceDelegate(pTemplate);
    connect(this, &TTooltipAreaQuickItem::beforeTooltipShow, this, &TTooltipQuickItem::onBeforeTooltipShow,
            Qt::UniqueConnection);
}

void TTooltipQuickItem::onBeforeTooltipShow()
{
    passToTooltip("text", m_text);
    passToTooltip("tooltipMaxWidth", m_maxWidth);
    passToTooltip("useRichText", m_useRichText);
}

void TTooltipQuickItem::passToTooltip(const char* property, const QVariant& value)
{
    // Without a tooltip the value just waits in its member for the next show. The names must match
    // the template's properties: setProperty() takes an unknown name too and only adds a dynamic
    // property.
    if (QQuickItem* pTooltip = tooltipItem())
        pTooltip->setProperty(property, value);
}

}  // namespace marok::qmlcomponents
