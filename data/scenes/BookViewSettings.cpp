/*
 * Binds the collection book's JSON fields; the lengths of both label lists are held by CheckBook.
 */
#include "data/scenes/BookViewSettings.h"

namespace ravenmark {

void BookViewSettings::ReadFields(FieldReader& r) {
    r.Read("categoryLabelKeys", categoryLabelKeys);
    r.Read("filterLabelKeys", filterLabelKeys);
    r.Read("entriesPerRow", entriesPerRow, AtLeast(1));
}

}  // namespace ravenmark
