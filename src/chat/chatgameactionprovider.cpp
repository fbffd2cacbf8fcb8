#include "chat/chatgameactionprovider.h"

namespace marok::chat {

TChatGameActionProvider::TChatGameActionProvider() = default;

TChatGameActionProvider::~TChatGameActionProvider() = default;

}  // namespace marok::chat
