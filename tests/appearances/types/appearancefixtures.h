#pragma once

#include "appearances/appearances.pb.h"
#include "sprites/spritesheetmetadata.h"

#include <QByteArray>

#include <initializer_list>
#include <memory>

namespace marok::test::appearances {

using marok::protobuf::appearances::Appearance;
using marok::protobuf::appearances::Appearances;
using marok::protobuf::appearances::FrameGroup;

// The one sheet of the fixtures: sprites 1..100, 32 x 32.
extern const char* const FIXTURE_SHEET;
std::shared_ptr<marok::sprites::TSpritesheetsMetadataManager> fixtureMetadata();

// Adds a frame group of the kind with the pattern, layers and sprite ids.
FrameGroup& addFrameGroup(Appearance& appearance, marok::protobuf::appearances::FIXED_FRAME_GROUP kind,
                          std::initializer_list<quint32> pattern, quint32 layers,
                          std::initializer_list<quint32> spriteIds);
// An entry with one drawable 1 x 1 frame group of `kind` showing `spriteId`.
Appearance& addDrawable(google::protobuf::RepeatedPtrField<Appearance>& list, quint32 id,
                        marok::protobuf::appearances::FIXED_FRAME_GROUP kind, quint32 spriteId);
// The smallest asset that post-processes: effect 13 and one object (id 100).
Appearances minimalAsset();
QByteArray serialized(const Appearances& message);

}  // namespace marok::test::appearances
