#pragma once

#include <QObject>

#include <memory>

namespace marok::container {

// The object counts of the player's stash and its free slots.
class TStashStorage : public QObject
{
    Q_OBJECT

public:
    explicit TStashStorage(QObject* pParent = nullptr);
    ~TStashStorage() override;
};

}  // namespace marok::container
