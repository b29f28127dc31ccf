/*
 * Simulates one emitter's particles in a vector and turns them into quads for a single draw call.
 * A dictionary fills config_, each update ages the live particles and then emits new ones, and
 * draw only reads the result. A particle's random values are settled at birth and kept as rates
 * per second, so most later changes to config_ reach only particles born afterwards; gravity and
 * the mode are read again at each move. Stopping ends emission alone, and the live particles go on
 * ageing until their time runs out.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/platform/Log.h"
#include "engine/render/AssetPath.h"
#include "engine/render/PictureLookup.h"
#include "engine/storage/FileUtils.h"

namespace eng {
namespace {

// Uniform in [-1, 1], so base + var * random11() spreads by var to both sides of the base. Each
// call advances the shared rand() sequence, so adding or removing one changes everything that
// follows in a seeded run.
float random11() { return float(std::rand()) / float(RAND_MAX) * 2.0f - 1.0f; }

float radians(float degrees) { return degrees * float(M_PI) / 180.0f; }

float clamp01(float v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

// Each channel is drawn in its own statement, which fixes the order r, g, b, a; as constructor
// arguments their order would be unspecified.
Color4F varied(const Color4F& base, const Color4F& var) {
    float r = clamp01(base.r + var.r * random11());
    float g = clamp01(base.g + var.g * random11());
    float b = clamp01(base.b + var.b * random11());
    float a = clamp01(base.a + var.a * random11());
    return Color4F(r, g, b, a);
}

// Quads per submission are bounded by 16-bit indices.
constexpr size_t kMaxQuadsPerDraw = 65536 / 4;

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) { return makeRef<ParticleSystem>(plistFile); }

ParticleSystem* ParticleSystem::create(const ValueMap& dictionary) { return createWithDictionary(dictionary); }

ParticleSystem* ParticleSystem::createWithDictionary(const ValueMap& dictionary, const std::string& directory) {
    return makeRef<ParticleSystem>(dictionary, directory);
}

bool ParticleSystem::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

// A missing file still counts as success: config_ keeps maxParticles at 0 and active_ stays false,
// so update and draw find nothing to do.
bool ParticleSystem::init(const std::string& plistFile) {
    std::string path = findFileNear(plistFile, "");
    if (path.empty()) {
        if (!init()) return false;
        log("particles: '%s' not found; the system stays empty", plistFile.c_str());
        return true;
    }
    // The plist's own directory goes along so that a texture it names is looked for beside it
    // first.
    return init(FileUtils::getInstance()->getValueMapFromFile(path), assetDirectoryOf(path));
}

bool ParticleSystem::init(const ValueMap& dictionary, const std::string& directory) {
    if (!init()) return false;
    std::string error;
    if (!ParticleConfig::fromDictionary(dictionary, config_, error)) {
        log("particles: cannot use the dictionary (%s); the system stays empty", error.c_str());
        // Drops whatever the failed read left behind; with maxParticles back at 0, resetSystem
        // cannot activate the system either.
        config_ = ParticleConfig();
        return true;
    }
    // The dictionary decides the first position, so a caller's setPosition has to come after
    // creation to last.
    setPosition(config_.sourcePosition);
    loadPicture(directory);
    particles_.reserve(size_t(config_.maxParticles));
    active_ = true;
    return true;
}

// With no picture found, picture_ stays null, and that is what makes makeQuad build plain squares.
// A picture found by name wins even when the dictionary also embeds one.
void ParticleSystem::loadPicture(const std::string& directory) {
    SpriteFrame* frame = findPicture(config_.textureFile, directory);
    if (frame) {
        picture_ = Sprite::createWithSpriteFrame(frame);
        return;
    }
    if (config_.hasEmbeddedTexture)
        log("particles: embedded picture data is not read; drawing plain squares");
    else if (!config_.textureFile.empty())
        log("particles: picture '%s' not found; drawing plain squares", config_.textureFile.c_str());
}

void ParticleSystem::setTexture(Texture2D* texture) {
    picture_ = texture ? Sprite::createWithTexture(texture) : nullptr;
}

void ParticleSystem::setTotalParticles(int count) {
    config_.maxParticles = std::max(0, count);
    // Births append and ageing keeps the order, so cutting the tail removes the youngest
    // particles.
    if (particles_.size() > size_t(config_.maxParticles)) particles_.resize(size_t(config_.maxParticles));
}

void ParticleSystem::stopSystem() {
    active_ = false;
    emitCounter_ = 0;
}

// Also restarts a stopped or finished system. With maxParticles at 0 it stays inactive, which lets
// auto-remove take it away at the next update.
void ParticleSystem::resetSystem() {
    active_ = config_.maxParticles > 0;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float dt) {
    RefPtr<ParticleSystem> keep(this);  // removing itself must not free it mid-update
    // Age first, then emit: a particle lives exactly its life from the frame it is born.
    age(dt);
    emit(dt);
    if (!active_ && particles_.empty() && autoRemove_) removeFromParentAndCleanup(true);
}

// Time is saved up in emitCounter_ and spent one interval per particle. At 10 particles per second
// the interval is 0.1, so a dt of 0.25 gives two births and carries 0.05 into the next frame.
void ParticleSystem::emit(double dt) {
    if (!active_) return;
    if (config_.emissionRate > 0) {
        double interval = 1.0 / config_.emissionRate;
        // No time is saved while the system is full; otherwise a long full spell would be followed
        // by a burst as soon as places came free.
        if (!isFull()) emitCounter_ += dt;
        while (!isFull() && emitCounter_ > interval) {
            addParticle();
            emitCounter_ -= interval;
        }
    }
    elapsed_ += dt;
    // Checked after emission, so the frame that crosses the duration still emits for its whole dt.
    // Endless means exactly DURATION_INFINITY; a duration of 0 ends at the first update with a
    // positive dt.
    if (config_.duration != DURATION_INFINITY && elapsed_ > config_.duration) stopSystem();
}

// End values are drawn now but only their rates are stored: a size going from 10 to 30 over a life
// of 2 seconds gives a deltaSize of 10 per second.
void ParticleSystem::addParticle() {
    const ParticleConfig& c = config_;
    Particle p;
    p.timeToLive = std::max(0.0f, c.life + c.lifeVar * random11());
    // Avoids dividing by zero when the variance leaves no life at all. Such a particle is still
    // added, and the next age drops it before it moves.
    float life = p.timeToLive > 0 ? float(p.timeToLive) : 1;
    p.pos = Vec2(c.posVar.x * random11(), c.posVar.y * random11());
    p.color = varied(c.startColor, c.startColorVar);
    Color4F end = varied(c.endColor, c.endColorVar);
    p.deltaColor = Color4F((end.r - p.color.r) / life, (end.g - p.color.g) / life, (end.b - p.color.b) / life,
                           (end.a - p.color.a) / life);
    p.size = std::max(0.0f, c.startSize + c.startSizeVar * random11());
    // The sentinel skips endSizeVar and its random number too, so switching to or from it shifts
    // the rest of a seeded run.
    if (c.endSize != ParticleConfig::kSizeSameAsStart) {
        float endSize = std::max(0.0f, c.endSize + c.endSizeVar * random11());
        p.deltaSize = (endSize - p.size) / life;
    }
    p.rotation = c.startSpin + c.startSpinVar * random11();
    float endSpin = c.endSpin + c.endSpinVar * random11();
    p.deltaRotation = (endSpin - p.rotation) / life;
    p.startPos = birthPlace();
    initMotion(p);
    particles_.push_back(p);
}

// Fills in the fields of the current mode only. Changing the mode while particles are alive would
// have move read fields that were not set here for them.
void ParticleSystem::initMotion(Particle& p) const {
    const ParticleConfig& c = config_;
    float angle = radians(c.angle + c.angleVar * random11());
    float life = p.timeToLive > 0 ? float(p.timeToLive) : 1;
    if (c.mode == Mode::Gravity) {
        float speed = c.speed + c.speedVar * random11();
        p.dir = Vec2(std::cos(angle), std::sin(angle)) * speed;
        p.radialAccel = c.radialAccel + c.radialAccelVar * random11();
        p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVar * random11();
        return;
    }
    p.radius = c.startRadius + c.startRadiusVar * random11();
    float endRadius = c.endRadius + c.endRadiusVar * random11();
    p.deltaRadius = (endRadius - p.radius) / life;
    p.angle = angle;
    // Kept in radians per second, the unit of p.angle, which move advances by it.
    p.degreesPerSecond = radians(c.rotatePerSecond + c.rotatePerSecondVar * random11());
    p.pos += Vec2(std::cos(angle), std::sin(angle)) * p.radius;
}

// The result is in world space for FREE and in the parent's space for RELATIVE; centreOf must read
// it the same way. Changing the position type therefore reinterprets startPos for particles
// already alive.
Vec2 ParticleSystem::birthPlace() const {
    switch (positionType_) {
        case PositionType::FREE: return convertToWorldSpace(getAnchorPointInPoints());
        case PositionType::RELATIVE: return position_;
        case PositionType::GROUPED: break;
    }
    return Vec2::ZERO;
}

// Compacts the vector in place and keeps its order: if the second of three particles dies, the
// third is copied into slot 1 and the size becomes 2. A particle whose time reaches exactly zero
// is dead and is not moved.
void ParticleSystem::age(double dt) {
    size_t kept = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) continue;
        move(p, float(dt));
        if (kept != i) particles_[kept] = p;
        ++kept;
    }
    particles_.resize(kept);
}

void ParticleSystem::move(Particle& p, float dt) const {
    if (config_.mode == Mode::Gravity) {
        Vec2 radial = p.pos.normalized();
        // The radial direction turned 90 degrees counter-clockwise: (1, 0) becomes (0, 1).
        Vec2 tangential(-radial.y, radial.x);
        Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + config_.gravity;
        // Velocity changes before position, so this frame's acceleration already counts in this
        // frame's step.
        p.dir += accel * dt;
        p.pos += p.dir * dt;
    } else {
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        p.pos = Vec2(std::cos(p.angle), std::sin(p.angle)) * p.radius;
    }
    p.color = Color4F(p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
                      p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt);
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

// p.pos is an offset from the birth point, so FREE and RELATIVE pass it through the linear part
// only; the full matrix would add the emitter's current translation and drag old particles along.
Vec2 ParticleSystem::centreOf(const Particle& p, const AffineTransform& world) const {
    AffineTransform linear{world.a, world.b, world.c, world.d, 0, 0};
    Vec2 anchor = getAnchorPointInPoints();
    switch (positionType_) {
        case PositionType::GROUPED: return world.apply(anchor + p.pos);
        case PositionType::FREE: return p.startPos + linear.apply(p.pos);
        case PositionType::RELATIVE: {
            // world is the parent's world transform times the node's own, so multiplying by the
            // inverse on the right leaves the parent's.
            AffineTransform parentWorld = world * getNodeToParentTransform().inverse();
            return parentWorld.apply(p.startPos) + linear.apply(p.pos);
        }
    }
    return world.apply(p.pos);
}

void ParticleSystem::makeQuad(const Particle& p, const AffineTransform& world, const Size& box, Vertex quad[4]) const {
    Vec2 centre = centreOf(p, world);
    AffineTransform linear{world.a, world.b, world.c, world.d, 0, 0};
    // Particle spin is clockwise while the matrix below turns counter-clockwise, hence the minus.
    float r = -radians(p.rotation), cr = std::cos(r), sr = std::sin(r);
    // size is the side of a square whatever the picture's shape: at size 16 a 64 by 32 picture is
    // scaled by 0.25 and 0.5. Both box sides must be above zero, which draw checks.
    float sx = p.size / box.width, sy = p.size / box.height;
    AffineTransform spin{cr * sx, sr * sx, -sr * sy, cr * sy, 0, 0};
    // Applied from right to left: the box is centred on the origin, scaled and spun, given the
    // node's rotation and scale, then moved to its place.
    AffineTransform t = AffineTransform::translation(centre.x, centre.y) * linear * spin *
                        AffineTransform::translation(-box.width / 2, -box.height / 2);
    if (picture_) {
        picture_->makeQuad(t, quad);
    } else {
        Vec2 corners[4] = {t.apply({0, 0}), t.apply({1, 0}), t.apply({0, 1}), t.apply({1, 1})};
        for (int k = 0; k < 4; ++k) quad[k].x = corners[k].x, quad[k].y = corners[k].y;
    }
    const Color3B& tint = displayedColor_;
    Color4B color = Color4F(clamp01(p.color.r) * tint.r / 255.0f, clamp01(p.color.g) * tint.g / 255.0f,
                            clamp01(p.color.b) * tint.b / 255.0f, clamp01(p.color.a) * displayedOpacity_ / 255.0f)
                        .toColor4B();
    for (int k = 0; k < 4; ++k) quad[k].color = color;
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& transform) {
    if (particles_.empty() || displayedOpacity_ == 0) return;
    // A unit box makes p.size itself the scale of a plain square.
    Size box = picture_ ? picture_->getContentSize() : Size(1, 1);
    if (box.width <= 0 || box.height <= 0) return;
    size_t count = std::min(particles_.size(), kMaxQuadsPerDraw);
    std::vector<Vertex> vertices(count * 4);
    std::vector<uint16_t> indices;
    indices.reserve(count * 6);
    for (size_t i = 0; i < count; ++i) {
        makeQuad(particles_[i], transform, box, &vertices[i * 4]);
        // With at most 16384 quads the last base is 65532, so its fourth corner is 65535 and still
        // fits in 16 bits.
        uint16_t b = uint16_t(i * 4);
        for (uint16_t k : {0, 1, 2, 2, 1, 3}) indices.push_back(uint16_t(b + k));
    }
    renderer.drawTriangles(picture_ ? picture_->getTexture() : nullptr, std::move(vertices), std::move(indices),
                           config_.blend);
}

}  // namespace eng
