#pragma once

// The market's offers from the sample catalogue the fake world's market board serves, as the
// market's wire carries them: numbered as the fake world numbers them (one counter through the
// others' offers, the own ones and the history, in the file's order), each id the time the offer
// ends, counted from `now`.
#include "marketwire.h"
#include "samplecatalogue.h"

#include <QJsonArray>
#include <QJsonObject>

#include <vector>

namespace marok::test::marketwire {

struct TCatalogueOffers
{
    std::vector<TWireOffer> buys;
    std::vector<TWireOffer> sells;
};

// The list "offers", "own" or "history"; `typeId` 0 takes every type.
inline TCatalogueOffers catalogueMarketOffers(const QString& list, quint32 now, quint16 typeId = 0)
{
    constexpr quint32 HOUR = 3600;
    constexpr quint32 OFFER_RUNS = 30 * 24 * HOUR;
    static const QJsonObject market = readSampleCatalogue(QStringLiteral("market.json"));
    quint16 counter = 0;
    TCatalogueOffers found;
    for (const char* name : {"offers", "own", "history"}) {
        for (const QJsonValue& value : market.value(QLatin1String(name)).toArray()) {
            ++counter;
            const QJsonObject entry = value.toObject();
            if (list != QLatin1String(name) || (typeId != 0 && entry.value("type").toInt() != typeId))
                continue;
            const auto state = quint8(entry.value("state").toInt());
            const quint32 ended = now - quint32(entry.value("hours_ago").toInt()) * HOUR;
            const TWireOffer offer{state != 0 ? ended : ended + OFFER_RUNS,
                                   counter,
                                   quint16(entry.value("amount").toInt()),
                                   quint64(entry.value("price").toDouble()),
                                   entry.value("by").toString(),
                                   state,
                                   quint16(entry.value("type").toInt())};
            (entry.value("kind").toString() == QLatin1String("sell") ? found.sells : found.buys).push_back(offer);
        }
    }
    return found;
}

// The browse body of a catalogue list: type 3 the others' offers of `typeId`, 2 the own offers,
// 1 the history.
inline QByteArray catalogueBrowseBody(quint8 browseType, quint32 now, quint16 typeId = 0)
{
    const char* list = browseType == 3 ? "offers" : browseType == 2 ? "own" : "history";
    const TCatalogueOffers offers = catalogueMarketOffers(QLatin1String(list), now, typeId);
    return marketBrowseBody(browseType, typeId, offers.buys, offers.sells);
}

}  // namespace marok::test::marketwire
