#include "game/analyserwiring.h"

#include "chat/chatchannelstorage.h"
#include "chat/chatmessagemode.h"
#include "chat/htmlformattinghelper.h"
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
    QObject::connect(pPremiumTimeStorage.get(), &TPremiumTimeStorage::premiumTimeChanged, pItemPriceStorage,
                     &marok::cyclopedia::TItemPriceStorage::onPremiumTimeChanged, Qt::UniqueConnection);
    pItemPriceStorage->setPremiumTimeStorage(pPremiumTimeStorage);
    pItemPriceStorage->onPremiumTimeChanged();
}

QString lootDropRichText(const QString& textWithColorCodings)
{
    // Escaping first leaves the codings intact (their characters are not HTML's) and makes their
    // contents rich text already, so the font tags take them as they are.
    QString rich = textWithColorCodings.toHtmlEscaped();
    marok::chat::THtmlFormattingHelper::replaceColorCodings(rich, [](const QColor& color, const QString& richText) {
        return QStringLiteral("<font color=\"%1\">%2</font>").arg(color.name(), richText);
    });
    return rich;
}

std::function<void(const QString&)> makeLootDropNotification(std::weak_ptr<marok::chat::TChatChannelStorage> pChat,
                                                             std::weak_ptr<marok::chat::TTextStorage> pTexts,
                                                             std::shared_ptr<::shared::IClockService> pClock)
{
    return [pChat = std::move(pChat), pTexts = std::move(pTexts), pClock = std::move(pClock)](const QString& text) {
        const QColor color = marok::chat::getChatChannelColor(marok::chat::EChatmessageMode::CHANNEL_HIGHLIGHT);
        // A loot line, whose formatting makes the colour codings coloured text.
        if (const auto pChatChannels = pChat.lock())
            pChatChannels->addLootLine(pClock ? pClock->currentDateTime() : QDateTime::currentDateTime(), color,
                                            text);
        if (const auto pTextStorage = pTexts.lock())
            pTextStorage->setStatusLineMessage(lootDropRichText(text), color, false);
    };
}

}  // namespace marok::game
