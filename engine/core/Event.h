#pragma once

namespace eng {

class Node;

// Keys by the phone host's codes (Back is 6); a code without a name here still travels as
// static_cast<KeyCode>(code). The named desktop keys sit above every phone code.
enum class KeyCode : int {
    Unknown = 0,
    Back = 6,
    Escape = 1001,
    Enter,
    Space,
    Left,
    Right,
    Up,
    Down,
    Menu,
};

// What a listener receives besides the touch or key: the node it is tied to, and a way to
// stop the event from reaching listeners further down.
class Event {
public:
    enum class Type { Touch, Keyboard };
    explicit Event(Type type) : type_(type) {}
    Type getType() const { return type_; }
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }
    Node* getCurrentTarget() const { return currentTarget_; }
    void setCurrentTarget(Node* node) { currentTarget_ = node; }

private:
    Type type_;
    bool stopped_ = false;
    Node* currentTarget_ = nullptr;
};

}  // namespace eng
