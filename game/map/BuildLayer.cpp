/*
 * Shows the building ground, 24 sites in six rows of four, and runs the loop that turns experience
 * into buildings. init makes the node tree once, InitActAction resets timelines and leftovers, and
 * show loads the player's progress. A full ring enables the build button. Its touch leads through
 * playBuildWork to completeBuildStep, which saves the new count and moves to the next site. Any
 * pooled experience is then poured into the ring by two scheduled steppers, and a ring that fills
 * again makes the button ready once more. step_, pool_ and percent_ carry the state between these
 * stages.
 */
#include "game/map/BuildLayer.h"

#include <algorithm>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/actions/Actions.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "game/common/ButtonTouch.h"
#include "game/common/GameLayout.h"
#include "game/common/HostMessages.h"
#include "game/common/Localization.h"
#include "game/common/LocalizedText.h"
#include "game/common/NameTable.h"
#include "game/common/Settings.h"
#include "game/common/SharedInstance.h"
#include "game/common/Sound.h"
#include "game/common/UserData.h"
#include "game/dialogs/DialogSkeleton.h"
#include "game/dialogs/DialogWidgets.h"
#include "game/map/BuildRules.h"
#include "game/map/MapGlobals.h"
#include "game/map/MapLevelLayer.h"
#include "game/map/MapTables.h"

namespace {

constexpr const char* kClick = "dh_sax_worse";
constexpr const char* kSheet = "build_ground.plist";
constexpr const char* kRingPicture = "praise/declaration/airp_gc.png";
constexpr const char* kStarPicture = "praise/declaration/airp_thank.png";
constexpr const char* kReadyParticles[3] = {"eh_hat_interested.plist", "eh_fun_eat.plist", "eh_pac_constant.plist"};
constexpr int kCaptionText = 469;
constexpr float kPoolLabelSeconds = 0.02f;
constexpr float kRingSeconds = 0.05f;

namespace entry {
constexpr int close = 61;
constexpr int coinGroup = 79;
constexpr int coinPlus = 25;
constexpr int coinLabel = 27;
constexpr int poolGroup = 80;
constexpr int poolLabel = 83;
constexpr int area = 84;
constexpr int scroll = 85;
// The six rows take the numbers 86 to 91 in one run, because initBuildArea adds the row index to
// this.
constexpr int firstRow = 86;
constexpr int marker = 92;
constexpr int worker = 93;
constexpr int ringAnchor = 95;
constexpr int ringBack = 96;
constexpr int check = 97;
constexpr int percent = 98;
constexpr int counter = 99;
constexpr int caption = 100;
}  // namespace entry

// Columns and rows of the site grid: site i stands at kSlotX[i % 4], kSlotY[i / 4], so site 6 is
// at 433, 545.01.
constexpr float kSlotX[4] = {122, 278, 433, 588};
constexpr float kSlotY[6] = {273.26f, 545.01f, 820.01f, 1121.01f, 1421.01f, 1722.01f};
const eng::Vec2 kWorkerStart(650.73f, 487.12f);
const eng::Vec2 kPoolGroupPlace(189.45f, 1233.5f);
const eng::Vec2 kCoinGroupPlace(442.96f, 1232.01f);
const eng::Vec2 kFlyStarStart(83.3f, 965.28f);

// Moves a node of the layout under another parent, keeping its place on the canvas.
void lift(eng::Node* node, eng::Node* parent, int z) {
    if (!node || !parent) {
        return;
    }
    // The canvas position has to be read while the old parent is still attached. A node without a
    // parent is taken to be in canvas coordinates already.
    const eng::Vec2 world = node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
    // Removal drops the parent's reference, which may be the last one. The extra reference keeps
    // the node alive until the new parent holds it, and passing false keeps its actions and
    // callbacks.
    node->retain();
    node->removeFromParentAndCleanup(false);
    node->setPosition(parent->convertToNodeSpace(world));
    parent->addChild(node, z);
    node->release();
}

// The fraction is cut off, not rounded, so 99.9 still reads "99%" and "100%" appears only when the
// step is really full.
std::string percentText(float percent) { return std::to_string(static_cast<int>(percent)) + "%"; }

}  // namespace

BuildLayer* BuildLayer::getInstance() { return SharedInstance<BuildLayer>::get(); }

void BuildLayer::destroyInstance() { SharedInstance<BuildLayer>::destroy(); }

