#pragma once

#include <QObject>

namespace marok::cyclopedia {

// The player's item values, shared by the client with every game session: analysers, chat
// loot colouring and the cyclopedia read them.
class TItemPriceStorage : public QObject
{
    Q_OBJECT

public:
    explicit TItemPriceStorage(QObject* pParent = nullptr);
    ~TItemPriceStorage() override;
};

}  // namespace marok::cyclopedia
