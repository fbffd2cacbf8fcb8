#pragma once

#include <QObject>

#include <memory>

namespace marok::imbuing {

// The remaining durations of the player's imbuements.
class TImbuementDurationsStorage : public QObject
{
    Q_OBJECT

public:
    explicit TImbuementDurationsStorage(QObject* pParent = nullptr);
    ~TImbuementDurationsStorage() override;
};

}  // namespace marok::imbuing
