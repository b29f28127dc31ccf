/*
 * Turns elapsed time into frames, moves a playhead over the data, writes the tracks' values to
 * nodes and then reports events. The goto methods set the playhead, startWithTarget finds one node
 * per track, and step feeds advance, which calls reachEnd whenever the end of the range is hit.
 * Values are applied before callbacks run, so listeners see the nodes already moved. Callbacks may
 * seek, restart or stop the timeline: generation_ is saved before them and compared after, and a
 * difference abandons the rest of the old step.
 */
#include "engine/ui/Timeline.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/platform/Log.h"
#include "engine/ui/NodeSearch.h"
#include "engine/ui/TimelineFrameChange.h"

namespace eng {
namespace {

// A frame counts as reached a hair early, so 30 steps of 1/60 s land on frame 30.
constexpr double kEpsilon = 1e-4;

// Rounds to the nearest integer and clamps, because BackOut passes its target: a fade from 0 to
// 255 peaks near 280.
uint8_t toByte(float v) { return uint8_t(std::clamp(std::lround(v), 0L, 255L)); }

void applyNumbers(Node* node, TimelineProperty property, const float* v) {
    switch (property) {
        case TimelineProperty::Position: node->setPosition(v[0], v[1]); break;
        case TimelineProperty::Scale: node->setScale(v[0], v[1]); break;
        case TimelineProperty::Rotation: node->setRotation(v[0]); break;
        case TimelineProperty::Opacity: node->setOpacity(toByte(v[0])); break;
        case TimelineProperty::Color: node->setColor(Color3B(toByte(v[0]), toByte(v[1]), toByte(v[2]))); break;
        case TimelineProperty::Visible: node->setVisible(v[0] != 0); break;
        case TimelineProperty::Frame: break;
    }
}

bool isDiscrete(TimelineProperty p) { return p == TimelineProperty::Visible || p == TimelineProperty::Frame; }

// The value of a track at a (fractional) frame; nothing before its first key. A frame change
// is applied only when its key differs from the one applied last.
void applyTrack(const TimelineTrack& track, Node* node, double frame, const TimelineKey*& lastFrameKey) {
    const std::vector<TimelineKey>& keys = track.keys;
    if (keys.empty() || frame + kEpsilon < keys.front().frame) return;
    // Finds the first key after the frame, so next - 1 is the last key reached; the check above
    // guarantees that it exists.
    auto next = std::upper_bound(keys.begin(), keys.end(), frame + kEpsilon,
                                 [](double f, const TimelineKey& k) { return f < k.frame; });
    const TimelineKey& from = *(next - 1);
    if (track.property == TimelineProperty::Frame) {
        if (lastFrameKey != &from) TimelineFrameChange::apply(node, from);
        lastFrameKey = &from;
        return;
    }
    if (next == keys.end() || isDiscrete(track.property) || next->frame == from.frame) {
        applyNumbers(node, track.property, from.values);
        return;
    }
    // Between keys at frames 10 and 20, frame 15 gives t = 0.5, and values 0 and 100 give 50 when
    // linear. The clamp absorbs the early-reach tolerance, which can leave t just below 0.
    float t = float((frame - from.frame) / double(next->frame - from.frame));
    float k = TimelineEasing::apply(from.ease, std::clamp(t, 0.0f, 1.0f));
    float v[3];
    for (int i = 0; i < 3; ++i) v[i] = from.values[i] + (next->values[i] - from.values[i]) * k;
    applyNumbers(node, track.property, v);
}

}  // namespace

Timeline* Timeline::create(std::shared_ptr<const TimelineData> data) { return makeRef<Timeline>(std::move(data)); }

bool Timeline::init(std::shared_ptr<const TimelineData> data) {
    if (!data) return false;
    data_ = std::move(data);
    // Lets resume() without an earlier goto play the full length.
    end_ = data_->duration;
    return true;
}

int Timeline::clampFrame(int frame) const { return std::clamp(frame, 0, getDuration()); }

int Timeline::getCurrentFrame() const { return int(std::floor(position_ + kEpsilon)); }

void Timeline::gotoFrameAndPause(int frame) {
    ++generation_;
    // Forgetting the frame changes shown makes the next applyFrame apply them again, even when the
    // key is the same.
    lastFrameKeys_.assign(lastFrameKeys_.size(), nullptr);
    playing_ = false;
    position_ = clampFrame(frame);
    // Marks events up to this frame as reported, so a later resume begins with those after it.
    lastEventFrame_ = getCurrentFrame();
    shown_ = true;
    applyFrame(position_);
}

void Timeline::gotoFrameAndPlay(int startFrame) { gotoFrameAndPlay(startFrame, true); }

void Timeline::gotoFrameAndPlay(int startFrame, bool loop) {
    gotoFrameAndPlay(startFrame, getDuration(), startFrame, loop);
}

void Timeline::gotoFrameAndPlay(int startFrame, int endFrame, bool loop) {
    gotoFrameAndPlay(startFrame, endFrame, startFrame, loop);
}

void Timeline::gotoFrameAndPlay(int startFrame, int endFrame, int currentFrame, bool loop) {
    ++generation_;
    lastFrameKeys_.assign(lastFrameKeys_.size(), nullptr);
    start_ = clampFrame(startFrame);
    end_ = std::max(start_, clampFrame(endFrame));
    position_ = std::clamp(currentFrame, start_, end_);
    loop_ = loop;
    playing_ = true;
    shown_ = true;
    // The first frame's events are reported by the next step, not from inside this call.
    lastEventFrame_ = getCurrentFrame() - 1;
    applyFrame(position_);
}

bool Timeline::isAnimationInfoExists(const std::string& name) const {
    return data_ && data_->animations.count(name) > 0;
}

bool Timeline::play(const std::string& name, bool loop) {
    auto it = data_->animations.find(name);
    if (it == data_->animations.end()) {
        log("timeline: no animation named '%s'", name.c_str());
        return false;
    }
    gotoFrameAndPlay(it->second.first, it->second.second, loop);
    return true;
}

void Timeline::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    resolveTargets();
    // A goto made before the action ran had no nodes to write to; its frame is shown now.
    if (shown_) applyFrame(position_);
}

