#pragma once

#include <QObject>

#include <memory>

namespace marok::imbuing {

// The imbuing dialog's data: the item, its slots and the offered imbuements.
class TImbuingStorage : public QObject
{
    Q_OBJECT

public:
    explicit TImbuingStorage(QObject* pParent = nullptr);
    ~TImbuingStorage() override;
};

}  // namespace marok::imbuing
