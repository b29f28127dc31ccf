#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"

namespace eng {

// Typed reads of layout fields. A missing field gives the default; a field of the wrong shape
// gives the default and a log line naming the file and the field, so one bad value never
// spoils a screen. Numbers a float cannot hold are of the wrong shape.
class LayoutJson {
public:
    using Json = nlohmann::json;

    // Names the layout file that the log lines of reads made while it lives speak of.
    class FileScope {
    public:
        explicit FileScope(const std::string& file);
        ~FileScope();
        FileScope(const FileScope&) = delete;
        FileScope& operator=(const FileScope&) = delete;

    private:
        std::string previous_;
    };

    static bool has(const Json& object, const char* key);
    static float getFloat(const Json& object, const char* key, float fallback);
    static int getInt(const Json& object, const char* key, int fallback);
    static bool getBool(const Json& object, const char* key, bool fallback);
    static std::string getString(const Json& object, const char* key, const std::string& fallback = "");
    // [x, y]
    static Vec2 getVec2(const Json& object, const char* key, const Vec2& fallback);
    // [width, height]
    static Size getSize(const Json& object, const char* key, const Size& fallback);
    // A number (both axes) or [x, y].
    static Vec2 getScale(const Json& object, const char* key, const Vec2& fallback);
    // [r, g, b]
    static Color3B getColor3(const Json& object, const char* key, const Color3B& fallback);
    // [r, g, b] or [r, g, b, a]
    static Color4B getColor4(const Json& object, const char* key, const Color4B& fallback);

    // Up to `count` numbers from a number or an array of numbers; false when the value is
    // neither.
    static bool readNumbers(const Json& value, float* out, int count);

private:
    static void complain(const char* key, const char* expected);
};

}  // namespace eng