void Timeline::stop() {
    ++generation_;
    trackNodes_.clear();
    lastFrameKeys_.clear();
    Action::stop();
}

Node* Timeline::resolve(const std::string& path, int tag) const {
    if (tag >= 0) return seekByTag(target_, tag);
    return seekByPath(target_, path);
}

void Timeline::resolveTargets() {
    trackNodes_.clear();
    lastFrameKeys_.clear();
    if (!target_) return;
    std::set<std::string> missing;
    for (const TimelineTrack& track : data_->tracks) {
        Node* node = resolve(track.path, track.tag);
        // Several tracks can animate one node, so each missing path and tag is logged once.
        if (!node && missing.insert(track.path + "#" + std::to_string(track.tag)).second)
            log("timeline: no node '%s' (tag %d) below '%s'", track.path.c_str(), track.tag,
                target_->getName().c_str());
        // Null entries stay in the list to keep trackNodes_[i] paired with tracks[i].
        trackNodes_.emplace_back(node);
    }
}

void Timeline::applyFrame(double frame) {
    if (!target_) return;
    lastFrameKeys_.resize(trackNodes_.size(), nullptr);
    for (size_t i = 0; i < trackNodes_.size(); ++i)
        if (Node* node = trackNodes_[i].get()) applyTrack(data_->tracks[i], node, frame, lastFrameKeys_[i]);
}

void Timeline::emitEventsUpTo(int frame) {
    int from = lastEventFrame_;
    // Advanced before any callback, so nested calls do not repeat events, and even without a
    // listener, so one set later hears no old ones.
    lastEventFrame_ = std::max(lastEventFrame_, frame);
    if (!onFrameEvent_ || frame <= from) return;
    unsigned generation = generation_;
    for (const TimelineEventKey& e : data_->events) {
        // The range excludes from and includes frame: after 4 was reported, reaching 6 reports 5
        // and 6.
        if (e.frame <= from || e.frame > frame) continue;
        Node* node = (e.path.empty() && e.tag < 0) ? target_ : resolve(e.path, e.tag);
        FrameEventCallback callback = onFrameEvent_;  // the callback may replace itself
        callback(TimelineFrameEvent{e.name, e.frame, node});
        if (generation != generation_ || !target_) return;
    }
}

bool Timeline::reachEnd() {
    unsigned generation = generation_;
    position_ = end_;
    applyFrame(position_);
    emitEventsUpTo(end_);
    if (generation != generation_ || !target_) return false;
    if (onLastFrame_) {
        std::function<void()> callback = onLastFrame_;
        callback();
        if (generation != generation_ || !target_) return false;
    }
    // A one-frame loop would use up no frames per turn, and advance would never leave its while
    // loop.
    if (!loop_ || end_ == start_) {
        playing_ = false;
        return false;
    }
    position_ = start_;
    // Makes events on the start frame due again each turn.
    lastEventFrame_ = start_ - 1;
    return true;
}

bool Timeline::advance(double frames) {
    // A step can cross the end, even several times. In a loop of 0..10 at 9.5, 2 frames spend 0.5
    // to reach 10, wrap to 0 and spend 1.5, reporting events at 10, then 0 and 1.
    while (frames > 0 && playing_) {
        double toEnd = end_ - position_;
        if (frames + kEpsilon < toEnd) {
            position_ += frames;
            unsigned generation = generation_;
            applyFrame(position_);
            emitEventsUpTo(getCurrentFrame());
            return generation == generation_;
        }
        frames -= std::max(toEnd, 0.0);
        if (!reachEnd()) return false;
        // Landing exactly on the end leaves nothing to move, so the start frame is shown and
        // reported here.
        if (frames <= kEpsilon) {
            applyFrame(position_);
            emitEventsUpTo(start_);
        }
    }
    return true;
}

void Timeline::step(float dt) {
    if (!playing_ || !target_ || !data_) return;
    RefPtr<Timeline> keep(this);  // callbacks may stop this action
    advance(double(dt) * kFramesPerSecond * speed_);
}

// Shares the data and copies the speed only; range, playhead and callbacks start fresh, so the
// copy needs its own goto or play.
Timeline* Timeline::clone() const {
    Timeline* copy = Timeline::create(data_);
    if (copy) copy->speed_ = speed_;
    return copy;
}

}  // namespace eng
