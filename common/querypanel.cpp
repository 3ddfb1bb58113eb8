/*
 * Lets the clerk pick a condition, turns it into a parameterised SELECT and shows the rows found
 * in a grid, from which one row can be opened. A window constructs the panel with its callbacks
 * and then hands over its Spec, which supplies the options, columns and date range. Choosing an
 * option reports back to the window. A query asks the window for its statement, reads the rows in
 * batches and sets the grid and buttons to match the result. The key of a picked row comes from
 * the grid's last column, so a statement must end with the key. The selected radio button, the
 * condition boxes and the stored Spec are the state the methods share.
 */
#include "common/querypanel.h"

#include <algorithm>

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/general.h"
#include "core/globals.h"
#include "platform/grid/listgrid.h"
#include "platform/ui/dialogs.h"

namespace qn::common {

namespace {
// Each line of the code list carries its bare code and name under these roles, so that 條件值 need
// not cut them out of the padded text.
constexpr int kCodeRole = Qt::UserRole;
constexpr int kNameRole = Qt::UserRole + 1;

// Both palette roles are set, so the colour holds whichever of the two the style paints the
// caption with.
void setCaptionColour(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, c);
  p.setColor(QPalette::ButtonText, c);
  w->setPalette(p);
}
}  // namespace

// Builds the controls only; the options appear once 設定查詢 runs. The body reads hooks_, because the
// parameter has already been moved from. The callbacks are called without a test for empty, so the
// window must supply all of them.
QueryPanel::QueryPanel(QWidget* owner, Owner hooks) : QWidget(owner), owner_(owner), hooks_(std::move(hooks)) {
  auto* layout = new QVBoxLayout(this);

  // The grid and the condition frame share one place; the frame lies behind
  // the grid except while a condition is being set.
  auto* area = new QWidget(this);
  auto* stack = new QGridLayout(area);
  stack->setContentsMargins(0, 0, 0, 0);
  MSHFlexGrid1 = new qn::grid::ListGrid(area);
  MSHFlexGrid1->setObjectName("MSHFlexGrid1");
  stack->addWidget(MSHFlexGrid1, 0, 0);

  span查詢條件 = new QFrame(area);
  span查詢條件->setObjectName("span查詢條件");
  span查詢條件->setFrameStyle(QFrame::Panel | QFrame::Raised);
  span查詢條件->setAutoFillBackground(true);
  stack->addWidget(span查詢條件, 0, 0, Qt::AlignCenter);
  auto* frame = new QVBoxLayout(span查詢條件);
  Label22 = new QLabel(QStringLiteral("選擇查詢條件"), span查詢條件);
  Label22->setObjectName("Label22(1)");
  frame->addWidget(Label22);
  auto* optionsBox = new QWidget(span查詢條件);
  // 設定查詢 finds this widget by its object name and casts its layout to a grid, so the name and the
  // layout type must stay in step with that method.
  optionsBox->setObjectName("選項區");
  optionsBox->setLayout(new QGridLayout);
  frame->addWidget(optionsBox);

  輸入區_ = new QWidget(span查詢條件);
  auto* inputs = new QGridLayout(輸入區_);
  for (int i = 0; i < 4; ++i) {
    lbl查詢名稱[i] = new QLabel(輸入區_);
    lbl查詢名稱[i]->setObjectName(QStringLiteral("lbl查詢名稱(%1)").arg(i));
    txt查詢內容[i] = new QLineEdit(輸入區_);
    txt查詢內容[i]->setObjectName(QStringLiteral("txt查詢內容(%1)").arg(i));
    inputs->addWidget(lbl查詢名稱[i], i, 0);
    inputs->addWidget(txt查詢內容[i], i, 1);
    // Boxes 2 and 3 hold a date range.
    設定欄位行為(txt查詢內容[i], i >= 2 ? 日期規則() : 欄位規則{});
    if (i > 0) {
      lbl查詢名稱[i]->hide();
      txt查詢內容[i]->hide();
    }
  }
  cbo代號清單 = new QComboBox(輸入區_);
  cbo代號清單->setObjectName("cbo" + hooks_.keyColumn);
  cbo代號清單->setEditable(true);
  // Without this, Enter would add the typed text as a new line, and that line would have no code
  // or name stored under the roles.
  cbo代號清單->setInsertPolicy(QComboBox::NoInsert);
  cbo代號清單->setCompleter(nullptr);  // typed text stays as typed
  cbo代號清單->setMinimumContentsLength(24);
  設定欄位行為(cbo代號清單);
  // The list shares cell (0, 1) with text box 0, and the lists a window supplies go there too.
  // 顯示輸入 hides them all before it shows one.
  inputs->addWidget(cbo代號清單, 0, 1);
  cbo代號清單->hide();
  frame->addWidget(輸入區_);

  auto* frameButtons = new QHBoxLayout;
  scmd確定 = new QPushButton(QStringLiteral("確定"), span查詢條件);
  scmd確定->setObjectName("scmd確定");
  scmd取消 = new QPushButton(QStringLiteral("取消"), span查詢條件);
  scmd取消->setObjectName("scmd取消");
  frameButtons->addStretch(1);
  frameButtons->addWidget(scmd確定);
  frameButtons->addWidget(scmd取消);
  frame->addLayout(frameButtons);
  layout->addWidget(area, 1);

  auto* buttons = 按鈕列_ = new QHBoxLayout;
  scmd查詢條件 = new QPushButton(QStringLiteral("查詢條件"), this);
  scmd查詢條件->setObjectName("scmd查詢條件");
  scmd看此資料 = new QPushButton(QStringLiteral("看此資料"), this);
  scmd看此資料->setObjectName("scmd看此資料");
  scmd回前畫面_查詢 = new QPushButton(QStringLiteral("回前畫面"), this);
  scmd回前畫面_查詢->setObjectName("scmd回前畫面_查詢");
  buttons->addStretch(1);
  buttons->addWidget(scmd查詢條件);
  buttons->addWidget(scmd看此資料);
  buttons->addWidget(scmd回前畫面_查詢);
  layout->addLayout(buttons);

  connect(scmd查詢條件, &QPushButton::clicked, this, [this] { 條件框置前(); });
  connect(scmd確定, &QPushButton::clicked, this, [this] {
    // Closing the frame enables all the buttons, so it must come before the query, which disables
    // 看此資料 again when nothing is found.
    條件框置後();
    開始查詢();
    MSHFlexGrid1->setFocus();
  });
  connect(scmd取消, &QPushButton::clicked, this, [this] { 條件框置後(); });
  connect(scmd看此資料, &QPushButton::clicked, this, [this] { 顯示目前列(); });
  connect(scmd回前畫面_查詢, &QPushButton::clicked, this, [this] { hooks_.回前畫面(); });
  // Enter and the right button show the highlighted row; a double-click does nothing.
  MSHFlexGrid1->onShowRow = [this](int) { 顯示目前列(); };
  // The count grows with the rows of a long result as they arrive.
  MSHFlexGrid1->onRowsArrived = [this] { 顯示筆數(); };
  // The rest of a long result could not be read: no rows show, and the clerk hears why.
  MSHFlexGrid1->onReadFailed = [this](const db::Error& e) {
    // Sets the same state as an empty result in 開始查詢: the count renewed, no highlight and 看此資料
    // disabled.
    顯示筆數();
    MSHFlexGrid1->setHighlight(false);
    scmd看此資料->setEnabled(false);
    ui::error(ui::failureOf(e), QStringLiteral("開始查詢錯誤"));
  };
  span查詢條件->hide();
}

