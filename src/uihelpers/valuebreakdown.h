#pragma once

#include <QString>
#include <QtGlobal>

namespace marok::shared {

// "total unit = base unit", then the difference to the base with loyalty bonus and the loyalty
// bonus itself where they differ; empty when the total equals the base.
QString valueBreakdownText(quint16 total, quint16 base, quint16 baseWithLoyalty, const QString& unit);
QString valueBreakdownText(quint32 total, quint32 base, quint32 baseWithLoyalty, const QString& unit);
// Numbers in the English locale without decimals.
QString valueBreakdownText(double total, double base, double baseWithLoyalty, const QString& unit);

}  // namespace marok::shared
