#include "engine/ui/LayoutJson.h"

#include <algorithm>
#include <climits>

#include "engine/platform/Log.h"

namespace eng {
namespace {

uint8_t channel(float v) { return uint8_t(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

}  // namespace

void LayoutJson::complain(const char* key, const char* expected) {
    log("layout: field '%s' is not %s; default used", key, expected);
}

bool LayoutJson::has(const Json& object, const char* key) {
    return object.is_object() && object.contains(key);
}

float LayoutJson::getFloat(const Json& object, const char* key, float fallback) {
    if (!has(object, key)) return fallback;
    const Json& v = object[key];
    if (v.is_number()) return v.get<float>();
    complain(key, "a number");
    return fallback;
}

int LayoutJson::getInt(const Json& object, const char* key, int fallback) {
    if (!has(object, key)) return fallback;
    const Json& v = object[key];
    if (v.is_number()) {
        double d = v.get<double>();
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

bool LayoutJson::readNumbers(const Json& value, float* out, int count) {
    if (value.is_number()) {
        for (int i = 0; i < count; ++i) out[i] = value.get<float>();
        return true;
    }
    if (value.is_boolean()) {
        out[0] = value.get<bool>() ? 1.0f : 0.0f;
        return true;
    }
    if (!value.is_array() || value.empty()) return false;
    for (const Json& item : value)
        if (!item.is_number()) return false;
    for (int i = 0; i < count && i < int(value.size()); ++i) out[i] = value[size_t(i)].get<float>();
    return true;
}

Vec2 LayoutJson::getVec2(const Json& object, const char* key, const Vec2& fallback) {
    if (!has(object, key)) return fallback;
    const Json& v = object[key];
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
        complain(key, "[x, y]");
        return fallback;
    }
    return Vec2(v[0].get<float>(), v[1].get<float>());
}

Size LayoutJson::getSize(const Json& object, const char* key, const Size& fallback) {
    Vec2 v = getVec2(object, key, Vec2(fallback.width, fallback.height));
    return Size(std::max(v.x, 0.0f), std::max(v.y, 0.0f));
}

Vec2 LayoutJson::getScale(const Json& object, const char* key, const Vec2& fallback) {
    if (!has(object, key)) return fallback;
    const Json& v = object[key];
    if (v.is_number()) return Vec2(v.get<float>(), v.get<float>());
    return getVec2(object, key, fallback);
}

Color3B LayoutJson::getColor3(const Json& object, const char* key, const Color3B& fallback) {
    Color4B c = getColor4(object, key, Color4B(fallback, 255));
    return Color3B(c.r, c.g, c.b);
}

Color4B LayoutJson::getColor4(const Json& object, const char* key, const Color4B& fallback) {
    if (!has(object, key)) return fallback;
    const Json& v = object[key];
    float c[4] = {0, 0, 0, 255};
    if (!v.is_array() || v.size() < 3 || v.size() > 4 || !readNumbers(v, c, 4)) {
        complain(key, "[r, g, b] or [r, g, b, a]");
        return fallback;
    }
    return Color4B(channel(c[0]), channel(c[1]), channel(c[2]), channel(c[3]));
}

}  // namespace eng
