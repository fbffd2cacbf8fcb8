#pragma once

#include "authentication/authenticationtypes.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace marok::authentication {

// Builds the login service's request documents and reads its answers. Reading never throws:
// missing or mistyped keys fall back to their defaults, and entries without their required
// keys are skipped.
class TAuthenticationJsonDocumentHelper
{
public:
    virtual ~TAuthenticationJsonDocumentHelper();

    virtual QJsonDocument createLoginRequest(const TAccountLoginData& loginData) const;
    // Only the e-mail address and the password are sent.
    virtual QJsonDocument createEMailCodeRequest(const TAccountLoginData& loginData) const;
    virtual bool parseWorld(const QJsonObject& object, TWorldListEntry& world) const;
    virtual bool parseCharacter(const QJsonObject& object, TCharacterListEntry& character) const;
    virtual void parseCharactersAndWorlds(const QJsonObject& answer, TCharacterList& characters,
                                          TWorldList& worlds) const;
    virtual void parsePlaySessionData(const QJsonObject& answer, TPlaySessionData& playSessionData) const;
    virtual bool parseSurveyInvitation(const QJsonObject& answer, TSurveyInvitationData& survey) const;
    virtual bool parseReturnerNotification(const QJsonObject& answer) const;
    virtual bool parseShowResendButton(const QJsonObject& answer, bool& showResendButton) const;
    virtual bool parseCharacterTradePayments(const QJsonObject& answer, TCharacterTradeDuePayments& payments) const;
    virtual bool parseEMailCodeRequestAnswer(const QJsonObject& answer, bool& successful) const;
};

// An outfit colour index as the character list keeps it: indices outside the palette's 134
// colours show the colour of index 0 and become 0.
quint8 normalizedOutfitColorIndex(int index);

}  // namespace marok::authentication
