#pragma once

#include "gamewindow/framework/featurepart.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"

#include <memory>

namespace marok::gamewindow {

// The game client's own message dialogs: the wait for a connection, the question before
// quitting, the login's advice and the report of an unreadable options file. The last two
// close on any button; the client answers the first two's buttons itself.
class TMessageDialogsPart : public IFeaturePart
{
public:
    explicit TMessageDialogsPart(const TFeaturePartContext& context);
    ~TMessageDialogsPart() override;

    TMessageDialogController& connectingDialog() const { return *m_pConnectingDialog; }
    TMessageDialogController& quitDialog() const { return *m_pQuitDialog; }
    TMessageDialogController& loginAdviceDialog() const { return *m_pLoginAdviceDialog; }
    TMessageDialogController& configurationInvalidDialog() const { return *m_pConfigurationInvalidDialog; }
    TMessageDialogController& webPageNotOpenedDialog() const { return *m_pWebPageNotOpenedDialog; }

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;

private:
    std::unique_ptr<TMessageDialogController> m_pConnectingDialog;
    std::unique_ptr<TMessageDialogController> m_pQuitDialog;
    std::unique_ptr<TMessageDialogController> m_pLoginAdviceDialog;
    std::unique_ptr<TMessageDialogController> m_pConfigurationInvalidDialog;
    std::unique_ptr<TMessageDialogController> m_pWebPageNotOpenedDialog;
};

}  // namespace marok::gamewindow
