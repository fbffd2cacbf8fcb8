#pragma once

#include <QObject>

#include <memory>

namespace marok::cyclopedia {

// The damage-input analyser's samples and settings; a per-character section.
class TDamageInputStorage : public QObject
{
    Q_OBJECT

public:
    explicit TDamageInputStorage(QObject* pParent = nullptr);
    ~TDamageInputStorage() override;
};

}  // namespace marok::cyclopedia
