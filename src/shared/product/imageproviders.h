#pragma once

class QQmlEngine;

namespace marok::shared {

// Adds the program's QML image providers to the engine. The program has none yet, so the
// engine is left as it is; the providers join here as their subsystems are built.
void registerImageProviders(QQmlEngine* pEngine);

}  // namespace marok::shared