// Asks the grid for its count at each call, so it serves the first batch, later batches and a
// failed read alike.
void QueryPanel::顯示筆數() { hooks_.顯示筆數(QString::number(MSHFlexGrid1->rowsShown())); }

// Rebuilds the options from a copy of `spec` and selects the first one without calling the
// window's 設定查詢條件. Only the caption of box 0 is set here; the input control itself is switched by
// 顯示輸入.
void QueryPanel::設定查詢(const Spec& spec) {
  spec_ = spec;
  // Deleting a button also takes it out of the layout. The list is cleared at once because its
  // pointers are now dangling.
  for (QRadioButton* r : sopt查詢條件) delete r;
  sopt查詢條件.clear();
  auto* optionsBox = span查詢條件->findChild<QWidget*>("選項區");
  auto* grid = static_cast<QGridLayout*>(optionsBox->layout());
  // Options fill two columns from top to bottom, the first taking the odd one. With 5 options
  // perColumn is 3, so option 4 lands in row 1 of column 1.
  const int perColumn = (spec_.options.size() + 1) / 2;
  for (int i = 0; i < spec_.options.size(); ++i) {
    auto* r = new QRadioButton(spec_.options[i].caption, optionsBox);
    r->setObjectName(QStringLiteral("sopt查詢條件(%1)").arg(i));
    grid->addWidget(r, i % qMax(perColumn, 1), i / qMax(perColumn, 1));
    connect(r, &QRadioButton::clicked, this, [this, i] { 選擇條件(i); });
    sopt查詢條件 << r;
    if (QComboBox* list = spec_.options[i].list) {
      // The new parent takes ownership, so the window's list is destroyed along with the panel's
      // input area.
      list->setParent(輸入區_);
      static_cast<QGridLayout*>(輸入區_->layout())->addWidget(list, 0, 1);
      list->hide();
    }
  }
  // A new window starts with its first option (Spec::firstOption), its caption red.
  if (!sopt查詢條件.isEmpty()) {
    // An index out of range is pulled to the nearest option: 7 with three options gives 2.
    const int k = std::clamp(spec_.firstOption, 0, int(sopt查詢條件.size()) - 1);
    sopt查詢條件[k]->setChecked(true);
    標示條件(k);
    const Option& first = spec_.options[k];
    lbl查詢名稱[0]->setText(first.inputCaption);
  }
  if (spec_.dates) {
    // The range takes boxes d and d + 1. A first box of 3 would make at(4) throw, hence the limit
    // to 1 or 2.
    const std::size_t d = 日期首格();
    lbl查詢名稱.at(d)->setText(spec_.dates->fromCaption);
    lbl查詢名稱.at(d + 1)->setText(spec_.dates->toCaption);
    for (std::size_t i : {d, d + 1}) 設定欄位行為(txt查詢內容.at(i), spec_.dates->rule);
    // The inner max keeps the upper bound at 0 when there are no options, since std::clamp is
    // undefined when the upper bound lies below the lower one.
    顯示日期範圍(日期範圍適用(std::clamp(spec_.firstOption, 0, std::max(int(spec_.options.size()) - 1, 0))));
  }
}

