#pragma once

#include <QString>

#include <vector>

class QQmlEngine;

namespace marok::shared {

// One image strip of the client's resources and the provider id QML asks it by.
struct TImagestripDefinition
{
    QString m_providerId;
    QString m_resourcePath;
    // 0: square frames, as wide as the strip is high.
    int m_frameWidth = 0;
};

// Every strip, in the order of registration.
const std::vector<TImagestripDefinition>& imagestripDefinitions();

// The provider id of the one-pixel-border provider.
extern const QString OPTIMIZED_1_PIXEL_BORDER_IMAGE_PROVIDER_ID;

// Whole frames of the "spell-icons-20x20" strip; written once by registerImageProviders.
extern int spellIcons20x20Count;

// Adds a strip provider for every strip and the one-pixel-border provider to the engine, which
// owns them from then on.
void registerImageProviders(QQmlEngine* pEngine);

}  // namespace marok::shared
