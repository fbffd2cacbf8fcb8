#pragma once

#include <google/protobuf/extension_set.h>

namespace marok::protocol {

namespace detail {

// The lite runtime has no reflection to list the extensions a message carries, but it hands an
// extension identifier's type traits the message's extension set; these answer with its size.
struct TBodyCountTraits
{
    struct Singular
    {
        using ConstType = int;
    };
    using ConstType = int;

    static int Get(int, const google::protobuf::internal::ExtensionSet& extensions, int)
    {
        return extensions.NumExtensions();
    }
    template <typename TExtendee>
    static void Register(int, google::protobuf::internal::FieldType, bool,
                         google::protobuf::internal::LazyEagerVerifyFnType)
    {
        // Reads only: nothing to register for parsing.
    }
};

}  // namespace detail

// The number of bodies (extensions) an envelope carries, without probing each known one.
template <class TEnvelope>
int countEnvelopeBodies(const TEnvelope& envelope)
{
    static const google::protobuf::internal::ExtensionIdentifier<TEnvelope, detail::TBodyCountTraits, 0, false>
        bodyCount(0, 0);
    return envelope.GetExtension(bodyCount);
}

}  // namespace marok::protocol
