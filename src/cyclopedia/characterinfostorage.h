#pragma once

#include <QObject>

#include <memory>

namespace marok::cyclopedia {

// The pages of the cyclopedia's character information.
class TCharacterInfoStorage : public QObject
{
    Q_OBJECT

public:
    explicit TCharacterInfoStorage(QObject* pParent = nullptr);
    ~TCharacterInfoStorage() override;
};

}  // namespace marok::cyclopedia
