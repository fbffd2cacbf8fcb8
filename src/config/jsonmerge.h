#pragma once

#include <QJsonObject>
#include <QStringList>

#include <functional>

namespace marok::config {

// The members that tell the entries of an array apart, for the array at `path` (the member
// names from the root down to it); none for an array that is one value and is replaced whole.
using TJsonArrayEntryKeys = std::function<QStringList(const QStringList& path)>;

// `theirs` with what `mine` changed since `base` written over it: a member that `mine` added,
// changed or removed against `base` is taken from `mine` (objects member by member, arrays whose
// entries `entryKeys` names entry by entry, anything else whole); every other member stays as
// `theirs` holds it. Two clients on one options file then keep each other's changes.
QJsonObject mergedJsonObject(const QJsonObject& base, const QJsonObject& mine, const QJsonObject& theirs,
                             const TJsonArrayEntryKeys& entryKeys = {});

}  // namespace marok::config
