#pragma once

#include <QString>

namespace shared {

// "<path>.<kind>-<UTC time yyyyMMdd-HHmmss-zzz>", with "-<n>" appended while that name is
// taken, so that a kept file never replaces an earlier one.
QString keptFilePath(const QString& path, const QString& kind);

// Moves a file that must not be overwritten (a damaged or a newer user file) out of the way,
// byte for byte, to keptFilePath(path, kind). Returns the kept path, or an empty string when
// the file could not be moved.
QString moveFileAside(const QString& path, const QString& kind);

}  // namespace shared
