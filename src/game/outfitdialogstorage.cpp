/*
 * Converts the two preset lists to and from one JSON section and holds shared pointers to the
 * dialog data beside them. toJson writes each list as an array under its own key, and fromJson
 * reads the same keys back, so a section written here restores both lists in their order. The
 * dialog data stays out of the section.
 */
#include "game/outfitdialogstorage.h"

#include <QJsonArray>
#include <QJsonValue>

namespace marok::game {

namespace {

const QString SECTION_KEY = QStringLiteral("outfitdialog");
const QString CUSTOMISE_CHARACTER_PRESETS = QStringLiteral("customiseCharacterPresets");
const QString CONFIGURE_SHOW_OFF_SOCKET_PRESETS = QStringLiteral("configureShowOffSocketPresets");

std::vector<QJsonObject> presetsFrom(const QJsonObject& section, const QString& key)
{
    std::vector<QJsonObject> presets;
    const QJsonValue value = section.value(key);
    // A missing key gives an undefined value, so it ends here with an empty list, just like a
    // value of another type.
    if (!value.isArray())
        return presets;
    for (const QJsonValue& element : value.toArray()) {
        // An array of object, number, object gives two presets, in their old order.
        if (element.isObject())
            presets.push_back(element.toObject());
    }
    return presets;
}

QJsonArray arrayOf(const std::vector<QJsonObject>& presets)
{
    QJsonArray array;
    for (const QJsonObject& preset : presets)
        array.append(preset);
    return array;
}

}  // namespace

TOutfitDialogStorage::TOutfitDialogStorage(QObject* pParent)
    : marok::config::ICharacterConfigurationBase(pParent)
{
}

TOutfitDialogStorage::~TOutfitDialogStorage() = default;

QString TOutfitDialogStorage::getKey() const
{
    return SECTION_KEY;
}

QJsonObject TOutfitDialogStorage::toJson() const
{
    QJsonObject section;
    section.insert(CUSTOMISE_CHARACTER_PRESETS, arrayOf(m_customiseCharacterPresets));
    section.insert(CONFIGURE_SHOW_OFF_SOCKET_PRESETS, arrayOf(m_configureShowOffSocketPresets));
    return section;
}

void TOutfitDialogStorage::fromJson(const QJsonObject& section)
{
    // Each list is replaced before its own signal, so a directly connected slot of the first
    // signal still sees the previous show-off socket presets.
    m_customiseCharacterPresets = presetsFrom(section, CUSTOMISE_CHARACTER_PRESETS);
    Q_EMIT customizeCharacterPresetsChanged();
    m_configureShowOffSocketPresets = presetsFrom(section, CONFIGURE_SHOW_OFF_SOCKET_PRESETS);
    Q_EMIT configureShowOffSocketPresetsChanged();
}

void TOutfitDialogStorage::setSelectOutfitDialogData(std::shared_ptr<TSelectOutfitDialogData> pData)
{
    m_pSelectOutfitDialogData = std::move(pData);
}

void TOutfitDialogStorage::setBossPodiumDialogData(std::shared_ptr<TConfigureBossPodiumData> pData)
{
    m_pBossPodiumDialogData = std::move(pData);
}

}  // namespace marok::game
