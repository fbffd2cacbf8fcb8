#pragma once

#include "gamewindow/cyclopedia/cyclopediadialogtab.h"

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace marok::gameactions {
class IGameAction;
}

namespace marok::gamewindow {

// The cyclopedia's houses: a town's houses, one house's preview and the house actions. So far the
// tab keeps its page's context and the house it was told to show.
class THousesInfoDialogController : public TCyclopediaDialogTabBase<THousesInfoCyclopediaContext>
{
    Q_OBJECT

public:
    THousesInfoDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem);
    ~THousesInfoDialogController() override;

    // Nothing for 0.
    void makeHouseVisible(quint32 HouseID);
    // How often the player asked for the town's data again.
    int refreshCount() const { return m_refreshCount; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

public Q_SLOTS:
    // Asks the server for the shown town's houses again.
    void refresh();

private:
    QQmlEngine* m_pEngine;
    QQuickItem* m_pParentItem;
    int m_refreshCount = 0;
};

}  // namespace marok::gamewindow
