#pragma once

#include "animation/durationtween.h"
#include "creatures/creaturestep.h"
#include "shared/geometry/worldmapcoordinate.h"
#include "shared/geometry/worldmapextent.h"

#include <QtGlobal>

namespace marok::creatures {

// The picture of one step: how far from its field a creature is drawn while it walks, and which
// field it counts as standing on for the drawing order. A step that continues the running one
// carries the rest of that one along (the stretch), so a walking creature never jumps.
class TCreatureMovementTween
{
public:
    // The creature stands on the destination while the step is drawn, or still on the origin.
    enum EMode : quint32 {
        MODE_ON_ORIGIN = 0,
        MODE_PLACED = 1,
    };

    TCreatureMovementTween();
    // Ends the step where the picture is now: placed steps count as finished, others as not begun.
    virtual void stopAtCurrentPosition();
    virtual ~TCreatureMovementTween();

    // True when the step has just finished.
    virtual bool update(qint64 now);
    // In fields, from the creature's field to the one it is drawn in order with.
    virtual marok::worldmap::TWorldMapExtent getOrderingOffset() const;
    // In pixels, from the field of the ordering offset.
    virtual marok::worldmap::TWorldMapSubfieldExtent getDrawOffset() const;
    virtual quint32 getCurrentElevation() const;
    virtual void setMode(quint32 mode);
    virtual quint32 getMode() const;
    virtual void start(const TCreatureStep& step, quint32 mode);
    virtual qint64 getStartTime() const;
    virtual qint64 getEndTime() const;
    virtual bool isFinishedPlaced() const;
    virtual bool isFinished() const;
    virtual bool isPastHalf() const;
    virtual marok::worldmap::TWorldMapCoordinate getOrigin() const;
    virtual marok::worldmap::TWorldMapCoordinate getDestination() const;
    virtual marok::worldmap::TWorldMapSubfieldExtent getOffsetFromDestination() const;
    virtual marok::worldmap::TWorldMapSubfieldExtent getOffsetFromOrigin() const;
    // How much of the previous step is still to be drawn: above 0 only while the carried part runs.
    virtual double getCarriedFactor() const;

    // The step as drawn at the tween's time, what the getters above give one by one: asked in
    // one pass for every creature in view every frame, with the progress read once.
    struct TPicture
    {
        marok::worldmap::TWorldMapExtent orderingOffset;
        marok::worldmap::TWorldMapSubfieldExtent drawOffset;
        quint32 elevation = 0;
        bool running = false;
    };
    TPicture getPicture() const;

    double getStretch() const { return m_stretch; }
    quint32 getDirectionCode() const { return m_directionCode; }

private:
    // (1 - progress) * stretch: 1 at the start of a fresh step, above 1 while a carried part runs.
    double remainingFactor() const;
    // The getters' arithmetic, shared with getPicture without a virtual call; defined inline in
    // the source, so that the shared library's own calls are not made through its symbol table.
    bool pastHalf() const;
    marok::worldmap::TWorldMapExtent orderingOffset(bool pastHalf) const;
    marok::worldmap::TWorldMapSubfieldExtent offsetFromDestination() const;
    marok::worldmap::TWorldMapSubfieldExtent offsetFromOrigin() const;

    // What the picture of every frame reads comes first, beside the progress, so that a frame
    // reaches two of the tween's lines and not three; the carried part and the origin, read
    // only while a step continues another or when a step starts, come last.
    marok::animation::TDurationTween m_durationTween{0, 0};
    double m_stretch = 1.0;
    quint32 m_mode = MODE_PLACED;
    quint32 m_directionCode = 8;
    quint32 m_originElevation = 0;
    quint32 m_destinationElevation = 0;
    marok::worldmap::TWorldMapExtent m_backExtent;
    marok::worldmap::TWorldMapExtent m_stepExtent;
    marok::worldmap::TWorldMapExtent m_carriedBackExtent;
    marok::worldmap::TWorldMapCoordinate m_origin;
};

}  // namespace marok::creatures
