#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

namespace shared {

// One entry of the downloaded hints list.
struct THint
{
    QString title;
    // Rich text for a QML text item, with the link style in front.
    QString richText;
    // Invalid when not given.
    QDateTime displayAfter;
    QDateTime displayUntil;
    bool hasEmergencyFlag = false;
    bool emergency = false;
};

// The hints of a downloaded JSON array, in its order; hints without text are dropped. A
// document that does not parse gives none and a warning.
std::vector<THint> parseHints(const QByteArray& data);

// The hint to show at `now` (UTC), or none: an emergency hint first, then the first eligible
// time-limited hint, otherwise one of the eligible permanent hints chosen by the time.
std::unique_ptr<THint> selectRandomHint(const std::vector<THint>& hints, const QDateTime& now);

}  // namespace shared
