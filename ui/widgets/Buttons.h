#pragma once
// The two kinds of button every screen uses: primary for the one action a screen is about
// (start, buy, confirm), secondary for everything else (close, filters, decks).
#include <functional>
#include <string>

#include "ui/ViewBuilder.h"

namespace ravenmark {

struct LabeledButton {
    Button* button = nullptr;
    Image* face = nullptr;
    Text* label = nullptr;  // the child "Text"

    // For a view's RemapReferences: the three parts follow the view when it is copied.
    void RemapReferences(const ObjectRemap& remap) {
        remap.Apply(button);
        remap.Apply(face);
        remap.Apply(label);
    }
};

// Makes `at` a button: its face, its label (a localization key or a literal) and its sound.
LabeledButton AddPrimaryButton(const ViewBuilder& at, std::function<void()> onClick,
                               const std::string& labelKey);
LabeledButton AddSecondaryButton(const ViewBuilder& at, std::function<void()> onClick,
                                 const std::string& labelKey);

}  // namespace ravenmark
