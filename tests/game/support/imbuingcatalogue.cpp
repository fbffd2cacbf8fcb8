// The stash's and the imbuing's bodies from the sample catalogue the fake world's crate and shrine
// read.
#include "imbuingserverbodies.h"
#include "samplecatalogue.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace marok::test {

namespace {

// Reads the file on first use and keeps it for the program's life, so the lookups below can call
// this freely.
const QJsonObject& imbuingCatalogue()
{
    static const QJsonObject catalogue = readSampleCatalogue(QStringLiteral("imbuing.json"));
    return catalogue;
}

// Reads through a double so that values above 2147483647 still fit the quint32. A missing key
// gives 0, and callers with narrower fields cast the result themselves.
quint32 number(const QJsonObject& object, const char* key)
{
    return quint32(object.value(QLatin1String(key)).toDouble());
}

// Builds one imbuement from its catalogue entry. Each source is a row read by position: a type, a
// name and a third number kept as quint16.
TImbuementBody imbuementOf(const QJsonObject& entry)
{
    TImbuementBody imbuement;
    imbuement.id = number(entry, "id");
    imbuement.name = entry.value(QStringLiteral("name")).toString();
    imbuement.description = entry.value(QStringLiteral("description")).toString();
    imbuement.category = entry.value(QStringLiteral("category")).toString();
    imbuement.iconId = quint16(number(entry, "icon"));
    imbuement.durationSeconds = number(entry, "seconds");
    imbuement.premiumOnly = entry.value(QStringLiteral("premium")).toBool();
    for (const QJsonValue& value : entry.value(QStringLiteral("sources")).toArray()) {
        const QJsonArray source = value.toArray();
        imbuement.sources.push_back(
            {quint16(source.at(0).toInt()), source.at(1).toString(), quint16(source.at(2).toInt())});
    }
    imbuement.goldCost = number(entry, "gold");
    imbuement.successRate = quint8(number(entry, "success"));
    imbuement.protectionGoldCost = number(entry, "protection");
    return imbuement;
}

}  // namespace

// Reads its own file, apart from the imbuing one, and turns each stash row into a pair of type and
// count for stashBody.
QByteArray catalogueStashBody()
{
    static const QJsonObject depot = readSampleCatalogue(QStringLiteral("depot.json"));
    std::vector<std::pair<quint16, quint32>> counts;
    for (const QJsonValue& value : depot.value(QStringLiteral("stash")).toArray())
        counts.emplace_back(quint16(value.toArray().at(0).toInt()), quint32(value.toArray().at(1).toInt()));
    return stashBody(counts, quint16(number(depot, "stash_free_slots")));
}

// Searches the list from the start, so the first entry with the id wins.
TImbuementBody catalogueImbuement(quint32 imbuementId)
{
    for (const QJsonValue& value : imbuingCatalogue().value(QStringLiteral("imbuements")).toArray())
        if (number(value.toObject(), "id") == imbuementId)
            return imbuementOf(value.toObject());
    // Marks the test as failed but lets it go on, so the caller still gets a value, an empty
    // imbuement.
    ADD_FAILURE() << "no imbuement " << imbuementId << " in the sample catalogue";
    return {};
}

std::vector<TImbuingSlotBody> catalogueBladeSlots()
{
    std::vector<TImbuingSlotBody> slotList;
    for (const QJsonValue& value : imbuingCatalogue().value(QStringLiteral("slots")).toArray()) {
        // An entry that is not an object, such as null, leaves this slot as default-made. It is
        // still added to the list, so the later slots keep their positions: for null followed by
        // an object, the object stays second.
        TImbuingSlotBody slot;
        if (value.isObject()) {
            const QJsonObject held = value.toObject();
            // The slot names its imbuement by id only, and the full entry is looked up here; an
            // unknown id fails the test through catalogueImbuement.
            slot = TImbuingSlotBody{true, catalogueImbuement(number(held, "imbuement")), number(held, "seconds_left"),
                                    number(held, "clear_price")};
        }
        slotList.push_back(slot);
    }
    return slotList;
}

// Gathers all that the refresh needs from one catalogue: the object's type and tier, its slots,
// the imbuements on offer and the stock.
QByteArray bladeImbuingRefreshBody()
{
    const QJsonObject& catalogue = imbuingCatalogue();
    const QJsonObject blade = catalogue.value(QStringLiteral("object")).toObject();
    const std::vector<TImbuingSlotBody> slotList = catalogueBladeSlots();
    std::vector<TImbuementBody> offers;
    // The offers are listed as ids and resolved one by one, in the catalogue's order. An id
    // without an entry fails the test and still takes a place in the list, as an empty imbuement.
    for (const QJsonValue& value : catalogue.value(QStringLiteral("offered")).toArray())
        offers.push_back(catalogueImbuement(quint32(value.toInt())));
    std::vector<std::pair<quint16, quint16>> stock;
    // Each stock row is a type and a count, both kept as quint16, whereas the stash above keeps
    // its counts as quint32.
    for (const QJsonValue& value : catalogue.value(QStringLiteral("stock")).toArray())
        stock.emplace_back(quint16(value.toArray().at(0).toInt()), quint16(value.toArray().at(1).toInt()));
    return imbuingRefreshBody(quint16(number(blade, "type")), quint8(number(blade, "tier")), slotList, offers, stock);
}

}  // namespace marok::test