void QueryPanel::加入附加元件(QWidget* 元件) {
  元件->setParent(this);
  // Index 0 lies before the stretch, which keeps the control at the left. A second control added
  // later stands to the left of the first.
  按鈕列_->insertWidget(0, 元件);
}

// Gives 0 also when there are no options or none is checked, so a caller must test for an empty
// option list before using the result as an index.
int QueryPanel::選取條件() const {
  for (int i = 0; i < sopt查詢條件.size(); ++i)
    if (sopt查詢條件[i]->isChecked()) return i;
  return 0;
}

void QueryPanel::標示條件(int index) {
  for (int i = 0; i < sopt查詢條件.size(); ++i)
    setCaptionColour(sopt查詢條件[i], i == index ? QColor(255, 0, 0) : QColor(128, 128, 128));
}

// Unlike 選擇條件, this leaves the date boxes alone and does not call the window.
void QueryPanel::選取首項條件() {
  if (sopt查詢條件.isEmpty()) return;
  const int first = std::clamp(spec_.firstOption, 0, int(sopt查詢條件.size()) - 1);
  sopt查詢條件[first]->setChecked(true);
  標示條件(first);
}

void QueryPanel::選擇條件(int index) {
  if (index < 0 || index >= sopt查詢條件.size()) return;
  // Needed when the method is called from code rather than by a click. setChecked does not emit
  // clicked, so the method is not entered again.
  sopt查詢條件[index]->setChecked(true);
  標示條件(index);
  if (spec_.dates) {
    // The span is proposed even for an option that hides the range. It overwrites dates typed
    // earlier, and it comes before the callback so that the window can still replace it.
    顯示日期範圍(日期範圍適用(index));
    const std::size_t d = 日期首格();
    if (spec_.dates->span) {
      const auto [from, to] = spec_.dates->span();
      txt查詢內容.at(d)->setText(from);
      txt查詢內容.at(d + 1)->setText(to);
    } else {
      預設日期範圍(int(d), int(d) + 1);
    }
  }
  hooks_.設定查詢條件(index);
}

