#pragma once

namespace marok::shared {

// The client's way onto the system clipboard, made once and shared; it puts text there only
// after the URL tools have defused it. Its operations arrive with their first user.
class TMarokClipboardHelper
{
public:
    virtual ~TMarokClipboardHelper() = default;
};

}  // namespace marok::shared
