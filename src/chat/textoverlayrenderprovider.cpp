#include "chat/textoverlayrenderprovider.h"

namespace marok::chat {

TTextOverlayRenderProvider::TTextOverlayRenderProvider(std::shared_ptr<marok::chat::TTextStorage> pTextStorage)
    : m_pTextStorage(std::move(pTextStorage))
{
}

TTextOverlayRenderProvider::~TTextOverlayRenderProvider() = default;

}  // namespace marok::chat
