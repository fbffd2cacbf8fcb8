/*
 * Holds one section as raw JSON under the key given at construction: toJson returns what fromJson
 * last took, or an empty object before the first read.
 */
#include "config/retainedjsonsection.h"

namespace marok::config {

TRetainedJsonSection::TRetainedJsonSection(QString key, QObject* pParent)
    : ICharacterConfigurationBase(pParent)
    , m_key(std::move(key))
{
}

TRetainedJsonSection::~TRetainedJsonSection() = default;

QString TRetainedJsonSection::getKey() const
{
    return m_key;
}

QJsonObject TRetainedJsonSection::toJson() const
{
    return m_storedSection;
}

void TRetainedJsonSection::fromJson(const QJsonObject& section)
{
    m_storedSection = section;
}

}  // namespace marok::config