void QueryPanel::預設日期範圍(int from, int to) {
  // Keeps the first five characters of the date, its year and month, and puts 01 in place of the
  // day.
  txt查詢內容.at(static_cast<size_t>(from))->setText(取得前六十天日期().left(5) + QStringLiteral("01"));
  txt查詢內容.at(static_cast<size_t>(to))->setText(取得本月月底日期());
}

std::size_t QueryPanel::日期首格() const { return spec_.dates ? std::size_t(spec_.dates->first) : 2u; }

bool QueryPanel::日期範圍適用(int index) const {
  // Without a Spec::dates the answer is false; with one but no appliesTo, it is true for every
  // option.
  return spec_.dates && (!spec_.dates->appliesTo || spec_.dates->appliesTo(index));
}

bool QueryPanel::日期範圍適用() const { return 日期範圍適用(選取條件()); }

void QueryPanel::顯示日期範圍(bool shown) {
  const std::size_t d = 日期首格();
  for (std::size_t i : {d, d + 1}) {
    lbl查詢名稱.at(i)->setVisible(shown);
    txt查詢內容.at(i)->setVisible(shown);
  }
}

// Reads the box whether or not it is shown, so a filter should ask 日期範圍適用 first if the range
// covers only some options.
QString QueryPanel::起始日期() const { return txt查詢內容.at(日期首格())->text().trimmed(); }

QString QueryPanel::結束日期() const { return txt查詢內容.at(日期首格() + 1)->text().trimmed(); }

void QueryPanel::顯示輸入(int index, bool keepText) {
  if (index < 0 || index >= spec_.options.size()) return;
  const Option& o = spec_.options[index];
  lbl查詢名稱[0]->setText(o.inputCaption);
  txt查詢內容[0]->hide();
  cbo代號清單->hide();
  for (const Option& other : spec_.options)
    if (other.list) other.list->hide();
  switch (o.input) {
    case Input::CodeList:
    case Input::NameList:
      // Remembered because 條件值 treats typed text differently for lines led by a code and lines led
      // by a name.
      listStyle_ = o.input;
      cbo代號清單->show();
      // A failed read has already shown its own message inside the call, so only the empty table
      // is handled here.
      if (取得所有代號資料(cbo代號清單, o.input) == k無資料) {
        鎖定畫面欄位(owner_);
        ui::info(QStringLiteral("請先新增「%1」!").arg(hooks_.table));
      }
      break;
    case Input::Text:
      if (!keepText) txt查詢內容[0]->clear();
      設定欄位行為(txt查詢內容[0], {.大寫 = o.upper, .位元組上限 = o.limit});
      txt查詢內容[0]->show();
      break;
    case Input::List:
      if (o.list) o.list->show();
      break;
  }
}

int QueryPanel::取得所有代號資料(QComboBox* list, Input style) {
  int result = k完成;
  // The error is kept until the inner block ends, so the hourglass is gone before the message box
  // opens.
  ui::Failure error;
  {
    ui::Hourglass wait;
    ui::repaint();
    list->clear();
    // The blank line takes index 0, which is why 條件值 accepts only an index above 0 as a picked
    // line.
    list->addItem(QString());
    try {
      db::Connection c(g連線字串);
      db::RecordArray rows = c.query(QStringLiteral("SELECT [%1], [%2] FROM [%3] ORDER BY [%1]")
                                         .arg(hooks_.keyColumn, spec_.nameColumn, hooks_.table));
      for (int r = 0; r < rows.rowCount(); ++r) {
        const QString code = rows(0, r).trimmed();
        const QString name = rows(1, r).trimmed();
        // A text as wide as the column or wider gets no blanks; the line
        // keeps its code and name apart for the condition.
        const QString line = style == Input::NameList ? name.leftJustified(spec_.nameWidth) + code
                                                      : code.leftJustified(spec_.codeWidth) + name;
        list->addItem(line);
        list->setItemData(list->count() - 1, code, kCodeRole);
        list->setItemData(list->count() - 1, name, kNameRole);
      }
      result = rows.isEmpty() ? k無資料 : k完成;
    } catch (const db::Error& e) {
      error = ui::failureOf(e);
      result = k失敗;
    }
    // Leaves nothing selected and the edit text empty, so the condition starts as an empty value.
    list->setCurrentIndex(-1);
    list->setEditText(QString());
  }
  if (result == k失敗) ui::error(error, QStringLiteral("取得所有%1資料錯誤").arg(hooks_.keyColumn));
  return result;
}

