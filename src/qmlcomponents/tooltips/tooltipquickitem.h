#pragma once

#include "qmlcomponents/tooltips/tooltipareaquickitem.h"

#include <QString>

namespace marok::qmlcomponents {

// "Tooltip": the ordinary text tooltip. All of them share one delegate, the tooltip template,
// which shows `text` (rich text only with `useRichText`, whose callers escape outside texts);
// an empty text shows nothing.
class TTooltipQuickItem : public TTooltipAreaQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged FINAL)
    Q_PROPERTY(int maxWidth READ maxWidth WRITE setMaxWidth NOTIFY maxWidthChanged FINAL)
    Q_PROPERTY(bool useRichText READ useRichText WRITE setUseRichText NOTIFY useRichTextChanged FINAL)

public:
    explicit TTooltipQuickItem(QQuickItem* pParent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    int maxWidth() const { return m_maxWidth; }
    void setMaxWidth(int maxWidth);
    bool useRichText() const { return m_useRichText; }
    void setUseRichText(bool useRichText);

Q_SIGNALS:
    void textChanged();
    void maxWidthChanged();
    void useRichTextChanged();

protected:
    void componentComplete() override;

private Q_SLOTS:
    void onBeforeTooltipShow();

private:
    void passToTooltip(const char* property, const QVariant& value);

    QString m_text;
    int m_maxWidth = 0;
    bool m_useRichText = false;
    // A template that failed to load keeps the tooltip suppressed whatever its text.
    bool m_templateBroken = false;
};

}  // namespace marok::qmlcomponents
