/*
 * Converts one character's cyclopedia map settings to a JSON section and back. toJson writes the
 * complete state, with the map position under one of two keys depending on whether it is an area
 * or a coordinate. fromJson goes through the section key by key and leaves a member as it is when
 * its key is missing or has the wrong type, so a partial section changes just the settings it
 * holds. Both directions have to agree on the key names, and a new setting needs an entry in each.
 */
#include "cyclopedia/cyclopediamapcharacterconfigurationstorage.h"

#include "shared/json/jsonvalidators.h"

#include <QJsonArray>
#include <QJsonObject>

namespace marok::cyclopedia {

namespace {

// The key names are part of the saved format. After a rename, values saved under the old name are
// no longer found and the setting stays at what it was before loading.
const QString CYCLOPEDIA_MAP_SECTION_KEY = QStringLiteral("cyclopediaMapConfiguration");
const QString CYCLOPEDIA_MAP_SELECTED_MARKERS_KEY = QStringLiteral("selectedMarkers");
const QString CYCLOPEDIA_MAP_SHADING_KEY = QStringLiteral("shadingValue");
const QString CYCLOPEDIA_MAP_AREA_KEY = QStringLiteral("areaID");
const QString CYCLOPEDIA_MAP_PASSAGE_KEY = QStringLiteral("passage");

// A passage component, 0 unless it is an integral number.
int cyclopediaMapPassageComponent(const QJsonObject& passage, const QString& key)
{
    ::shared::TJsonValueValidator component(passage.value(key), true);
    // A passage of x 100 and y 2.5 without z therefore gives 100, 0, 0.
    if (!passage.contains(key) || !component.isInteger().isValid())
        return 0;
    return component.jsonValue().toInt();
}

}  // namespace

TCyclopediaMapCharacterConfigurationStorage::TCyclopediaMapCharacterConfigurationStorage(QObject* pParent)
    : marok::config::ICharacterConfigurationBase(pParent)
{
}

TCyclopediaMapCharacterConfigurationStorage::~TCyclopediaMapCharacterConfigurationStorage() = default;

QString TCyclopediaMapCharacterConfigurationStorage::getKey() const
{
    return CYCLOPEDIA_MAP_SECTION_KEY;
}

QJsonObject TCyclopediaMapCharacterConfigurationStorage::toJson() const
{
    QJsonObject section;
    QJsonArray selectedMarkers;
    // A QSet has no defined order, so the same selection may be written in a different sequence
    // from one save to the next.
    for (const qint32 marker : m_selectedMarkers)
        selectedMarkers.append(marker);
    section.insert(CYCLOPEDIA_MAP_SELECTED_MARKERS_KEY, selectedMarkers);
    // The seven flag keys are spelled out here and again in the table in fromJson. Both spellings
    // must match, or a flag is saved and never restored.
    section.insert(QStringLiteral("surfaceView"), m_surfaceView);
    section.insert(QStringLiteral("showNPCMarker"), m_showNPCMarker);
    section.insert(QStringLiteral("showPassageMarker"), m_showPassageMarker);
    section.insert(QStringLiteral("showHouseMarker"), m_showHouseMarker);
    section.insert(QStringLiteral("showNavigation"), m_showNavigation);
    section.insert(QStringLiteral("showDisplay"), m_showDisplay);
    section.insert(QStringLiteral("showAreaAndSubAreaInfo"), m_showAreaAndSubAreaInfo);
    section.insert(CYCLOPEDIA_MAP_SHADING_KEY, double(m_shadingValue));
    // Exactly one of the two position keys is written, which tells fromJson the kind of position.
    // The else branch relies on the variant having two alternatives; with a third, std::get could
    // throw.
    if (const auto* pAreaId = std::get_if<quint16>(&m_mapPosition)) {
        section.insert(CYCLOPEDIA_MAP_AREA_KEY, int(*pAreaId));
    } else {
        const auto& coordinate = std::get<marok::worldmap::TWorldMapCoordinate>(m_mapPosition);
        section.insert(CYCLOPEDIA_MAP_PASSAGE_KEY,
                       QJsonObject{{"x", coordinate.x}, {"y", coordinate.y}, {"z", coordinate.z}});
    }
    return section;
}

void TCyclopediaMapCharacterConfigurationStorage::fromJson(const QJsonObject& section)
{
    const QJsonValue selectedMarkers = section.value(CYCLOPEDIA_MAP_SELECTED_MARKERS_KEY);
    // An empty array is still an array and clears the selection; a missing key keeps it.
    if (selectedMarkers.isArray()) {
        // The list replaces the set: the configuration manager loads every character over the
        // defaults, and markers kept from before would pass to the next character.
        QSet<qint32> markers;
        for (const QJsonValue& marker : selectedMarkers.toArray()) {
            // Entries that are not numbers are dropped one by one, and the rest of the list still
            // counts.
            if (marker.isDouble())
                markers.insert(marker.toInt());
        }
        m_selectedMarkers = markers;
    }

    // Pairs each key with the member it fills, so all flags pass through the same check.
    const std::pair<const char*, bool*> flags[] = {
        {"surfaceView", &m_surfaceView},
        {"showNPCMarker", &m_showNPCMarker},
        {"showPassageMarker", &m_showPassageMarker},
        {"showHouseMarker", &m_showHouseMarker},
        {"showNavigation", &m_showNavigation},
        {"showDisplay", &m_showDisplay},
        {"showAreaAndSubAreaInfo", &m_showAreaAndSubAreaInfo},
    };
    for (const auto& [key, pMember] : flags) {
        ::shared::TJsonObjectValidator validator(section);
        ::shared::TJsonValueValidator value = validator.value(QString::fromLatin1(key));
        // Takes real JSON booleans and nothing else: a 1 or the text "true" leaves the flag
        // unchanged.
        if (!value.hasType(QJsonValue::Bool).isValid())
            continue;
        *pMember = value.jsonValue().toBool();
        Q_EMIT configurationChangedFromUserInput();
    }

    const QJsonValue shading = section.value(CYCLOPEDIA_MAP_SHADING_KEY);
    if (shading.isDouble()) {
        m_shadingValue = float(shading.toDouble());
        Q_EMIT configurationChangedFromUserInput();
    }

    // The area is read before the passage, so in a section with both keys a usable passage has the
    // last word.
    const QJsonValue areaId = section.value(CYCLOPEDIA_MAP_AREA_KEY);
    if (areaId.isDouble()) {
        m_mapPosition = quint16(areaId.toInt());
        Q_EMIT configurationChangedFromUserInput();
    }

    const QJsonValue passage = section.value(CYCLOPEDIA_MAP_PASSAGE_KEY);
    if (passage.isObject()) {
        const QJsonObject components = passage.toObject();
        const marok::worldmap::TWorldMapCoordinate coordinate(cyclopediaMapPassageComponent(components, "x"),
                                                              cyclopediaMapPassageComponent(components, "y"),
                                                              cyclopediaMapPassageComponent(components, "z"));
        // Unreadable components come back as 0, so an empty passage object ends up as 0, 0, 0.
        // That point is taken as no position, and the one already set stays.
        if (coordinate.x != 0 || coordinate.y != 0 || coordinate.z != 0)
            setMapPosition(coordinate);
    }
}

// Assigning the coordinate switches the variant over, so a previously stored area id is gone
// afterwards.
void TCyclopediaMapCharacterConfigurationStorage::setMapPosition(const marok::worldmap::TWorldMapCoordinate& coordinate)
{
    m_mapPosition = coordinate;
    Q_EMIT configurationChangedFromUserInput();
}

}  // namespace marok::cyclopedia
