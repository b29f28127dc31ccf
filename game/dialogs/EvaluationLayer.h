#pragma once
#include "engine/core/Layer.h"
#include "engine/ui/Widget.h"

namespace eng {
class Text;
class Timeline;
}  // namespace eng

// The rate dialog: five cheering characters, a one-to-four-stars and a five-stars answer and a
// close button. Made anew by the host scene each time it opens; it tells its host when it has
// closed and the host removes it.
class EvaluationLayer : public eng::Layer {
public:
    static constexpr int kLayoutEntry = 491;

    static EvaluationLayer* create();
    bool init() override;

    void showEvaluation();
    void updateLanguageTexts();
    void onBtnStar4Touch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnStar5Touch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnCloseEvaluationTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void finishClose();
    // The map's first rating milestone asks for an answer: no close button.
    void hideCloseButton();

    bool isClosing() const { return closing_; }
    eng::Widget* getCloseButton() const { return rateCloseButton; }
    eng::Widget* getLowButton() const { return rateLowButton; }
    eng::Widget* getHighButton() const { return rateHighButton; }

private:
    // Every answer and the close start the same closing, once.
    bool beginClose();
    void playCloseAndFinish();
    void addCharacters(eng::Node* place);

    eng::Node* root_ = nullptr;
    eng::Timeline* rateTimeline = nullptr;
    eng::Widget* rateCloseButton = nullptr;
    eng::Widget* rateLowButton = nullptr;
    eng::Widget* rateHighButton = nullptr;
    eng::Text* rateLowLabel = nullptr;
    eng::Text* rateHighLabel = nullptr;
    eng::Text* rateTitle = nullptr;
    eng::Text* rateText = nullptr;
    eng::Text* rateNote = nullptr;
    bool closing_ = false;
};
