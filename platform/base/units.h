#pragma once
#include <QFont>
#include <QString>

// Twips (1440 to the inch) and the fonts the shop's forms are drawn with.
namespace qn::units {
constexpr int kTwipsPerInch = 1440;
inline double twipsToPixels(double twips, double dpi) { return twips * dpi / kTwipsPerInch; }
inline double pixelsToTwips(double pixels, double dpi) { return pixels * kTwipsPerInch / dpi; }
inline double twipsToPoints(double twips) { return twips / 20.0; }
}

namespace qn::fonts {
// The family that stands in for a font name of the forms: 新細明體 → AR PL UMing TW,
// 標楷體 → AR PL UKai TW; a leading "@" (vertical writing) is dropped here.
QString family(const QString& name);
bool isVertical(const QString& name);
QFont font(const QString& name, double points, bool bold = false);
// Registers the substitutions with Qt and sets the program's Traditional
// Chinese default font. Call once after the application object exists.
void install();
}
