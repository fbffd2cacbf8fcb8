#pragma once

#include <QMetaType>
#include <QtGlobal>

namespace marok::game {

// The world's PvP rules; the numbers are those of the protocol.
enum EWorldType : int {
    WorldTypeNotSet = -1,
    WorldTypeOpenPvP = 0,
    WorldTypeOptionalPvp = 1,
    WorldTypeHardcorePvP = 2,
    WorldTypeRetroOpenPvP = 3,
    WorldTypeRetroHardcorePvP = 4,
};

// Whether the world runs a tournament; the numbers are those of the protocol.
enum EWorldTournamentType : int {
    WorldTournamentTypeNone = 0,
    WorldTournamentTypeRegular = 1,
    WorldTournamentTypeRestrictedStore = 2,
};

// Why the server ended the session; the numbers are those of the protocol.
enum ESessionEndInformation : int {
    SessionEndInformationConfirmQuitGame = 0,
    SessionEndInformationOfflineTraining = 1,
    SessionEndInformationTakeover = 2,
    SessionEndInformationCharacterDeadTimeout = 3,
    SessionEndInformationCharacterTrade = 4,
    SessionEndInformationOther = 99,
    SessionEndInformationRejectQuitGame = 100,
};

// The latency of the game-server connection as the ping schedule measured it.
struct TPingInformation
{
    qint64 RoundTripTime = 0;
    // False while the value is only a lower bound: the oldest ping is still unanswered.
    bool Measured = false;
};

}  // namespace marok::game

Q_DECLARE_METATYPE(marok::game::EWorldType)
Q_DECLARE_METATYPE(marok::game::EWorldTournamentType)
Q_DECLARE_METATYPE(marok::game::ESessionEndInformation)
