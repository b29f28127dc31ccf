/*
 * Stores one tagged value and reads it back as the kind the caller asks for, giving false, zero or
 * empty where no conversion applies. The constructor sets type_, which tells which union member or
 * which of s_, vec_ and map_ holds the content, so the readers test it first. Text passes through
 * numberText and then std::from_chars, and stringToInt tries an integer before a double. asFloat
 * takes the route through asDouble for kinds other than FLOAT.
 */
#include "engine/storage/Value.h"

#include <strings.h>

#include <cctype>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>

namespace eng {
namespace {

// Wrong-kind container reads return references to these, so the result stays valid after the call.
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;

// Plist text often carries surrounding white space and a leading '+'; from_chars takes neither.
std::string_view numberText(const std::string& s) {
    std::string_view v(s);
    while (!v.empty() && std::isspace(static_cast<unsigned char>(v.front()))) v.remove_prefix(1);
    while (!v.empty() && std::isspace(static_cast<unsigned char>(v.back()))) v.remove_suffix(1);
    // "+5" becomes "5", but "+-5" is left whole so that from_chars rejects it instead of reading
    // -5.
    if (v.size() > 1 && v.front() == '+' && v[1] != '-') v.remove_prefix(1);
    return v;
}

// Whole text as a double; false when it is not a number (locale-independent).
bool parseDouble(const std::string& s, double& out) {
    std::string_view v = numberText(s);
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    // "12abc" stops after 12 and gives false with out already set to 12, so callers must test the
    // result before using out.
    return ec == std::errc() && end == v.data() + v.size() && !v.empty();
}

int clampToInt(double d) {
    // NaN would fail both range tests below and reach the cast, which is undefined for NaN and for
    // values outside int.
    if (std::isnan(d)) return 0;
    if (d >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (d <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(d);  // truncates toward zero
}

int stringToInt(const std::string& s) {
    std::string_view v = numberText(s);
    int out = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    // "12.5" stops at the dot and ends up as 12 by way of the double; "3000000000" overflows here
    // and ends up as INT_MAX.
    if (ec == std::errc() && end == v.data() + v.size()) return out;
    double d = 0.0;  // "12.5", "1e3" or out of range
    return parseDouble(s, d) ? clampToInt(d) : 0;
}

bool stringToBool(const std::string& s) {
    std::string_view v = numberText(s);
    std::string word(v);
    if (strcasecmp(word.c_str(), "true") == 0 || strcasecmp(word.c_str(), "yes") == 0) return true;
    double d = 0.0;
    return parseDouble(s, d) && d != 0.0;
}

template <typename T>
std::string shortest(T v) {
    char buf[64];
    // to_chars writes the fewest digits that read back to the same value. T stays float for a
    // float, so 0.1f gives "0.1" and not the longer digits of its double value.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string();
}

}  // namespace

const Value Value::Null;

Value::Value() = default;
Value::Value(bool v) : type_(Type::BOOLEAN), b_(v) {}
Value::Value(int v) : type_(Type::INTEGER), i_(v) {}
Value::Value(float v) : type_(Type::FLOAT), f_(v) {}
Value::Value(double v) : type_(Type::DOUBLE), d_(v) {}
// A null pointer makes an empty STRING, not a NONE value, so isNull() is false for it.
Value::Value(const char* v) : type_(Type::STRING), s_(v ? v : "") {}
Value::Value(std::string v) : type_(Type::STRING), s_(std::move(v)) {}
Value::Value(ValueVector v)
    : type_(Type::VECTOR), vec_(std::make_shared<const ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : type_(Type::MAP), map_(std::make_shared<const ValueMap>(std::move(v))) {}

bool Value::asBool() const {
    switch (type_) {
        case Type::BOOLEAN: return b_;
        case Type::INTEGER: return i_ != 0;
        case Type::FLOAT: return f_ != 0.0f;
        case Type::DOUBLE: return d_ != 0.0;
        case Type::STRING: return stringToBool(s_);
        default: return false;
    }
}

int Value::asInt() const {
    switch (type_) {
        case Type::BOOLEAN: return b_ ? 1 : 0;
        case Type::INTEGER: return i_;
        case Type::FLOAT: return clampToInt(f_);
        case Type::DOUBLE: return clampToInt(d_);
        case Type::STRING: return stringToInt(s_);
        default: return 0;
    }
}

float Value::asFloat() const {
    if (type_ == Type::FLOAT) return f_;
    double d = asDouble();
    // Casting a finite double beyond the float range is undefined, so 1e300 becomes infinity and
    // -1e300 minus infinity.
    if (std::isfinite(d) && std::fabs(d) > FLT_MAX) return std::copysign(HUGE_VALF, d);
    return static_cast<float>(d);
}

double Value::asDouble() const {
    switch (type_) {
        case Type::BOOLEAN: return b_ ? 1.0 : 0.0;
        case Type::INTEGER: return i_;
        case Type::FLOAT: return f_;
        case Type::DOUBLE: return d_;
        case Type::STRING: {
            double d = 0.0;
            return parseDouble(s_, d) ? d : 0.0;
        }
        default: return 0.0;
    }
}

std::string Value::asString() const {
    switch (type_) {
        case Type::BOOLEAN: return b_ ? "true" : "false";
        case Type::INTEGER: return std::to_string(i_);
        case Type::FLOAT: return shortest(f_);
        case Type::DOUBLE: return shortest(d_);
        case Type::STRING: return s_;
        default: return std::string();
    }
}

const ValueVector& Value::asValueVector() const {
    return type_ == Type::VECTOR && vec_ ? *vec_ : kEmptyVector;  // null once moved from
}

const ValueMap& Value::asValueMap() const { return type_ == Type::MAP && map_ ? *map_ : kEmptyMap; }

bool Value::operator==(const Value& other) const {
    // No conversion happens here, so integer 1 and double 1.0 differ. Equal kinds also make it
    // valid to read the same union member on both sides.
    if (type_ != other.type_) return false;
    switch (type_) {
        case Type::NONE: return true;
        case Type::BOOLEAN: return b_ == other.b_;
        case Type::INTEGER: return i_ == other.i_;
        case Type::FLOAT: return f_ == other.f_;
        case Type::DOUBLE: return d_ == other.d_;
        case Type::STRING: return s_ == other.s_;
        case Type::VECTOR: return asValueVector() == other.asValueVector();
        case Type::MAP: return asValueMap() == other.asValueMap();
    }
    return false;
}

}  // namespace eng
