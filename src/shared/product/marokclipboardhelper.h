#pragma once

#include <memory>

namespace shared {
class TClipboardHelper;
}

namespace marok::shared {

class TMarokUrlTools;

// The client's way onto the system clipboard, made once and shared; it puts text there only
// after the URL tools have defused it. Its operations arrive with their first user.
class TMarokClipboardHelper
{
public:
    TMarokClipboardHelper() = default;
    TMarokClipboardHelper(std::shared_ptr<::shared::TClipboardHelper> pClipboardHelper,
                          std::shared_ptr<TMarokUrlTools> pUrlTools)
        : m_pClipboardHelper(std::move(pClipboardHelper))
        , m_pUrlTools(std::move(pUrlTools))
    {
    }
    virtual ~TMarokClipboardHelper() = default;

private:
    std::shared_ptr<::shared::TClipboardHelper> m_pClipboardHelper;
    std::shared_ptr<TMarokUrlTools> m_pUrlTools;
};

}  // namespace marok::shared
