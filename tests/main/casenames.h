#pragma once

#include <gtest/gtest.h>

#include <string>

namespace marok::test {

// A GoogleTest case name from any text: its letters and digits, with every run of other
// characters turned into one underscore (none at the ends); "empty" for a text without any.
std::string caseName(const std::string& text);

// Names each case of a parameterised test after its `name` member, optionally passed through
// a cleaning function such as caseName for names that are free text.
class TCaseNameMember
{
public:
    using TClean = std::string (*)(const std::string&);

    TCaseNameMember() = default;
    explicit TCaseNameMember(TClean clean)
        : m_clean(clean)
    {
    }

    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        std::string name(info.param.name);
        return m_clean ? m_clean(name) : name;
    }

private:
    TClean m_clean = nullptr;
};

}  // namespace marok::test
