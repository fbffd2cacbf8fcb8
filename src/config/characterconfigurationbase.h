#pragma once

#include <QObject>

namespace marok::config {

// The common face of the per-character settings sections: each announces the values that the
// user changed, so that the character's settings file is written again.
class ICharacterConfigurationBase : public QObject
{
    Q_OBJECT

public:
    explicit ICharacterConfigurationBase(QObject* pParent = nullptr);
    ~ICharacterConfigurationBase() override;

Q_SIGNALS:
    void configurationChangedFromUserInput();
};

}  // namespace marok::config
