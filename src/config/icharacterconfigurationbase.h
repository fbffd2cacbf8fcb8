#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

namespace marok::config {

// One section of a character's settings file. The character configuration manager writes the
// file when a section reports a change and hands each section its part when the file is read.
class ICharacterConfigurationBase : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~ICharacterConfigurationBase() override = default;

    virtual QString sectionKey() const = 0;
    virtual QJsonObject saveSection() const = 0;
    virtual void loadSection(const QJsonObject& section) = 0;

Q_SIGNALS:
    void configurationChangedFromUserInput();
};

}  // namespace marok::config
