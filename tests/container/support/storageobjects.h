/*
 * Declares the object types and builders that the storage tests share. A test picks a builder for
 * the kind of object it needs and hands the shared pointer to a storage.
 */
#pragma once

#include "appearances/appearancetype.h"
#include "appearances/objectappearanceinstance.h"

#include <QtGlobal>

#include <memory>
#include <set>

namespace marok::test::container {

using TObjectPtr = std::shared_ptr<marok::appearances::TObjectAppearanceInstance>;

// Hand-made object types, one per kind of instance the storages and render infos tell apart.
constexpr quint16 PLAIN = 500;
constexpr quint16 STACKABLE = 501;
constexpr quint16 UPGRADEABLE = 502;
constexpr quint16 LOOT_BAG = 503;
constexpr quint16 CHARGED = 504;
constexpr quint16 EXPIRING = 505;

// Knows only the six ids above; a new constant also has to be added to the table behind this
// function, or the lookup throws.
const marok::appearances::TAppearanceType& objectType(quint16 typeId);

TObjectPtr plainObject(quint16 typeId = PLAIN);
TObjectPtr stack(quint8 count, quint16 typeId = STACKABLE);
TObjectPtr tiered(quint8 tier);
TObjectPtr lootBag(const std::set<marok::appearances::EObjectCategory>& categories, bool hasCount, quint32 count);
TObjectPtr charged(quint32 charges, bool unused);
TObjectPtr expiring(qint64 remainingMilliseconds, bool unused);

}  // namespace marok::test::container
