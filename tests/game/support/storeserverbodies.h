#pragma once

// The store's server bodies as the game server writes them, for tests that feed a session.
#include "serverbodywriter.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

namespace marok::test {

struct TStoreBodyCategory
{
    QString name;
    QString parent;
    quint8 state = 0;
};

struct TStoreBodyQuantity
{
    quint32 offerId = 0;
    quint16 amount = 1;
    quint32 price = 0;
    // Indexes into the message's reason table; the quantity is disabled when it has any.
    std::vector<quint16> disabledReasons;
    bool disabled = false;
    quint8 state = 0;
    quint32 saleEnd = 0;
    quint32 basePrice = 0;
};

struct TStoreBodyOffer
{
    QString name;
    std::vector<TStoreBodyQuantity> quantities;
    QString filterTag;
    quint16 popularity = 0;
    quint32 newness = 0;
};

struct TStoreBodyPage
{
    QString category;
    quint8 sortOrder = 0;
    QStringList filterTags;
    QString activeFilterTag;
    QStringList reasons;
    std::vector<TStoreBodyOffer> offers;
    // "Home" only: the featured offers' image names, each opening the main page.
    QStringList featuredImages;
    // "Search" only: the server has more offers than it sent.
    bool moreSearchResults = false;
};

inline QByteArray storeCategoriesBody(const std::vector<TStoreBodyCategory>& categories)
{
    TWireWriter writer(251);
    writer.u16(categories.size());
    for (const TStoreBodyCategory& category : categories)
        writer.text(category.name).u8(category.state).u8(1).text(category.name + ".png").text(category.parent);
    return writer.bytes();
}

inline void writeStoreBodyOffer(TWireWriter& writer, const TStoreBodyOffer& offer)
{
    writer.text(offer.name).u8(offer.quantities.size());
    for (const TStoreBodyQuantity& quantity : offer.quantities) {
        writer.u32(quantity.offerId).u16(quantity.amount).u32(quantity.price).u8(0);
        writer.u8(quantity.disabled ? 1 : 0);
        if (quantity.disabled) {
            writer.u8(quantity.disabledReasons.size());
            for (const quint16 reason : quantity.disabledReasons)
                writer.u16(reason);
        }
        writer.u8(quantity.state);
        if (quantity.state == 2)
            writer.u32(quantity.saleEnd).u32(quantity.basePrice);
    }
    // Pictured by an image; no try-on.
    writer.u8(0).text(offer.name + ".png").u8(0);
    writer.text(offer.filterTag).u16(offer.popularity).u32(offer.newness).u8(0);
    writer.u16(0);
}

inline QByteArray storeOffersBody(const TStoreBodyPage& page)
{
    TWireWriter writer(252);
    writer.text(page.category).u32(0).u8(page.sortOrder);
    writer.u8(page.filterTags.size());
    for (const QString& tag : page.filterTags)
        writer.text(tag);
    writer.text(page.activeFilterTag);
    writer.u16(page.reasons.size());
    for (const QString& reason : page.reasons)
        writer.text(reason);
    writer.u16(page.offers.size());
    for (const TStoreBodyOffer& offer : page.offers)
        writeStoreBodyOffer(writer, offer);
    if (page.category == QStringLiteral("Home")) {
        writer.u8(page.featuredImages.size());
        for (const QString& image : page.featuredImages)
            writer.text(image).u8(0).u8(0).u8(2);
        writer.u8(10);
    } else if (page.category == QStringLiteral("Search")) {
        writer.u8(page.moreSearchResults ? 1 : 0);
    }
    return writer.bytes();
}

inline QByteArray creditBalanceBody(quint32 total, quint32 transferable, quint32 reserved, quint32 tournament)
{
    return TWireWriter(223).u8(1).u32(total).u32(transferable).u32(reserved).u32(tournament).bytes();
}

inline QByteArray storeErrorBody(quint8 kind, const QString& text)
{
    return TWireWriter(224).u8(kind).text(text).bytes();
}

// A purchase (0) or a transfer (1) went through.
inline QByteArray storeSuccessBody(quint8 kind, const QString& text)
{
    return TWireWriter(254).u8(kind).text(text).bytes();
}

// The server asks for what a purchase of `offerId` needs: 1 a name, 3 a hireling, or (with
// their own data) 2 a world, 4 a main character, 6 a confirmation.
inline QByteArray requestPurchaseDataBody(quint32 offerId, quint8 kind)
{
    return TWireWriter(225).u32(offerId).u8(kind).bytes();
}

// `count` rows of one history page; every row of an odd id has details.
inline QByteArray transactionHistoryBody(quint32 page, quint32 pages, quint8 count, quint32 firstId)
{
    TWireWriter writer(253);
    writer.u32(page).u32(pages).u8(count);
    for (quint8 row = 0; row < count; ++row) {
        writer.u32(firstId + row).u32(1700000000 + row).u8(0).u32(quint32(-100)).u8(0);
        writer.text(QStringLiteral("Purchase %1").arg(row)).u8((firstId + row) % 2);
    }
    return writer.bytes();
}

inline QByteArray offerDescriptionBody(quint32 offerId, const QString& text)
{
    return TWireWriter(234).u32(offerId).text(text).bytes();
}

}  // namespace marok::test
