#pragma once

#include <QObject>

namespace marok::game {

// The outfit presets of the session's character and the data of the open outfit dialogs.
class TOutfitDialogStorage : public QObject
{
    Q_OBJECT

public:
    explicit TOutfitDialogStorage(QObject* pParent = nullptr);
    ~TOutfitDialogStorage() override;
};

}  // namespace marok::game
