#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <string>

namespace marok::test::appearances {

// Fails unless `call` throws a TException with exactly `text`: the exception's type matters to
// callers as much as its text.
template <typename TException>
void expectThrowsWithText(const std::function<void()>& call, const std::string& text)
{
    try {
        call();
        ADD_FAILURE() << "nothing was thrown, expected: " << text;
    } catch (const TException& error) {
        EXPECT_EQ(std::string(error.what()), text);
    } catch (const std::exception& error) {
        ADD_FAILURE() << "another exception: " << error.what() << ", expected: " << text;
    }
}

using TFailureCheck = void (*)(const std::function<void()>&, const std::string&);

}  // namespace marok::test::appearances
