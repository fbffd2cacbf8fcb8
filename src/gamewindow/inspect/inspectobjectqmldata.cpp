/*
 * Turns one inspection record into the values an inspection view binds to. setData copies the
 * plain fields and builds the icon URLs, the HTML table and the clipboard text once, so their
 * getters only hand back stored strings. The picture getters work from the stored appearance
 * instance on each call and give fixed values when there is none. The colour and add-on getters
 * first pass through customizableOutfit, which filters out instances of other kinds.
 */
#include "gamewindow/inspect/inspectobjectqmldata.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearancetype.h"
#include "appearances/customizableoutfitappearanceinstance.h"
#include "appearances/outfitappearanceinstance.h"
#include "game/inspectobjectdata.h"
#include "qmlcomponents/valuetypes/outfitappearanceinstanceqmltype.h"
#include "shared/images/imageurls.h"
#include "uihelpers/gameimageurls.h"

namespace marok::gamewindow {

namespace {

using TObjectInfo = marok::qmlcomponents::TObjectAppearanceInstanceInfoQmlType;
using TOutfitInfo = marok::qmlcomponents::TOutfitAppearanceInstanceQmlType;

// Every row keeps the label column's right edge 5 pixels off the value; rows after the first
// keep 5 pixels between them.
constexpr int LABEL_PADDING_RIGHT = 5;
constexpr int ROW_PADDING_TOP = 5;

}  // namespace

QString inspectDetailsTable(const std::vector<std::pair<QString, QString>>& details)
{
    // The server's texts are escaped: a label or value must never become markup.
    QString table = QStringLiteral("<table width=\"100%\">");
    // The first row gets a top padding of 0 and later ones 5, so three details are padded 0, 5 and
    // 5.
    bool first = true;
    for (const auto& [label, value] : details) {
        // One arg call with all four strings fills the markers in a single pass. With chained
        // calls, a label or value that itself contains "%2" would be taken for a marker and filled
        // by the next call. Both uses of %4 get the same padding.
        table += QStringLiteral("<tr>  <td width=\"150\" style=\"text-align:right; padding-right:%3px; "
                                "padding-top:%4px\">%1:</td>  <td style=\"padding-top:%4px\">%2</td></tr>")
                     .arg(label.toHtmlEscaped(), value.toHtmlEscaped(), QString::number(LABEL_PADDING_RIGHT),
                          QString::number(first ? 0 : ROW_PADDING_TOP));
        first = false;
    }
    table += QStringLiteral("</table>");
    return table;
}

QString inspectClipboardText(const QString& objectName, const std::vector<std::pair<QString, QString>>& details)
{
    // The translated text needs a %1 marker, which is where the name goes.
    QString text = qtTrId("inspect_inspecting").arg(objectName) + QLatin1Char('\n');
    // Nothing is escaped here, because the clipboard takes plain text: a value "<5" stays "<5" and
    // would be "&lt;5" in the table. The last line ends with a line break too.
    for (const auto& [label, value] : details)
        text += QStringLiteral("%1: %2\n").arg(label, value);
    return text;
}

TInspectObjectQMLData::TInspectObjectQMLData(int inventoryPosition, QObject* pParent)
    : QObject(pParent)
    , m_inventoryPosition(inventoryPosition)
{
}

TInspectObjectQMLData::TInspectObjectQMLData(const TInspectObjectData& data, QObject* pParent)
    : QObject(pParent)
{
    setData(data);
}

TInspectObjectQMLData::~TInspectObjectQMLData() = default;

// The properties are CONSTANT and have no change signal, so call this before a view reads the
// object; a binding would not notice a later call.
void TInspectObjectQMLData::setData(const TInspectObjectData& data)
{
    m_objectName = data.name;
    // Shares ownership, so the picture outlives the record it came from.
    m_pAppearanceInstance = data.appearanceInstance;
    m_textOnSprite = data.countText;
    m_inventoryPosition = data.inventoryPosition;
    // The other fields are overwritten, but the icons are appended; without the clear, a second
    // record for the same slot would add its icons to the first one's.
    m_imbuementIcons.clear();
    for (const quint32 iconId : data.values)
        m_imbuementIcons.append(marok::shared::imbuementIconImageUrl(int(iconId)));
    m_objectInformation = inspectDetailsTable(data.details);
    m_clipboardReadyText = inspectClipboardText(data.name, data.details);
}

// Depends on the position alone, so an empty slot has a background as well.
QString TInspectObjectQMLData::getBackgroundImageUrl() const
{
    return marok::shared::inventorySlotImageUrl(m_inventoryPosition);
}

bool TInspectObjectQMLData::isOutfit() const
{
    // A dynamic_cast of a null pointer gives null, so an entry without an instance is no outfit.
    return dynamic_cast<const appearances::TOutfitAppearanceInstance*>(m_pAppearanceInstance.get()) != nullptr;
}

uint TInspectObjectQMLData::getAppearanceID() const
{
    // Going through quint16 keeps the low 16 bits: an id of -1 becomes 65535 instead of widening
    // to 4294967295.
    return m_pAppearanceInstance ? uint(quint16(m_pAppearanceInstance->getAppearanceType().m_id)) : 0U;
}

uint TInspectObjectQMLData::getObjectCount() const
{
    return m_pAppearanceInstance ? uint(TObjectInfo::getQmlCumulativeCount(m_pAppearanceInstance)) : 1U;
}

uint TInspectObjectQMLData::getObjectUpgradeTier() const
{
    return m_pAppearanceInstance ? uint(TObjectInfo::getQmlUpgradeTier(m_pAppearanceInstance)) : 0U;
}

TObjectInfo::ELiquidType TInspectObjectQMLData::getLiquidType() const
{
    return m_pAppearanceInstance ? TObjectInfo::getQmlLiquidType(m_pAppearanceInstance) : TObjectInfo::EMPTY;
}

TObjectInfo::EHookDirection TInspectObjectQMLData::getHookDirection() const
{
    return m_pAppearanceInstance ? TObjectInfo::getQmlHookDirection(m_pAppearanceInstance) : TObjectInfo::NONE;
}

std::shared_ptr<appearances::TAppearanceInstance> TInspectObjectQMLData::customizableOutfit() const
{
    // The cast only tests the type; what is returned is the shared pointer itself, which the
    // TOutfitInfo getters are called with.
    return dynamic_cast<const appearances::TCustomizableOutfitAppearanceInstance*>(m_pAppearanceInstance.get())
        ? m_pAppearanceInstance
        : nullptr;
}

QColor TInspectObjectQMLData::getHeadColor() const
{
    // Testing m_pAppearanceInstance for null would not be enough here: an ordinary object has an
    // instance but no outfit colours.
    const auto pOutfit = customizableOutfit();
    return pOutfit ? TOutfitInfo::getQmlHeadColor(pOutfit) : QColor();
}

QColor TInspectObjectQMLData::getTorsoColor() const
{
    const auto pOutfit = customizableOutfit();
    return pOutfit ? TOutfitInfo::getQmlTorsoColor(pOutfit) : QColor();
}

QColor TInspectObjectQMLData::getLegsColor() const
{
    const auto pOutfit = customizableOutfit();
    return pOutfit ? TOutfitInfo::getQmlLegsColor(pOutfit) : QColor();
}

QColor TInspectObjectQMLData::getDetailColor() const
{
    const auto pOutfit = customizableOutfit();
    return pOutfit ? TOutfitInfo::getQmlDetailColor(pOutfit) : QColor();
}

bool TInspectObjectQMLData::getFirstAddOn() const
{
    const auto pOutfit = customizableOutfit();
    // The && stops at a null outfit, so the getter is called only with a customizable one.
    return pOutfit && TOutfitInfo::getQmlFirstAddOn(pOutfit);
}

bool TInspectObjectQMLData::getSecondAddOn() const
{
    const auto pOutfit = customizableOutfit();
    return pOutfit && TOutfitInfo::getQmlSecondAddOn(pOutfit);
}

}  // namespace marok::gamewindow
