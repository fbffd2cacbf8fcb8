#pragma once

#include <QObject>

#include <memory>

namespace marok::cyclopedia {

// The impact analyser's damage and healing samples; a per-character section.
class TImpactStorage : public QObject
{
    Q_OBJECT

public:
    explicit TImpactStorage(QObject* pParent = nullptr);
    ~TImpactStorage() override;
};

}  // namespace marok::cyclopedia
