#pragma once

#include <QString>

#include <memory>

namespace shared {
class TClipboardHelper;
}

namespace marok::shared {

class TMarokUrlTools;

// The client's way onto the system clipboard, made once and shared; `setText` puts text there
// only after the URL tools have defused it. Without a clipboard helper nothing is copied.
class TMarokClipboardHelper
{
public:
    TMarokClipboardHelper() = default;
    TMarokClipboardHelper(std::shared_ptr<::shared::TClipboardHelper> pClipboardHelper,
                          std::shared_ptr<TMarokUrlTools> pUrlTools);
    virtual ~TMarokClipboardHelper();

    virtual void setText(const QString& text);
    virtual void setTextUnchanged(const QString& text);

private:
    std::shared_ptr<::shared::TClipboardHelper> m_pClipboardHelper;
    std::shared_ptr<TMarokUrlTools> m_pUrlTools;
};

}  // namespace marok::shared
