/*
 * Looks up object appearance types for QML in the shared appearances manager. Both lookups by id
 * go through findObjectType and turn a null result into an empty string, while the lookup by name
 * walks the types until one matches. Without a manager every lookup gives its "not found" answer.
 */
#include "qmlcomponents/appearancetypehelperqmlservice.h"

#include "appearances/appearancesmanager.h"
#include "appearances/appearancetype.h"
#include "shared/text/wordtext.h"

namespace marok::qmlcomponents {

TAppearanceTypeHelperQmlService::TAppearanceTypeHelperQmlService(
    std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager, QObject* pParent)
    : QObject(pParent)
    , m_pAppearancesManager(std::move(pAppearancesManager))
{
}

TAppearanceTypeHelperQmlService::~TAppearanceTypeHelperQmlService() = default;

const appearances::TAppearanceType* TAppearanceTypeHelperQmlService::findObjectType(int id) const
{
    // Masking keeps the low 16 bits, so 65636 finds type 100 and -1 becomes 65535.
    const auto typeID = static_cast<appearances::TAppearanceType::ID>(id & 0xffff);
    // Asked first: fetching a missing type is an error of the manager.
    if (!m_pAppearancesManager
        || !m_pAppearancesManager->hasAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECTS, typeID))
        return nullptr;
    // The type still belongs to the manager; callers read it at once and do not keep the pointer.
    return &m_pAppearancesManager->getAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECTS, typeID);
}

QString TAppearanceTypeHelperQmlService::getObjectAppearanceTypeNameForID(int ID) const
{
    const appearances::TAppearanceType* pType = findObjectType(ID);
    return pType != nullptr ? uihelpers::capitalizeWords(pType->m_name) : QString();
}

QString TAppearanceTypeHelperQmlService::getObjectAppearanceTypeDescriptionForID(int ID) const
{
    const appearances::TAppearanceType* pType = findObjectType(ID);
    return pType != nullptr ? pType->m_description : QString();
}

int TAppearanceTypeHelperQmlService::getObjectAppearanceTypeIDByName(const QString& Name) const
{
    // 0 doubles as the "not found" answer.
    int found = 0;
    if (!m_pAppearancesManager)
        return found;
    // Returning true goes on to the next type, false ends the walk at the first match. Types of
    // other categories are passed over even when their name matches.
    m_pAppearancesManager->forEachAppearanceType([&found, &Name](const appearances::TAppearanceType& type) {
        if (type.m_category != appearances::APPEARANCE_CATEGORY_OBJECTS
            || type.m_name.compare(Name, Qt::CaseInsensitive) != 0)
            return true;
        found = type.m_id;
        return false;
    });
    return found;
}

}  // namespace marok::qmlcomponents
