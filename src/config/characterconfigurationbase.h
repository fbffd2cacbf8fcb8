#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

namespace marok::config {

// One per-character settings section: it knows its key (also its file name stem), turns
// itself into a JSON object and back, and reports the changes the user makes, so that the
// character's settings file is written again.
class ICharacterConfigurationBase : public QObject
{
    Q_OBJECT

public:
    explicit ICharacterConfigurationBase(QObject* pParent = nullptr);
    ~ICharacterConfigurationBase() override;

    virtual QString getKey() const = 0;
    virtual QJsonObject toJson() const = 0;
    // Members that are missing or malformed are handled by each section's own rule.
    virtual void fromJson(const QJsonObject& section) = 0;

    // Whether the section's last load found the character's file of it, so that the section can
    // tell what the player stored from its defaults; set before the load hands the values over.
    bool isStoredOnDisk() const { return m_storedOnDisk; }
    void setStoredOnDisk(bool stored) { m_storedOnDisk = stored; }

Q_SIGNALS:
    void configurationChangedFromUserInput();

private:
    bool m_storedOnDisk = false;
};

}  // namespace marok::config
