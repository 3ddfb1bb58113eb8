#pragma once
// The pictures of the core's windows, drawn rather than stored: the section
// buttons' pictograms, the launch images (their caption on a light band with a
// round mark at each end) and the title picture.

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace qn::core {

enum class Pictogram { SignIn, Cancel, Orders, Production, Masters, Receivables, Payables, Others };

QIcon pictogram(Pictogram kind, const QSize& size);
QPixmap pictogramPixmap(Pictogram kind, const QSize& size);
// A launch image: `caption` on a light band, a round mark at either end.
QPixmap launchPicture(const QString& caption, const QSize& size);
// The start panel's title picture.
QPixmap titlePicture(const QSize& size);
}
