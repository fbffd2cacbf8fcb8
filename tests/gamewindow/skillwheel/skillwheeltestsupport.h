#pragma once

// What the skill wheel's tests share: a translator that shows each text id with the arguments it
// was given, and wheels built tile by tile.
#include "gameactions/dialogactions.h"
#include "skillwheelgrid/gridconfiguration.h"
#include "skillwheelgrid/skillwheelmodel.h"
#include "skillwheelgrid/wheellayout.h"

#include <QRegularExpression>
#include <QTranslator>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace skillwheeltest {

// "id(%1,%2,...)": the arguments a text received take the places; TTextIds::read drops the
// places nobody filled, so a text reads "id(40,12)" or just "id".
class TTextIds : public QTranslator
{
public:
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        return QString::fromLatin1(sourceText) + QStringLiteral("(%1,%2,%3,%4,%5,%6)");
    }
    bool isEmpty() const override { return false; }

    static QString read(QString text)
    {
        text.remove(QRegularExpression(QStringLiteral(",?%\\d")));
        return text.replace(QStringLiteral("()"), QString());
    }
};

constexpr int DRUID = 3;

inline skillwheel::TSkillWheelModel wheelOf(int vocation, std::initializer_list<std::pair<int, int>> tilePoints)
{
    skillwheel::TSkillWheelModel wheel;
    wheel.configuration = &skillwheel::defaultGridConfiguration;
    wheel.allocation.configuration = &skillwheel::defaultGridConfiguration;
    wheel.vocation = vocation;
    for (const auto& [tile, points] : tilePoints)
        wheel.allocation.points[static_cast<std::size_t>(tile)] = points;
    return wheel;
}

// Tiles of the wheel full up to `points` in the quarter, from its centre outwards.
inline void spendOnQuarter(skillwheel::TSkillWheelModel& wheel, int quarter, int points)
{
    for (const int tile : skillwheel::quadrantTiles.at(quarter)) {
        const int given = std::min(points, skillwheel::defaultGridConfiguration.getMaximumPoints(tile));
        wheel.allocation.points[static_cast<std::size_t>(tile)] = given;
        points -= given;
    }
}

// The scenario's druid wheel: 50 on tile 14, 75 on 13, 40 on 12, 200 points in all.
inline marok::gameactions::TSkillWheelDialogData scenarioWheel(int openMode, quint32 creatureId = 0x10000001)
{
    marok::gameactions::TSkillWheelDialogData data;
    data.openMode = openMode;
    data.vocation = 4;
    data.creatureId = creatureId;
    data.totalPoints = 200;
    data.tilePoints[14] = 50;
    data.tilePoints[13] = 75;
    data.tilePoints[12] = 40;
    return data;
}

}  // namespace skillwheeltest
