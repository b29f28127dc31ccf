/*
 * Pins down how a Value converts between kinds, what containers give when read as something else,
 * and what equality means. Conversions never fail: a value that does not fit gives zero, an empty
 * result or the nearest limit.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/storage/Value.h"
#include "engine/storage/ValuePrinter.h"

using eng::Value;
using eng::ValueMap;
using eng::ValueVector;

namespace {

// One input with the result expected from each of four getters, so a row shows how the same value
// reads in every form.
struct Conversion {
    const char* name;
    Value value;
    int asInt;
    bool asBool;
    double asDouble;
    std::string asString;
};

}  // namespace

TEST(Value, ScalarsConvertAsAPlistReaderExpects) {
    // Numbers in strings follow the same rules as real numbers: "12.7" is cut to 12 as an int, and
    // "99999999999" stops at INT_MAX while its double keeps the full size. Words count only for
    // bool, so "TRUE" is true there and 0 as a number.
    const Conversion cases[] = {
        {"none", Value(), 0, false, 0.0, ""},
        {"true", Value(true), 1, true, 1.0, "true"},
        {"zero", Value(0), 0, false, 0.0, "0"},
        {"negative int", Value(-7), -7, true, -7.0, "-7"},
        {"float truncates", Value(3.9f), 3, true, 3.9f, "3.9"},
        {"negative double truncates toward zero", Value(-2.5), -2, true, -2.5, "-2.5"},
        {"huge double clamps", Value(1e20), INT_MAX, true, 1e20, "1e+20"},
        {"numeric string", Value("12"), 12, true, 12.0, "12"},
        {"padded string", Value(" +42 "), 42, true, 42.0, " +42 "},
        {"decimal string", Value("12.7"), 12, true, 12.7, "12.7"},
        {"exponent string", Value("1e3"), 1000, true, 1000.0, "1e3"},
        {"overlong int string clamps", Value("99999999999"), INT_MAX, true, 99999999999.0,
         "99999999999"},
        {"zero string", Value("0"), 0, false, 0.0, "0"},
        {"word true", Value("TRUE"), 0, true, 0.0, "TRUE"},
        {"word false", Value("false"), 0, false, 0.0, "false"},
        {"not a number", Value("abc"), 0, false, 0.0, "abc"},
        {"empty string", Value(""), 0, false, 0.0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.asInt(), c.asInt);
        EXPECT_EQ(c.value.asBool(), c.asBool);
        // For the float row the expected double is 3.9f widened, about 3.9000001, and not the
        // double 3.9.
        EXPECT_DOUBLE_EQ(c.value.asDouble(), c.asDouble);
        EXPECT_EQ(c.value.asString(), c.asString);
    }
}

TEST(Value, FloatKeepsItsOwnPrecision) {
    EXPECT_EQ(Value(0.1f).asFloat(), 0.1f);
    // The text must give the float nearest to 0.1, the same one the compiler makes from 0.1f.
    EXPECT_EQ(Value("0.1").asFloat(), 0.1f);
    EXPECT_EQ(Value(1e300).asFloat(), HUGE_VALF);  // out of float range, not undefined
    EXPECT_EQ(Value(0.1).asString(), "0.1");
}

TEST(Value, ContainersReadAsTheOtherKindAreEmpty) {
    Value map(ValueMap{{"a", Value(1)}});
    Value vec(ValueVector{Value(1), Value("x")});
    // The wrong kind gives an empty container, so callers may loop over the result without
    // checking the type first.
    EXPECT_TRUE(map.asValueVector().empty());
    EXPECT_TRUE(vec.asValueMap().empty());
    EXPECT_TRUE(Value(5).asValueMap().empty());
    EXPECT_TRUE(Value("a").asValueVector().empty());
    EXPECT_EQ(map.asInt(), 0);
    EXPECT_EQ(vec.asString(), "");
    EXPECT_EQ(map.asValueMap().at("a").asInt(), 1);
    EXPECT_EQ(vec.asValueVector().at(1).asString(), "x");

    Value taken = std::move(map);  // a moved-from value reads as empty, not as a crash
    EXPECT_EQ(taken.asValueMap().size(), 1u);
    EXPECT_TRUE(map.asValueMap().empty());  // NOLINT(bugprone-use-after-move)
}

TEST(Value, EqualityIsByKindAndDeepContent) {
    ValueMap inner{{"list", Value(ValueVector{Value(1), Value(2.5)})}};
    Value a(ValueMap{{"inner", Value(inner)}, {"s", Value("x")}});
    Value b = a;  // copies compare equal
    EXPECT_EQ(a, b);
    // The map was copied into the first value, so this changes only the local one. The difference
    // of 2.5 against 2.25 lies in a vector inside two maps, which a shallow comparison would miss.
    inner["list"] = Value(ValueVector{Value(1), Value(2.25)});
    EXPECT_NE(a, Value(ValueMap{{"inner", Value(inner)}, {"s", Value("x")}}));
    // The numbers are equal but the kinds are not, and the kind decides first.
    EXPECT_NE(Value(1), Value(1.0));
    EXPECT_NE(Value(1), Value(true));
    EXPECT_EQ(Value(), Value::Null);
    EXPECT_TRUE(Value().isNull());
    EXPECT_FALSE(Value("").isNull());
    EXPECT_EQ(Value("s").getType(), Value::Type::STRING);
}