// Gives the bare value without wildcards; 產生語法 adds those.
QString QueryPanel::條件值() const {
  if (spec_.options.isEmpty()) return {};
  const Option& o = spec_.options[選取條件()];
  switch (o.input) {
    case Input::CodeList:
    case Input::NameList: {
      const QString text = cbo代號清單->currentText();
      // An editable combo box can keep its current index while the text is being changed, so the
      // index counts only if its line still equals the text.
      const int i = cbo代號清單->currentIndex();
      // A picked line gives its stored code or short name, however long.
      if (i > 0 && cbo代號清單->itemText(i) == text)
        return cbo代號清單->itemData(i, o.input == Input::NameList ? kNameRole : kCodeRole).toString();
      // Typed text led by a code is cut to typedWidth: with 10, "A001" followed by blanks and a
      // name from the 13th character gives "A001". Text led by a name is taken whole.
      return listStyle_ == Input::CodeList ? text.left(spec_.typedWidth).trimmed() : text.trimmed();
    }
    case Input::Text: return txt查詢內容[0]->text().trimmed();
    case Input::List: return o.list ? o.list->currentText().trimmed() : QString();
  }
  return {};
}

QueryStatement QueryPanel::產生語法() const {
  QueryStatement st;
  QStringList columns;
  for (const Column& c : spec_.columns) {
    // Both texts go into one arg call, which substitutes in a single pass, so a %1 inside an
    // expression is left as it stands.
    columns << QStringLiteral("%1 AS [%2]").arg(c.expression, c.header);
    st.widths << c.widthTwips;
  }
  const QString from = spec_.from.isEmpty() ? QStringLiteral("[%1]").arg(hooks_.table) : spec_.from;
  const QString order = spec_.orderBy.isEmpty() ? QStringLiteral("[%1]").arg(hooks_.keyColumn) : spec_.orderBy;
  st.sql = QStringLiteral("SELECT %1 FROM %2").arg(columns.join(", "), from);
  // A beginning typed for the option is found through the column's index
  // (the engine's LIKE takes the index up to the first wildcard); the
  // window's own condition then only filters what it finds, or the engine
  // may read the whole table through that condition's index instead.
  bool 依前綴 = false;
  if (!spec_.options.isEmpty()) {
    const Option& o = spec_.options[選取條件()];
    // The user's % and _ keep their meaning as wildcards; the text is a
    // parameter, never part of the statement.
    const QString value = 條件值();
    st.sql += QStringLiteral(" WHERE %1 LIKE ?").arg(o.field);
    // "A1" becomes "A1%" for StartsWith and "%A1%" for Contains; an empty value becomes "%" or
    // "%%".
    st.params << (o.match == Match::StartsWith ? value + "%" : "%" + value + "%");
    // An empty value or one that begins with a wildcard gives the index no fixed beginning to
    // search by, so the filter is then left free to use its own index.
    依前綴 = o.match == Match::StartsWith && !value.isEmpty() && value[0] != QLatin1Char('%') &&
             value[0] != QLatin1Char('_');
  }
  if (spec_.filter) {
    // The filter is called once per statement, so its SQL and parameters belong together. The
    // brackets added around it keep an OR inside from loosening the option's condition.
    const Filter f = spec_.filter();
    // The unary + keeps the value and takes the condition off the indexes.
    st.sql += (spec_.options.isEmpty() ? " WHERE (" : 依前綴 ? " AND +(" : " AND (") + f.sql + ")";
    // Parameters bind by position, so the filter's must follow the option's, just as its text
    // follows in the statement.
    st.params += f.params;
  }
  st.sql += " ORDER BY " + order;
  return st;
}

