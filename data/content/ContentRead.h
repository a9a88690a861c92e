#pragma once
#include "data/content/ContentCheck.h"

namespace ravenmark {

// Reads every table and definition folder strictly; what could be read goes into `content`.
void ReadAllContent(const Resources& resources, CheckedContent& content, ContentProblems& problems);

}  // namespace ravenmark
