// The cyclopedia's bestiary from the sample catalogue.
#include "cyclopediacatalogue.h"
#include "samplecatalogue.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace marok::test {

// Any state but 0 counts, complete or not: races with states 0, 1 and 4 give 2.
unsigned TBestiaryCatalogueClassification::knownRaces() const
{
    return unsigned(std::count_if(races.begin(), races.end(), [](const auto& race) { return race.second != 0; }));
}

const TCyclopediaCatalogue& TCyclopediaCatalogue::shared()
{
    // Filled by the first call and shared by the later ones, which get a reference to the same
    // constant object.
    static const TCyclopediaCatalogue catalogue = [] {
        const QJsonObject cyclopedia = readSampleCatalogue(QStringLiteral("cyclopedia.json"));
        TCyclopediaCatalogue read;
        for (const QJsonValue& value : cyclopedia.value("bestiary").toArray()) {
            // Starts with the name and no races; the loop below adds them, each a row of race id
            // and unlock state.
            TBestiaryCatalogueClassification classification{value.toObject().value("classification").toString(), {}};
            for (const QJsonValue& race : value.toObject().value("races").toArray())
                classification.races.emplace_back(quint16(race.toArray().at(0).toInt()),
                                                  quint8(race.toArray().at(1).toInt()));
            read.bestiary.push_back(classification);
        }
        read.bonusPoints = cyclopedia.value("bonus_points").toInt();
        // The percent stays a signed int, unlike the element beside it, so a negative resistance
        // survives the reading.
        for (const QJsonValue& resistance : cyclopedia.value("resistances").toArray())
            read.resistances.emplace_back(unsigned(resistance.toArray().at(0).toInt()),
                                          resistance.toArray().at(1).toInt());
        for (const QJsonValue& location : cyclopedia.value("locations").toArray())
            read.locations.push_back(location.toString());
        for (const QJsonValue& value : cyclopedia.value("charms").toArray()) {
            const QJsonArray charm = value.toArray();
            // The eight values fill TCharmCatalogueEntry in the order its members are declared, so
            // the struct, this list and the rows in the catalogue have to change together. In a
            // row, position 5 is the unlocked flag, 6 the race and 7 the clearing price.
            read.charms.push_back({unsigned(charm.at(0).toInt()), charm.at(1).toString(), charm.at(2).toString(),
                                   unsigned(charm.at(3).toInt()), unsigned(charm.at(4).toInt()), charm.at(5).toBool(),
                                   unsigned(charm.at(6).toInt()), unsigned(charm.at(7).toInt())});
        }
        return read;
    }();
    return catalogue;
}

}  // namespace marok::test