// Stores the trimmed texts of all four boxes, hidden ones included, so that positions match when
// they are put back.
void QueryPanel::記住條件文字() {
  remembered_.clear();
  for (QLineEdit* box : txt查詢內容) remembered_ << box->text().trimmed();
}

// Does nothing while no texts have been remembered.
void QueryPanel::還原條件文字() {
  for (int i = 0; i < 4 && i < remembered_.size(); ++i) txt查詢內容[i]->setText(remembered_[i]);
}

// Runs the window's statement and fits the grid and 看此資料 to the result. A database error is held
// until the hourglass has gone and then shown.
void QueryPanel::開始查詢() {
  if (spec_.rememberEveryQuery) 記住條件文字();
  ui::Failure error;
  {
    ui::Hourglass wait;
    ui::repaint();
    try {
      const QueryStatement st = hooks_.產生查詢語法();
      // The first rows show at once; a long result's other rows follow as they are read.
      std::shared_ptr<db::Rows> rows = db::readInBatches(g連線字串, st.sql, st.params);
      // Read before the rows are replaced, so that repeating a query keeps the clerk's place in
      // the list.
      const int remembered = MSHFlexGrid1->currentRow();
      MSHFlexGrid1->setRows(std::move(rows));
      顯示筆數();
      if (MSHFlexGrid1->rowsShown() == 0) {
        MSHFlexGrid1->setHighlight(false);
        scmd看此資料->setEnabled(false);
      } else {
        MSHFlexGrid1->setHighlight(true);
        MSHFlexGrid1->setCurrentRow(remembered);  // beyond the last row: the last row
        scmd看此資料->setEnabled(true);
      }
      // The widths come from the statement, which the window may build itself, while the
      // alignments come from the Spec by column position and stop at the shorter of the two
      // counts.
      for (int i = 0; i < st.widths.size(); ++i) MSHFlexGrid1->setColumnWidthTwips(i, st.widths[i]);
      for (int i = 0; i < spec_.columns.size() && i < MSHFlexGrid1->cols(); ++i)
        if (spec_.columns[i].align != Qt::AlignLeft) MSHFlexGrid1->setColumnAlignment(i, spec_.columns[i].align);
      MSHFlexGrid1->viewport()->update();
    } catch (const db::Error& e) {
      error = ui::failureOf(e);
    }
  }
  if (!error.isEmpty()) ui::error(error, QStringLiteral("開始查詢錯誤"));
}

// Takes the key from the last column of the current row. A grid without columns or a blank key
// opens nothing.
void QueryPanel::顯示目前列() {
  if (MSHFlexGrid1->cols() == 0) return;
  const QString key = MSHFlexGrid1->text(MSHFlexGrid1->currentRow(), MSHFlexGrid1->cols() - 1).trimmed();
  if (!key.isEmpty()) hooks_.顯示所選資料(key);
}

void QueryPanel::啟用按鈕(bool on) {
  scmd查詢條件->setEnabled(on);
  scmd看此資料->setEnabled(on);
  scmd回前畫面_查詢->setEnabled(on);
}

void QueryPanel::條件框置前() {
  // While the frame is open the clerk can leave it only through 確定 or 取消, not by opening a row or
  // going back.
  啟用按鈕(false);
  span查詢條件->show();
  span查詢條件->raise();
}

void QueryPanel::條件框置後() {
  span查詢條件->hide();
  啟用按鈕(true);
  // Must follow 啟用按鈕(true), which would otherwise enable the button again over an empty result.
  if (spec_.viewNeedsRows && MSHFlexGrid1->rowsShown() == 0) scmd看此資料->setEnabled(false);
}

// Asks isHidden rather than isVisible, which would also be false whenever a parent such as the
// whole panel is hidden.
bool QueryPanel::條件框在前() const { return !span查詢條件->isHidden(); }

}  // namespace qn::common
