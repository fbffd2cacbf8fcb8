#pragma once

namespace marok::sound {

// Numeric sounds of the sound catalogue that the client's own code asks for.
enum ENumericSound : int {
    CHAT_MESSAGE_ARRIVED = 2782,
    PRIVATE_MESSAGE_IN_LOCAL_CHAT = 2783,
};

}  // namespace marok::sound
