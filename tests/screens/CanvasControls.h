#pragma once
// What a screen test does with the game's canvas, as a player would: find an object by its path,
// press its button, read its text, see whether it is shown, and read and close the message pop-up.
#include <gtest/gtest.h>

#include <string>

#include "platform/GameObject.h"
#include "ui/popups/SimpleTextPopupView.h"

namespace ravenmark {

struct CanvasControls {
    GameObject* canvas = nullptr;

    GameObject* At(const std::string& path) const {
        GameObject* found = canvas->Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    // Presses the button at a path under the canvas ("HomeView/RootView/BottomBar/Tab1").
    void Press(const std::string& path) {
        GameObject* object = At(path);
        Button* button = object ? object->GetComponent<Button>() : nullptr;
        ASSERT_NE(button, nullptr) << path;
        EXPECT_TRUE(button->Click()) << path << " is not shown";
    }
    bool Shown(const std::string& path) const {
        GameObject* object = At(path);
        return object && object->activeInHierarchy();
    }
    std::string TextAt(const std::string& path) const {
        GameObject* object = At(path);
        Text* text = object ? object->GetComponent<Text>() : nullptr;
        return text ? text->text : std::string();
    }
    // The message pop-up's text, or empty when it is not showing; closes it.
    std::string TakeMessage(Color* color = nullptr) {
        SimpleTextPopupView* popup = SimpleTextPopupView::Inst();
        if (!popup || !popup->IsActive()) return {};
        std::string text = popup->displayText->text;
        if (color) *color = popup->displayText->color;
        popup->Close();
        return text;
    }
};

}  // namespace ravenmark
