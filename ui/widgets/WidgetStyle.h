#pragma once
// The look every screen shares: the design canvas, the sprite names of the interface art and
// the colours and sizes of its surfaces. Screens lay themselves out on the 1920 x 1080 canvas,
// y up, the origin at the centre of their parent.
#include "platform/Math.h"

namespace ravenmark::widget_style {

inline constexpr float kCanvasWidth = 1920.0f;
inline constexpr float kCanvasHeight = 1080.0f;
// The currency bar across the top and the tab bar across the bottom of the home frame; a tab
// view fills the band between them.
inline constexpr float kTopBarHeight = 96.0f;
inline constexpr float kBottomBarHeight = 132.0f;
inline constexpr float kContentHeight = kCanvasHeight - kTopBarHeight - kBottomBarHeight;

// Sprite names of the interface art. The desktop draws them as shapes tinted by the image's
// colour; a PNG of the same name replaces the drawing (see platform/SpriteNames.h).
inline constexpr const char* kPanelSprite = "UI:Panel";          // a card or pop-up surface
inline constexpr const char* kButtonSprite = "UI:Button";        // a button's face
inline constexpr const char* kCellSprite = "UI:Cell";            // an icon cell: a frame in its tint
inline constexpr const char* kHighlightSprite = "UI:Highlight";  // the selected tab's glow
inline constexpr const char* kBarSprite = "UI:Bar";              // the top and bottom bars
inline constexpr const char* kLockMark = "UI:Mark:Lock";
inline constexpr const char* kCheckMark = "UI:Mark:Check";
inline constexpr const char* kPlacedMark = "UI:Mark:Placed";
inline constexpr const char* kEmptyMark = "UI:Mark:Empty";
inline constexpr const char* kSelectMark = "UI:Mark:Select";

// Surfaces, darkest to lightest, and the two kinds of button.
inline constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.65f};  // behind every pop-up
inline constexpr Color kBarColor{0.09f, 0.10f, 0.13f, 0.97f};
inline constexpr Color kPanelColor{0.16f, 0.17f, 0.22f, 0.97f};
inline constexpr Color kScreenColor{0.16f, 0.17f, 0.22f, 1.0f};  // a full screen over the tabs
inline constexpr Color kCardColor{0.21f, 0.23f, 0.29f, 1.0f};
inline constexpr Color kPrimaryColor{0.93f, 0.66f, 0.22f, 1.0f};
inline constexpr Color kSecondaryColor{0.33f, 0.38f, 0.47f, 1.0f};
inline constexpr Color kPrimaryTextColor{0.12f, 0.08f, 0.03f, 1.0f};
inline constexpr Color kSecondaryTextColor{0.93f, 0.94f, 0.96f, 1.0f};
inline constexpr Color kTitleColor{1.0f, 0.87f, 0.55f, 1.0f};
inline constexpr Color kBodyColor{0.86f, 0.88f, 0.92f, 1.0f};
inline constexpr Color kBlindColor{0.02f, 0.02f, 0.04f, 0.68f};  // over a locked entry

inline constexpr int kTitleFontSize = 44;
inline constexpr int kBodyFontSize = 32;
inline constexpr int kButtonFontSize = 36;
inline constexpr int kCellFontSize = 28;

}  // namespace ravenmark::widget_style
