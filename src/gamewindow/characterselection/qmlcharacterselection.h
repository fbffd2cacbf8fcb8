#pragma once

#include "authentication/authenticationcollaborators.h"

namespace marok::gamewindow {

class TCharacterSelectionController;

// The login flow's character list over the dialog controller. The flow sits below the user
// interface and cannot know the controller; a class cannot derive from both QObjects, so this
// adapter forwards. A dialog that fails to load is logged and aborts the login one turn later,
// so that the flow never waits for a list nobody sees.
class TQmlCharacterSelection : public authentication::ICharacterSelection
{
    Q_OBJECT

public:
    // The controller is borrowed and must outlive the adapter.
    explicit TQmlCharacterSelection(TCharacterSelectionController& controller, QObject* pParent = nullptr);
    ~TQmlCharacterSelection() override;

    void show() override;
    void close() override;
    void setLastSelectedCharacterName(const QString& name) override;
    void loginCharacterByName(const QString& name) override;
    void clearTutorialFlag(const QString& name) override;
    void setAccountPremiumStatus(int premiumStatus, quint32 remainingDays) override;
    void setCharacters(const authentication::TCharacterList& characters, const authentication::TWorldList& worlds,
                       const authentication::TPlaySessionData& playSessionData) override;
    void setAccountStatus(int accountStatus) override;
    QList<authentication::TCharacterLoginData> characterLoginQueue() const override;

Q_SIGNALS:
    // The list is on screen.
    void characterSelectionShown();

private:
    // Runs a step that may show the dialog; reports it shown or aborts when it failed.
    template <typename TStep>
    void showing(TStep step);

    TCharacterSelectionController& m_controller;
};

}  // namespace marok::gamewindow
