// The character auction's bodies from the sample catalogue, in the layout the fake world writes them.
#include "auctioncatalogue.h"
#include "samplecatalogue.h"
#include "serverbodywriter.h"

#include <QJsonArray>
#include <QJsonObject>

namespace marok::test {

namespace {

// Every writer in this file is made with this value, and the byte written straight after it is a
// step from the enum below.
constexpr quint8 CHARACTER_TRADE = 0x80;
// The numbers go out as they stand, so renumbering a step changes the bodies.
enum TStep : quint8 { BASE_DATA = 0, THINGS = 1, STORE_GOODS = 2, TEXT_HIGHLIGHTS = 3, CHECK_ANSWER = 4 };

// Each entry is a row of type, name and count, read by position. A missing list gives an empty
// vector, and a row cut short gives zeros and an empty name, because Qt's JSON reads fall back to
// defaults instead of failing.
std::vector<TAuctionObject> objectsOf(const QJsonValue& value)
{
    std::vector<TAuctionObject> objects;
    for (const QJsonValue& entry : value.toArray()) {
        const QJsonArray fields = entry.toArray();
        // The count goes through a double because toInt gives 0 for a number beyond a signed int:
        // 3000000000 would be lost that way but fits a quint32.
        objects.push_back({quint16(fields.at(0).toInt()), fields.at(1).toString(), quint32(fields.at(2).toDouble())});
    }
    return objects;
}

// Writes the number of objects and then a type and count for each. The name stays out of the body;
// it is only there for readers of the catalogue.
QByteArray objectsBody(TStep step, const std::vector<TAuctionObject>& objects)
{
    TWireWriter writer(CHARACTER_TRADE);
    writer.u8(step).u16(objects.size());
    for (const TAuctionObject& object : objects)
        writer.u16(object.type).u32(object.count);
    return writer.bytes();
}

}  // namespace

const TAuctionCatalogue& TAuctionCatalogue::shared()
{
    // The lambda runs on the first call only. Being inside a static member, it may use the private
    // constructor and load.
    static const TAuctionCatalogue catalogue = [] {
        TAuctionCatalogue read;
        read.load();
        return read;
    }();
    return catalogue;
}

// Appends to the lists without clearing them, so it has to run once on a fresh object; a second
// run would double every list.
void TAuctionCatalogue::load()
{
    const QJsonObject auction = readSampleCatalogue(QStringLiteral("auction.json"));
    m_earliestEnd = quint32(auction.value("earliest_end").toDouble());
    m_latestEnd = quint32(auction.value("latest_end").toDouble());
    m_lowestBid = quint16(auction.value("lowest_bid").toInt());
    m_fee = quint16(auction.value("fee").toInt());
    for (const QJsonValue& condition : auction.value("conditions").toArray())
        m_conditions.emplace_back(condition.toArray().at(0).toString(), condition.toArray().at(1).toBool());
    m_things = objectsOf(auction.value("things"));
    m_storeGoods = objectsOf(auction.value("store_goods"));
    for (const QJsonValue& value : auction.value("text_highlights").toArray()) {
        TAuctionTextHighlights highlights{value.toObject().value("category").toString(), {}};
        for (const QJsonValue& row : value.toObject().value("rows").toArray())
            highlights.rows.emplace_back(quint16(row.toArray().at(0).toInt()), row.toArray().at(1).toString());
        m_textHighlights.push_back(highlights);
    }
}

QByteArray TAuctionCatalogue::baseDataBody(const TAuctionCharacter& character) const
{
    TWireWriter writer(CHARACTER_TRADE);
    writer.u8(BASE_DATA).text(character.name).u16(character.level).u8(character.vocation).u16(character.look);
    for (const quint8 colour : character.colours)
        writer.u8(colour);
    // The number of conditions takes one byte, so the catalogue can list at most 255 of them.
    writer.u8(character.addons).u8(1).u32(m_earliestEnd).u32(m_latestEnd).u16(m_lowestBid).u8(m_conditions.size());
    for (const auto& condition : m_conditions)
        writer.text(condition.first).u8(condition.second ? 1 : 0);
    return writer.bytes();
}

QList<QByteArray> TAuctionCatalogue::highlightBodies() const
{
    TWireWriter texts(CHARACTER_TRADE);
    // Counts come at two levels: the number of categories first, then for each category its name,
    // its number of rows and the rows.
    texts.u8(TEXT_HIGHLIGHTS).u16(m_textHighlights.size());
    for (const TAuctionTextHighlights& highlights : m_textHighlights) {
        texts.text(highlights.category).u16(highlights.rows.size());
        for (const auto& row : highlights.rows)
            texts.u16(row.first).text(row.second);
    }
    return {objectsBody(THINGS, m_things), objectsBody(STORE_GOODS, m_storeGoods), texts.bytes()};
}

QByteArray TAuctionCatalogue::checkAnswerBody() const
{
    // With a fee of 50 the body carries step 4, then 50 as a u16, then a zero byte for the errors.
    return TWireWriter(CHARACTER_TRADE).u8(CHECK_ANSWER).u16(m_fee).u8(0).bytes();
}

}  // namespace marok::test
