#pragma once

namespace ravenmark {

class HomeView;

// The collection book as a tab of the home screen.
void BuildBookScreen(HomeView& home);

}  // namespace ravenmark
