#pragma once

#include "gameactions/gameaction.h"
#include "gamewindow/framework/dialogcontrollerbase.h"
#include "gamewindow/framework/featurepart.h"
#include "shared/geometry/worldmapcoordinate.h"

#include <QString>
#include <QUrl>

#include <memory>

namespace marok::minimap {
class TMinimapMarkerStorage;
}

namespace marok::gamewindow {

// Creates a minimap marker on a field or edits the one there: its text and its symbol. Ok
// writes the marker to the storage, which replaces any marker on the same field.
class TEditMinimapMarkerDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    static const QUrl DIALOG_URL;

    TEditMinimapMarkerDialogController(std::shared_ptr<minimap::TMinimapMarkerStorage> pMarkerStorage,
                                       QQmlEngine* pEngine, QQuickItem* pParentItem);
    ~TEditMinimapMarkerDialogController() override;

    virtual void showDialogWithMarker(const QString& text, int symbol);
    void createDialogItem() override;

public Q_SLOTS:
    // Opens on the requests to create or edit a marker; other actions pass by.
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void onOkClicked(const QString& Text, int SymbolID);
    void onCancelClicked();
    void onControllerFinished();

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    std::shared_ptr<minimap::TMinimapMarkerStorage> m_pMarkerStorage;
    worldmap::TWorldMapCoordinate m_coordinate;
};

using TEditMinimapMarkerPart = TControllerPart<TEditMinimapMarkerDialogController>;

// The dialog hearing the client's router.
std::unique_ptr<TEditMinimapMarkerPart> createEditMinimapMarkerPart(
    const TFeaturePartContext& context, std::shared_ptr<minimap::TMinimapMarkerStorage> pMarkerStorage);

}  // namespace marok::gamewindow
