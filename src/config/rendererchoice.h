#pragma once

#include "config/qtrenderer.h"

#include <QList>
#include <QString>
#include <QtGlobal>

namespace marok::config {

// The renderer capability flags, in the bit layout of a platform's supported-renderer flags.
constexpr quint32 RENDERER_CAPABILITY_DESKTOP_OPENGL = 1u << 0;
constexpr quint32 RENDERER_CAPABILITY_ANGLE_D3D11 = 1u << 1;
constexpr quint32 RENDERER_CAPABILITY_ANGLE_D3D9 = 1u << 2;
constexpr quint32 RENDERER_CAPABILITY_SOFTWARE_OPENGL = 1u << 5;

// The values of the option antialiasingMode.
constexpr int ANTIALIASING_MODE_NONE = 0;
constexpr int ANTIALIASING_MODE_ANTIALIASING = 1;
constexpr int ANTIALIASING_MODE_RETRO = 2;
constexpr int DEFAULT_ANTIALIASING_MODE = ANTIALIASING_MODE_RETRO;

// What this machine can draw with: desktop OpenGL when a context with the default format can be
// made current on an offscreen surface, else nothing (the automatic choice and the software
// back-end need no flag). The Direct3D-based renderers do not exist here and are never
// reported. Needs the GUI application; GUI thread only.
quint32 probeRendererCapabilities();

// The process-wide capability flags and active renderer, set once by the application at
// start-up (flags from probeRendererCapabilities) and read by the option pages.
void setRendererCapabilities(quint32 flags);
quint32 rendererCapabilities();
void setActiveRenderer(EQtRenderer renderer);
EQtRenderer activeRenderer();

// Whether `renderer` can run with `flags` (the process-wide flags when omitted).
// Throws std::invalid_argument "illegal value for EQtRenderer" outside 0 to 5.
bool isRendererSupported(EQtRenderer renderer, quint32 flags);
bool isRendererSupported(EQtRenderer renderer);
// The graphics page's renderer list for `flags`: automatic, desktop OpenGL, the two ANGLE
// versions (newest first), software. The OpenGL emulator is never offered.
QList<EQtRenderer> offeredRenderers(quint32 flags);
QList<EQtRenderer> offeredRenderers();

// The localized names; an unknown value gives the localized "dummy_unknown".
QString rendererTypeText(EQtRenderer renderer);
QString antialiasingModeText(int mode);

// Sets up the crash handler for `crashDumpDirectory` with this client's version and files the
// machine's identity and the active renderer into the report fields. Called once at start-up,
// after the active renderer is set.
void setUpCrashHandler(const QString& crashDumpDirectory);
// The report fields "Character" and "Server", when a game session starts.
void setCrashReportCharacterAndServer(const QString& characterName, const QString& worldName);

}  // namespace marok::config
