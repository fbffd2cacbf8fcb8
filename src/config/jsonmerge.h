#pragma once

#include <QJsonObject>

namespace marok::config {

// `theirs` with what `mine` changed since `base` written over it: a member that `mine` added,
// changed or removed against `base` is taken from `mine` (objects member by member, anything
// else whole); every other member stays as `theirs` holds it. Two clients on one options file
// then keep each other's changes.
QJsonObject mergedJsonObject(const QJsonObject& base, const QJsonObject& mine, const QJsonObject& theirs);

}  // namespace marok::config
