#pragma once

#include <QObject>

namespace marok::gamewindow {

// Lets QML show the player's store coins and resource balances (root-context property
// "storeAndResourceBalanceHelper"). The balances join this class when the store dialogs are
// built.
class TStoreAndResourceBalanceHelperController : public QObject
{
    Q_OBJECT

public:
    explicit TStoreAndResourceBalanceHelperController(QObject* pParent = nullptr);
    ~TStoreAndResourceBalanceHelperController() override;
};

}  // namespace marok::gamewindow
