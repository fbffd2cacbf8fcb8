#pragma once

#include <QObject>

#include <memory>

namespace marok::skillwheel {

// The player's unspent skill-wheel points, as the server last reported them.
class TSkillWheelStorage : public QObject
{
    Q_OBJECT

public:
    explicit TSkillWheelStorage(QObject* pParent = nullptr);
    ~TSkillWheelStorage() override;

    virtual int getUnspentSkillPoints() const { return m_unspentSkillPoints; }
    // Signals only when the points change.
    virtual void setUnspentSkillPoints(int points);

Q_SIGNALS:
    void unspentSkillPointsChanged();

private:
    int m_unspentSkillPoints = 0;
};

}  // namespace marok::skillwheel
