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
// Final, so that the creature holding one steps it every frame without a virtual call.
class TCreatureMovementTween final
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
    virtual bool update(qint64 now) { return m_durationTween.update(now); }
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
    // The getters' arithmetic, shared with getPicture without a virtual call; inline below, so
    // that the picture of every creature in view is made in its caller without a call.
    bool pastHalf() const;
    marok::worldmap::TWorldMapExtent orderingOffset(bool pastHalf) const;
    marok::worldmap::TWorldMapSubfieldExtent offsetFromDestination() const;
    marok::worldmap::TWorldMapSubfieldExtent offsetFromOrigin() const;
    // From the destination once past half-way, else from the origin.
    marok::worldmap::TWorldMapSubfieldExtent drawOffset(bool pastHalf) const;
    // Truncated towards zero, as the picture must not overshoot the field it slides to: the
    // conversion truncates, and the product stays within a step and a half of pixels, far
    // inside the integer's range, without a rounding call.
    static qint32 pixels(qint32 fields, double factor) { return qint32(double(fields) * factor * FIELD_PIXELS); }
    static constexpr qint32 FIELD_PIXELS = 32;

    // A step's extent in fields as three numbers, without the geometry class's table pointer, so
    // that the two a frame reads fit beside the progress.
    struct TFieldExtent
    {
        qint32 x = 0;
        qint32 y = 0;
        qint32 z = 0;

        static TFieldExtent of(const marok::worldmap::TWorldMapExtent& extent)
        {
            return {extent.x, extent.y, extent.z};
        }
        marok::worldmap::TWorldMapExtent extent() const { return marok::worldmap::TWorldMapExtent(x, y, z); }
    };

    // What the picture of every frame reads comes first, beside the progress, so that a frame
    // reaches the first two lines of a tween that starts a line after its count (as the
    // creature makes it); the carried part and the origin, read only while a step continues
    // another or when a step starts, come last.
    marok::animation::TDurationTween m_durationTween{0, 0};
    double m_stretch = 1.0;
    quint32 m_mode = MODE_PLACED;
    quint32 m_directionCode = 8;
    quint32 m_originElevation = 0;
    quint32 m_destinationElevation = 0;
    TFieldExtent m_backExtent;
    TFieldExtent m_stepExtent;
    TFieldExtent m_carriedBackExtent;
    marok::worldmap::TWorldMapCoordinate m_origin;
};

inline double TCreatureMovementTween::remainingFactor() const
{
    return (1.0 - m_durationTween.getProgress()) * m_stretch;
}

inline bool TCreatureMovementTween::pastHalf() const
{
    // progress / stretch >= 0.5 without the division's latency; halving the stretch is exact.
    return m_durationTween.getProgress() >= 0.5 * m_stretch;
}

inline marok::worldmap::TWorldMapExtent TCreatureMovementTween::orderingOffset(bool pastHalf) const
{
    if (m_mode == MODE_PLACED)
        return pastHalf ? marok::worldmap::TWorldMapExtent() : m_backExtent.extent();
    return pastHalf ? m_stepExtent.extent() : marok::worldmap::TWorldMapExtent();
}

inline marok::worldmap::TWorldMapSubfieldExtent TCreatureMovementTween::offsetFromDestination() const
{
    double remaining = remainingFactor();
    const double carried = remaining > 1.0 ? remaining - 1.0 : 0.0;
    qint32 x = 0;
    qint32 y = 0;
    if (carried > 0.0) {
        x = pixels(m_carriedBackExtent.x, carried);
        y = pixels(m_carriedBackExtent.y, carried);
        remaining = 1.0;
    }
    return marok::worldmap::TWorldMapSubfieldExtent(x + pixels(m_backExtent.x, remaining),
                                                    y + pixels(m_backExtent.y, remaining), 0);
}

// Always inline, as getPicture: the offset from the destination is made once for either answer.
Q_ALWAYS_INLINE marok::worldmap::TWorldMapSubfieldExtent TCreatureMovementTween::drawOffset(bool pastHalf) const
{
    const marok::worldmap::TWorldMapSubfieldExtent fromDestination = offsetFromDestination();
    if (pastHalf)
        return fromDestination;
    // The destination lies one step extent from the origin.
    return marok::worldmap::TWorldMapSubfieldExtent(m_stepExtent.x * FIELD_PIXELS + fromDestination.x,
                                                    m_stepExtent.y * FIELD_PIXELS + fromDestination.y, m_stepExtent.z);
}

inline marok::worldmap::TWorldMapSubfieldExtent TCreatureMovementTween::offsetFromOrigin() const
{
    return drawOffset(false);
}

// Always inline: its callers make a frame's step of every walker in view, and were it left out
// of line there, its picture would come back through memory.
Q_ALWAYS_INLINE TCreatureMovementTween::TPicture TCreatureMovementTween::getPicture() const
{
    const bool past = pastHalf();
    TPicture picture;
    picture.orderingOffset = orderingOffset(past);
    picture.drawOffset = drawOffset(past);
    picture.elevation = past ? m_destinationElevation : m_originElevation;
    picture.running = !m_durationTween.isFinished();
    return picture;
}

}  // namespace marok::creatures
