#pragma once

// The cyclopedia's bestiary sample content as the fake world serves it, read from the catalogue
// file the fake world reads too, so that the live test and the world a player tries show one
// bestiary.
#include <QString>
#include <QtGlobal>

#include <utility>
#include <vector>

namespace marok::test {

struct TBestiaryCatalogueClassification
{
    QString name;
    // Race id and unlock state (0 unknown, 4 complete).
    std::vector<std::pair<quint16, quint8>> races;
    unsigned knownRaces() const;
};

// A charm: its id, name, description, kind, cost in charm points, whether it is unlocked, the race
// it is given to (0: none) and the gold its clearing costs.
struct TCharmCatalogueEntry
{
    unsigned id = 0;
    QString name;
    QString description;
    unsigned kind = 0;
    unsigned cost = 0;
    bool unlocked = false;
    unsigned race = 0;
    unsigned clearPrice = 0;
};

struct TCyclopediaCatalogue
{
    // The catalogue, read once; a file that is missing or unreadable fails the running test.
    static const TCyclopediaCatalogue& shared();

    std::vector<TBestiaryCatalogueClassification> bestiary;
    int bonusPoints = 0;
    // Element and percent.
    std::vector<std::pair<unsigned, int>> resistances;
    std::vector<QString> locations;
    std::vector<TCharmCatalogueEntry> charms;
};

}  // namespace marok::test
