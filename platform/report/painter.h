#pragma once
// Drawing the page model: one painter for the preview, the printer and PDF.
//
//   QImage img = renderPage(doc.page(0), 0.1);       // a tenth of a pixel per twip
//   writePdf(doc, "/tmp/list.pdf");                  // vector text, fonts embedded
//   printPages(doc, printer);                        // a printer the dialog set up
//
// Texts stand at the top of their box (or in the middle of its height,
// TextItem::middle), aligned left, centred or right, broken into lines
// inside the box when wordWrap is on and cut off at its edges. A text the
// run fitted into its box (TextItem::lines) is drawn as those lines, one
// under the other, each aligned in the box, its first baseline where the
// page model puts it (baselineOf: a text made smaller stands its drop lower);
// nothing of it is drawn past the box.
// Fonts go through qn::fonts (新細明體 → AR PL UMing TW, 標楷體 → AR PL UKai TW).
// A text in an "@" font is vertical writing on a sheet meant to be turned a
// quarter turn clockwise: it runs along its box as any text does, but every
// full-width character is drawn turned a quarter turn counter-clockwise in
// its own square, while ASCII stays as it is (so, on the turned sheet, Chinese
// reads upright down the column and Latin text lies on its side, as vertical
// writing has it).
// Each page keeps its own paper: custom paper is set again for every page.
// A printing or a PDF shapes each distinct text (in its font, at its box's
// width) once for the whole document and draws it again wherever it recurs,
// glyph for glyph where QPainter::drawText would put it. A PDF is written by
// Qt's own engine (QPdfWriter), and a print to a file is that same PDF.

#include <QImage>
#include <QPageLayout>

#include "platform/base/decimal.h"
#include "platform/report/pages.h"

class QPainter;
class QPrinter;

namespace qn::report {

// Draws `page` with `scale` device pixels to the twip, the paper's top-left
// corner at `origin` (device pixels). The background is not painted.
void paintPage(QPainter& painter, const Page& page, double scale, QPointF origin = {});
// The page as an image, white paper.
QImage renderPage(const Page& page, double scale);
// The paper and orientation of a page (zero margins: the model places everything).
QPageLayout pageLayout(const Page& page);
// Gives `printer` the paper and orientation of `page`, whatever paper the
// queue or the printer dialog had chosen: a list's A4, a form's exact size
// (sent as a custom size where the printer lists none like it). A form on a
// queue whose printer neither lists its size (as it lies, not turned) nor
// takes custom sizes gets the queue's own paper (its default size) upright
// instead, the form drawn from the sheet's top-left corner as it is laid:
// the queue's filters would turn, scale and centre it on their paper.
void setPaper(QPrinter& printer, const Page& page);
// Prints pages of `doc` on a printer already set up (the print range, page
// order and copies of the dialog are honoured: its from … to and the pages
// typed into its 頁面 box, the printer's page ranges, pick the pages sent, and
// the print server is left none to pick again; its 反向, the printer's
// LastPageFirst, sends them last page first; copies the printer does not
// make itself, as a file's, are its pages again: with its 校對, the
// printer's collateCopies, the pages once a copy, 1,2,3,1,2,3, without it
// each page's copies together, 1,1,2,2,3,3). Throws Error when the printer
// cannot start, or when the document has none of the pages chosen
// ("這份報表只有 3 頁, 沒有所選的頁面 5-6, 沒有列印!"). When it has only some of
// them it prints those and returns the words that tell the clerk which did
// not print ("這份報表只有 3 頁, 所選的頁面 4-5 沒有列印!"); "" when every page
// chosen was printed.
// A printer that prints into a file (its output file name set: the dialog's
// print to file) gets those pages written as writePdf writes, never through
// the printer's own engine: beside the file, put in its place only once
// whole; Error when that fails, a file that had the name staying as it was.
[[nodiscard]] QString printPages(const Document& doc, QPrinter& printer);
// Writes the document as PDF, fonts embedded, each page on its own paper (no
// pages: one blank A4 sheet). The file is written beside `path` and put in
// its place only once whole. Throws Error when it cannot be painted or
// written, whole or in part (saying why, files::failureText); a file that had
// the name then stays as it was.
void writePdf(const Document& doc, const QString& path);
// The room in twips that a text takes when drawn as paintPage draws it on a
// device of `dpi` dots to the inch (a printer's resolution; 1440, one dot to
// the twip, for the page model's own measure), in the font that stands in for
// its font name: one line as wide as the text needs when word wrap is off, or
// the lines it breaks into at its box's width (a word longer than that line
// stays whole and makes it wider). Glyphs advance by whole device pixels, so
// a text that just fills its box at one resolution may need more room, and
// break into another line, at another.
QSizeF textExtent(const TextItem& text, int dpi = 1440);

// How a text shows whole inside its box (the page model's lines and size):
// in its own size when it fits there, broken at its box's width into the
// lines the box's height has room for (wordWrap; a line break in the text
// always starts a line); else in a smaller size, a quarter point at a time,
// down to `floor` points. Widths are the model's (1440 dots to the inch) with
// room for a printer's whole-dot advances (a dot of 600 to the inch for each
// character, one of 1200 for each line), so what fits here fits on a printer
// of 1200 dots and in a PDF, and across on one of 600. A text that does not
// fit even at the floor keeps the floor's size and the whole lines, and the
// whole characters of a line, that the box holds: a clean cut at the box. A
// text without wordWrap stays one line. Vertical writing breaks the same way: its lines
// run along the box and stand one under the other across its height (on
// the turned sheet, columns from right to left).
// A number (readsAsNumber) is never broken and never cut: it stays one line
// and is made smaller, a quarter point at a time, down to kNumberFloor
// (report.h) whatever `floor` is; one too long even there keeps the floor's
// size, whole (the painter draws it past its box rather than cut it: a number
// shown in part reads as another number).
// A text made smaller keeps the baseline its first line has in its own size
// (the line its neighbours stand on): its lines stand lower in the box by the
// difference of the two sizes' ascents (vertical writing: by half the
// difference of their line heights, so that its column keeps its middle), as
// far as the box has room below them, never past its foot. A text in the
// middle of its box stays in the middle.
struct FittedText {
  double fontSize = 0;
  // The lines to draw; empty when the text shows as it stands (one line at
  // its own size, no line break in it).
  QStringList lines;
  // How far below the box's top the lines stand, twips (TextItem::drop).
  double drop = 0;
};
FittedText fitText(const TextItem& text, double floor);
// Where the painter puts the baseline of a text's first line, in twips from
// the top of the paper, measured on the page model's device (1440 dots to
// the inch): the box's top, the text's drop (or, in the middle of its box,
// half the room its lines leave) and the ascent of its font in its size.
double baselineOf(const TextItem& text);
// Whether a text reads as one number (platform/base/decimal.h).
using qn::decimal::readsAsNumber;
}
