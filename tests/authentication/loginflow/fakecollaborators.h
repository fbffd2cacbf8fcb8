/*
 * Stands in for the login flow's character list, asset loading and dialogs, so that a test can
 * play the user and check what the flow did. Calls from the flow end up in public fields, which
 * the test reads directly. The other direction runs through choose() and complete(), which update
 * their state before they emit a signal, and through fields such as token and code, which a test
 * assigns as if the player had typed them.
 */
#pragma once

#include "authentication/authenticationcollaborators.h"

#include <QStringList>

namespace marok::test {

// The character list, recording what the flow asks of it.
class TFakeCharacterSelection : public marok::authentication::ICharacterSelection
{
    Q_OBJECT

public:
    void show() override { ++shown; }
    void close() override { ++closed; }
    void setLastSelectedCharacterName(const QString& name) override { lastSelectedName = name; }
    void loginCharacterByName(const QString& name) override { loggedInByName << name; }
    void clearTutorialFlag(const QString& name) override { clearedTutorials << name; }
    void setAccountPremiumStatus(int status, quint32 days) override
    {
        premiumStatus = status;
        remainingDays = days;
    }
    void setCharacters(const marok::authentication::TCharacterList& list, const marok::authentication::TWorldList& w,
                       const marok::authentication::TPlaySessionData&) override
    {
        characters = list;
        worlds = w;
    }
    void setAccountStatus(int status) override { accountStatus = status; }
    // Empty until choose() has run; reading it does not consume the entries.
    QList<marok::authentication::TCharacterLoginData> characterLoginQueue() const override { return queue; }

    // Confirms a selection of the named characters of the last list.
    void choose(const QStringList& names)
    {
        // Drops the previous choice, so that a second call does not log in its characters again.
        queue.clear();
        // The queue follows the order of the list, not of the names: with A, B, C listed, choosing
        // {C, A} queues A, then C. Names that are not listed are skipped.
        for (const auto& character : characters) {
            if (names.contains(character.name))
                queue << marok::authentication::makeCharacterLoginData(character, worlds);
        }
        // Emitted after the queue is complete, as a slot may read characterLoginQueue() at once.
        // With no match, value(0) still yields a default-constructed entry, so the signal goes out
        // either way.
        Q_EMIT requestCharacterLogin(queue.value(0));
    }

    int shown = 0;
    int closed = 0;
    QString lastSelectedName;
    QStringList loggedInByName;
    QStringList clearedTutorials;
    // Tells "never set" from a reported status of 0.
    int premiumStatus = -1;
    quint32 remainingDays = 0;
    int accountStatus = -1;
    marok::authentication::TCharacterList characters;
    marok::authentication::TWorldList worlds;
    QList<marok::authentication::TCharacterLoginData> queue;
};

class TFakeAssetLoadingState : public marok::authentication::IAssetLoadingState
{
    Q_OBJECT

public:
    int loadingState() const override { return state; }
    void complete()
    {
        // Must precede the signal, or a slot that asks loadingState() would still see the old
        // state.
        state = ALL_ASSETS_LOADED;
        Q_EMIT assetsComplete();
    }
    // Loaded from the start; a test of the waiting path sets another state first and calls
    // complete() later.
    int state = ALL_ASSETS_LOADED;
};

// The dialogs: what is on screen, and what the player typed.
class TFakeAuthenticationDialogs : public marok::authentication::IAuthenticationDialogs
{
    Q_OBJECT

public:
    void showMessage(const QString& c, const QString& t, EMessageButtons b) override
    {
        caption = c;
        text = t;
        buttons = b;
        messageVisible = true;
    }
    // Caption, text and buttons stay, so a test can still check a message after it was closed.
    void closeMessage() override { messageVisible = false; }
    void showTwoFactorTokenInput(const QString& t) override
    {
        tokenInputVisible = true;
        token = t;
    }
    void closeTwoFactorTokenInput() override { tokenInputVisible = false; }
    QString twoFactorTokenText() const override { return token; }
    void showEMailCodeInput(const QString& t, bool resendVisible) override
    {
        codeInputVisible = true;
        code = t;
        resendButtonVisible = resendVisible;
        // Each new showing starts without the additional info of the one before.
        additionalInfo.clear();
    }
    void setEMailCodeResendButtonVisible(bool visible) override { resendButtonVisible = visible; }
    void showEMailCodeAdditionalInfo(const QString& t) override { additionalInfo = t; }
    QString eMailCodeText() const override { return code; }
    void showReturnerReward() override { shownDialogs << "returner"; }
    void showEmergencyMessage() override { shownDialogs << "emergency"; }
    void showCharacterTradeDuePayments(const marok::authentication::TCharacterTradeDuePayments&) override
    {
        shownDialogs << "duepayments";
    }
    void showSurveyInvitation(const marok::authentication::TSurveyInvitationData&, bool first) override
    {
        shownDialogs << "survey";
        surveyFirstShowing = first;
    }

    QString caption;
    QString text;
    EMessageButtons buttons = EMessageButtons::Ok;
    bool messageVisible = false;
    bool tokenInputVisible = false;
    QString token;
    bool codeInputVisible = false;
    QString code;
    bool resendButtonVisible = false;
    QString additionalInfo;
    // Names in the order of the calls; a dialog shown twice appears twice.
    QStringList shownDialogs;
    bool surveyFirstShowing = false;
};

}  // namespace marok::test
