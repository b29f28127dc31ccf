#pragma once
#include <string>

#include "engine/render/Sprite.h"
#include "game/board/BubbleType.h"

namespace eng {
class Action;
class SkeletonAnimation;
}  // namespace eng

// One bubble: on the grid, in the cannon queue, in flight or made by an effect. Carries its
// kind, the kind of what it carries, the marks the board sets during one shot, its cell, and
// the idle loops of a rescue target's skeleton.
class Bubble final : public eng::Sprite {
public:
    static Bubble* create();
    // A bubble of kind t with its picture, turn and idle animation; a kind without a picture
    // gives a bubble without one.
    static Bubble* initWithType(BubbleType t);
    static std::string getFrameNameByType(BubbleType t);
    // The endless frame animation of a board lantern (6 to 9) from its first frame; null for
    // any other kind.
    static eng::Action* getEffectActionByType(BubbleType t);

    virtual BubbleType getType() const { return type_; }
    virtual void setType(BubbleType v) { type_ = v; }
    virtual BubbleType getSubType() const { return subType_; }
    virtual void setSubType(BubbleType v) { subType_ = v; }
    virtual bool getIsSame() const { return isSame_; }
    virtual void setIsSame(bool v) { isSame_ = v; }
    virtual bool getIsDiamond() const { return isDiamond_; }
    virtual void setIsDiamond(bool v) { isDiamond_ = v; }
    virtual bool getIsPass() const { return isPass_; }
    virtual void setIsPass(bool v) { isPass_ = v; }
    virtual bool getFlag() const { return flag_; }
    virtual void setFlag(bool v) { flag_ = v; }
    virtual bool getIsMove() const { return isMove_; }
    virtual void setIsMove(bool v) { isMove_ = v; }
    virtual bool getIsFloor() const { return isFloor_; }
    virtual void setIsFloor(bool v) { isFloor_ = v; }
    virtual bool getIsDie() const { return isDie_; }
    virtual void setIsDie(bool v) { isDie_ = v; }
    virtual bool getIsChain() const { return isChain_; }
    virtual void setIsChain(bool v) { isChain_ = v; }
    virtual bool getIsChainDelete() const { return isChainDelete_; }
    virtual void setIsChainDelete(bool v) { isChainDelete_ = v; }
    virtual bool getIsDeath() const { return isDeath_; }
    virtual void setIsDeath(bool v) { isDeath_ = v; }
    virtual bool getIsDarkPowers() const { return isDarkPowers_; }
    virtual void setIsDarkPowers(bool v) { isDarkPowers_ = v; }
    virtual bool getIsSmoke() const { return isSmoke_; }
    virtual void setIsSmoke(bool v) { isSmoke_ = v; }
    virtual bool getIsSmokeDelete() const { return isSmokeDelete_; }
    virtual void setIsSmokeDelete(bool v) { isSmokeDelete_ = v; }
    virtual float getDisappearTime() const { return disappearTime_; }
    virtual void setDisappearTime(float v) { disappearTime_ = v; }
    virtual bool getQuestionMark() const { return questionMark_; }
    virtual void setQuestionMark(bool v) { questionMark_ = v; }
    virtual int getQuestionMarkId() const { return questionMarkId_; }
    virtual void setQuestionMarkId(int v) { questionMarkId_ = v; }
    virtual int getMarkBublleNo() const { return markBublleNo_; }
    virtual void setMarkBublleNo(int v) { markBublleNo_ = v; }
    virtual int getRedAniCheck() const { return redAniCheck_; }
    virtual void setRedAniCheck(int v) { redAniCheck_ = v; }
    virtual bool getBoardCheck() const { return boardCheck_; }
    virtual void setBoardCheck(bool v) { boardCheck_ = v; }
    virtual bool getGiftBag() const { return giftBag_; }
    virtual void setGiftBag(bool v) { giftBag_ = v; }
    virtual float getOldRadians() const { return oldRadians_; }
    virtual void setOldRadians(float v) { oldRadians_ = v; }
    virtual bool getFireball() const { return fireball_; }
    virtual void setFireball(bool v) { fireball_ = v; }
    // x = row, y = column.
    virtual eng::Vec2 getRowCol() const { return rowCol_; }
    virtual void setRowCol(const eng::Vec2& v) { rowCol_ = v; }
    virtual BubbleType getConnonType() const { return connonType_; }
    virtual void setConnonType(BubbleType v) { connonType_ = v; }

    // Standing idle loop of a freed or shown rescue target, every 0.2 s.
    void runPandaIdle(eng::SkeletonAnimation* skeleton);
    void rollPandaIdle();
    // Seated idle loop of a rescue target in its cell, every 0.2 s.
    void runPandaSitIdle(eng::SkeletonAnimation* skeleton);
    void resumePandaSitIdle(eng::SkeletonAnimation* skeleton);
    void rollPandaSitIdle();
    void stopPandaSitIdle();

    float getIdleWait() const { return idleWait_; }
    float getSitWait() const { return sitWait_; }

private:
    void tickPandaIdle();
    void tickPandaSitIdle();

    BubbleType type_ = 0;
    BubbleType subType_ = 0;
    bool isSame_ = false;
    bool isDiamond_ = false;
    bool isPass_ = false;
    bool flag_ = false;
    bool isMove_ = false;
    bool isFloor_ = false;
    bool isDie_ = false;
    bool isChain_ = false;
    bool isChainDelete_ = false;
    bool isDeath_ = false;
    bool isDarkPowers_ = false;
    bool isSmoke_ = false;
    bool isSmokeDelete_ = false;
    float disappearTime_ = 0;
    bool questionMark_ = false;
    int questionMarkId_ = 0;
    int markBublleNo_ = 0;
    int redAniCheck_ = 0;
    bool boardCheck_ = false;
    bool giftBag_ = false;
    float oldRadians_ = 0;
    bool fireball_ = false;
    eng::Vec2 rowCol_;
    BubbleType connonType_ = 0;

    eng::SkeletonAnimation* idleSkeleton_ = nullptr;
    float idleElapsed_ = 0;
    float idleWait_ = 0;
    bool idlePlayHappy_ = false;
    bool idlePlayGoToBed_ = false;
    bool idlePlayJump_ = false;
    eng::SkeletonAnimation* sitSkeleton_ = nullptr;
    float sitElapsed_ = 0;
    float sitWait_ = 0;
    bool sitPlaySit_ = false;
    bool sitPlayLittleHappy_ = false;
};
