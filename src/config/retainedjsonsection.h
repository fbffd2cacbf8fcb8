#pragma once

#include "config/characterconfigurationbase.h"

namespace marok::config {

// A per-character section whose settings are not modelled yet: it keeps the object it last read
// and writes it back unchanged, so a character's file loses nothing before the real class exists.
class TRetainedJsonSection : public ICharacterConfigurationBase
{
    Q_OBJECT

public:
    explicit TRetainedJsonSection(QString key, QObject* pParent = nullptr);
    ~TRetainedJsonSection() override;

    QString getKey() const override;
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& section) override;

private:
    QString m_key;
    QJsonObject m_storedSection;
};

}  // namespace marok::config
