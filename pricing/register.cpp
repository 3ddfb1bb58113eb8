#include "pricing/reports.h"

namespace qn::pricing {

// Makes the subsystem's working windows known to the core's window registry.
void registerWindows() { registerReportWindows(); }

}  // namespace qn::pricing