bool BuildLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    setContentSize(eng::Size(720, 1280));
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    layout_ = createLayoutNode(getUiName(kLayoutEntry));
    if (layout_) {
        addChild(layout_);
        closeButton_ = dialog::child(layout_, entry::close);
        coinGroup_ = dialog::child<eng::Node>(layout_, entry::coinGroup);
        poolGroup_ = dialog::child<eng::Node>(layout_, entry::poolGroup);
        // At z 10 the close button and the two groups stay above the page with the ground, which
        // is added at z 5 below.
        lift(closeButton_, this, 10);
        lift(coinGroup_, this, 10);
        lift(poolGroup_, this, 10);
        onWidgetTouch(closeButton_, this, &BuildLayer::onBtnCloseTouch);
        coinPlus_ = dialog::child(coinGroup_, entry::coinPlus);
        onWidgetTouch(coinPlus_, this, &BuildLayer::onBtnCoinsPlusTouch);
        coinLabel_ = dialog::child<eng::Text>(coinGroup_, entry::coinLabel);
        poolLabel_ = dialog::child<eng::Text>(poolGroup_, entry::poolLabel);
        // Has to run before the page is built, because it finds area_, which is then moved into
        // that page.
        initBuildArea();
    }
    // One page holding the ground; it does not turn by itself.
    eng::PageView* pages = eng::PageView::create();
    pages->setContentSize(eng::Size(720, 1280));
    pages->setPosition(eng::Vec2(0, 0));
    pages->setTouchEnabled(false);
    pages->setCustomScrollThreshold(100);
    eng::Widget* page = eng::Widget::create();
    page->setContentSize(eng::Size(720, 1280));
    pages->addPage(page);
    if (area_) {
        lift(area_, page, 0);
        // lift kept the old canvas place; the ground has to start at the page's corner instead.
        area_->setPosition(eng::Vec2(0, 0));
    }
    eng::Node* holder = eng::Node::create();
    holder->addChild(pages);
    addChild(holder, 5);
    // The layer stays hidden until show. init succeeds even without a layout, which is why the
    // methods check their nodes before use.
    setVisible(false);
    return true;
}

void BuildLayer::initBuildArea() {
    area_ = dialog::child<eng::Node>(layout_, entry::area);
    if (area_) {
        // Detaches the ground from the layout without destroying it. The autorelease leaves it
        // alive for the rest of this frame, long enough for init to hang it under the page, which
        // then owns it.
        area_->retain();
        area_->removeFromParentAndCleanup(false);
        area_->autorelease();
    }
    scrollView_ = dialog::child<eng::ScrollView>(area_, entry::scroll);
    for (int r = 0; r < 6; ++r) {
        rows_[r] = dialog::child<eng::Node>(scrollView_, entry::firstRow + r);
        // Two decorations per row lie side by side in the array: row 2 has entries 4 and 5.
        // getRowDecoration and showGroundForStep rely on this order.
        decorations_[r * 2] = dialog::named<eng::Node>(rows_[r], "icon8");
        decorations_[r * 2 + 1] = dialog::named<eng::Node>(rows_[r], "icon7");
    }
    for (int i = 0; i < kBuildingCount; ++i) {
        // Sites are named from 1 within their row: site 5 is "dress2" in rows_[1].
        eng::Node* site = dialog::named<eng::Node>(rows_[i / 4], "dress" + std::to_string(i % 4 + 1));
        sites_[i] = site;
        finished_[i] = site ? site->getChildByName("dress") : nullptr;
        markers_[i] = dialog::child<eng::Node>(site, entry::marker);
        dialog::setShown(finished_[i], false);
        dialog::setShown(markers_[i], false);
    }
    workerPanel_ = dialog::child<eng::Node>(area_, entry::worker);
    if (workerPanel_) {
        workerPanel_->setPosition(kWorkerStart);
        workerPanel_->setLocalZOrder(1000);
    }
    eng::Node* inner = workerPanel_ ? workerPanel_->getChildByName(getUiName(entry::worker)) : nullptr;
    buildButton_ = dialog::named(inner, "img");
    if (buildButton_) {
        buildButton_->setLocalZOrder(2);
        onWidgetTouch(buildButton_, this, &BuildLayer::onBtnOkTouch);
        // Stays disabled until showReadyState, so a touch can't build before the ring is full.
        buildButton_->setEnabled(false);
    }
    ringAnchor_ = dialog::child<eng::Node>(inner, entry::ringAnchor);
    dialog::setShown(ringAnchor_, false);
    if (eng::Node* back = dialog::child<eng::Node>(inner, entry::ringBack)) {
        back->setLocalZOrder(1);
    }
    checkMark_ = dialog::child<eng::Node>(inner, entry::check);
    dialog::setShown(checkMark_, false);
    // The mark, the button and the percentage sit at z 2, above the ring and its back at z 1,
    // which would otherwise cover them.
    if (checkMark_) checkMark_->setLocalZOrder(2);
    percentLabel_ = dialog::child<eng::Text>(inner, entry::percent);
    dialog::setShown(percentLabel_, false);
    if (percentLabel_) percentLabel_->setLocalZOrder(2);
    if (inner) {
        progressRing_ = eng::ProgressTimer::create(eng::Sprite::create(kRingPicture));
        progressRing_->setType(eng::ProgressTimer::Type::RADIAL);
        progressRing_->setPercentage(0);
        // The anchor stays hidden and serves only to tell where the ring goes.
        progressRing_->setPosition(ringAnchor_ ? ringAnchor_->getPosition() : eng::Vec2());
        inner->addChild(progressRing_, 1);
    }
    counterLabel_ = dialog::child<eng::Text>(area_, entry::counter);
    caption_ = dialog::child<eng::Text>(area_, entry::caption);
}

