/*
 * Builds the name in one pass, holding back each separator until another letter or digit follows.
 */
#include "main/casenames.h"

#include <cctype>

namespace marok::test {

std::string caseName(const std::string& text)
{
    std::string name;
    bool separatorPending = false;
    for (const char character : text) {
        // The cast matters because isalnum is undefined for negative char values.
        if (std::isalnum(static_cast<unsigned char>(character))) {
            if (separatorPending && !name.empty())
                name += '_';
            name += character;
            separatorPending = false;
        } else {
            separatorPending = true;
        }
    }
    return name.empty() ? std::string("empty") : name;
}

}  // namespace marok::test
