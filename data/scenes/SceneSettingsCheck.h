#pragma once
// The content checker's part for scene settings: each screen's settings file read strictly, and
// its values held to what the screen can lay out.
#include "data/json/ContentProblem.h"
#include "platform/Resources.h"

namespace ravenmark {

void CheckSceneSettings(const Resources& resources, ContentProblems& problems);

}  // namespace ravenmark
