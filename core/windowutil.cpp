#include "core/windowutil.h"

#include <cmath>

#include "platform/base/units.h"

namespace qn::core {
int twips(double t) { return int(std::lround(units::twipsToPixels(t, 96))); }
}
