/*
 * Checks the registry that maps a class name, method name and JVM signature to a callable standing
 * for a host method. Tests register lambdas, fetch a pointer to the stored callable with
 * findStaticMethod and call it with a vector of string arguments. The registry is static and
 * shared by the process, so the fixture clears it after each test to keep registrations from
 * leaking into the next.
 */
#include "engine/platform/HostBridge.hpp"

#include <gtest/gtest.h>

namespace {

using eng::HostBridge;

constexpr const char* kActivity = "org/bramblo/AppActivity";

class HostBridgeTest : public ::testing::Test {
protected:
    void TearDown() override { HostBridge::clear(); }
};

TEST_F(HostBridgeTest, FindsMethodsByClassNameAndSignatureOnly) {
    // The sendEmail lambda captures this local by reference, so it may be called only while this
    // test body runs.
    std::vector<std::string> mailed;
    HostBridge::registerStaticMethod(kActivity, "getCaptureImgPath", "()Ljava/lang/String;",
                                     [](const std::vector<std::string>&) { return std::string("shot.png"); });
    HostBridge::registerStaticMethod(kActivity, "sendEmail", "(Ljava/lang/String;)V",
                                     [&mailed](const std::vector<std::string>& arguments) {
                                         mailed = arguments;
                                         // An empty optional stands for a void method's lack of a
                                         // result; the EXPECT_FALSE on the call below relies on
                                         // it.
                                         return std::optional<std::string>();
                                     });

    const HostBridge::HostMethod* capture =
        HostBridge::findStaticMethod(kActivity, "getCaptureImgPath", "()Ljava/lang/String;");
    ASSERT_NE(capture, nullptr);
    EXPECT_EQ((*capture)({}), std::optional<std::string>("shot.png"));
    const HostBridge::HostMethod* email =
        HostBridge::findStaticMethod(kActivity, "sendEmail", "(Ljava/lang/String;)V");
    ASSERT_NE(email, nullptr);
    EXPECT_FALSE((*email)({"/tmp/shot.png"}));
    EXPECT_EQ(mailed, std::vector<std::string>{"/tmp/shot.png"});

    struct Lookup {
        const char* className;
        const char* method;
        const char* signature;
    };
    // Each row fails on one part of the key: the signature, then the method name, then the class
    // name.
    const Lookup misses[] = {
        {kActivity, "sendEmail", "()V"},
        {kActivity, "share", "()V"},
        {"org/bramblo/Other", "sendEmail", "(Ljava/lang/String;)V"},
    };
    for (const Lookup& miss : misses) {
        EXPECT_EQ(HostBridge::findStaticMethod(miss.className, miss.method, miss.signature), nullptr)
            << miss.className << " " << miss.method << " " << miss.signature;
    }
}

TEST_F(HostBridgeTest, ARegistrationReplacesTheOldOneAndClearForgetsAll) {
    HostBridge::registerStaticMethod(kActivity, "share", "()V",
                                     [](const auto&) { return std::optional<std::string>("1"); });
    const HostBridge::HostMethod* share = HostBridge::findStaticMethod(kActivity, "share", "()V");
    HostBridge::registerStaticMethod(kActivity, "share", "()V",
                                     [](const auto&) { return std::optional<std::string>("2"); });
    // The entry is replaced in place, so a pointer obtained before the second registration stays
    // valid and now calls the new lambda.
    ASSERT_EQ(HostBridge::findStaticMethod(kActivity, "share", "()V"), share);
    EXPECT_EQ((*share)({}), std::optional<std::string>("2"));

    HostBridge::clear();
    EXPECT_EQ(HostBridge::findStaticMethod(kActivity, "share", "()V"), nullptr);
}

} // namespace
