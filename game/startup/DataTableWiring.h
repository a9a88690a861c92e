#pragma once

namespace ravenmark {

// Makes the six static tables the game data loaders, in loading order
// (translations, level values, characters, items, stages, lots), and points the
// start-up's text localization at the translation table. Calling it again
// installs the same list, not a second copy.
void InstallDataTableWiring();

}  // namespace ravenmark
