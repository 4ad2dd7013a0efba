/*
 * Checks a decimal number type whose exponent goes far beyond that of a double: conversion,
 * arithmetic, comparison, cutting, powers, logarithms, errors and display texts. Many expectations
 * compare ToString, because it shows the stored digits and exponent where an equal value would
 * hide them. The random test measures results against a 100-digit Boost number instead. Amount is
 * the short way to write values that no C++ literal can hold.
 */
#include "amount/big_amount.h"

#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_dec_float.hpp>
#include <cmath>
#include <limits>
#include <random>

namespace tavern {
namespace {

BigAmount Amount(std::string_view text) {
    return BigAmount::Parse(text);
}

TEST(BigAmount, FloatingValuesConvertByTheirShortestDecimalForm) {
    EXPECT_EQ(BigAmount(1.15).ToString(), "115e-2");
    EXPECT_EQ(BigAmount(0.04f).ToString(), "4e-2");
    EXPECT_EQ(BigAmount(-9500.0).ToString(), "-9500");
    EXPECT_EQ(BigAmount(1.5e20).ToString(), "150000000000000000000");
    // In doubles this sum is 0.30000000000000004. Here both operands become the short decimals
    // first, so it is exactly 0.3.
    EXPECT_EQ(BigAmount(0.1) + 0.2, 0.3);
    // The second value is that longer double, which needs 17 digits to come back unchanged.
    for (const double value : {0.0, 0.1 + 0.2, -1e-300, std::numeric_limits<double>::max()}) {
        EXPECT_EQ(BigAmount(value).ToDouble(), value);
    }
}

TEST(BigAmount, WholeNumbersOfThirtyDigitsAreExact) {
    const BigAmount nines = Amount("999999999999999");
    // (10^15 - 1)^2 is 10^30 - 2 * 10^15 + 1, whose last digit is lost if fewer than thirty are
    // kept.
    EXPECT_EQ((nines * nines).ToString(), "999999999999998000000000000001");
    EXPECT_EQ((nines * nines / nines).ToString(), "999999999999999");
    EXPECT_EQ((Amount("1e29") + 1 - Amount("1e29")).ToString(), "1");
    EXPECT_EQ((BigAmount(10) / 4).ToString(), "25e-1");
}

TEST(BigAmount, ArithmeticAgreesWithAWiderReferenceToThirtyTwoDigits) {
    using Wide = boost::multiprecision::number<boost::multiprecision::cpp_dec_float<100>,
                                               boost::multiprecision::et_off>;
    const auto widen = [](const BigAmount& amount) { return Wide(amount.ToString()); };
    // The fixed seed makes a failure repeatable.
    std::mt19937 random(7);
    const auto draw = [&](int exponent) {
        std::string digits = random() % 2 ? "-" : "";
        digits += static_cast<char>('1' + random() % 9);
        // In about a quarter of the draws the digits after the first are nines, so that carries
        // run through long stretches of the number.
        const bool isNines = random() % 4 == 0;
        // With the leading digit already there, this adds at most kPrecision - 1 more, so an
        // operand is stored without loss.
        for (int n = random() % BigAmount::kPrecision; n > 0; --n)
            digits += isNines ? '9' : '0' + random() % 10;
        return BigAmount::FromDigits(digits, exponent + static_cast<int>(random() % 50));
    };
    for (int round = 0; round < 3000; ++round) {
        // Both operands share a base and differ by at most 49 in exponent, so their digits often
        // overlap in a sum. Odd rounds use exponents from -40 to 9, even ones from 2000 to 2049.
        const int exponent = round % 2 ? -40 : 2000;
        const BigAmount a = draw(exponent);
        const BigAmount b = draw(exponent);
        const Wide x = widen(a);
        const Wide y = widen(b);
        for (const auto& [got, want] :
             {std::pair(a + b, x + y), {a - b, x - y}, {a * b, x * y}, {a / b, x / y}}) {
            // The allowed error is relative to the expected value. Where that is zero, as when
            // equal operands are subtracted, the result must be exact.
            ASSERT_LE(abs(widen(got) - want), abs(want) * Wide("1e-32"))
                << a << " and " << b << " gave " << got;
            // The comparison counts as 1 for a negative result and takes the minus sign out of the
            // length.
            ASSERT_LE(got.DigitsText().size() - (got < 0), BigAmount::kPrecision);
        }
        ASSERT_EQ(a < b, x < y) << a << " and " << b;
    }
}

TEST(BigAmount, ComparesByValueWhateverTheStoredForm) {
    EXPECT_EQ(BigAmount::FromDigits(1, 3), BigAmount::FromDigits(100000, -2));
    EXPECT_EQ(BigAmount::FromDigits(0, 50), 0);
    EXPECT_LT(Amount("-1e2000"), -1);
    EXPECT_GT(Amount("1e-2000"), 0);
}

TEST(BigAmount, KeepsAStoredExponentAndReadsDigitsOfAnyLength) {
    EXPECT_EQ(BigAmount::FromDigits("12", 2096).Exponent(), 2096);
    EXPECT_EQ(BigAmount(12).WithExponent(2095).WithDigits(22).ToString(), "22e2095");
    // Leading zeros do not count, and 7 followed by 5000 zeros times 10^-4990 is 7 * 10^10.
    EXPECT_EQ(BigAmount::FromDigits("0007" + std::string(5000, '0'), -4990), 70'000'000'000);
}

TEST(BigAmount, CuttingDropsDigitsWithoutRounding) {
    // Rounding would have given 200000e4.
    EXPECT_EQ(BigAmount(1'999'999'999).Cut(6).ToString(), "199999e4");
    // A shorter number is padded to six digits, so 4e-2 is stored as 400000e-7.
    EXPECT_EQ(BigAmount(0.04).Cut(6).ToString(), "400000e-7");
    EXPECT_EQ(BigAmount(345.9).Truncated().ToString(), "345");
    EXPECT_EQ(BigAmount::FromDigits(12, 3).Truncated().ToString(), "12000");
    EXPECT_EQ(Amount("7e-100").Truncated(), 0);
    EXPECT_EQ(BigAmount(-2.9).ToInt(), -2);
    // Values out of range stop at the largest int or double instead of failing.
    EXPECT_EQ(Amount("1e500").ToInt(), std::numeric_limits<int>::max());
    EXPECT_EQ(Amount("1e500").ToDouble(), std::numeric_limits<double>::max());
}

TEST(BigAmount, TheLogarithmOfAnExactPowerIsWhole) {
    EXPECT_EQ(BigAmount(2).Pow(100).ToString(), "1267650600228229401496703205376");
    EXPECT_EQ(BigAmount(2).Pow(-2), 0.25);
    EXPECT_EQ(Amount("1e2000").Log10(), 2000);
    // The comparison has no tolerance: the logarithm must come out whole even at power 34993,
    // where the value is near 10^2124.
    for (int power = 0; power < 35000; power += 7) ASSERT_EQ(BigAmount(1.15).Pow(power).Log(1.15), power);
}

TEST(BigAmount, WhatIsNotANumberIsAnError) {
    EXPECT_THROW(BigAmount{std::nan("")}, AmountError);
    EXPECT_THROW(BigAmount{HUGE_VAL}, AmountError);
    EXPECT_THROW(BigAmount(1) / 0, AmountError);
    EXPECT_THROW(BigAmount(0).Log10(), AmountError);
    EXPECT_THROW(BigAmount(5).Log(1), AmountError);
    // The exponent would be 2000 * 2,000,000,000 = 4 * 10^12, too large for a 32-bit int.
    EXPECT_THROW(Amount("1e2000").Pow(2'000'000'000), AmountError);
    for (const char* text : {"", "-", ".", "1.2.3", "12x", "1e", "1e99999999999"}) {
        EXPECT_THROW(Amount(text), AmountError) << text;
    }
}

TEST(BigAmount, Texts) {
    // The int is the number of digits wanted; further ones are cut, so 1999 gives 1.9K. Digits
    // before the point stay even if there are more, as in 123B. After T come letter pairs in steps
    // of a thousand: aa is 10^15, ba is 26 steps later at 10^93, zz is 10^2040 and aaa follows at
    // 10^2043.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"999", 3, "999"},       {"1999", 2, "1.9K"},
        {"1e6", 4, "1.000M"},    {"-12345678", 5, "-12.345M"},
        {"123456e6", 2, "123B"}, {"1e12", 4, "1.000T"},
        {"1e15", 2, "1.0aa"},    {"1e18", 2, "1.0ab"},
        {"1e93", 2, "1.0ba"},    {"1e2042", 4, "100.0zz"},
        {"1e2043", 2, "1.0aaa"}};
    for (const auto& [amount, digits, text] : cases) EXPECT_EQ(Amount(amount).ToUnitText(digits), text);
    EXPECT_EQ(BigAmount().ToGroupedText(), "0");
    EXPECT_EQ(BigAmount(-999989).ToGroupedText(), "-999,989");
    EXPECT_EQ(Amount("1234567.50").ToGroupedText(), "1,234,567.5");
    EXPECT_EQ(Amount("4e-2").ToGroupedText(), "0.04");
}

}  // namespace
}  // namespace tavern
