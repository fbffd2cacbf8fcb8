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
    // Announces every list it is given, with both signals: the server sends the list only when
    // it changed.
    void setTrackedMonsters(std::vector<TBestiaryTrackerEntry> trackedMonsters);

Q_SIGNALS:
    void trackedMonstersChanged();
    // How many races may be tracked is the widget's rule; it looks again at every list.
    void canTrackMoreMonstersChanged();

private:
    std::vector<TBestiaryTrackerEntry> m_trackedMonsters;
};

}  // namespace marok::cyclopedia
