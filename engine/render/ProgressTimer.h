#pragma once
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/Sprite.h"

namespace eng {

// Shows part of a sprite by a percentage (0 to 100):
// - RADIAL: a sweep around the midpoint, clockwise from twelve o'clock (counter-clockwise
//   when reversed);
// - BAR: a rectangle that grows from the midpoint along the axes whose bar-change rate is 1
//   (an axis with rate 0 is always shown whole; rates between scale the growth). Reversed,
//   it grows from the mirrored midpoint, so a left-to-right bar fills right to left.
// The sprite is not a child: its picture, flip and colour are used, its own transform is not.
class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };

    static ProgressTimer* create(Sprite* sprite);
    bool init() override;
    bool init(Sprite* sprite);

    Sprite* getSprite() const { return sprite_.get(); }
    void setSprite(Sprite* sprite);
    Type getType() const { return type_; }
    void setType(Type type) { type_ = type; }
    float getPercentage() const { return percentage_; }
    void setPercentage(float percentage);
    // In the sprite's unit square: (0, 0) bottom-left, (1, 1) top-right.
    const Vec2& getMidpoint() const { return midpoint_; }
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getBarChangeRate() const { return barChangeRate_; }
    void setBarChangeRate(const Vec2& rate);
    bool isReverseDirection() const { return reverse_; }
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    void setReverseProgress(bool reverse) { reverse_ = reverse; }

    // The shown part in the unit square: a triangle fan around its first point (RADIAL) or
    // the corners bottom-left, bottom-right, top-left, top-right (BAR); empty at 0 %.
    std::vector<Vec2> getShape() const;

    void draw(Renderer& renderer, const AffineTransform& transform) override;

private:
    std::vector<Vec2> radialShape() const;
    std::vector<Vec2> barShape() const;

    RefPtr<Sprite> sprite_;
    Type type_ = Type::RADIAL;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
    bool reverse_ = false;
};

}  // namespace eng
