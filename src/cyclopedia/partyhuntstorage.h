#pragma once

#include <QObject>

#include <memory>

namespace marok::cyclopedia {

// The party hunt analyser's figures.
class TPartyHuntStorage : public QObject
{
    Q_OBJECT

public:
    explicit TPartyHuntStorage(QObject* pParent = nullptr);
    ~TPartyHuntStorage() override;
};

}  // namespace marok::cyclopedia
