/*
 * Pins down the text helpers at their edges: cut-off numbers, empty and signed digit strings, and
 * bytes outside ASCII.
 */
#include "vex/VexString.hpp"

#include <gtest/gtest.h>

namespace {

using vex::VexString;

TEST(VexString, NumbersToText) {
    EXPECT_EQ(VexString::int2String(7), "7");
    EXPECT_EQ(VexString::int2String(-12), "-12");
    // The full text has 20 characters, a sign and 19 digits, so the last five are lost.
    EXPECT_EQ(VexString::int2String(-9223372036854775807LL).size(), 15u); // the buffer keeps 15
    EXPECT_EQ(VexString::double2String(1.5), "1.500000");
}

TEST(VexString, DigitsAndCase) {
    EXPECT_TRUE(VexString::isDigit("0123"));
    EXPECT_TRUE(VexString::isDigit(""));
    EXPECT_FALSE(VexString::isDigit("12a"));
    EXPECT_FALSE(VexString::isDigit("-1"));
    // The last two bytes are one UTF-8 letter and must pass through unchanged.
    std::string text = "Button_OK-9\xc3\xa9";
    VexString::toLower(text);
    EXPECT_EQ(text, "button_ok-9\xc3\xa9");
    const std::string constant = "abc";
    EXPECT_EQ(VexString::toUpper(constant), "ABC");
    EXPECT_EQ(constant, "abc");
}

} // namespace
