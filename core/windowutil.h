#pragma once
// Twips to pixels for the core's own windows.

namespace qn::core {
// Twips (1440 to the inch) as pixels of a 96-dpi screen, as the windows were drawn.
int twips(double t);
}
