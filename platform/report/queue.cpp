/*
 * Asks CUPS about a queue before a job and reads its last answer afterwards; CUPS keeps that
 * answer per thread, so reset, job and question belong on one thread.
 */
#include "platform/report/queue.h"

#include <cups/cups.h>

namespace qn::report {

QString 佇列狀態(const QString& name) {
  const QByteArray queue = name.toUtf8();
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(), nullptr);
  if (!dest) return QStringLiteral("找不到印表機「%1」, 請改選其他印表機!").arg(name);
  const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
  const bool refuses = accepting && QByteArray(accepting) == "false";
  // The option's text belongs to dest, so it is compared before dest is freed.
  cupsFreeDests(1, dest);
  if (refuses) return QStringLiteral("印表機「%1」目前不接受列印工作, 請檢查印表機或改選其他印表機!").arg(name);
  return {};
}

void 重設佇列回應() {
  // A request that cannot fail sets the last answer to success.
  cupsGetDefault();
}

QString 佇列回應() {
  if (cupsLastError() < IPP_STATUS_ERROR_BAD_REQUEST) return {};
  return QString::fromUtf8(cupsLastErrorString());
}

}  // namespace qn::report