// row counts from 0 and which is 0 or 1; neither is checked.
eng::Node* BuildLayer::getRowDecoration(int row, int which) const {
    return decorations_[static_cast<std::size_t>(row * 2 + which)];
}

// Brings the layer back to rest and hidden. The timelines are created afresh because stopping the
// actions ends the old ones, and show then works on the new ones.
void BuildLayer::InitActAction() {
    // Drops the layer's own waiting sequences too, so a build begun just before the reset does not
    // complete afterwards.
    stopAllActions();
    if (layout_) {
        layout_->stopAllActions();
        timeline_ = createLayoutTimeline(getUiName(kLayoutEntry));
        if (timeline_) {
            layout_->runAction(timeline_);
            timeline_->gotoFrameAndPause(40);
        }
    }
    if (workerPanel_) {
        workerPanel_->stopAllActions();
        workerTimeline_ = createLayoutTimeline(getUiName(kWorkerTimelineEntry));
        if (workerTimeline_) {
            workerPanel_->runAction(workerTimeline_);
            workerTimeline_->gotoFrameAndPause(0);
        }
    }
    unschedule("pool_label");
    unschedule("ring");
    poolCounting_ = false;
    building_ = false;
    if (fingerHint_) {
        fingerHint_->removeFromParent();
        fingerHint_ = nullptr;
    }
    // The slots must be cleared as well as the nodes removed: showReadyParticles takes a filled
    // first slot to mean that the particles are already there.
    for (eng::ParticleSystem*& p : readyParticles_) {
        if (p) {
            p->removeFromParent();
            p = nullptr;
        }
    }
    setVisible(false);
}

