#pragma once

#include "gamewindow/framework/featurepart.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"

#include <QObject>
#include <QString>

#include <memory>

namespace marok::gameactions {
class IGameAction;
}

namespace marok::gamewindow {

// Asks before a link from the game reaches the clipboard: "yes" hands the text on as trusted,
// "no" drops it. A new request replaces the pending text and the question.
class TLinkCopyWarningDialogController : public QObject
{
    Q_OBJECT

public:
    TLinkCopyWarningDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem);
    ~TLinkCopyWarningDialogController() override;

    TMessageDialogController& messageDialog() { return m_messageDialog; }
    QString getPendingText() const { return m_pendingText; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void onButtonClicked(marok::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier);
    void onYesClicked();
    void onNoClicked();

private:
    TMessageDialogController m_messageDialog;
    QString m_pendingText;
};

using TLinkCopyWarningPart = TControllerPart<TLinkCopyWarningDialogController>;

// The question with its router connections: it hears the copy requests and publishes the
// trusted copies.
std::unique_ptr<TLinkCopyWarningPart> createLinkCopyWarningPart(const TFeaturePartContext& context);

}  // namespace marok::gamewindow
