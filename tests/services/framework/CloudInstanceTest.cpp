/*
 * Checks that callbacks waiting for the cloud service survive a failed readiness check, and that
 * one that throws is reported without stopping those behind it.
 */
#include "services/framework/CloudInstance.h"

#include "support/ServicesPlay.h"

using AFramework::CloudService::CloudInstance;
using CloudGate = ServicesPlay;

TEST_F(CloudGate, CallersOutlastAFailedCheckAndRunOnceInOrderEvenIfOneThrows) {
    std::string calls;
    Platform::Outcomes::Set("readiness", "fail");
    CloudInstance::ChecAndTryInit([&] { calls += 'a'; });
    Step(3);
    EXPECT_FALSE(CloudInstance::HasInstance());

    Platform::Outcomes::Set("readiness", "ok");
    CloudInstance::ChecAndTryInit([] { throw std::runtime_error("clumsy"); });
    CloudInstance::ChecAndTryInit([&] { calls += 'b'; });
    EXPECT_EQ(calls, "");
    Step(3);
    EXPECT_EQ(calls, "ab");
    EXPECT_THAT(TakeFaults(), testing::ElementsAre("clumsy"));

    // The service is up by now, so this one runs within the call, without a frame.
    CloudInstance::ChecAndTryInit([&] { calls += 'c'; });
    EXPECT_EQ(calls, "abc");
}
