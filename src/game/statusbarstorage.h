#pragma once

#include <QObject>

#include <memory>

namespace marok::game {

// Where the status bar sits, its style and which skills it shows; a per-character section.
class TStatusbarStorage : public QObject
{
    Q_OBJECT

public:
    explicit TStatusbarStorage(QObject* pParent = nullptr);
    ~TStatusbarStorage() override;
};

}  // namespace marok::game
