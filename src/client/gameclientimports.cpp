/*
 * Imports the configuration and the minimaps of older clients from a given path, and does nothing
 * when that path is empty. The configuration is converted completely before the live options are
 * touched, then copied into them and announced. Both minimap imports use a converter built for the
 * one call on the client's own tile storage, marker storage and disk access. Standard exceptions
 * end in a log line rather than reaching the caller.
 */
#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancetype.h"
#include "client/gameclient.h"
#include "config/clientoptions.h"
#include "config/standaloneclientconfigconverter.h"
#include "minimap/clientminimapconverter.h"
#include "minimap/minimapdiskioasync.h"

#include <QFile>
#include <QTextStream>
#include <QtDebug>

#include <exception>
#include <stdexcept>

namespace marok::client {

namespace {

// Far beyond any configuration file of the older client; a larger file is not one.
constexpr qint64 MAXIMUM_STANDALONE_CONFIG_SIZE = 16 * 1024 * 1024;

// The returned function holds its own share of the factory, so the factory lives at least as long
// as the converter that keeps the function.
config::TStandAloneClientConfigConverter::TObjectTraitsLookup objectTraitsLookup(
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory)
{
    return [pFactory](quint16 objectTypeId) {
        const appearances::TAppearanceType& type = pFactory->getAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECTS,
                                                                               objectTypeId);
        config::THotkeyObjectTraits traits;
        traits.multiUse = type.m_multiUse;
        // Either flag is enough, so a container for liquid and a pool on the ground both count as
        // liquid.
        traits.liquid = type.m_liquidContainer || type.m_liquidPool;
        // Only the presence of a classification counts, whatever value it holds.
        traits.upgradeClassified = type.m_upgradeClassification.has_value();
        return traits;
    };
}

}  // namespace

void TGameClient::convertStandaloneClientConfig(QString Path)
{
    if (Path.isEmpty())
        return;
    try {
        const auto pFactory = getAppearanceInstanceFactory();
        // The handler at the end of this method catches this, so missing appearances are logged
        // like any other failed import.
        if (!pFactory)
            throw std::logic_error("the appearances are not loaded");
        QFile file(Path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            qWarning().noquote() << "Failed to open" << Path << "for the configuration import:" << file.errorString();
            return;
        }
        // The size is tested before anything is read. The limit is 16777216 bytes: a file of
        // exactly that size is accepted, one byte more is refused.
        if (file.size() > MAXIMUM_STANDALONE_CONFIG_SIZE) {
            qWarning().noquote() << Path << "is too large for a configuration file; nothing was imported";
            return;
        }
        config::TStandAloneClientConfigConverter converter(objectTraitsLookup(pFactory));
        QTextStream stream(&file);
        // An exception thrown in here leaves the current options unchanged, as the copying starts
        // only afterwards.
        converter.convert(stream);

        const auto pOptions = getClientOptions();
        pOptions->copyOptionValuesFrom(converter.getOptions());
        // The copy itself is silent; everything that reads an option has to learn the new values.
        pOptions->emitAllOptionsChanged();
        pOptions->setChatOptions(converter.getChatOptions());
        pOptions->setWhiteBlacklistOptions(converter.getWhiteBlacklistOptions());
        pOptions->setHotkeyOptions(converter.getHotkeyOptions());
    } catch (const std::exception& error) {
        qWarning() << "The configuration of the older client was not imported:" << error.what();
    }
}

void TGameClient::convertStandaloneClientMinimap(QString Path)
{
    if (Path.isEmpty())
        return;
    try {
        // The converter is created inside the try block because createClientMinimapConverter
        // throws when the minimap is not set up.
        createClientMinimapConverter().convertAutomapFolder(Path);
    } catch (const std::exception& error) {
        qWarning() << "The automap of the older client was not imported:" << error.what();
    }
}

void TGameClient::convertFlashClientMinimap(QString Path)
{
    if (Path.isEmpty())
        return;
    try {
        createClientMinimapConverter().convertMinimapExportFile(Path);
    } catch (const std::exception& error) {
        qWarning() << "The minimap export of the older client was not imported:" << error.what();
    }
}

// Throws rather than returning an empty converter, so callers need a handler around it. All three
// of tile storage, marker storage and disk access must exist.
config::TClientMinimapConverter TGameClient::createClientMinimapConverter() const
{
    if (!getMinimapTileStorage() || !getMinimapMarkerStorage() || !getMinimapTileDiskIO())
        throw std::logic_error("the minimap is not set up");
    return config::TClientMinimapConverter(getMinimapTileStorage(), getMinimapMarkerStorage(), getMinimapTileDiskIO());
}

}  // namespace marok::client
