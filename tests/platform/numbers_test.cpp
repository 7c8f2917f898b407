/*
 * Checks how numbers are read and written for a region, and the rounding and adding that doses
 * rely on. Reading is strict and gives no value for doubtful text, while writing hides the noise
 * of binary fractions. The last test compares decimalSum() with whole-number arithmetic over a
 * wide range.
 */
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <limits>

#include "data/rounding.h"

namespace {

const Numbers russian{QLocale(QLocale::Russian)};
const Numbers english{QLocale(QLocale::English)};

TEST(Numbers, ReadsOnlyPlainRegionalNumbers) {
    // Outer spaces, a sign, extra zeros and a missing digit on one side of the comma are all
    // accepted.
    const std::pair<const char*, double> numbers[]{{"0,5", 0.5},    {" 14,5 ", 14.5}, {"-3", -3},
                                                   {"+07,50", 7.5}, {",5", 0.5},      {"5,", 5}};
    for (const auto& [text, number] : numbers)
        EXPECT_EQ(russian.read(text), number) << text;
    for (const char* text :
         {"", " ", ",", "-", "0.5", "1,2,3", "1 500", "1e3", "nan", "inf", "0x10", "--1", "5-", "12г", "٣"})
        EXPECT_EQ(russian.read(text), std::nullopt) << text;
    // Only digits, but beyond the range of a double, so there is no value instead of an infinity.
    EXPECT_EQ(russian.read(QString(400, '9')), std::nullopt);
    EXPECT_EQ(english.read("0.5"), 0.5);
    // The comma groups thousands in English. It is refused, because the same text means one and a
    // half in Russian.
    EXPECT_EQ(english.read("1,500"), std::nullopt);
}

TEST(Numbers, WritesWithoutGroupsExponentsOrBinaryNoise) {
    // 0.1 + 0.2 is 0.30000000000000004 in binary. Fifteen significant digits hide that, and they
    // give 2 / 3 its final 7.
    const std::pair<double, const char*> texts[]{
        {0.5, "0,5"},
        {2, "2"},
        {-0.0, "0"},
        {-12.5, "-12,5"},
        {0.1 + 0.2, "0,3"},
        {1234500, "1234500"},
        {0.00001, "0,00001"},
        {1e20, "100000000000000000000"},
        {2.0 / 3, "0,666666666666667"},
        {std::numeric_limits<double>::infinity(), ""},
    };
    for (const auto& [number, text] : texts)
        EXPECT_EQ(russian.text(number).toStdString(), text);
    // Single precision needs fewer digits: widened to a double, this sum is 11.6999998..., which
    // fifteen digits would reveal.
    EXPECT_EQ(russian.text(7.5F + 4.2F).toStdString(), "11,7");
    EXPECT_EQ(english.text(1500.25).toStdString(), "1500.25");
}

TEST(Numbers, HalvesRoundToTheEvenNeighbour) {
    // These inputs are exact in binary, so they are true ties: 7.875 lies midway between 7.87 and
    // 7.88 and goes to the even 8.
    EXPECT_EQ(roundTo(2.5, 0), 2);
    EXPECT_EQ(roundTo(3.5, 0), 4);
    EXPECT_EQ(roundTo(-2.5, 0), -2);
    EXPECT_EQ(roundTo(0.25, 1), 0.2);
    EXPECT_EQ(roundTo(7.875, 2), 7.88);
}

TEST(Numbers, DecimalSumAgreesWithIntegerArithmetic) {
    // In thousandths: tenths up to 100 units, hundredths up to 10, and tenths with typed thousandths.
    for (const auto& [firstStep, secondStep] : {std::pair{100, 100}, {10, 10}, {100, 7}}) {
        for (int first = 0; first <= 1000 * firstStep; first += firstStep) {
            // The second term also runs below zero, as a slow dose can be negative. The expected
            // value comes from one division of whole numbers, so 0.1 and 0.2 must give exactly the
            // double 0.3.
            for (int second = -1000 * secondStep; second <= 1000 * secondStep; second += secondStep)
                ASSERT_EQ(decimalSum(first / 1000.0, second / 1000.0), (first + second) / 1000.0);
        }
    }
}

}  // namespace
