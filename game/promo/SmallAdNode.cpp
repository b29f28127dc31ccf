#include "game/promo/SmallAdNode.h"

int SmallAdNode::showPlace = -1;
bool SmallAdNode::isReady = false;

SmallAdNode* SmallAdNode::getInstance() {
    static SmallAdNode* instance = nullptr;
    if (!instance) {
        instance = eng::makeRef<SmallAdNode>();
        instance->retain();
    }
    return instance;
}

bool SmallAdNode::init() {
    if (!Node::init()) {
        return false;
    }
    setVisible(false);
    return true;
}
