#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace eng {

class Node;

// The node types a layout file can name without registering them: Node, Sprite, Layout (or
// Panel), Button, ImageView, Text, TextAtlas, TextBMFont, LoadingBar, ScrollView, ListView,
// PageView, TextField, File (a nested layout file), and the placeholders Particle and Skeleton
// (plain nodes until their makers are registered).
class LayoutBuiltinTypes {
public:
    using Json = nlohmann::json;

    // A bare node of the type; `known` false for a type that is not built in.
    static Node* create(const std::string& type, const Json& object, int depth, bool& known);
    // The type's own fields, after the common ones.
    static void configure(const std::string& type, Node* node, const Json& object);
};

}  // namespace eng
