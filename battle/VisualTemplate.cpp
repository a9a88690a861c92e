/*
 * Reads a visual template's fields: the name must be present, and sizes and hide time may not be
 * negative.
 */
#include "battle/VisualTemplate.h"

#include "data/json/FieldReader.h"

namespace ravenmark {

void VisualTemplate::ReadFields(FieldReader& r) {
    r.Read("name", name, Required());
    r.Read("sprite", sprite);
    r.Read("width", width, AtLeast(0));
    r.Read("height", height, AtLeast(0));
    r.Read("line", line);
    r.Read("inactiveTime", inactiveTime, AtLeast(0));
}

}  // namespace ravenmark
