#include "config/jsonmerge.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <optional>
#include <vector>

namespace marok::config {

namespace {

// An entry's name: its key members' values, as one text.
std::optional<QString> entryName(const QJsonValue& entry, const QStringList& keys)
{
    if (!entry.isObject())
        return std::nullopt;
    QJsonArray values;
    for (const QString& key : keys) {
        const QJsonValue value = entry.toObject().value(key);
        if (value.isUndefined())
            return std::nullopt;
        values.append(value);
    }
    return QString::fromUtf8(QJsonDocument(values).toJson(QJsonDocument::Compact));
}

struct TNamedEntries
{
    std::vector<QString> names;
    QHash<QString, QJsonValue> entries;
};

// Nothing when an entry has no name or shares it with another: such an array is one value.
std::optional<TNamedEntries> namedEntries(const QJsonArray& array, const QStringList& keys)
{
    TNamedEntries named;
    for (const QJsonValue& entry : array) {
        const std::optional<QString> name = entryName(entry, keys);
        if (!name || named.entries.contains(*name))
            return std::nullopt;
        named.names.push_back(*name);
        named.entries.insert(*name, entry);
    }
    return named;
}

// `mine`'s entries in `mine`'s order, each as `theirs` holds it unless `mine` changed it against
// `base`, then the entries `theirs` added, in its order. `theirs` may repeat a name (an edited
// file): the first of them stands for all.
std::optional<QJsonArray> mergedEntries(const QJsonArray& base, const QJsonArray& mine, const QJsonArray& theirs,
                                        const QStringList& keys)
{
    const std::optional<TNamedEntries> before = namedEntries(base, keys);
    const std::optional<TNamedEntries> now = namedEntries(mine, keys);
    if (!before || !now)
        return std::nullopt;
    QHash<QString, QJsonValue> others;
    std::vector<QString> othersOrder;
    for (const QJsonValue& entry : theirs) {
        const std::optional<QString> name = entryName(entry, keys);
        if (!name || others.contains(*name))
            continue;
        others.insert(*name, entry);
        othersOrder.push_back(*name);
    }
    QJsonArray merged;
    QSet<QString> written;
    for (const QString& name : now->names) {
        const QJsonValue entry = now->entries.value(name);
        const bool changed = before->entries.value(name, QJsonValue::Undefined) != entry;
        if (changed || others.contains(name))
            merged.append(changed ? entry : others.value(name));
        written.insert(name);
    }
    for (const QString& name : othersOrder) {
        // Taken out by this client, or written already.
        if (written.contains(name) || before->entries.contains(name))
            continue;
        merged.append(others.value(name));
    }
    // Entries of theirs without a name stay too: this client cannot have changed them.
    for (const QJsonValue& entry : theirs) {
        if (!entryName(entry, keys))
            merged.append(entry);
    }
    return merged;
}

QJsonObject mergedAt(const QJsonObject& base, const QJsonObject& mine, const QJsonObject& theirs,
                     const TJsonArrayEntryKeys& entryKeys, QStringList& path)
{
    QJsonObject merged = theirs;
    QSet<QString> keys;
    for (auto it = base.begin(); it != base.end(); ++it)
        keys.insert(it.key());
    for (auto it = mine.begin(); it != mine.end(); ++it)
        keys.insert(it.key());
    for (const QString& key : keys) {
        const QJsonValue before = base.value(key);
        const QJsonValue now = mine.value(key);
        const QJsonValue other = theirs.value(key);
        if (before == now)
            continue;
        path.append(key);
        if (now.isUndefined()) {
            merged.remove(key);
        } else if (before.isObject() && now.isObject() && other.isObject()) {
            merged.insert(key, mergedAt(before.toObject(), now.toObject(), other.toObject(), entryKeys, path));
        } else {
            const QStringList entryKeyNames = before.isArray() && now.isArray() && other.isArray() && entryKeys
                ? entryKeys(path)
                : QStringList();
            const std::optional<QJsonArray> entries = entryKeyNames.isEmpty()
                ? std::nullopt
                : mergedEntries(before.toArray(), now.toArray(), other.toArray(), entryKeyNames);
            merged.insert(key, entries ? QJsonValue(*entries) : now);
        }
        path.removeLast();
    }
    return merged;
}

}  // namespace

QJsonObject mergedJsonObject(const QJsonObject& base, const QJsonObject& mine, const QJsonObject& theirs,
                             const TJsonArrayEntryKeys& entryKeys)
{
    QStringList path;
    return mergedAt(base, mine, theirs, entryKeys, path);
}

}  // namespace marok::config
