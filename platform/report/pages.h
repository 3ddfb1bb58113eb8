#pragma once
// The page model: what a run of a report layout produces, before anything is
// drawn. Every position and size is in twips (1440 to the inch) measured from
// the top-left corner of the paper, so a control at left 90, top 60 of a
// section that starts 2485 twips down a page with a left margin of 400 stands
// at exactly (490, 2545). Tests read the model; the painters draw it.
//
//   const Document& doc = layout.run();
//   doc.pageCount();                         // 3
//   doc.page(0).width, doc.page(0).height;   // 12240 × 7920 for a custom half sheet
//   doc.find("客戶名冊資料表");               // first text equal to it, any page
//   doc.textAt(1, 10480, 1840)->text;        // "2" (page index 1 = second page)
//   doc.textsOf("txt頁次");                   // {"1", "2", "3"}: that control, page by page

#include <QColor>
#include <QLine>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

namespace qn::report {

enum class Orientation { Portrait, Landscape };
enum class Align { Left, Center, Right };
enum class LineStyle { Solid, Dash, Dot };

struct TextItem {
  QRect rect;         // the control's box on the paper
  QString text;
  QString control;    // name of the control that printed it
  QString section;    // name of its section ("Detail", "GroupHeader1", …)
  QString fontName;   // as the layout names it: "新細明體", "標楷體", "@新細明體"
  double fontSize = 10;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  Align align = Align::Left;
  bool wordWrap = true;
  bool vertical = false;  // an "@" font: vertical writing (see painter.h)
  QColor foreColor = Qt::black;
  QColor backColor;       // invalid = transparent
  // The lines the text shows, as the run fitted it into its box (in
  // fontSize, which may be below the layout's size: Control::fit): drawn one
  // under the other as they stand, never broken again. Empty: the text as
  // it stands, broken by the painter where wordWrap asks (a text that fits
  // its box on one line at the layout's size).
  QStringList lines;
  bool middle = false;    // the text (its lines, or its one line) in the middle of its box's height, not at its top
  // The text reads as one number (painter.h's readsAsNumber): it shows on
  // one line, whole, smaller where it must be, never broken or cut.
  bool number = false;
  // How far below the box's top its lines stand, in twips (0: at its top;
  // not for a text in the middle of its box). A text the run made smaller
  // than its layout's size keeps the baseline it has in that size, the line
  // its neighbours stand on, as far as the box has room below (painter.h's
  // baselineOf reads where that is).
  double drop = 0;
};

struct LineItem {
  QLine line;
  QString control;
  QString section;
  LineStyle style = LineStyle::Solid;
  int width = 15;  // twips
  QColor color = Qt::black;
};

struct BoxItem {
  QRect rect;
  QString control;
  QString section;
  LineStyle style = LineStyle::Solid;
  int width = 15;  // twips; 0 = no border
  QColor lineColor = Qt::black;
  QColor fillColor;  // invalid = not filled
};

struct Page {
  int number = 0;   // 1, 2, 3 …
  int width = 0;    // twips, as the sheet lies (landscape: the long side)
  int height = 0;
  Orientation orientation = Orientation::Portrait;
  bool customPaper = false;  // false: the report's default paper, which a printer may replace
  int leftMargin = 0, topMargin = 0, rightMargin = 0, bottomMargin = 0;
  std::vector<TextItem> texts;
  std::vector<LineItem> lines;
  std::vector<BoxItem> boxes;

  QSize size() const { return {width, height}; }
  // The portrait size of the sheet (what a paper size names).
  QSize paperSize() const;
};

class Document {
 public:
  QString title;
  QString fileName;  // the file a print to a file proposes, without ".pdf"; empty: the title
  std::vector<Page> pages;

  int pageCount() const { return static_cast<int>(pages.size()); }
  const Page& page(int index) const { return pages.at(static_cast<size_t>(index)); }

  // The first text equal to `text` on page `pageIndex` (-1: any page), nullptr when none.
  const TextItem* find(const QString& text, int pageIndex = -1) const;
  // Every text equal to `text`, page by page, with the index of its page.
  QList<std::pair<int, const TextItem*>> findAll(const QString& text) const;
  // How many times `text` is printed in the whole document.
  int count(const QString& text) const;
  // The text whose box has its top-left corner exactly at (left, top) on a page.
  const TextItem* textAt(int pageIndex, int left, int top) const;
  // What the control of that name printed, in page order (one entry per print).
  QStringList textsOf(const QString& control) const;
  // The texts of a page in the order they were laid out.
  QStringList texts(int pageIndex) const;
};
}
