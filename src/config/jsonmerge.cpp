#include "config/jsonmerge.h"

#include <QSet>

namespace marok::config {

QJsonObject mergedJsonObject(const QJsonObject& base, const QJsonObject& mine, const QJsonObject& theirs)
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
        if (before == now)
            continue;
        if (now.isUndefined()) {
            merged.remove(key);
        } else if (before.isObject() && now.isObject() && theirs.value(key).isObject()) {
            merged.insert(key, mergedJsonObject(before.toObject(), now.toObject(), theirs.value(key).toObject()));
        } else {
            merged.insert(key, now);
        }
    }
    return merged;
}

}  // namespace marok::config
