#pragma once

#include "fakeloginservice.h"

#include <QJsonObject>

#include <gtest/gtest.h>

#include <memory>

namespace marok::test {

// A test suite whose tests share one fake login service: making its certificate and starting
// its process once per suite keeps the login tests quick. Successful answers name the game
// server at 127.0.0.1 (protected port 7172, unprotected port 7171). A derived SetUp checks
// s_ServiceStarted before it uses the service.
class TFakeLoginServiceTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_pService = std::make_unique<TFakeLoginService>(
            QJsonObject{{"host", "127.0.0.1"}, {"protected_port", 7172}, {"unprotected_port", 7171}});
        s_ServiceStarted = s_pService->start();
    }
    static void TearDownTestSuite() { s_pService.reset(); }

    static QJsonObject lastRequestBody() { return s_pService->requestBody(s_pService->requests().size() - 1); }

    inline static std::unique_ptr<TFakeLoginService> s_pService;
    inline static bool s_ServiceStarted = false;
};

}  // namespace marok::test