// Redraws everything from the saved counters; the three arguments are not used.
void BuildLayer::show(int, float, int) {
    ++showCount_;
    setVisible(true);
    dialog::setEnabled(coinPlus_, true);
    UserData* user = UserData::getInstance();
    // Experience no fold has collected yet (a replayed win, the won screen's bonus) goes into
    // the building here rather than being lost.
    if (user->getExperienceCount() != 0) {
        const BuildExperience folded = foldBuildExperience({user->getExperienceCount(), user->getCurExperienceCount(),
                                                            user->getRemainExperienceCount(), user->getBuildCount3()});
        user->setCurExperienceCount(folded.current);
        user->setRemainExperienceCount(folded.pool);
        user->setExperienceCount(0);
    }
    // Read after the fold above, which may have just changed the pool.
    pool_ = user->getRemainExperienceCount();
    const int current = user->getCurExperienceCount();
    showing_ = true;
    if (timeline_) timeline_->gotoFrameAndPause(25);
    dialog::placeAt(poolGroup_, kPoolGroupPlace.x, kPoolGroupPlace.y);
    dialog::placeAt(coinGroup_, kCoinGroupPlace.x, kCoinGroupPlace.y);
    dialog::setShown(closeButton_, false);

    step_ = user->getBuildCount3();
    allBuilt_ = false;
    dialog::setShown(workerPanel_, true);
    // With all sites done the saved count is 24, one past the last index. step_ is held at 23 so
    // that the array accesses stay in range, and allBuilt_ carries the difference.
    if (step_ >= kBuildingCount) {
        step_ = kBuildingCount - 1;
        dialog::setShown(workerPanel_, false);
        allBuilt_ = true;
    }
    step_ = std::max(step_, 0);
    layoutBuildSites();
    showGroundForStep();

    if (workerPanel_) workerPanel_->setPosition(sitePosition(step_));
    stepThreshold_ = buildStepThreshold(step_).value_or(0);
    for (int i = 0; i < kBuildingCount; ++i) {
        dialog::setShown(markers_[i], !(allBuilt_ || i < step_));
    }
    // The threshold is 0 when the step has none, and the test avoids dividing by it. With 30 of 40
    // gathered the ring stands at 75.
    percent_ = stepThreshold_ > 0 ? static_cast<float>(current) / stepThreshold_ * 100 : 0;
    if (progressRing_) progressRing_->setPercentage(percent_);
    dialog::setShown(percentLabel_, true);
    setPercentText(percent_);
    // Every showing starts from Filling; only a full bar turns it Ready.
    dialog::setEnabled(buildButton_, false);
    dialog::setShown(checkMark_, false);
    if (!allBuilt_ && percent_ >= 100) {
        showReadyState();
        // The finger appears once per player: the setting is saved when the hint is shown, not
        // when the button is pressed.
        if (!fingerHint_ && !getBoolSetting("bFirstOk", 0) && workerPanel_) {
            fingerHint_ = makeDialogSkeleton("thi_hardly/thi_table/finger.skel", "thi_hardly/thi_table/finger.atlas", 1.2f);
            playSkeletonAnimation(fingerHint_, 0, "animation", true);
            fingerHint_->setPosition(eng::Vec2(8, 5));
            fingerHint_->setRotation(-30);
            workerPanel_->addChild(fingerHint_, 100);
            setBoolSetting("bFirstOk", true);
        }
    }
    if (coinLabel_) coinLabel_->setString(std::to_string(user->getGoldCount()));
    setPoolLabelValue(pool_);
    // Uses the saved count and not step_, which is held at 23 when everything is built; the label
    // then still reads "24/24".
    if (counterLabel_) counterLabel_->setString(std::to_string(user->getBuildCount3()) + "/24");
    poolCounting_ = building_ = false;
    if (caption_) {
        setLocalizedText(caption_, kCaptionText);
        // No value means the caption keeps its present scale.
        if (std::optional<float> scale = fitScale(caption_->getContentSize(), 260, 50)) {
            caption_->setScale(*scale);
        }
    }
}

void BuildLayer::layoutBuildSites() {
    if (area_) area_->setPosition(eng::Vec2(0, 0));
    for (int i = 0; i < kBuildingCount; ++i) {
        // Sites before the current step are finished; the current one and those after it keep
        // their building hidden.
        dialog::setShown(finished_[i], allBuilt_ || i < step_);
        slots_[i] = eng::Vec2(kSlotX[i % 4], kSlotY[i / 4]);
    }
    // The stars are made on the first showing and reused for each later pour, so repeated calls to
    // show don't add more sprites.
    if (!flyStarsMade_) {
        flyStarsMade_ = true;
        for (eng::Sprite*& star : flyStars_) {
            star = eng::Sprite::create(kStarPicture);
            star->setPosition(kFlyStarStart);
            star->setVisible(false);
            addChild(star, 10);
        }
    }
    if (area_) {
        area_->stopAllActions();
        area_->setVisible(true);
    }
}

void BuildLayer::showGroundForStep() {
    // Everything is shown first, so that a decoration hidden in an earlier showing returns if its
    // row is not among the hidden ones now.
    for (eng::Node* decoration : decorations_) {
        dialog::setShown(decoration, true);
    }
    const BuildGroundView view = buildGroundView(step_);
    for (int r = 0; r < view.hiddenRows; ++r) {
        dialog::setShown(decorations_[r * 2], false);
        dialog::setShown(decorations_[r * 2 + 1], false);
    }
    if (!scrollView_) {
        return;
    }
    if (view.innerY) {
        // A scroll still in motion would carry the ground away from the position set next.
        scrollView_->stopAutoScroll();
        scrollView_->setInnerContainerPosition(eng::Vec2(0, *view.innerY));
    } else {
        // Without a fixed position in the view, the ground glides to its bottom end.
        scrollView_->scrollToBottom(1, true);
    }
}

