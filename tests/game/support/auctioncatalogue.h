#pragma once

// The character auction's sample content as the fake world serves it, read from the catalogue
// file the fake world reads too, so that the live test and the world a player tries show one
// auction.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <array>
#include <utility>
#include <vector>

namespace marok::test {

struct TAuctionObject
{
    quint16 type = 0;
    QString name;
    quint32 count = 0;
};

struct TAuctionTextHighlights
{
    QString category;
    std::vector<std::pair<quint16, QString>> rows;
};

// The character on sale, which the world's player gives rather than the catalogue.
struct TAuctionCharacter
{
    QString name;
    quint16 level = 0;
    quint8 vocation = 0;
    quint16 look = 0;
    std::array<quint8, 4> colours{};
    quint8 addons = 0;
};

class TAuctionCatalogue
{
public:
    // The catalogue, read once; a file that is missing or unreadable fails the running test.
    static const TAuctionCatalogue& shared();

    quint32 latestEnd() const { return m_latestEnd; }
    quint16 lowestBid() const { return m_lowestBid; }
    const std::vector<std::pair<QString, bool>>& conditions() const { return m_conditions; }
    const std::vector<TAuctionObject>& things() const { return m_things; }
    const std::vector<TAuctionObject>& storeGoods() const { return m_storeGoods; }
    const std::vector<TAuctionTextHighlights>& textHighlights() const { return m_textHighlights; }

    QByteArray baseDataBody(const TAuctionCharacter& character) const;
    // The things, the store goods and the text highlights, one body each.
    QList<QByteArray> highlightBodies() const;
    // The check's answer: no errors, the fee.
    QByteArray checkAnswerBody() const;

private:
    TAuctionCatalogue() = default;
    void load();

    quint32 m_earliestEnd = 0;
    quint32 m_latestEnd = 0;
    quint16 m_lowestBid = 0;
    quint16 m_fee = 0;
    std::vector<std::pair<QString, bool>> m_conditions;
    std::vector<TAuctionObject> m_things;
    std::vector<TAuctionObject> m_storeGoods;
    std::vector<TAuctionTextHighlights> m_textHighlights;
};

}  // namespace marok::test
