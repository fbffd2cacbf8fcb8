/*
 * Copies text to the system clipboard, with links sanitized by default. setText needs both
 * helpers, since the text passes through the URL tools first; setTextUnchanged bypasses them and
 * needs only the clipboard helper. A call that lacks a helper it needs returns silently.
 */
#include "shared/product/marokclipboardhelper.h"

#include "shared/clipboard/clipboardhelper.h"
#include "shared/product/marokurltools.h"

namespace marok::shared {

TMarokClipboardHelper::TMarokClipboardHelper(std::shared_ptr<::shared::TClipboardHelper> pClipboardHelper,
                                             std::shared_ptr<TMarokUrlTools> pUrlTools)
    : m_pClipboardHelper(std::move(pClipboardHelper))
    , m_pUrlTools(std::move(pUrlTools))
{
}

TMarokClipboardHelper::~TMarokClipboardHelper() = default;

void TMarokClipboardHelper::setText(const QString& text)
{
    if (!m_pClipboardHelper)
        return;
    // Without the rules nothing is copied: an unchecked link must not reach the clipboard.
    if (!m_pUrlTools)
        return;
    m_pClipboardHelper->setText(m_pUrlTools->sanitizeLinks(text));
}

void TMarokClipboardHelper::setTextUnchanged(const QString& text)
{
    if (m_pClipboardHelper)
        m_pClipboardHelper->setText(text);
}

}  // namespace marok::shared
