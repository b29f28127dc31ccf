#pragma once

namespace eng {

class Node;

enum class KeyCode { Unknown, Back, Escape, Enter, Space, Left, Right, Up, Down, Menu };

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
