/*
 * Connects premium time to the item prices and builds the callback that announces loot drops. Both
 * functions work on objects owned elsewhere and keep no state in this file.
 */
#include "game/analyserwiring.h"

#include "chat/chatchannelstorage.h"
#include "chat/chatmessagemode.h"
#include "chat/textstorage.h"
#include "cyclopedia/itempricestorage.h"
#include "game/premiumtimestorage.h"
#include "shared/clock/clockservice.h"

#include <QColor>
#include <QDateTime>

namespace marok::game {

void connectPremiumToItemPrices(const std::shared_ptr<TPremiumTimeStorage>& pPremiumTimeStorage,
                                marok::cyclopedia::TItemPriceStorage* pItemPriceStorage)
{
    if (!pPremiumTimeStorage || !pItemPriceStorage)
        return;
    // Qt::UniqueConnection recognises duplicates only for pointers to member functions; with a
    // lambda as the slot, repeated calls would add connections.
    QObject::connect(pPremiumTimeStorage.get(), &TPremiumTimeStorage::premiumTimeChanged, pItemPriceStorage,
                     &marok::cyclopedia::TItemPriceStorage::onPremiumTimeChanged, Qt::UniqueConnection);
    // The storage is set before the manual call, which brings the prices up to date at once; the
    // signal reports later changes only.
    pItemPriceStorage->setPremiumTimeStorage(pPremiumTimeStorage);
    pItemPriceStorage->onPremiumTimeChanged();
}

std::function<void(const QString&)> makeLootDropNotification(std::weak_ptr<marok::chat::TChatChannelStorage> pChat,
                                                             std::weak_ptr<marok::chat::TTextStorage> pTexts,
                                                             std::shared_ptr<::shared::IClockService> pClock)
{
    // The callback owns the clock but holds the chat and text storages weakly, so it does not keep
    // them alive. Each is locked separately, and one that is gone does not stop the other.
    return [pChat = std::move(pChat), pTexts = std::move(pTexts), pClock = std::move(pClock)](const QString& text) {
        const QColor color = marok::chat::getChatChannelColor(marok::chat::EChatmessageMode::CHANNEL_HIGHLIGHT);
        // A loot line, whose formatting makes the colour codings coloured text.
        if (const auto pChatChannels = pChat.lock())
            pChatChannels->addLootLine(pClock ? pClock->currentDateTime() : QDateTime::currentDateTime(), color, text);
        if (const auto pTextStorage = pTexts.lock())
            pTextStorage->setStatusLineMessage(text, color, true);
    };
}

}  // namespace marok::game
