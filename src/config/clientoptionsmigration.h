#pragma once

#include <QJsonObject>

namespace marok::config {

class IDefaultHotkeySets;

// The layout version the document writer stores and the migration leads to. The layout the
// writer produces is the one the last step yields, so a saved document needs no step at all.
constexpr int CURRENT_CLIENT_OPTIONS_VERSION = 7;

// Upgrades a client options document of any older layout, step by step, to the current one.
// A document without a version counts as version 0; documents of the current or a later
// version, or of a negative version, pass unchanged. Never fails.
QJsonObject migrateClientOptionsDocument(QJsonObject root, const IDefaultHotkeySets& defaultHotkeySets);
QJsonObject migrateClientOptionsDocument(const QJsonObject& root);

// The layout version a document names: -1 without a whole-number version; a version beyond
// int is taken as the nearest int.
int clientOptionsDocumentVersion(const QJsonObject& root);

}  // namespace marok::config
