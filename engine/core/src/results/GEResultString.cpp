/*
 * Translates a result kind into a fixed name, which also serves as the key of that kind's list in
 * the saved configuration.
 */
#include <gaugeengine/GEResultString.h>

namespace {

// Indexed by kind, so the order must follow the enumeration. Changing a text makes the list saved
// under the old one unreachable.
const char* const kNames[] = {
    "Point",
    "Point X",
    "Point Y",
    "Point Z",
    "Polar",
    "Polar Radius",
    "Polar Azimuth",
    "Polar Colatitude",
    "Distance",
    "Difference",
    "Difference X",
    "Difference Y",
    "Difference Z",
    "Angle",
    "Radius",
    "Diameter",
    "Area",
    "Circumference",
    "Major Radius",
    "Minor Radius",
    "Major Diameter",
    "Minor Diameter",
    "Length",
    "Position",
    "Straightness",
    "Circularity",
    "Flatness",
    "Parallelism",
    "Perpendicularity",
    "Angularity",
    "Concentricity",
    "Profile",
    "Profile Plus",
    "Profile Minus",
    "Circular mil Area",
};

} // namespace

const char* GEGetResultStringName(int kind)
{
    // GERS_FIRST gives the first name; a kind outside the range gives null.
    return kind >= GERS_FIRST && kind <= GERS_LAST ? kNames[kind - GERS_FIRST] : nullptr;
}
