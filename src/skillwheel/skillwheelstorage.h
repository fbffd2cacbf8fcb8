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

    int getUnspentSkillPoints() const { return m_unspentSkillPoints; }
    void setUnspentSkillPoints(int points);

Q_SIGNALS:
    void unspentSkillPointsChanged();

private:
    int m_unspentSkillPoints = 0;
};

}  // namespace marok::skillwheel
