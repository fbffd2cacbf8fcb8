/*
 * Turns the context of a dragged object into the values the QML icon shows. createDragIconInstance
 * describes the object by a type ID and lets the factory build an instance from it; showInDragIcon
 * later reads a type ID back out of the instance and writes its parts as properties. The
 * controller keeps the instance in between, and the icon item gets plain numbers only.
 */
#include "gamewindow/draganddrop/dragicon.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearanceinstancefactory.h"
#include "appearances/objectappearanceinstancetypeid.h"
#include "gameactions/gameactioncontext.h"

#include <QQuickItem>
#include <QtDebug>

#include <exception>

namespace marok::gamewindow {

namespace {

using TTypeID = appearances::TObjectAppearanceInstanceTypeID;

// The kind and its one value the object context gives, with the type's own stacking.
TTypeID iconTypeID(const appearances::TAppearanceInstanceFactory& factory,
                   const gameactions::TObjectApperanceTypeGameActionContext& object)
{
    TTypeID typeID;
    typeID.typeId = object.getAppearanceTypeId();
    switch (object.getObjectKind()) {
    case gameactions::TObjectApperanceTypeGameActionContext::Liquid:
        typeID.kind = TTypeID::Liquid;
        // If the context is not of the liquid class, the kind stays Liquid and liquidType keeps
        // its default.
        if (const auto* pLiquid = dynamic_cast<const gameactions::TLiquidObjectApperanceTypeGameActionContext*>(
                &object))
            typeID.liquidType = pLiquid->getExtra();
        return typeID;
    case gameactions::TObjectApperanceTypeGameActionContext::Upgradeable:
        typeID.kind = TTypeID::Upgradeable;
        if (const auto* pUpgradeable =
                dynamic_cast<const gameactions::TUpgradeableObjectApperanceTypeGameActionContext*>(&object))
            typeID.tier = pUpgradeable->getExtra();
        return typeID;
    default:
        break;
    }
    // Reached only by the remaining kinds, so a liquid or upgradeable object is never treated as a
    // stack.
    if (factory.getAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECTS, typeID.typeId).m_cumulative) {
        typeID.kind = TTypeID::Cumulative;
        // The amount being moved is not looked at: dragging 50 of a stack shows one.
        typeID.count = 1;
    }
    return typeID;
}

}  // namespace

std::shared_ptr<appearances::TAppearanceInstance> createDragIconInstance(
    const appearances::TAppearanceInstanceFactory& factory, const gameactions::IGameActionContext* pObjectContext)
{
    // A null context gives a null result too, so it needs no check of its own.
    const auto* pObject = dynamic_cast<const gameactions::TObjectApperanceTypeGameActionContext*>(pObjectContext);
    if (pObject == nullptr)
        return nullptr;
    // The type ID is built inside the try as well, so an exception from the appearance lookup is
    // also caught.
    try {
        return factory.createObjectFromTypeID(iconTypeID(factory, *pObject), appearances::TAnimationInfo());
    } catch (const std::exception& error) {
        // The drag goes on without a picture.
        qWarning().noquote() << "The dragged object" << pObject->getAppearanceTypeId()
                             << "has no icon:" << error.what();
        return nullptr;
    }
}

void showInDragIcon(QQuickItem* pIcon, const std::shared_ptr<const appearances::TAppearanceInstance>& pInstance)
{
    if (pIcon == nullptr)
        return;
    const TTypeID typeID(pInstance);
    pIcon->setProperty("typeid", static_cast<uint>(typeID.typeId));
    // All four properties are written each time, and kinds without a count write 1, so a later
    // drag never shows a value left by an earlier one.
    pIcon->setProperty("cumulativeCount", static_cast<uint>(typeID.kind == TTypeID::Cumulative ? typeID.count : 1));
    pIcon->setProperty("liquidType", static_cast<int>(typeID.liquidType));
    pIcon->setProperty("hookDirection", static_cast<int>(typeID.hookDirection));
}

}  // namespace marok::gamewindow
