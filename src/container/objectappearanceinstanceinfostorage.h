#pragma once

#include <QObject>

#include <memory>

namespace marok::container {

// Names of object types and the counts the player carries.
class TObjectAppearanceInstanceInfoStorage : public QObject
{
    Q_OBJECT

public:
    explicit TObjectAppearanceInstanceInfoStorage(QObject* pParent = nullptr);
    ~TObjectAppearanceInstanceInfoStorage() override;
};

}  // namespace marok::container
