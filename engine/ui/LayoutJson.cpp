/*
 * Turns fields of parsed JSON objects into numbers, strings, vectors and colours. The getters rule
 * out a missing key with `has`, check the shape of the value, and on a bad one call `complain` and
 * return the fallback. The file name in the log line comes from one process-wide string, which
 * FileScope sets and restores, so a scope must be alive while a file's fields are read.
 */
#include "engine/ui/LayoutJson.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "engine/platform/Log.h"

namespace eng {
namespace {

// Clamping comes before the cast, because casting a float far outside 0 to 255 to uint8_t is
// undefined. Adding 0.5 rounds: 127.6 gives 128, and 255.5 still cuts to 255.
uint8_t channel(float v) { return uint8_t(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

std::string& currentFile() {
    static std::string file;
    return file;
}

// A JSON number that a float holds (1e300 does not).
bool toFloat(const nlohmann::json& v, float& out) {
    if (!v.is_number()) return false;
    double d = v.get<double>();
    // The negated test also refuses NaN, which fails the comparison. `out` is left untouched on
    // failure.
    if (!(std::fabs(d) <= std::numeric_limits<float>::max())) return false;
    out = float(d);
    return true;
}

}  // namespace

// The old name is saved before it is overwritten, so scopes nest: when an inner file's scope ends,
// complaints name the outer file again.
LayoutJson::FileScope::FileScope(const std::string& file) : previous_(currentFile()) { currentFile() = file; }

LayoutJson::FileScope::~FileScope() { currentFile() = previous_; }

void LayoutJson::complain(const char* key, const char* expected) {
    log("layout: '%s': field '%s' is not %s; default used", currentFile().c_str(), key, expected);
}

bool LayoutJson::has(const Json& object, const char* key) {
    return object.is_object() && object.contains(key);
}

float LayoutJson::getFloat(const Json& object, const char* key, float fallback) {
    if (!has(object, key)) return fallback;
    float out = 0;
    if (toFloat(object[key], out)) return out;
    complain(key, "a number in range");
    return fallback;
}

int LayoutJson::getInt(const Json& object, const char* key, int fallback) {
    if (!has(object, key)) return fallback;
    const Json& v = object[key];
    if (v.is_number()) {
        double d = v.get<double>();
        // Tested as a double, since casting one outside the int range is undefined.
        if (d >= double(INT_MIN) && d <= double(INT_MAX)) return int(d);
    }
    complain(key, "a whole number in range");
    return fallback;
}

bool LayoutJson::getBool(const Json& object, const char* key, bool fallback) {
    if (!has(object, key)) return fallback;
    const Json& v = object[key];
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number()) return v.get<double>() != 0;
    complain(key, "true or false");
    return fallback;
}

std::string LayoutJson::getString(const Json& object, const char* key, const std::string& fallback) {
    if (!has(object, key)) return fallback;
    const Json& v = object[key];
    if (v.is_string()) return v.get<std::string>();
    complain(key, "a string");
    return fallback;
}

// A lone number fills all `count` slots, a boolean writes only the first, and an array writes as
// many as it has, up to `count` and 16. Other slots keep the caller's values, and a false result
// leaves `out` untouched.
bool LayoutJson::readNumbers(const Json& value, float* out, int count) {
    float one = 0;
    if (toFloat(value, one)) {
        for (int i = 0; i < count; ++i) out[i] = one;
        return true;
    }
    if (value.is_boolean()) {
        out[0] = value.get<bool>() ? 1.0f : 0.0f;
        return true;
    }
    if (!value.is_array() || value.empty()) return false;
    float read[16];
    int n = std::min<int>(int(value.size()), std::min(count, 16));
    // Items past `count` are checked too, so [1, 2, "x"] fails even when two numbers are wanted.
    for (const Json& item : value)
        if (!toFloat(item, one)) return false;
    for (int i = 0; i < n; ++i) toFloat(value[size_t(i)], read[i]);
    std::copy(read, read + n, out);
    return true;
}

Vec2 LayoutJson::getVec2(const Json& object, const char* key, const Vec2& fallback) {
    if (!has(object, key)) return fallback;
    const Json& v = object[key];
    float x = 0, y = 0;
    if (!v.is_array() || v.size() != 2 || !toFloat(v[0], x) || !toFloat(v[1], y)) {
        complain(key, "[x, y] in range");
        return fallback;
    }
    return Vec2(x, y);
}

Size LayoutJson::getSize(const Json& object, const char* key, const Size& fallback) {
    Vec2 v = getVec2(object, key, Vec2(fallback.width, fallback.height));
    return Size(std::max(v.x, 0.0f), std::max(v.y, 0.0f));
}

Vec2 LayoutJson::getScale(const Json& object, const char* key, const Vec2& fallback) {
    if (!has(object, key)) return fallback;
    float both = 0;
    if (toFloat(object[key], both)) return Vec2(both, both);
    // A number that gets this far did not fit a float, such as 1e300, so it gets its own message
    // and not the [x, y] one.
    if (object[key].is_number()) {
        complain(key, "a number in range");
        return fallback;
    }
    return getVec2(object, key, fallback);
}

Color3B LayoutJson::getColor3(const Json& object, const char* key, const Color3B& fallback) {
    Color4B c = getColor4(object, key, Color4B(fallback, 255));
    return Color3B(c.r, c.g, c.b);
}

Color4B LayoutJson::getColor4(const Json& object, const char* key, const Color4B& fallback) {
    if (!has(object, key)) return fallback;
    const Json& v = object[key];
    // Alpha starts at 255 and stays so when the array has three items: [255, 128, 0] becomes 255,
    // 128, 0, 255.
    float c[4] = {0, 0, 0, 255};
    if (!v.is_array() || v.size() < 3 || v.size() > 4 || !readNumbers(v, c, 4)) {
        complain(key, "[r, g, b] or [r, g, b, a]");
        return fallback;
    }
    return Color4B(channel(c[0]), channel(c[1]), channel(c[2]), channel(c[3]));
}

}  // namespace eng
