#pragma once
#include <unordered_map>
#include <cstddef>
#include <vector>

namespace eng {

class Action;
class Node;

// Steps every running action once a frame. Targets and actions are retained while they run,
// so an action may stop itself, stop others or remove its target mid-step. An action removed
// before it is done gets stop() before its release.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();

    void update(float dt);

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

private:
    struct Entry {
        Node* target = nullptr;
        std::vector<Action*> actions;  // retained; null once removed during a step
        bool paused = false;
    };
    Entry* entryFor(const Node* target) const;
    void releaseEntry(Node* target);
    static void finish(Action* action);
    void compact(Entry& entry);

    std::unordered_map<const Node*, Entry*> entries_;
    std::vector<Node*> order_;  // targets in the order they first got an action
    Entry* current_ = nullptr;
    bool currentRemoved_ = false;
};

}  // namespace eng
