#pragma once

#include <QObject>

#include <memory>

namespace marok::skillwheel {

// The player's skill wheel and its unspent points.
class TSkillWheelStorage : public QObject
{
    Q_OBJECT

public:
    explicit TSkillWheelStorage(QObject* pParent = nullptr);
    ~TSkillWheelStorage() override;
};

}  // namespace marok::skillwheel
