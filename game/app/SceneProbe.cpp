#include "game/app/SceneProbe.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <typeinfo>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/core/TransitionFade.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/board/BubbleLayer.h"
#include "game/common/LayoutPopup.h"
#include "game/common/SettingLayer.h"
#include "game/dialogs/BuyLivesLayer.h"
#include "game/dialogs/GamePassLayer.h"
#include "game/dialogs/GamePlayLayer.h"
#include "game/level/GameScene.h"
#include "game/level/PropLayer.h"
#include "game/promo/BigAdLayer.h"
#include "game/promo/MoresAdNode.h"
#include "game/shop/GameJackpotScene.h"

namespace {

eng::Node* runningScene() { return eng::Director::getInstance()->getRunningScene(); }

std::string screenOf(const eng::Node* scene) {
    if (!scene) return "";
    std::string own = SceneProbe::classOf(scene);
    if (own != "eng::Scene" || scene->getChildren().empty()) return own;
    // The screen's layer; the engine's own children (a physics world) come before it.
    for (const eng::Node* child : scene->getChildren()) {
        std::string name = SceneProbe::classOf(child);
        if (name.rfind("eng::", 0) != 0) return name;
    }
    return SceneProbe::classOf(scene->getChildren().front());
}

bool shown(const eng::Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

// Layers of the game that are parts of a screen, not popups over it.
bool isScreenPart(const std::string& name) {
    static const std::set<std::string> parts = {"BubbleLayer",      "PropLayer",    "MapLevelLayer", "GameScene",
                                                "GameJackpotScene", "ClothesScene", "BuildLayer",    "LoadingLayer",  "AutoplayLevel",
                                                "MapDialogs"};
    return parts.count(name) > 0;
}

// Popups that stay in the tree while closed say themselves whether they are open; any other
// game layer is open while it is shown.
bool isOpen(const eng::Node* node, const std::string& name) {
    if (name == "SettingLayer") return !static_cast<const SettingLayer*>(node)->isClosed();
    if (name == "GamePlayLayer") return static_cast<const GamePlayLayer*>(node)->isOpen();
    if (name == "BuyLivesLayer") return static_cast<const BuyLivesLayer*>(node)->isOpen();
    if (name == "BigAdLayer") return static_cast<const BigAdLayer*>(node)->isShowing();
    if (name == "MoresAdNode") return static_cast<const MoresAdNode*>(node)->isShowing();
    return node->isVisible();
}

// Panels of the level display that stand over the board like popups.
void collectHudPanels(const PropLayer* hud, std::vector<std::string>& out) {
    if (hud->outOfMovesPanel && shown(hud->outOfMovesPanel)) out.push_back("PropLayer/outOfMoves");
    if (hud->quitPanelOpen) out.push_back("PropLayer/quitPanel");
    if (hud->boosterHintPanel && shown(hud->boosterHintPanel)) out.push_back("PropLayer/swapHint");
    if (hud->toolIntroPanel && shown(hud->toolIntroPanel)) out.push_back("PropLayer/toolIntro");
    if (hud->playGuideShowing) out.push_back("PropLayer/playGuide");
    if (hud->tipsGuideShowing || hud->isTipsStepPending()) out.push_back("PropLayer/tipsGuide");
    if (hud->catGuideRoot) out.push_back("PropLayer/catGuide");
    if (hud->giftBox && shown(hud->giftBox)) out.push_back("PropLayer/giftBox");
}

// The level scene's own dialogs, built from layouts rather than layers.
void collectLevelDialogs(const GameScene* level, std::vector<std::string>& out) {
    if (level->isFreeCoinsDialogOpen()) out.push_back("GameScene/freeCoins");
    if (level->isLimitAdsOpen()) out.push_back("GameScene/noVideo");
    if (level->isRemoveAdsOpen()) out.push_back("GameScene/removeAds");
}

void collectPopups(const eng::Node* node, std::vector<std::string>& out) {
    if (!node->isVisible()) return;
    if (std::string popup = layout_popup::popupNameOf(node); !popup.empty()) {
        out.push_back(popup);
        return;  // what a popup holds is the popup's own
    }
    if (const auto* jackpot = dynamic_cast<const GameJackpotScene*>(node)) {
        if (jackpot->getPrizePanel() && shown(jackpot->getPrizePanel())) out.push_back("GameJackpotScene/prize");
    }
    if (const auto* hud = dynamic_cast<const PropLayer*>(node)) collectHudPanels(hud, out);
    if (const auto* level = dynamic_cast<const GameScene*>(node)) collectLevelDialogs(level, out);
    if (dynamic_cast<const eng::Layer*>(node)) {
        std::string name = SceneProbe::classOf(node);
        if (name.rfind("eng::", 0) != 0 && !isScreenPart(name)) {
            if (isOpen(node, name)) out.push_back(name);
            if (const auto* start = dynamic_cast<const GamePlayLayer*>(node); start && start->getGuideOverlay()) {
                out.push_back("GamePlayLayer/firstUseGuide");
            }
            // The won screen's booster-unlock popup is a layout of its own on top of it.
            if (const auto* pass = dynamic_cast<const GamePassLayer*>(node); pass && pass->getUnlockPopup())
                out.push_back("GamePassLayer/boostersUnlocked");
            return;  // what a popup holds is the popup's own
        }
    }
    for (const eng::Node* child : node->getChildren()) collectPopups(child, out);
}

// Children in the order they are drawn: by local z-order, ties in order of arrival.
std::vector<eng::Node*> inDrawingOrder(const eng::Node* node) {
    std::vector<eng::Node*> children = node->getChildren();
    std::stable_sort(children.begin(), children.end(),
                     [](const eng::Node* a, const eng::Node* b) { return a->getLocalZOrder() < b->getLocalZOrder(); });
    return children;
}

// On the screen a person sees: shown, with its middle on the canvas.
bool reachable(const eng::Node* node) {
    if (!shown(node)) return false;
    float x = 0, y = 0;
    SceneProbe::middleOf(node, x, y);
    eng::Size canvas = eng::Director::getInstance()->getWinSize();
    return x >= 0 && x <= canvas.width && y >= 0 && y <= canvas.height;
}

// A tap at the point gets to the widget: the widget would claim it, and no listener asked
// before it swallows it (a popup's shade, a panel that takes every touch).
bool tapGetsTo(const eng::Widget* widget, const eng::Vec2& point) {
    eng::EventListenerTouchOneByOne* own = widget->getTouchListener();
    if (!own || !widget->wouldClaimTouchAt(point)) return false;
    std::vector<eng::EventListener*> reached =
        eng::Director::getInstance()->getEventDispatcher()->touchReachAt(point);
    return std::find(reached.begin(), reached.end(), own) != reached.end();
}

bool within(const eng::Node* node, const eng::Node* root) {
    for (; node; node = node->getParent())
        if (node == root) return true;
    return false;
}

// A widget that takes touches counts only where a tap at its middle gets to it; any other node
// (a group, a picture) only where no listener outside it swallows the tap first.
bool tappable(const eng::Node* node) {
    float x = 0, y = 0;
    SceneProbe::middleOf(node, x, y);
    eng::Vec2 point(x, y);
    const auto* widget = dynamic_cast<const eng::Widget*>(node);
    if (widget && widget->isTouchEnabled() && widget->isEnabled()) return tapGetsTo(widget, point);
    std::vector<eng::EventListener*> reached = eng::Director::getInstance()->getEventDispatcher()->touchReachAt(point);
    if (reached.empty()) return true;
    auto* last = static_cast<eng::EventListenerTouchOneByOne*>(reached.back());
    bool stopped = last->isSwallowTouches() && (!last->wouldClaim || last->wouldClaim(point));
    return !stopped || within(last->getAssociatedNode(), node);
}

// The reachable node of that name strictly below `root` that is drawn last, so on top; with
// `tap`, only one a tap gets to.
eng::Node* topmostReachable(eng::Node* root, const std::string& name, bool tap) {
    eng::Node* found = nullptr;
    std::function<void(eng::Node*)> walk = [&](eng::Node* node) {
        if (!node->isVisible()) return;
        if (node != root && node->getName() == name && reachable(node) && (!tap || tappable(node))) found = node;
        for (eng::Node* child : inDrawingOrder(node)) walk(child);
    };
    walk(root);
    return found;
}

eng::Node* findAlongPath(const std::string& path, bool tap) {
    eng::Node* at = eng::Director::getInstance()->getRunningScene();
    size_t start = 0;
    while (at) {
        size_t slash = path.find('/', start);
        std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        at = topmostReachable(at, name, tap && slash == std::string::npos);
        if (slash == std::string::npos) return at;
        start = slash + 1;
    }
    return nullptr;
}

template <typename T>
T* findFirst(eng::Node* node, const std::function<bool(T*)>& accept) {
    if (!node) return nullptr;
    if (T* hit = dynamic_cast<T*>(node); hit && accept(hit)) return hit;
    for (eng::Node* child : node->getChildren())
        if (T* hit = findFirst<T>(child, accept)) return hit;
    return nullptr;
}

}  // namespace

std::string SceneProbe::classOf(const eng::Node* node) {
    if (!node) return "";
    const char* mangled = typeid(*node).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && plain ? std::string(plain.get()) : std::string(mangled);
}

std::string SceneProbe::screenName() { return screenOf(runningScene()); }

std::string SceneProbe::fadingTo() {
    auto* fade = dynamic_cast<eng::TransitionFade*>(runningScene());
    return fade ? screenOf(fade->getInScene()) : "";
}

std::vector<std::string> SceneProbe::openPopups() {
    std::vector<std::string> out;
    if (eng::Node* scene = runningScene()) collectPopups(scene, out);
    return out;
}

BubbleLayer* SceneProbe::runningBoard() {
    eng::Node* scene = runningScene();
    if (auto* fade = dynamic_cast<eng::TransitionFade*>(scene)) scene = fade->getInScene();
    return findFirst<BubbleLayer>(scene, [](BubbleLayer*) { return true; });
}

eng::Node* SceneProbe::findShownNode(const std::string& path) { return findAlongPath(path, true); }

bool SceneProbe::isShownButCovered(const std::string& path) {
    return !findAlongPath(path, true) && findAlongPath(path, false);
}

void SceneProbe::middleOf(const eng::Node* node, float& x, float& y) {
    const eng::Size& size = node->getContentSize();
    eng::Vec2 p = node->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
    x = p.x;
    y = p.y;
}

std::vector<SceneProbe::Touchable> SceneProbe::touchables() {
    std::vector<Touchable> out;
    std::function<void(eng::Node*)> walk = [&](eng::Node* node) {
        if (!node->isVisible()) return;
        auto* widget = dynamic_cast<eng::Widget*>(node);
        if (widget && !widget->getName().empty() && widget->isTouchEnabled() && widget->isEnabled() &&
            reachable(widget)) {
            Touchable t{widget->getName()};
            middleOf(widget, t.x, t.y);
            if (tapGetsTo(widget, eng::Vec2(t.x, t.y))) out.push_back(t);
        }
        for (eng::Node* child : inDrawingOrder(node)) walk(child);
    };
    if (eng::Node* scene = runningScene()) walk(scene);
    return out;
}

std::vector<SceneProbe::ShownText> SceneProbe::shownTexts() {
    std::vector<ShownText> out;
    std::function<void(eng::Node*, bool)> walk = [&](eng::Node* node, bool shown) {
        shown = shown && node->isVisible();
        auto* text = dynamic_cast<eng::Text*>(node);
        if (text && !text->getName().empty() && !text->getString().empty()) {
            out.push_back({text->getName(), text->getString(), text->getFontName(), shown});
        }
        for (eng::Node* child : inDrawingOrder(node)) walk(child, shown);
    };
    if (eng::Node* scene = runningScene()) walk(scene, true);
    return out;
}
