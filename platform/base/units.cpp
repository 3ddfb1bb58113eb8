/*
 * Maps the forms' font names to two families; font resolves names through family, while install
 * gives Qt substitutions for names set on a QFont directly.
 */
#include "platform/base/units.h"

#include <QGuiApplication>

namespace qn::fonts {
namespace {
const char* kMing = "AR PL UMing TW";
const char* kKai = "AR PL UKai TW";
}

bool isVertical(const QString& name) { return name.startsWith('@'); }

QString family(const QString& name) {
  QString n = isVertical(name) ? name.mid(1) : name;
  // An empty name ends here too, so both "" and "@" give kMing.
  if (n == QStringLiteral("新細明體") || n == QStringLiteral("細明體") || n == QStringLiteral("PMingLiU") ||
      n == QStringLiteral("MingLiU") || n.isEmpty())
    return kMing;
  if (n == QStringLiteral("標楷體") || n == QStringLiteral("DFKai-SB")) return kKai;
  return n;
}

QFont font(const QString& name, double points, bool bold) {
  QFont f(family(name));
  // Qt needs a point size above zero, so 0 or less becomes 9.
  f.setPointSizeF(points > 0 ? points : 9);
  f.setBold(bold);
  return f;
}

void install() {
  QFont::insertSubstitution(QStringLiteral("新細明體"), kMing);
  QFont::insertSubstitution(QStringLiteral("細明體"), kMing);
  QFont::insertSubstitution(QStringLiteral("標楷體"), kKai);
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    QFont ui(kMing);
    ui.setPointSize(10);
    QGuiApplication::setFont(ui);
  }
}
}
