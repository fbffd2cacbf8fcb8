#pragma once

#include "config/clientoptionsections.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <set>

namespace marok::config {

// The JSON form of the structured sections of clientoptions.json. Readers are lenient: members
// of the wrong type fall back to their defaults and never fail.

// The persisted names of the control buttons 0 to 24; an empty text for any other id.
QString controlButtonName(int buttonId);

QJsonObject clientWindowOptionsToJson(const TClientWindowOptions& options);
// Flags that are missing keep the values of `current`.
TClientWindowOptions clientWindowOptionsFromJson(const QJsonObject& json, const TClientWindowOptions& current);

QJsonObject buttonBarOptionsToJson(const TButtonBarOptions& options);
// Every button that neither list names is appended to the shown list, in id order.
TButtonBarOptions buttonBarOptionsFromJson(const QJsonObject& json);

QJsonObject chatOptionsToJson(const TChatOptions& options);
// A channel that is no whole number of a channel id is not opened, logged, and counted in
// `pDroppedEntries` when given.
TChatOptions chatOptionsFromJson(const QJsonObject& json, int* pDroppedEntries = nullptr);

QJsonObject whiteBlacklistOptionsToJson(const TWhiteBlacklistOptions& options);
TWhiteBlacklistOptions whiteBlacklistOptionsFromJson(const QJsonObject& json);

QJsonObject surveyInvitationOptionsToJson(const TSurveyInvitationOptions& options);
TSurveyInvitationOptions surveyInvitationOptionsFromJson(const QJsonObject& json);

// Lower-case hexadecimal texts in ascending byte order.
QJsonArray pinnedCharactersToJson(const std::set<QByteArray>& characters);
std::set<QByteArray> pinnedCharactersFromJson(const QJsonArray& json);

}  // namespace marok::config