void BuildLayer::showReadyState() {
    dialog::setEnabled(buildButton_, true);
    dialog::setShown(percentLabel_, false);
    dialog::setShown(checkMark_, true);
    showReadyParticles();
}

void BuildLayer::showReadyParticles() {
    // The first slot guards against a second set: both show and the filling ring can call this
    // through showReadyState.
    if (!showing_ || step_ > kBuildingCount - 1 || readyParticles_[0]) {
        return;
    }
    eng::Node* row = currentRow();
    if (!row) {
        return;
    }
    for (int i = 0; i < 3; ++i) {
        // A duration of -1 keeps the particles emitting until the button is touched, when
        // onBtnOkTouch gives them an end.
        eng::ParticleSystem* p = eng::ParticleSystem::create(kReadyParticles[i]);
        p->setDuration(-1);
        p->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        p->setPosition(sitePosition(step_) + eng::Vec2(0, 80));
        row->addChild(p, 100);
        readyParticles_[static_cast<std::size_t>(i)] = p;
    }
}

// The clamp keeps the row valid for any step: 23 gives row 5, and 24 would too.
eng::Node* BuildLayer::currentRow() const { return rows_[static_cast<std::size_t>(std::clamp(step_, 0, 23) / 4)]; }

void BuildLayer::onBtnOkTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(kClick);
    // Disabled before the work starts, so a second tap can't complete another step on the same
    // experience.
    dialog::setEnabled(buildButton_, false);
    // Tells stepPoolLabel that a build is in progress; the flag falls when the label has finished
    // counting or the layer is reset.
    building_ = true;
    playBuildWork();
    for (eng::ParticleSystem* p : readyParticles_) {
        if (p) p->setDuration(1);  // they stop emitting; still held until the next InitActAction
    }
    if (fingerHint_) {
        fingerHint_->setVisible(false);
        fingerHint_->removeFromParent();
        fingerHint_ = nullptr;
    }
}

void BuildLayer::playBuildWork() {
    playEffect("FlowerGrow", 1);
    runAction(eng::Sequence::create(eng::DelayTime::create(0.2f), eng::CallFunc::create([this] {
        playEffect("FlowerGrowEnd", 1);
        if (showing_) {
            // Must come before completeBuildStep, which raises step_: the burst belongs at the
            // site just built, not at the next one.
            playBuildParticles(sitePosition(step_));
            completeBuildStep();
        }
    })));
}

void BuildLayer::playBuildParticles(eng::Vec2 pos) {
    eng::Node* row = currentRow();
    if (!row) {
        return;
    }
    for (const char* file : {"eh_alo_finite.plist", "eh_url_random.plist"}) {
        eng::ParticleSystem* p = eng::ParticleSystem::create(file);
        // These bursts remove themselves when done, so no pointer to them is kept, unlike the
        // ready particles.
        p->setAutoRemoveOnFinish(true);
        p->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        p->setPosition(pos + eng::Vec2(0, 30));
        row->addChild(p, 1000);
    }
}

