/*
 * Drives one thrown model: init loads and places it, then update moves it every frame and asks the
 * subclass for its new scale and velocity. The spin runs apart from that, as a repeating action on
 * the model.
 */
#include "game/common/BurstItem.h"

#include "engine/anim/RotateBy3D.h"
#include "engine/anim/Sprite3D.h"
#include "engine/core/actions/RepeatForever.h"

bool BurstItem::init(const eng::Vec2& position, const eng::Vec3& velocity, const eng::Vec3& rotation,
                     const eng::Vec3& spin, float life) {
    if (!Node::init()) {
        return false;
    }
    velocity_ = velocity;
    spin_ = spin;
    life_ = life;
    model_ = eng::Sprite3D::create(modelFile());
    if (!model_) {
        return false;
    }
    model_->setGlobalZOrder(1);
    model_->setPosition3D(eng::Vec3(position.x, position.y, 100));
    model_->setRotation3D(rotation);
    model_->setScale(baseScale());
    addChild(model_);
    model_->runAction(eng::RepeatForever::create(eng::RotateBy3D::create(1.0f, spin_)));
    scheduleUpdate();
    return true;
}

void BurstItem::update(float dt) {
    life_ -= dt;
    if (life_ <= 0) {
        // Removal can drop the last reference to the item, so the step ends here without touching
        // model_ again.
        removeFromParent();
        return;
    }
    model_->setPosition3D(model_->getPosition3D() + velocity_ * dt);
    model_->setScale(scaleAtDepth(model_->getPositionZ()));
    // Velocity changes after the move, so each frame travels at the velocity it began with.
    velocity_ = fall(velocity_, dt);
}
