/*
 * Builds small appearances messages in memory, so that tests can convert or load entries without
 * the kit's files. Entries are made inside the message they belong to and handed back by reference
 * for the test to change further, and the finished message is serialized into the bytes a manager
 * loads. Sprite ids have to fit the one fixture sheet to be drawn from it.
 */
#include "appearancefixtures.h"

namespace marok::test::appearances {

const char* const FIXTURE_SHEET = "fixture-sheet.png.lzma";

std::shared_ptr<marok::sprites::TSpritesheetsMetadataManager> fixtureMetadata()
{
    auto pMetadata = std::make_shared<marok::sprites::TSpritesheetsMetadataManager>();
    pMetadata->addSpritesheet({QString::fromLatin1(FIXTURE_SHEET), 1, 100, 0});
    return pMetadata;
}

FrameGroup& addFrameGroup(Appearance& appearance, marok::protobuf::appearances::FIXED_FRAME_GROUP kind,
                          std::initializer_list<quint32> pattern, quint32 layers,
                          std::initializer_list<quint32> spriteIds)
{
    FrameGroup& group = *appearance.add_frame_group();
    group.set_fixed_frame_group(kind);
    auto& info = *group.mutable_sprite_info();
    // The pattern is read by index without a size check, so a caller has to pass width, height and
    // depth, all three.
    const quint32* pPattern = pattern.begin();
    info.set_pattern_width(pPattern[0]);
    info.set_pattern_height(pPattern[1]);
    info.set_pattern_depth(pPattern[2]);
    info.set_layers(layers);
    for (const quint32 spriteId : spriteIds)
        info.add_sprite_id(spriteId);
    return group;
}

Appearance& addDrawable(google::protobuf::RepeatedPtrField<Appearance>& list, quint32 id,
                        marok::protobuf::appearances::FIXED_FRAME_GROUP kind, quint32 spriteId)
{
    Appearance& appearance = *list.Add();
    appearance.set_id(id);
    addFrameGroup(appearance, kind, {1, 1, 1}, 1, {spriteId});
    return appearance;
}

Appearances minimalAsset()
{
    Appearances message;
    // Post-processing makes outfit 0 from effect 13 and throws when that effect is missing.
    addDrawable(*message.mutable_effect(), 13, marok::protobuf::appearances::FIXED_FRAME_GROUP_OBJECT_INITIAL, 7);
    addDrawable(*message.mutable_object(), 100, marok::protobuf::appearances::FIXED_FRAME_GROUP_OBJECT_INITIAL, 8);
    return message;
}

QByteArray serialized(const Appearances& message)
{
    const std::string bytes = message.SerializeAsString();
    // The size is passed along because serialized bytes may contain zeros, at which a plain C
    // string would end.
    return QByteArray(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace marok::test::appearances