// Finishes the current site: resets the ring, saves the new count, unlocks what comes with it and
// prepares the next step. The data is saved at once, while the visible changes follow through
// delayed actions.
void BuildLayer::completeBuildStep() {
    if (progressRing_) progressRing_->setPercentage(0);
    setPercentText(0);
    dialog::setShown(percentLabel_, true);
    dialog::setEnabled(buildButton_, false);
    dialog::setShown(checkMark_, false);
    // The marker and the building are looked up with the old step_, so both lines must stay above
    // the increment. The marker goes after half a second and the building appears after a full
    // one.
    if (eng::Node* marker = markers_[static_cast<std::size_t>(step_)]) {
        marker->runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), eng::Hide::create()));
    }
    if (eng::Node* building = finished_[static_cast<std::size_t>(step_)]) {
        building->runAction(eng::Sequence::create(eng::DelayTime::create(1.0f), eng::Show::create()));
    }
    // From here step_ is both the number of finished sites and the index of the next: finishing
    // site 4 gives 5, which is saved and used for the unlock.
    step_ += 1;
    UserData* user = UserData::getInstance();
    user->setBuildCount3(step_);
    unlockClothesItem(step_);
    if (std::optional<int> row = rowClearedByCompletion(step_)) {
        for (int which = 0; which < 2; ++which) {
            // The cleared row counts from 1 and getRowDecoration from 0, hence the minus one.
            if (eng::Node* decoration = getRowDecoration(*row - 1, which)) {
                decoration->runAction(eng::Sequence::create(eng::DelayTime::create(1.0f), eng::Hide::create()));
            }
        }
    }
    if (counterLabel_) counterLabel_->setString(std::to_string(step_) + "/24");
    // The last site: 24 has been saved, and step_ goes back to 23 to remain a valid index.
    // Returning early leaves the pool untouched, as there is no next step to pour it into.
    if (step_ > kBuildingCount - 1) {
        dialog::setShown(workerPanel_, false);
        user->setCurExperienceCount(0);
        allBuilt_ = true;
        step_ = kBuildingCount - 1;
        // The map's bar and its red dot follow at once: nothing is left to build.
        runAction(eng::Sequence::create(eng::DelayTime::create(3.0f), eng::CallFunc::create([this] { refreshMap(); })));
        return;
    }
    stepThreshold_ = buildStepThreshold(step_).value_or(0);
    if (workerPanel_) workerPanel_->setPosition(sitePosition(step_));
    if (workerTimeline_) workerTimeline_->gotoFrameAndPause(0);
    // The panel is already at the next site but stays out of sight for two seconds, while the new
    // building appears.
    dialog::setShown(workerPanel_, false);
    // Decided now and captured by value, because applyPoolToStep overwrites pool_ long before the
    // delayed callback runs.
    const bool pour = pool_ >= 1;
    if (pour) {
        // applyPoolToStep reads its experience from the current counter, so the whole pool is put
        // there first; the fill then divides it between the step and what remains in the pool.
        user->setCurExperienceCount(pool_);
        applyPoolToStep(0);
    } else {
        user->setCurExperienceCount(0);
        percent_ = 0;
    }
    if (!percentLabel_) {
        return;
    }
    // The label carries the delayed sequence, and stopping its actions drops one left from an
    // earlier build. The panel returns and the pour begins after 2 seconds, and the map is
    // refreshed after 3.
    percentLabel_->stopAllActions();
    percentLabel_->runAction(eng::Sequence::create(eng::DelayTime::create(2.0f), eng::CallFunc::create([this, pour] {
                                                       dialog::setShown(workerPanel_, true);
                                                       if (pour) pourPoolExperience();
                                                   }),
                                                   eng::DelayTime::create(1.0f),
                                                   eng::CallFunc::create([this] { refreshMap(); })));
}

void BuildLayer::refreshMap() {
    auto* map = dynamic_cast<MapLevelLayer*>(getParent());
    // Does nothing unless the parent is the map layer and the scene type is 1, so the layer can
    // sit under another parent.
    if (gameSceneType != 1 || !map) {
        return;
    }
    // Asked for again on every refresh until the setting is true; this method does not set it.
    if (!getBoolSetting("firstClothes", 0)) {
        map->showClothesGuide();
    }
    map->updateBuildProgress();
}

// Settles and saves the numbers of the fill before any animation. The ring and the pool label
// still show the old values, and pourPoolExperience moves them towards percent_ and pool_.
void BuildLayer::applyPoolToStep(int a) {
    UserData* user = UserData::getInstance();
    const StepFill fill = fillStep(a, user->getCurExperienceCount(), stepThreshold_);
    pool_ = fill.pool;
    user->setRemainExperienceCount(pool_);
    percent_ = fill.percent;
    user->setCurExperienceCount(fill.current);
}

