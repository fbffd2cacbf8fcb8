#pragma once

#include "config/characterconfigurationbase.h"

#include <map>

namespace marok::config {

// Which button each action bar of one character shows first, so that the bars come back
// scrolled as they were left; a per-character section.
class TActionBarOptions : public ICharacterConfigurationBase
{
    Q_OBJECT

public:
    explicit TActionBarOptions(QObject* pParent = nullptr);
    ~TActionBarOptions() override;

    QString getKey() const override;
    QJsonObject toJson() const override;
    // A missing or malformed "firstVisibleButtons" keeps the bars as they are; no signal.
    void fromJson(const QJsonObject& section) override;

    // 0 for a bar without an entry.
    virtual qint32 getFirstVisibleButton(quint8 bar) const;
    virtual void setFirstVisibleButton(quint8 bar, qint32 index);

private:
    std::map<quint8, qint32> m_firstVisibleButtons;
};

}  // namespace marok::config
