#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace marok::cyclopedia {
class TItemPriceStorage;
}
namespace marok::chat {
class TChatChannelStorage;
class TTextStorage;
}  // namespace marok::chat
namespace shared {
class IClockService;
}

namespace marok::game {

class TPremiumTimeStorage;

// The item prices count custom prices only with premium time: they follow the premium storage
// from now on, connected once however often this is called. Either may be null.
void connectPremiumToItemPrices(const std::shared_ptr<TPremiumTimeStorage>& pPremiumTimeStorage,
                                marok::cyclopedia::TItemPriceStorage* pItemPriceStorage);

// How the loot tracker tells the player of a drop: a line in the server log and the status text,
// both in the highlight colour. The text is plain text with colour codings and goes to both as
// such: the chat line and the map's status line colour the codings themselves. Storages gone by
// then are skipped.
std::function<void(const QString&)> makeLootDropNotification(std::weak_ptr<marok::chat::TChatChannelStorage> pChat,
                                                             std::weak_ptr<marok::chat::TTextStorage> pTexts,
                                                             std::shared_ptr<::shared::IClockService> pClock);

}  // namespace marok::game
