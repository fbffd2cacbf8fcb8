#pragma once

#include <QObject>

#include <memory>

namespace marok::cyclopedia {

// The monster races the player tracks in the bestiary tracker.
class TBestiaryTrackerStorage : public QObject
{
    Q_OBJECT

public:
    explicit TBestiaryTrackerStorage(QObject* pParent = nullptr);
    ~TBestiaryTrackerStorage() override;
};

}  // namespace marok::cyclopedia
