/*
 * Shows a flat picture as if it were turned in space, using nothing but 2-D affine transforms.
 * Creation reads a small JSON file for the picture's name and the model's size, and that size
 * becomes the node's content size. Drawing then builds one quad from the picture, the two stored
 * tilt angles, the depth and the transform handed in. The picture is not a child of the node: it
 * only supplies the quad's corners, texture and blend mode.
 */
#include "engine/anim/Sprite3D.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Director.h"
#include "engine/platform/Log.h"
#include "engine/render/AssetPath.h"
#include "engine/render/PictureLookup.h"
#include "engine/render/Renderer.h"
#include "engine/storage/FileUtils.h"

namespace eng {
namespace {
float radians(float degrees) { return degrees * float(M_PI) / 180.0f; }
}  // namespace

Sprite3D* Sprite3D::create() { return makeRef<Sprite3D>(); }

Sprite3D* Sprite3D::create(const std::string& modelFile) { return makeRef<Sprite3D>(modelFile); }

bool Sprite3D::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

bool Sprite3D::init(const std::string& modelFile) {
    if (!init()) return false;
    // A failed read may already have stored a size, so it is cleared here. Init still succeeds,
    // and the caller gets an empty node rather than null.
    if (!readModel(modelFile)) modelSize_ = Size::ZERO;
    setContentSize(modelSize_);
    return true;
}

bool Sprite3D::readModel(const std::string& modelFile) {
    std::string path = findFileNear(modelFile, "");
    if (path.empty()) {
        log("model: '%s' not found; the node stays empty", modelFile.c_str());
        return false;
    }
    std::string image;
    try {
        // Text that does not parse, a missing key and a value of the wrong type all throw, and end
        // in the one handler below.
        auto json = nlohmann::json::parse(FileUtils::getInstance()->getStringFromFile(path));
        image = json.at("image").get<std::string>();
        modelSize_ = Size(json.at("width").get<float>(), json.at("height").get<float>());
    } catch (const std::exception& e) {
        log("model: damaged file '%s': %s", modelFile.c_str(), e.what());
        return false;
    }
    if (isEmpty()) {
        log("model: '%s' has no size", modelFile.c_str());
        return false;
    }
    SpriteFrame* frame = findPicture(image, assetDirectoryOf(path));
    // A missing picture does not count as failure: the node keeps its size for layout, and draw
    // skips it because picture_ is null.
    if (frame) picture_ = Sprite::createWithSpriteFrame(frame);
    else log("model: picture '%s' of '%s' not found; nothing is drawn", image.c_str(), modelFile.c_str());
    return true;
}

void Sprite3D::setPosition3D(const Vec3& position) {
    setPosition(position.x, position.y);
    z_ = position.z;
}

void Sprite3D::setRotation3D(const Vec3& degrees) {
    rotationX_ = degrees.x;
    rotationY_ = degrees.y;
    setRotation(degrees.z);
}

float Sprite3D::getPerspectiveScale() const {
    float distance = kEyeDistance - z_;
    // At z = 0 the factor is 1, and halfway to the eye it is 2. Within one unit of the eye it
    // becomes 0, which avoids a division by zero or a negative scale and makes draw skip the node.
    return distance > 1 ? kEyeDistance / distance : 0;
}

void Sprite3D::draw(Renderer& renderer, const AffineTransform& transform) {
    float f = getPerspectiveScale();
    if (!picture_ || isEmpty() || f <= 0 || displayedOpacity_ == 0) return;
    Size box = picture_->getContentSize();
    if (box.width <= 0 || box.height <= 0) return;
    // Picture -> model rectangle centred on the origin -> turned about x then y and seen
    // along z -> the node's content box -> the canvas -> the perspective about its centre.
    float rx = radians(rotationX_), ry = radians(rotationY_);
    // A picture 64 wide for a model 128 wide is scaled by 2 and shifted by -64, so it spans -64 to
    // 64 and turns about its middle.
    AffineTransform toModel{modelSize_.width / box.width, 0, 0, modelSize_.height / box.height,
                            -modelSize_.width / 2, -modelSize_.height / 2};
    // With no tilt about x, 60 degrees about y halves the width, 90 leaves none, and 180 gives -1,
    // the mirrored back.
    AffineTransform turn{std::cos(ry), 0, std::sin(rx) * std::sin(ry), std::cos(rx), 0, 0};
    AffineTransform toBox = AffineTransform::translation(modelSize_.width / 2, modelSize_.height / 2);
    Size win = Director::getInstance()->getWinSize();
    // The shift keeps the canvas centre fixed: with f = 2 and a width of 1280, x = 640 maps to
    // 1280 - 640 = 640. It is applied after the node's transform, so nodes away from the centre
    // also move outwards as they come nearer.
    AffineTransform perspective{f, 0, 0, f, (1 - f) * win.width / 2, (1 - f) * win.height / 2};
    Vertex corners[4];
    picture_->makeQuad(perspective * transform * toBox * turn * toModel, corners);
    Color4B tint(displayedColor_, displayedOpacity_);
    for (Vertex& v : corners) v.color = tint;
    renderer.drawQuad(picture_->getTexture(), corners, picture_->getBlendMode());
}

}  // namespace eng
