#pragma once

#include <gtest/gtest.h>

namespace marok::test {

// The spell table names its spells once, in the texts installed when it is first built, and
// keeps them for the whole program. A program whose views show spell names builds it here, in
// the client's English texts, before its first test, and leaves no translator installed.
// False when the table's names are not English: the client's texts could not be read, or the
// table was built before.
bool buildSpellTableInEnglish();

// Builds the table in English before the program's first test:
// ::testing::AddGlobalTestEnvironment(new TEnglishSpellTableEnvironment).
class TEnglishSpellTableEnvironment : public ::testing::Environment
{
public:
    void SetUp() override;
};

}  // namespace marok::test
