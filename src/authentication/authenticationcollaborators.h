#pragma once

#include "authentication/authenticationtypes.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace marok::gameactions {
class IGameAction;
}

namespace marok::input {
}

// What the login flow needs of the user interface and of the asset loading. The QML-backed
// implementations (character selection and the login dialogs) and the asset manager implement
// these; the flow itself stays testable without a QML engine.
namespace marok::authentication {

// The character list dialog.
class ICharacterSelection : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~ICharacterSelection() override = default;

    virtual void show() = 0;
    virtual void close() = 0;
    virtual void setLastSelectedCharacterName(const QString& name) = 0;
    // Logs the named character in without showing the list.
    virtual void loginCharacterByName(const QString& name) = 0;
    virtual void clearTutorialFlag(const QString& name) = 0;
    virtual void setAccountPremiumStatus(int premiumStatus, quint32 remainingDays) = 0;
    virtual void setCharacters(const TCharacterList& characters, const TWorldList& worlds,
                               const TPlaySessionData& playSessionData) = 0;
    // 0 normal, 1 frozen, 2 suspended.
    virtual void setAccountStatus(int accountStatus) = 0;
    // The characters of the last confirmed selection.
    virtual QList<TCharacterLoginData> characterLoginQueue() const = 0;

Q_SIGNALS:
    void requestCharacterLogin(marok::authentication::TCharacterLoginData CharacterLoginData);
    void abort();
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
};

// How far the game files are loaded.
class IAssetLoadingState : public QObject
{
    Q_OBJECT

public:
    // The asset whose arrival also starts the user interface is loaded.
    static constexpr int USER_INTERFACE_ASSETS_LOADED = 2;
    static constexpr int ALL_ASSETS_LOADED = 4;

    using QObject::QObject;
    ~IAssetLoadingState() override = default;

    virtual int loadingState() const = 0;

Q_SIGNALS:
    void assetsComplete();
};

// The dialogs of the login flow. Every caption and text handed over is plain text: texts of the
// login service are shown as they are, never as markup.
class IAuthenticationDialogs : public QObject
{
    Q_OBJECT

public:
    enum class EMessageButtons { Ok, Cancel };

    using QObject::QObject;
    ~IAuthenticationDialogs() override = default;

    virtual void showMessage(const QString& caption, const QString& text, EMessageButtons buttons) = 0;
    virtual void closeMessage() = 0;

    // Input of at most 8 characters.
    virtual void showTwoFactorTokenInput(const QString& text) = 0;
    virtual void closeTwoFactorTokenInput() = 0;
    virtual QString twoFactorTokenText() const = 0;

    // Input of at most 6 characters, with a button that asks for a new code.
    virtual void showEMailCodeInput(const QString& text, bool resendButtonVisible) = 0;
    virtual void setEMailCodeResendButtonVisible(bool visible) = 0;
    // Shows the text below the input.
    virtual void showEMailCodeAdditionalInfo(const QString& text) = 0;
    virtual QString eMailCodeText() const = 0;

    virtual void showReturnerReward() = 0;
    virtual void showEmergencyMessage() = 0;
    virtual void showCharacterTradeDuePayments(const TCharacterTradeDuePayments& payments) = 0;
    virtual void showSurveyInvitation(const TSurveyInvitationData& survey, bool firstShowing) = 0;

Q_SIGNALS:
    void messageAccepted();
    void messageDiscarded();
    void twoFactorTokenEntered(QString Token);
    void twoFactorTokenAborted();
    void eMailCodeEntered(QString Code);
    void eMailCodeAborted();
    void newEMailCodeRequested();
    void returnerRewardClosed();
    void emergencyMessageClosed();
    void characterTradeDuePaymentsClosed();
    void surveyInvitationClosed();
};

}  // namespace marok::authentication
