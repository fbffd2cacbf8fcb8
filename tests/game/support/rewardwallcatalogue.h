#pragma once

// The daily reward wall's sample content as the fake world serves it, read from the catalogue file
// the fake world reads too, so that the live test and the world a player tries show one wall.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <vector>

namespace marok::test {

struct TRewardWallObject
{
    quint16 type = 0;
    QString name;
    // An amount for a reward, a weight in hundredths of an ounce for a thing to pick.
    quint32 number = 0;
};

struct TRewardWallCollection
{
    int daysAgo = 0;
    QString text;
    quint16 streak = 0;
};

class TRewardWallCatalogue
{
public:
    // The catalogue, read once; a file that is missing or unreadable fails the running test.
    static const TRewardWallCatalogue& shared();

    quint8 streak() const { return m_streak; }
    quint64 instantAccesses() const { return m_instantAccesses; }
    quint8 pickCount() const { return m_pickCount; }
    const std::vector<TRewardWallObject>& picks() const { return m_picks; }
    const std::vector<TRewardWallCollection>& history() const { return m_history; }

    // The row of today's slot and the later days'; today's premium half is the catalogue's pick
    // unless `todaysPremiumHalf` gives another.
    QByteArray rowBody(const QByteArray& todaysPremiumHalf = {}) const;
    QByteArray instantAccessesBody() const;
    // The wall away from a reward shrine, ready to collect, the streak running until `streakEnd`;
    // a `partialText` makes the reward only partly collectable.
    QByteArray openBody(quint32 streakEnd, const QString& partialText = {}) const;
    QByteArray historyBody(qint64 now) const;

private:
    TRewardWallCatalogue() = default;
    void load();

    TRewardWallObject m_freeObject;
    quint8 m_freeWildcards = 0;
    quint16 m_freeBoostMinutes = 0;
    quint8 m_pickCount = 0;
    std::vector<TRewardWallObject> m_picks;
    std::vector<TRewardWallObject> m_later;
    std::vector<std::pair<QString, quint8>> m_bonuses;
    quint8 m_freeDays = 0;
    quint8 m_streak = 0;
    quint64 m_instantAccesses = 0;
    std::vector<TRewardWallCollection> m_history;
};

// A reward half of fixed things: the one object `object` in its amount.
QByteArray rewardWallFixedHalf(const TRewardWallObject& object);

}  // namespace marok::test
