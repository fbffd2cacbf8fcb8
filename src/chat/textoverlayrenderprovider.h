#pragma once

#include <memory>

namespace marok::chat {

class TTextStorage;

// Draws the on-map texts: speech bubbles, status and info lines.
class TTextOverlayRenderProvider
{
public:
    explicit TTextOverlayRenderProvider(std::shared_ptr<marok::chat::TTextStorage> pTextStorage);
    virtual ~TTextOverlayRenderProvider();

    std::shared_ptr<marok::chat::TTextStorage> getTextStorage() const { return m_pTextStorage; }

private:
    std::shared_ptr<marok::chat::TTextStorage> m_pTextStorage;
};

}  // namespace marok::chat
