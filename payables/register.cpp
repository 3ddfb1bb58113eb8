#include "payables/lists.h"
#include "payables/payables.h"

namespace qn::payables {

void registerWindows() { registerListWindows(); }

}  // namespace qn::payables
