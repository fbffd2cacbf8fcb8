#pragma once

#include <QObject>

namespace marok::game {

// The records of the static spell table with the current character's server-sent modifications
// applied. The client makes one before any session and hands every session a plain pointer to it.
class TSpellInfoStorage : public QObject
{
    Q_OBJECT

public:
    explicit TSpellInfoStorage(QObject* pParent = nullptr);
    ~TSpellInfoStorage() override;
};

}  // namespace marok::game
