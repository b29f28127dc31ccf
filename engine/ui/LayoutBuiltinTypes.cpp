/*
 * Turns the type name and JSON fields of a layout object into a node, in two steps. create looks
 * the name up in the builtins table and makes the node, passing on fields its factory needs at
 * once, such as a text's font. configure then finds the same entry and applies the remaining
 * fields through a function that casts the node to its concrete class. Absent keys mostly leave
 * the widget's own settings alone. Nested files go back through LayoutReader with a depth count
 * that stops endless inclusion.
 */
#include "engine/ui/LayoutBuiltinTypes.h"

#include <algorithm>
#include <functional>
#include <map>

#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutJson.h"
#include "engine/ui/LayoutNodeBuilder.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/TextField.h"
#include "engine/ui/WidgetPicture.h"

namespace eng {
namespace {

using Json = nlohmann::json;
using J = LayoutJson;
using ResType = Widget::TextureResType;

// "image": a file, or "frame": a sprite frame; the keys are prefixed for several pictures.
bool pictureOf(const Json& o, const std::string& prefix, std::string& name, ResType& type) {
    // An empty prefix gives "image" and "frame"; "normal" gives "normalImage" and "normalFrame".
    std::string imageKey = prefix.empty() ? "image" : prefix + "Image";
    std::string frameKey = prefix.empty() ? "frame" : prefix + "Frame";
    // The frame key wins when both are present. Both branches set type, so callers may pass it
    // uninitialised.
    if (J::has(o, frameKey.c_str())) {
        name = J::getString(o, frameKey.c_str());
        type = ResType::PLIST;
    } else {
        name = J::getString(o, imageKey.c_str());
        type = ResType::LOCAL;
    }
    // An empty name counts as no picture, and callers then skip loading.
    return !name.empty();
}

// A missing or unknown word gives the fallback, so a misspelt alignment changes nothing.
TextHAlignment hAlignOf(const Json& o, TextHAlignment fallback) {
    std::string a = J::getString(o, "hAlign");
    if (a == "left") return TextHAlignment::LEFT;
    if (a == "center") return TextHAlignment::CENTER;
    if (a == "right") return TextHAlignment::RIGHT;
    return fallback;
}

TextVAlignment vAlignOf(const Json& o, TextVAlignment fallback) {
    std::string a = J::getString(o, "vAlign");
    if (a == "top") return TextVAlignment::TOP;
    if (a == "center") return TextVAlignment::CENTER;
    if (a == "bottom") return TextVAlignment::BOTTOM;
    return fallback;
}

void configureSprite(Node* node, const Json& o) {
    auto* sprite = static_cast<Sprite*>(node);
    std::string name;
    ResType type;
    // Shown through WidgetPicture directly, because a Sprite is a plain node without the
    // loadTexture method that ImageView has.
    if (pictureOf(o, "", name, type)) WidgetPicture::show(sprite, name, type);
    if (J::has(o, "flipX")) sprite->setFlippedX(J::getBool(o, "flipX", false));
    if (J::has(o, "flipY")) sprite->setFlippedY(J::getBool(o, "flipY", false));
    if (J::getString(o, "blend") == "additive") sprite->setBlendMode(BlendMode::Additive);
}

void configurePanel(Node* node, const Json& o) {
    // The cast is unchecked. The scroll, list and page types come through here too, so their
    // classes must derive from Layout.
    auto* panel = static_cast<Layout*>(node);
    // A two-element gradient takes precedence over backgroundColor; an array of another length
    // falls through to the solid colour.
    if (J::has(o, "backgroundGradient") && o["backgroundGradient"].is_array() && o["backgroundGradient"].size() == 2) {
        // getColor3 looks a colour up by key, so the two array elements are wrapped in an object,
        // the first as top and the second as bottom.
        Json pair = Json::object({{"top", o["backgroundGradient"][0]}, {"bottom", o["backgroundGradient"][1]}});
        panel->setBackGroundColor(J::getColor3(pair, "top", Color3B::WHITE), J::getColor3(pair, "bottom", Color3B::WHITE));
        panel->setBackGroundColorType(Layout::BackGroundColorType::GRADIENT);
    } else if (J::has(o, "backgroundColor")) {
        panel->setBackGroundColor(J::getColor3(o, "backgroundColor", Color3B::WHITE));
        panel->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
    }
    // Clamped before narrowing: 300 becomes 255, where a bare uint8_t cast would wrap it to 44.
    if (J::has(o, "backgroundOpacity"))
        panel->setBackGroundColorOpacity(uint8_t(std::clamp(J::getInt(o, "backgroundOpacity", 255), 0, 255)));
    std::string name;
    ResType type;
    if (pictureOf(o, "background", name, type)) panel->setBackGroundImage(name, type);
    if (J::has(o, "clipping")) panel->setClippingEnabled(J::getBool(o, "clipping", false));
}

ScrollView::Direction scrollDirectionOf(const Json& o, ScrollView::Direction fallback) {
    std::string d = J::getString(o, "direction");
    if (d == "vertical") return ScrollView::Direction::VERTICAL;
    if (d == "horizontal") return ScrollView::Direction::HORIZONTAL;
    if (d == "both") return ScrollView::Direction::BOTH;
    if (d == "none") return ScrollView::Direction::NONE;
    return fallback;
}

void configureScroll(Node* node, const Json& o) {
    configurePanel(node, o);
    auto* view = static_cast<ScrollView*>(node);
    // The current direction is the fallback, so a missing or unknown word keeps what the view
    // already has.
    view->setDirection(scrollDirectionOf(o, view->getDirection()));
    if (J::has(o, "innerSize")) view->setInnerContainerSize(J::getSize(o, "innerSize", view->getContentSize()));
    // These keys are tested before reading, so leaving one out keeps the view's own setting and
    // not the fallback written here.
    if (J::has(o, "bounce")) view->setBounceEnabled(J::getBool(o, "bounce", false));
    if (J::has(o, "inertia")) view->setInertiaScrollEnabled(J::getBool(o, "inertia", true));
    if (J::has(o, "scrollBarEnabled")) view->setScrollBarEnabled(J::getBool(o, "scrollBarEnabled", true));
    if (J::has(o, "scrollBarWidth")) view->setScrollBarWidth(J::getFloat(o, "scrollBarWidth", 4));
}

void configureList(Node* node, const Json& o) {
    // Fields are applied from the general to the specific: the panel's, then the scroll view's,
    // then the list's.
    configureScroll(node, o);
    auto* list = static_cast<ListView*>(node);
    if (J::has(o, "itemsMargin")) list->setItemsMargin(J::getFloat(o, "itemsMargin", 0));
    // One key covers both axes, so the two centres need different words: "center" is horizontal
    // and "middle" is vertical. The table is built on the first call and then reused.
    static const std::map<std::string, ListView::Gravity> kGravity = {
        {"left", ListView::Gravity::LEFT}, {"right", ListView::Gravity::RIGHT},
        {"center", ListView::Gravity::CENTER_HORIZONTAL}, {"top", ListView::Gravity::TOP},
        {"bottom", ListView::Gravity::BOTTOM}, {"middle", ListView::Gravity::CENTER_VERTICAL},
    };
    auto g = kGravity.find(J::getString(o, "gravity"));
    // A missing or unknown gravity leaves the list's current one.
    if (g != kGravity.end()) list->setGravity(g->second);
}

void configurePages(Node* node, const Json& o) {
    // Pages take the panel fields but not the scroll ones, so keys such as "innerSize" or "bounce"
    // have no effect on a PageView.
    configurePanel(node, o);
    auto* pages = static_cast<PageView*>(node);
    // Any other word, "horizontal" included, leaves the direction as it was.
    if (J::getString(o, "direction") == "vertical") pages->setDirection(PageView::Direction::VERTICAL);
    if (J::has(o, "threshold")) pages->setCustomScrollThreshold(J::getFloat(o, "threshold", 0));
}

void configureButton(Node* node, const Json& o) {
    auto* button = static_cast<Button*>(node);
    std::string name;
    ResType type;
    // name and type are reused for the three pictures, which works because pictureOf overwrites
    // both on each call.
    if (pictureOf(o, "normal", name, type)) button->loadTextureNormal(name, type);
    if (pictureOf(o, "pressed", name, type)) button->loadTexturePressed(name, type);
    if (pictureOf(o, "disabled", name, type)) button->loadTextureDisabled(name, type);
    // Each title setter creates the label if needed, so a button with no title keys never gets one
    // here. The normal picture is already loaded by now, so title changes do not resize a button
    // that has one.
    if (J::has(o, "titleFont")) button->setTitleFontName(J::getString(o, "titleFont"));
    if (J::has(o, "titleFontSize")) button->setTitleFontSize(J::getFloat(o, "titleFontSize", 14));
    if (J::has(o, "titleColor")) button->setTitleColor(J::getColor3(o, "titleColor", Color3B::WHITE));
    if (J::has(o, "title")) button->setTitleText(J::getString(o, "title"));
    if (J::has(o, "pressedAction")) button->setPressedActionEnabled(J::getBool(o, "pressedAction", false));
    if (J::has(o, "zoomScale")) button->setZoomScale(J::getFloat(o, "zoomScale", 0.1f));
}

void configureImage(Node* node, const Json& o) {
    std::string name;
    ResType type;
    if (pictureOf(o, "", name, type)) static_cast<ImageView*>(node)->loadTexture(name, type);
}

void configureText(Node* node, const Json& o) {
    // The string, font and font size are not read here; the table's factory has already passed
    // them to Text::create.
    auto* text = static_cast<Text*>(node);
    if (J::has(o, "textColor")) text->setTextColor(J::getColor4(o, "textColor", Color4B::WHITE));
    // Set without testing the key: with no valid word, the text gets its own current alignment
    // back.
    text->setTextHorizontalAlignment(hAlignOf(o, text->getTextHorizontalAlignment()));
    text->setTextVerticalAlignment(vAlignOf(o, text->getTextVerticalAlignment()));
    if (J::has(o, "areaSize")) text->setTextAreaSize(J::getSize(o, "areaSize", Size::ZERO));
    if (J::has(o, "outline") && o["outline"].is_object())
        text->enableOutline(J::getColor4(o["outline"], "color", Color4B::BLACK), J::getInt(o["outline"], "size", 1));
    if (J::has(o, "shadow") && o["shadow"].is_object()) {
        // enableShadow takes its offset as a Size, so x travels as width and y as height; the
        // fallback of (2, -2) shows that either may be negative.
        Vec2 offset = J::getVec2(o["shadow"], "offset", Vec2(2, -2));
        text->enableShadow(J::getColor4(o["shadow"], "color", Color4B(0, 0, 0, 128)), Size(offset.x, offset.y));
    }
}

void configureBar(Node* node, const Json& o) {
    auto* bar = static_cast<LoadingBar*>(node);
    std::string name;
    ResType type;
    if (pictureOf(o, "", name, type)) bar->loadTexture(name, type);
    if (J::has(o, "percent")) bar->setPercent(J::getFloat(o, "percent", 0));
    // "right" is the one word acted on; other values keep the bar's current direction.
    if (J::getString(o, "direction") == "right") bar->setDirection(LoadingBar::Direction::RIGHT);
}

void configureField(Node* node, const Json& o) {
    auto* field = static_cast<TextField*>(node);
    if (J::has(o, "textColor")) field->setTextColor(J::getColor4(o, "textColor", Color4B::WHITE));
    if (J::has(o, "placeholderColor")) field->setPlaceHolderColor(J::getColor4(o, "placeholderColor", Color4B::WHITE));
    if (J::has(o, "maxLength")) {
        field->setMaxLength(J::getInt(o, "maxLength", 0));
        // The presence of the key turns the limit on, even when its value is 0.
        field->setMaxLengthEnabled(true);
    }
    if (J::has(o, "password")) field->setPasswordEnabled(J::getBool(o, "password", false));
    // Comes after the length limit and password mode, so both are set by the time the text
    // arrives.
    if (J::has(o, "text")) field->setString(J::getString(o, "text"));
    // Unlike configureText, this falls back to LEFT and not to the field's current alignment.
    field->setTextHorizontalAlignment(hAlignOf(o, TextHAlignment::LEFT));
}

Node* createNested(const Json& o, int depth) {
    std::string file = J::getString(o, "file");
    // Stops a file that includes itself, directly or through others. An object at depth kMaxDepth
    // - 1 may still load a file, while one at kMaxDepth gets null.
    if (depth + 1 > LayoutNodeBuilder::kMaxDepth) {
        log("layout: '%s' nests too deep (a file including itself?); left out", file.c_str());
        return nullptr;
    }
    // The raised depth must be handed on, since it is what lets the check above end the recursion.
    return LayoutReader::createNode(file, depth + 1);
}

// How one type name is made and filled in. create receives the JSON object and the nesting depth,
// which just the "File" entry uses.
struct BuiltinType {
    std::function<Node*(const Json&, int)> create;
    // Null when there is nothing left to set after creation, so it must be tested before the call.
    void (*configure)(Node*, const Json&);
};

// The table is a function-local static, built on first use and shared by create and configure, so
// a type has its factory and its field reader side by side. To add a type, pair a factory with a
// configure function that casts to the class the factory returns; a mismatch would compile but be
// undefined at run time.
const std::map<std::string, BuiltinType>& builtins() {
    static const std::map<std::string, BuiltinType> types = {
        {"Node", {[](const Json&, int) -> Node* { return Node::create(); }, nullptr}},
        {"Particle", {[](const Json&, int) -> Node* { return Node::create(); }, nullptr}},
        {"Skeleton", {[](const Json&, int) -> Node* { return Node::create(); }, nullptr}},
        {"File", {createNested, nullptr}},
        {"Sprite", {[](const Json&, int) -> Node* { return Sprite::create(); }, configureSprite}},
        {"Layout", {[](const Json&, int) -> Node* { return Layout::create(); }, configurePanel}},
        {"Panel", {[](const Json&, int) -> Node* { return Layout::create(); }, configurePanel}},
        {"ScrollView", {[](const Json&, int) -> Node* { return ScrollView::create(); }, configureScroll}},
        {"ListView", {[](const Json&, int) -> Node* { return ListView::create(); }, configureList}},
        {"PageView", {[](const Json&, int) -> Node* { return PageView::create(); }, configurePages}},
        {"Button", {[](const Json&, int) -> Node* { return Button::create(); }, configureButton}},
        {"ImageView", {[](const Json&, int) -> Node* { return ImageView::create(); }, configureImage}},
        {"LoadingBar", {[](const Json&, int) -> Node* { return LoadingBar::create(); }, configureBar}},
        {"Text", {[](const Json& o, int) -> Node* {
                      // Fields passed here are not read again by configureText, so a new
                      // creation-time field belongs in this call.
                      return Text::create(J::getString(o, "text"), J::getString(o, "font", "Arial"),
                                          J::getFloat(o, "fontSize", 20));
                  }, configureText}},
        {"TextAtlas", {[](const Json& o, int) -> Node* {
                           // All the fields go in at creation, which is why this entry has no
                           // configure function; the same holds for TextBMFont.
                           return TextAtlas::create(J::getString(o, "text"), J::getString(o, "charMap"),
                                                    J::getInt(o, "itemWidth", 0), J::getInt(o, "itemHeight", 0),
                                                    J::getString(o, "startChar", "0"));
                       }, nullptr}},
        {"TextBMFont", {[](const Json& o, int) -> Node* {
                            return TextBMFont::create(J::getString(o, "text"), J::getString(o, "fnt"));
                        }, nullptr}},
        {"TextField", {[](const Json& o, int) -> Node* {
                           // "placeholder" is used at creation, while the typed "text" is set
                           // later by configureField.
                           return TextField::create(J::getString(o, "placeholder"), J::getString(o, "font", "Arial"),
                                                    J::getFloat(o, "fontSize", 20));
                       }, configureField}},
    };
    return types;
}

}  // namespace

Node* LayoutBuiltinTypes::create(const std::string& type, const Json& object, int depth, bool& known) {
    auto it = builtins().find(type);
    // Separates an unknown type from a known one that made no node: a "File" nested too deep
    // returns null with known set to true.
    known = it != builtins().end();
    return known ? it->second.create(object, depth) : nullptr;
}

void LayoutBuiltinTypes::configure(const std::string& type, Node* node, const Json& object) {
    // Such a maker may reuse a built-in name for another class, and the unchecked casts in the
    // configure functions would then be undefined.
    if (LayoutReader::findNodeType(type)) return;  // a registered maker sets its own fields
    auto it = builtins().find(type);
    // Unknown types and entries without a configure function are passed over silently. The node
    // must come from create with the same type name.
    if (it != builtins().end() && it->second.configure) it->second.configure(node, object);
}

}  // namespace eng
