#pragma once

#include "cyclopedia/bestiarytrackerentry.h"

#include <QObject>

#include <memory>
#include <vector>

namespace marok::cyclopedia {

// The monster races the player tracks in the bestiary tracker.
class TBestiaryTrackerStorage : public QObject
{
    Q_OBJECT

public:
    explicit TBestiaryTrackerStorage(QObject* pParent = nullptr);
    ~TBestiaryTrackerStorage() override;

    const std::vector<TBestiaryTrackerEntry>& getTrackedMonsters() const { return m_trackedMonsters; }
    // Announces every list it is given: the server sends the list only when it changed.
    void setTrackedMonsters(std::vector<TBestiaryTrackerEntry> trackedMonsters);

Q_SIGNALS:
    void trackedMonstersChanged();

private:
    std::vector<TBestiaryTrackerEntry> m_trackedMonsters;
};

}  // namespace marok::cyclopedia
