#pragma once
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/Particle.h"
#include "engine/render/ParticleConfig.h"
#include "engine/render/Sprite.h"

namespace eng {

// A particle emitter read from a particle-designer plist (or its already parsed dictionary),
// simulated in `update` whether or not anything draws (headless too). Random variation comes
// from rand(), so a seeded run repeats exactly. Each particle is drawn as a textured quad,
// all of one system in one submission.
//
// Position types: FREE particles stay where they were born in the world when the emitter
// moves; RELATIVE ones follow the emitter's parent but not the emitter; GROUPED ones move
// with the emitter.
//
// A missing or damaged plist gives an inactive system with no particles (and a log line);
// with auto-remove on it removes itself at its first update.
class ParticleSystem : public Node {
public:
    enum class PositionType { FREE, RELATIVE, GROUPED };
    using Mode = ParticleConfig::Mode;
    static constexpr float DURATION_INFINITY = ParticleConfig::kDurationInfinity;

    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* create(const ValueMap& dictionary);
    // `directory` is where the texture named by the dictionary is looked for first.
    static ParticleSystem* createWithDictionary(const ValueMap& dictionary, const std::string& directory = "");

    bool init() override;
    bool init(const std::string& plistFile);
    bool init(const ValueMap& dictionary, const std::string& directory);

    // --- running ---
    void stopSystem();   // no more emission; live particles play out
    void resetSystem();  // drops every particle and starts emitting again from time 0
    bool isActive() const { return active_; }
    bool isFull() const { return int(particles_.size()) >= config_.maxParticles; }
    int getParticleCount() const { return int(particles_.size()); }
    const std::vector<Particle>& getParticles() const { return particles_; }
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    float getElapsed() const { return float(elapsed_); }

    // --- settings (see ParticleConfig for the rest) ---
    const ParticleConfig& getConfig() const { return config_; }
    ParticleConfig& getConfig() { return config_; }
    float getDuration() const { return config_.duration; }
    void setDuration(float seconds) { config_.duration = seconds; }
    int getTotalParticles() const { return config_.maxParticles; }
    void setTotalParticles(int count);
    float getEmissionRate() const { return config_.emissionRate; }
    void setEmissionRate(float perSecond) { config_.emissionRate = perSecond; }
    float getLife() const { return config_.life; }
    void setLife(float seconds) { config_.life = seconds; }
    void setLifeVar(float seconds) { config_.lifeVar = seconds; }
    void setAngle(float degrees) { config_.angle = degrees; }
    void setAngleVar(float degrees) { config_.angleVar = degrees; }
    void setSpeed(float speed) { config_.speed = speed; }
    void setSpeedVar(float speed) { config_.speedVar = speed; }
    void setGravity(const Vec2& gravity) { config_.gravity = gravity; }
    void setPosVar(const Vec2& variance) { config_.posVar = variance; }
    const Vec2& getPosVar() const { return config_.posVar; }
    void setStartSize(float size) { config_.startSize = size; }
    void setEndSize(float size) { config_.endSize = size; }
    const Color4F& getStartColor() const { return config_.startColor; }
    void setStartColor(const Color4F& color) { config_.startColor = color; }
    void setStartColorVar(const Color4F& color) { config_.startColorVar = color; }
    const Color4F& getEndColor() const { return config_.endColor; }
    void setEndColor(const Color4F& color) { config_.endColor = color; }
    void setEndColorVar(const Color4F& color) { config_.endColorVar = color; }
    Mode getEmitterMode() const { return config_.mode; }
    PositionType getPositionType() const { return positionType_; }
    void setPositionType(PositionType type) { positionType_ = type; }

    // --- picture ---
    // Null draws flat-coloured squares.
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return picture_ ? picture_->getTexture() : nullptr; }
    void setBlendAdditive(bool additive) { config_.blend = additive ? BlendMode::Additive : BlendMode::Alpha; }
    bool isBlendAdditive() const { return config_.blend == BlendMode::Additive; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& transform) override;

private:
    void emit(double dt);
    void addParticle();
    void initMotion(Particle& p) const;
    void age(double dt);
    void move(Particle& p, float dt) const;
    Vec2 birthPlace() const;
    Vec2 centreOf(const Particle& p, const AffineTransform& world) const;
    void makeQuad(const Particle& p, const AffineTransform& world, const Size& box, Vertex quad[4]) const;
    void loadPicture(const std::string& directory);

    ParticleConfig config_;
    PositionType positionType_ = PositionType::FREE;
    std::vector<Particle> particles_;
    bool active_ = false;
    bool autoRemove_ = false;
    double elapsed_ = 0;
    double emitCounter_ = 0;
    RefPtr<Sprite> picture_;  // the texture as a sprite, for its corner coordinates
};

}  // namespace eng
