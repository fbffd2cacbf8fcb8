#pragma once

#include "gamewindow/framework/dialogcontrollerbase.h"
#include "store/storerecords.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <vector>

namespace marok::gamewindow {

// After the store service is bought, the player picks the new main character among the
// server's candidates; the choice goes back to the store.
class TMainCharacterChangeDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> mainCharInfos READ mainCharInfos CONSTANT)

public:
    static const QUrl DIALOG_URL;

    TMainCharacterChangeDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TMainCharacterChangeDialogController() override;

    void createDialogItem() override;

    QList<QObject*> mainCharInfos() const { return m_mainCharInfos; }
    marok::store::TOfferID offerId() const { return m_offerId; }

    Q_INVOKABLE void requestClose();
    // Emits the choice first, then closes.
    Q_INVOKABLE void requestMainCharChange(const QString& ChosenCharacter);

public Q_SLOTS:
    // The candidates in the server's order; an open dialog shows them instead of the old ones.
    void showDialog(marok::store::TOfferID OfferID,
                    const std::vector<marok::store::TPossibleMainCharacterInformation>& PossibleMainCharInfo);
    void closeDialog() override;

Q_SIGNALS:
    void mainCharChangeConfirmed(marok::store::TOfferID OfferID, const QString& ChosenMainChar);

private:
    using TDialogControllerBase::showDialog;

    marok::store::TOfferID m_offerId = 0;
    std::vector<marok::store::TPossibleMainCharacterInformation> m_candidates;
    QList<QObject*> m_mainCharInfos;
};

}  // namespace marok::gamewindow