void BuildLayer::pourPoolExperience() {
    poolCounting_ = true;
    playEffect("dh_cri_functionality", 1);
    // The stars stand for the distance the ring still has to go. After a completed step the ring
    // is at 0, so the whole of percent_ counts.
    const float ringNow = showing_ && progressRing_ ? progressRing_->getPercentage() : 0;
    const int n = poolStarCount(percent_ - ringNow);
    eng::Vec2 from = poolLabel_ ? poolLabel_->getParent()->convertToWorldSpace(poolLabel_->getPosition()) : eng::Vec2();
    // The label and the panel hang under different parents, so both places are converted through
    // canvas coordinates into this layer, the stars' parent.
    from = convertToNodeSpace(from + eng::Vec2(-100, 10));
    eng::Node* inner = workerPanel_ ? workerPanel_->getChildByName(getUiName(entry::worker)) : nullptr;
    eng::Vec2 target = inner ? inner->getParent()->convertToWorldSpace(inner->getPosition()) : eng::Vec2();
    target = convertToNodeSpace(target + eng::Vec2(5, 5));
    for (int i = 0; i < kFlyStarCount; ++i) {
        eng::Sprite* star = flyStars_[static_cast<std::size_t>(i)];
        if (!star) continue;
        // A reused star may still be flying from the last pour, so it is stopped and hidden even
        // when this pour needs fewer stars.
        star->stopAllActions();
        star->setVisible(false);
        star->setPosition(from);
        if (i >= n) continue;
        star->setScale(1);
        star->runAction(eng::Sequence::create(
            eng::DelayTime::create(i * 0.1f), eng::Show::create(),
            eng::Spawn::create(eng::ScaleTo::create(0.1f, 1.1f), eng::MoveTo::create(0.2f, target),
                               eng::Sequence::create(eng::DelayTime::create(0.1f), eng::ScaleTo::create(0.1f, 1.5f)),
                               eng::Sequence::create(eng::DelayTime::create(0.1f), eng::FadeIn::create(0.1f))),
            eng::CallFunc::create([] { playEffect("dh_che_heavily", 1); }), eng::Hide::create()));
    }
    schedule([this](float) { stepPoolLabel(); }, kPoolLabelSeconds, "pool_label");
    // The ring waits 0.2 seconds, the moment the first star lands, and then moves every 0.05
    // seconds until stepProgressRing stops it.
    scheduleOnce([this](float) { schedule([this](float) { stepProgressRing(); }, kRingSeconds, "ring"); }, 0.2f,
                 "ring_start");
}

// Moves the shown number one step towards pool_, which already holds the final value. At the end
// it stops its own schedule and clears both flags.
void BuildLayer::stepPoolLabel() {
    const PoolLabelStep next = stepPoolLabelValue(poolLabelValue_, pool_, building_);
    setPoolLabelValue(next.value);
    if (next.ended) {
        unschedule("pool_label");
        poolCounting_ = false;
        building_ = false;
    }
}

// Moves the ring one step towards percent_. The button becomes ready here, when the ring has
// visibly filled, and not when applyPoolToStep works out the numbers.
void BuildLayer::stepProgressRing() {
    const RingStep step = stepRing(showing_ && progressRing_ ? progressRing_->getPercentage() : 0, percent_);
    const float r = step.value;
    const bool full = step.full;
    // Holds the target at exactly 100, so experience beyond the threshold can't push the ring
    // further.
    if (full) percent_ = 100;
    if (step.stop) unschedule("ring");
    if (showing_) {
        if (progressRing_) progressRing_->setPercentage(r);
        setPercentText(r);
    }
    if (!full) {
        return;
    }
    if (UserData::getInstance()->getLevelId() == 3) {
        sendLevelStatisticOnce(21);
    }
    if (showing_) {
        if (workerTimeline_) workerTimeline_->gotoFrameAndPlay(0, 52, true);
        showReadyState();
    }
}

void BuildLayer::setPercentText(float percent) {
    if (percentLabel_) percentLabel_->setString(percentText(percent));
}

void BuildLayer::setPoolLabelValue(int value) {
    // Kept even without a label, because stepPoolLabel counts on from this value and not from the
    // text.
    poolLabelValue_ = value;
    if (poolLabel_) poolLabel_->setString(std::to_string(value));
}

void BuildLayer::onBtnCoinsPlusTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(kClick);
    if (auto* map = dynamic_cast<MapLevelLayer*>(getParent())) {
        map->showStoreCoinsLayer();
    }
}

void BuildLayer::onBtnCloseTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(kClick);
    // Only hides the layer; timelines and schedules run on until InitActAction resets them.
    setVisible(false);
}

// n is the number of finished sites, counted after the step. A count with an empty key unlocks
// nothing.
void BuildLayer::unlockClothesItem(int n) {
    const std::string key = clothesUnlockKey(n);
    if (!key.empty()) {
        setBoolSetting(key, true);
    }
}

eng::Node* BuildLayer::getFingerHint() const { return fingerHint_; }
