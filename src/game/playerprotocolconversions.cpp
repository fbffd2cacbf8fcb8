/*
 * Checks enum numbers from the protocol and turns them into the client's values, without any
 * state. Values with the same numbering on both sides go through identityWithin, which only tests
 * the range; the others have a switch or an offset. Callers rely on the throw to reject a message
 * before they store any of it.
 */
#include "game/playerprotocolconversions.h"

#include <stdexcept>

namespace marok::game {

namespace {

// The attribute lets dialogModeFromProtocol end in its default branch without a return value.
[[noreturn]] void throwUnhandled()
{
    throw std::runtime_error("unhandled enum value");
}

// Both bounds belong to the accepted range.
int identityWithin(int value, int minimum, int maximum)
{
    if (value < minimum || value > maximum)
        throwUnhandled();
    return value;
}

}  // namespace

EDialogMode dialogModeFromProtocol(int protocolMode)
{
    switch (protocolMode) {
    case 0:
        return SelectOutfit;
    case 1:
        return TryOutfit;
    case 2:
        return TryMount;
    case 3:
        return HirelingSelectOutfit;
    case 4:
        return HirelingTryOutfit;
    case 5:
        return ConfigureShowOffSocket;
    default:
        throwUnhandled();
    }
}

EOutfitType outfitTypeFromProtocol(int protocolType)
{
    // Holds only while the enumerators between these two bounds have no gaps and keep the
    // protocol's numbers.
    return static_cast<EOutfitType>(identityWithin(protocolType, OutfitTypeOwned, OutfitTypeUnavailableTokenOutfit));
}

int stepDirectionFromMoveDirection(marok::creatures::ECreatureMoveDirection direction)
{
    using namespace marok::creatures;
    // The numbers run counter-clockwise from East: East 1, NorthEast 2, North 3, on to SouthEast
    // 8. emitSendGoPath casts them to STEP_DIRECTION.
    switch (direction) {
    case North:
        return 3;
    case NorthEast:
        return 2;
    case East:
        return 1;
    case SouthEast:
        return 8;
    case South:
        return 7;
    case SouthWest:
        return 6;
    case West:
        return 5;
    case NorthWest:
        return 4;
    }
    // Reached only by a number cast to the enum that matches no case.
    throw std::invalid_argument("Invalid direction");
}

int vocationFromProtocol(int protocolVocation)
{
    return identityWithin(protocolVocation, 0, 4);
}

int attackModeFromProtocol(int protocolAttackMode)
{
    return identityWithin(protocolAttackMode, 1, 3);
}

int pvpModeFromProtocol(int protocolPvpMode)
{
    return identityWithin(protocolPvpMode, 0, 3);
}

int tournamentPlaytimeTypeFromProtocol(int protocolType)
{
    return identityWithin(protocolType, 0, 2);
}

int damageTypeFromProtocol(int protocolDamageType)
{
    return identityWithin(protocolDamageType, 0, 11);
}

int blessingFromProtocol(int protocolBlessing)
{
    // One bit per call: 1 and 2 pass, but their combination 3 throws.
    switch (protocolBlessing) {
    case 1:
    case 2:
    case 4:
    case 8:
    case 16:
    case 32:
    case 64:
    case 128:
    case 256:
        return protocolBlessing;
    default:
        throw std::invalid_argument("Invalid enum value");
    }
}

int blessingCompletionFromProtocol(int protocolCompletion)
{
    if (protocolCompletion < 1 || protocolCompletion > 3)
        throw std::invalid_argument("invalid enum value");
    return protocolCompletion - 1;
}

}  // namespace marok::game
