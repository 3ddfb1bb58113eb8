#pragma once
// What the print server says of a printer queue, around a job the toolkit
// sends it: whether the queue takes jobs at all, and whether the job it was
// just given was accepted. The toolkit hands jobs over without telling a
// refusal, so a clerk would otherwise believe a refused printout printed.

#include <QString>

namespace qn::report {

// "" when the queue `name` exists and accepts jobs; otherwise why not, in the
// clerk's words.
QString 佇列狀態(const QString& name);
// Forgets what the print server last said (before a job is handed over).
void 重設佇列回應();
// "" when the print server took the last job handed over; otherwise its answer.
QString 佇列回應();

}  // namespace qn::report
