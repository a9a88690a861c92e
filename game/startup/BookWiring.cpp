/*
 * Creates the BookView under the home screen's tab root and registers it.
 */
#include "game/startup/BookWiring.h"

#include "game/startup/HomeTabs.h"
#include "screens/book/BookView.h"

namespace ravenmark {

void BuildBookScreen(HomeView& home) {
    AddHomeTab<BookView>(home, "BookView");
}

}  // namespace ravenmark
