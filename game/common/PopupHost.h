#pragma once

// What the shared popups (settings, language) ask of the scene that hosts them: the map and
// the level scene both offer it.
class PopupHost {
public:
    virtual ~PopupHost() = default;

    virtual void closeSettingLayer() = 0;
    virtual bool isSettingPanelMoving() const = 0;
    virtual void showLanguageLayer() = 0;
    virtual void onLanguageLayerClosed() = 0;
    virtual void updateLanguageTexts() = 0;
    virtual void showEvaluationLayer() = 0;
    virtual void showMoresGameLayer() = 0;
    virtual bool moresGameActualReady() const = 0;
};
