#include "platform/ui/dialogs.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QStyle>
#include <QVBoxLayout>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPageRanges>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTranslator>
#include <QTreeView>
#include <cmath>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/failure.h"
#include "platform/ui/typeahead.h"

namespace qn::ui {
namespace {

QWidget* parentWindow() { return QApplication::activeWindow(); }

// The toolkit's printer dialog, its 頁面 box (the pages typed as "3", "1-2",
// "1,3") working. The toolkit's own dialog (Qt 6.4) checks that box against
// the pages the printer had before the dialog, none, rather than against what
// was typed, and so refuses every entry as badly formed ("無效頁面定義"): the
// pages typed are given to the printer first, so that its check reads them.
// An entry that names no pages leaves none, and the toolkit refuses it in its
// own words as before; one it takes sets the printer's page range.
class PrinterDialog : public QPrintDialog {
 public:
  using QPrintDialog::QPrintDialog;
  void accept() override {
    auto* pages = findChild<QRadioButton*>(QStringLiteral("pagesRadioButton"));
    auto* typed = findChild<QLineEdit*>(QStringLiteral("pagesLineEdit"));
    if (pages && typed && pages->isChecked()) printer()->setPageRanges(QPageRanges::fromString(typed->text()));
    QPrintDialog::accept();
  }
};

struct ButtonOf {
  Answer answer;
  const char* text;
  QDialogButtonBox::ButtonRole role;
};

std::vector<ButtonOf> buttonsOf(Buttons b) {
  switch (b) {
    case Buttons::Ok: return {{Answer::Ok, "確定", QDialogButtonBox::AcceptRole}};
    case Buttons::OkCancel:
      return {{Answer::Ok, "確定", QDialogButtonBox::AcceptRole}, {Answer::Cancel, "取消", QDialogButtonBox::RejectRole}};
    case Buttons::YesNo:
      return {{Answer::Yes, "是(&Y)", QDialogButtonBox::YesRole}, {Answer::No, "否(&N)", QDialogButtonBox::NoRole}};
    case Buttons::YesNoCancel:
      return {{Answer::Yes, "是(&Y)", QDialogButtonBox::YesRole},
              {Answer::No, "否(&N)", QDialogButtonBox::NoRole},
              {Answer::Cancel, "取消", QDialogButtonBox::RejectRole}};
    case Buttons::RetryCancel:
      return {{Answer::Retry, "重試(&R)", QDialogButtonBox::AcceptRole},
              {Answer::Cancel, "取消", QDialogButtonBox::RejectRole}};
  }
  return {};
}

// The answer of a box closed by Esc or its close box.
Answer closedAnswer(Buttons b) {
  return b == Buttons::YesNo ? Answer::No : (b == Buttons::Ok ? Answer::Ok : Answer::Cancel);
}

QMessageBox::Icon boxIcon(Icon icon) {
  switch (icon) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::None: break;
  }
  return QMessageBox::NoIcon;
}

// A box's answer by its letter (Y, or Alt+Y) is given at once. The toolkit
// presses the button for a moment first and answers only then, so that a key
// the clerk types right after the letter (the Enter for the notice the answer
// brings) would reach the box that asks, and answer it again, instead of
// what the answer opens.
class AnswerAtOnce final : public QObject {
 public:
  explicit AnswerAtOnce(QDialog& box) : QObject(&box), box_(box) {
    box.installEventFilter(this);
    for (QAbstractButton* b : box.findChildren<QAbstractButton*>()) b->installEventFilter(this);
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Shortcut) {
      auto* b = qobject_cast<QAbstractButton*>(o);
      const auto* s = static_cast<QShortcutEvent*>(e);
      if (!b || s->isAmbiguous() || s->key() != b->shortcut() || !b->isEnabled()) return false;
      b->click();
      return true;
    }
    if (e->type() == QEvent::KeyPress && o == &box_ && qobject_cast<QMessageBox*>(&box_)) {
      // The letter alone, as the message box takes it.
      const auto* k = static_cast<QKeyEvent*>(e);
      if (k->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) return false;
      for (QAbstractButton* b : box_.findChildren<QAbstractButton*>()) {
        const QKeySequence letter = b->shortcut();
        if (!letter.isEmpty() && letter[0].key() == k->key() && b->isEnabled() && b->isVisible()) {
          b->click();
          return true;
        }
      }
    }
    return false;
  }

 private:
  QDialog& box_;
};

// What the box is to the keys typed ahead of it: a question takes only keys
// typed after it appeared, a completion notice takes them all, and any other
// box (it says something did not happen) only those typed once it has been
// on the screen for a moment.
void markKind(QWidget& box, const Message& m) {
  if (m.buttons != Buttons::Ok) markQuestion(&box);
  else if (!m.completion) markRefusal(&box);
}

// Runs a modal box; one opened over the hourglass shows the normal pointer.
void runModal(QDialog& box) {
  new AnswerAtOnce(box);
  const bool waiting = QApplication::overrideCursor() != nullptr;
  if (waiting) QApplication::setOverrideCursor(Qt::ArrowCursor);
  box.exec();
  if (waiting) QApplication::restoreOverrideCursor();
}

// The box with a list under its text: the icon and the text above, the list,
// the buttons below. The list shows up to twenty lines and scrolls beyond
// them; the whole box stays within the screen it opens on.
Answer listBox(const Message& m) {
  QDialog box(parentWindow());
  box.setObjectName(QStringLiteral("qn-message-list"));
  box.setWindowTitle(m.title);
  auto* layout = new QVBoxLayout(&box);
  auto* top = new QHBoxLayout;
  if (m.icon != Icon::None) {
    auto* icon = new QLabel(&box);
    // The message box's own picture of the kind, at the size it draws it.
    const QStyle::StandardPixmap picture = m.icon == Icon::Information ? QStyle::SP_MessageBoxInformation
                                           : m.icon == Icon::Question  ? QStyle::SP_MessageBoxQuestion
                                           : m.icon == Icon::Warning   ? QStyle::SP_MessageBoxWarning
                                                                       : QStyle::SP_MessageBoxCritical;
    const int side = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    icon->setPixmap(box.style()->standardIcon(picture, nullptr, &box).pixmap(side, side));
    icon->setAlignment(Qt::AlignTop);
    top->addWidget(icon);
  }
  auto* text = new QLabel(m.text, &box);
  text->setObjectName(QStringLiteral("text"));
  text->setWordWrap(true);
  text->setTextInteractionFlags(Qt::TextSelectableByMouse);
  top->addWidget(text, 1);
  layout->addLayout(top);
  auto* list = new QListWidget(&box);
  list->setObjectName(QStringLiteral("list"));
  list->addItems(m.list);
  list->setTextElideMode(Qt::ElideNone);
  layout->addWidget(list, 1);
  auto* buttonBox = new QDialogButtonBox(&box);
  std::vector<std::pair<QAbstractButton*, Answer>> made;
  for (const ButtonOf& b : buttonsOf(m.buttons))
    made.emplace_back(buttonBox->addButton(QString::fromUtf8(b.text), b.role), b.answer);
  if (auto* first = qobject_cast<QPushButton*>(made.front().first)) first->setDefault(true);
  QAbstractButton* clicked = nullptr;
  QObject::connect(buttonBox, &QDialogButtonBox::clicked, &box, [&](QAbstractButton* b) {
    clicked = b;
    box.accept();
  });
  layout->addWidget(buttonBox);

  const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
  const QSize room = screen ? screen->availableGeometry().size() : QSize(1024, 700);
  const int frame = 2 * list->frameWidth();
  const int row = std::max(1, list->sizeHintForRow(0));
  const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  list->setMinimumHeight(std::min<int>(int(m.list.size()), 5) * row + frame);
  // The title bar and the window's frame take some of the screen too.
  const QSize most(room.width() * 9 / 10, room.height() * 8 / 10);
  box.setMaximumSize(most);
  const int listWidth = std::max(list->sizeHintForColumn(0) + scrollBar + frame, 360);
  const int listHeight = std::min<int>(int(m.list.size()), 20) * row + frame;
  QSize wanted = layout->sizeHint();
  wanted.rwidth() += std::max(0, listWidth - list->sizeHint().width());
  wanted.rheight() += listHeight - list->sizeHint().height();
  box.resize(wanted.boundedTo(most).expandedTo(box.minimumSizeHint()));
  markKind(box, m);
  runModal(box);
  for (auto& [button, answer] : made)
    if (clicked == button) return answer;
  return closedAnswer(m.buttons);
}

class UserResponder : public Responder {
 public:
  Answer message(const Message& m) override {
    if (!m.list.isEmpty()) return listBox(m);
    QMessageBox box(parentWindow());
    box.setWindowTitle(m.title);
    box.setText(m.text);
    box.setIcon(boxIcon(m.icon));
    std::vector<std::pair<QAbstractButton*, Answer>> made;
    for (const ButtonOf& b : buttonsOf(m.buttons))
      made.emplace_back(box.addButton(QString::fromUtf8(b.text), static_cast<QMessageBox::ButtonRole>(b.role)),
                        b.answer);
    box.setDefaultButton(static_cast<QPushButton*>(made.front().first));
    if (m.buttons == Buttons::Ok) box.setEscapeButton(made.front().first);
    markKind(box, m);
    runModal(box);
    for (auto& [button, answer] : made)
      if (box.clickedButton() == button) return answer;
    return closedAnswer(m.buttons);
  }

  QString file(const FileRequest& r) override {
    std::unique_ptr<QFileDialog> dialog = fileDialog(r, parentWindow());
    // A window closed meanwhile takes its dialog with it.
    const QPointer<QFileDialog> open(dialog.get());
    const int answer = dialog->exec();
    if (!open) {
      (void)dialog.release();
      return {};
    }
    return answer == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
  }

  bool printer(QPrinter& p) override {
    PrinterDialog dialog(&p, parentWindow());
    return dialog.exec() == QDialog::Accepted;
  }

  QString input(const InputRequest& r, bool* ok) override {
    return QInputDialog::getText(parentWindow(), r.title, r.prompt, QLineEdit::Normal, r.initial, ok);
  }
};

// The file list of a file dialog with the sizes and dates the toolkit writes
// in the system's locale ("2.93 KiB", "17 Dec 2026") written in Chinese.
class ChineseFileList : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override {
    auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || !index.isValid()) return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    switch (index.column()) {
      case 1:
        if (files->isDir(source)) break;
        return fileSizeText(files->size(source));
      case 3: {
        const QDateTime t = files->lastModified(source);
        return t.isValid() ? t.toString(QStringLiteral("yyyy/MM/dd HH:mm")) : QString();
      }
      default: break;
    }
    return QIdentityProxyModel::data(index, role);
  }

  static QLocale taiwan() { return QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan); }
  // Bytes under 1 KB, else KB, MB, GB or TB of 1024 with at most two decimals.
  static QString fileSizeText(qint64 bytes) {
    if (bytes < 1024) return QStringLiteral("%1 位元組").arg(bytes);
    static const char* const units[] = {"KB", "MB", "GB", "TB"};
    double size = double(bytes);
    int unit = -1;
    while (size >= 1024 && unit < 3) {
      size /= 1024;
      ++unit;
    }
    return taiwan().toString(size, 'f', 2) + QLatin1Char(' ') + QLatin1String(units[unit]);
  }
};

// The file list's size and date columns wide enough for the longest sizes
// and dates the list writes, and the list, and so the dialog, wide enough to
// show every column whole: the toolkit measures them for its English texts
// (or takes the widths the last dialog was left with) and cuts "300 位元組"
// and "2026/12/28 23:58". A column left wider stays so.
void fitFileColumns(QTreeView& list) {
  QHeaderView* header = list.header();
  const QFontMetricsF metrics(list.font(), &list);
  // A cell's text stands inside the style's margin at either edge, with a
  // few pixels of air beyond it: a screen that draws the text a pixel wider
  // does not cut it.
  const int beside = 2 * (list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1 + 3);
  auto fit = [&](int column, const QStringList& values) {
    int width = std::max(header->sectionSize(column), header->sectionSizeHint(column));
    for (const QString& v : values)
      width = std::max(width, int(std::ceil(std::max(metrics.horizontalAdvance(v), metrics.boundingRect(v).right()))) + beside);
    header->resizeSection(column, width);
  };
  // Every digit in every place, each unit at its longest.
  QStringList sizes, dates;
  for (char d = '0'; d <= '9'; ++d) {
    const QString n(1, QLatin1Char(d));
    sizes << n.repeated(4) + QStringLiteral(" 位元組");
    for (const char* unit : {"KB", "MB", "GB", "TB"})
      sizes << n + QLatin1Char(',') + n.repeated(3) + QLatin1Char('.') + n.repeated(2) + QLatin1Char(' ') +
                   QLatin1String(unit);
    dates << QStringLiteral("%1/%2/%2 %2:%2").arg(n.repeated(4), n.repeated(2));
  }
  fit(1, sizes);
  fit(3, dates);
  int columns = 0;
  for (int c = 0; c < header->count(); ++c)
    if (!header->isSectionHidden(c)) columns += header->sectionSize(c);
  list.setMinimumWidth(columns + 2 * list.frameWidth() +
                       list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list));
}

// The texts of the file list's kinds that the toolkit's Chinese texts lack.
class FileKindTexts : public QTranslator {
 public:
  using QTranslator::QTranslator;
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (qstrcmp(context, "QAbstractFileIconProvider") != 0) return {};
    static const std::pair<const char*, const char*> kTexts[] = {
        {"Folder", "資料夾"}, {"Drive", "硬碟"}, {"File", "檔案"}, {"Shortcut", "捷徑"}, {"Alias", "別名"}};
    for (const auto& [english, chinese] : kTexts)
      if (qstrcmp(source, english) == 0) return QString::fromUtf8(chinese);
    return {};
  }
};

UserResponder g_user;
Responder* g_responder = nullptr;

const char* answerName(Answer a) {
  switch (a) {
    case Answer::Ok: return "確定";
    case Answer::Cancel: return "取消";
    case Answer::Yes: return "是";
    case Answer::No: return "否";
    case Answer::Retry: return "重試";
  }
  return "";
}

// What the boxes said may name customers, amounts and files: a log of this
// user's that others can read is closed to them. Another account's file, or
// anything but a plain file (a terminal, a pipe), is left as it is.
void closeToOthers(int fd) {
  struct stat st;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077))
    ::fchmod(fd, st.st_mode & 0700);
}

// Each box shown, with what it said and how it was answered, one line to the
// file QUENLAC_MESSAGE_LOG names (the main-road test reads it); nothing when
// it is unset. A box's detail for the administrator (Message::detail) follows
// as a fourth field. Tabs and line breaks inside a text are written as \t and
// \n. The file is made readable by its user alone. True when it was written.
bool logShown(const QString& title, const QString& text, const QString& answer, const QString& detail = {}) {
  const QString path = qEnvironmentVariable("QUENLAC_MESSAGE_LOG");
  if (path.isEmpty()) return false;
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Append, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) return false;
  closeToOthers(f.handle());
  auto flat = [](QString s) {
    return s.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('\t'), QLatin1String("\\t"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"));
  };
  QString line = flat(title) + QLatin1Char('\t') + flat(text) + QLatin1Char('\t') + flat(answer);
  if (!detail.isEmpty()) line += QLatin1Char('\t') + flat(detail);
  return f.write((line + QLatin1Char('\n')).toUtf8()) > 0;
}
}

void setResponder(Responder* r) { g_responder = r; }
Responder* responder() { return g_responder ? g_responder : &g_user; }

namespace {
// Shows `m` and logs it; a detail no log takes goes to the error channel.
Answer present(const Message& m) {
  const Answer a = responder()->message(m);
  const QString text = m.list.isEmpty() ? m.text : m.text + QLatin1Char('\n') + m.list.join(QLatin1Char('\n'));
  if (!logShown(m.title, text, QString::fromUtf8(answerName(a)), m.detail) && !m.detail.isEmpty())
    std::fprintf(stderr, "%s: %s\n", qPrintable(m.title), qPrintable(m.detail));
  return a;
}
}  // namespace

Failure failureOf(const std::exception& e) {
  if (auto* d = dynamic_cast<const TwoPartError*>(&e)) return {d->words(), d->detail()};
  // Any other exception is the program's own fault (an index out of range, a
  // converter missing): its text, in English, is for the administrator.
  return {QStringLiteral("程式內部發生錯誤, 這次的作業沒有完成。請洽系統管理員。"), QString::fromUtf8(e.what())};
}

Answer show(const QString& text, const QString& title, Buttons buttons, Icon icon) {
  return showList(text, {}, title, buttons, icon);
}

Answer showList(const QString& text, const QStringList& list, const QString& title, Buttons buttons, Icon icon) {
  return present(Message{title, text, icon, buttons, list});
}

Answer show(const Failure& failure, const QString& title, Buttons buttons, Icon icon) {
  return present(Message{title, failure.words, icon, buttons, {}, failure.detail});
}

void info(const QString& text, const QString& title) { show(text, title, Buttons::Ok, Icon::Information); }
void done(const QString& text, const QString& title, const QStringList& list, Icon icon) {
  Message m{title, text, icon, Buttons::Ok, list};
  m.completion = true;
  present(m);
}
void error(const QString& text, const QString& title) { show(text, title, Buttons::Ok, Icon::Critical); }
void error(const QString& text, const QString& title, const QString& detail) {
  present(Message{title, text, Icon::Critical, Buttons::Ok, {}, detail});
}
void error(const Failure& failure, const QString& title) { show(failure, title, Buttons::Ok, Icon::Critical); }
bool ask(const QString& text, const QString& title, Icon icon) {
  return show(text, title, Buttons::YesNo, icon) == Answer::Yes;
}

namespace {
// A file dialog logged with the chosen path ("" when cancelled).
QString chosen(const FileRequest& r) {
  const QString path = responder()->file(r);
  logShown(r.title, r.initial, path);
  return path;
}
}

QString openFile(const QString& title, const QString& initial, const QString& filter) {
  return chosen(FileRequest{FileRequest::Open, title, initial, filter});
}
QString saveFile(const QString& title, const QString& initial, const QString& filter, bool askReplace) {
  return chosen(FileRequest{FileRequest::Save, title, initial, filter, askReplace});
}
QString chooseFolder(const QString& title, const QString& initial) {
  return chosen(FileRequest{FileRequest::Folder, title, initial, {}});
}
bool printDialog(QPrinter& printer) {
  const bool ok = responder()->printer(printer);
  // The printer dialog: the printer or file the pages go to.
  logShown(QStringLiteral("列印"), {},
           ok ? (printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName())
              : QString::fromUtf8(answerName(Answer::Cancel)));
  return ok;
}
// An input box's typed text is not written: only whether it was accepted.
QString input(const QString& prompt, const QString& title, const QString& initial, bool* ok) {
  bool accepted = false;
  const QString text = responder()->input(InputRequest{title, prompt, initial}, &accepted);
  if (ok) *ok = accepted;
  logShown(title, prompt, QString::fromUtf8(answerName(accepted ? Answer::Ok : Answer::Cancel)));
  return text;
}

Hourglass::Hourglass() {
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::setOverrideCursor(Qt::WaitCursor);
}
Hourglass::~Hourglass() {
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::restoreOverrideCursor();
}

// Without the clerk's input, which the display's queue sets aside for the
// next round of the event loop. It does not count as waiting there, so the
// event loop is woken to take it: else a key or click set aside while nothing
// else comes (the last key typed, a click's release) waits until the next
// event from the display, a moved pointer.
void repaint() {
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance()) d->wakeUp();
}

std::unique_ptr<QFileDialog> fileDialog(const FileRequest& r, QWidget* parent) {
  auto dialog = std::make_unique<QFileDialog>(parent, r.title, r.initial, r.filter);
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  switch (r.kind) {
    case FileRequest::Open:
      dialog->setAcceptMode(QFileDialog::AcceptOpen);
      dialog->setFileMode(QFileDialog::ExistingFile);
      break;
    case FileRequest::Save:
      dialog->setAcceptMode(QFileDialog::AcceptSave);
      dialog->setFileMode(QFileDialog::AnyFile);
      dialog->setOption(QFileDialog::DontConfirmOverwrite, !r.askReplace);
      break;
    case FileRequest::Folder:
      dialog->setAcceptMode(QFileDialog::AcceptOpen);
      dialog->setFileMode(QFileDialog::Directory);
      dialog->setOption(QFileDialog::ShowDirsOnly);
      break;
  }
  // Filters whose captions name their files themselves, in brackets of their
  // own ("Export Files 匯出檔案(*.txt) (*.[tT][xX][tT])": the words, then the
  // pattern that lists either case), show their captions alone in the
  // file-type box; the patterns still choose the files listed.
  const QStringList filters = dialog->nameFilters();
  bool captionsNameTheirFiles = !filters.isEmpty();
  for (const QString& f : filters) {
    const qsizetype pattern = f.lastIndexOf(QLatin1Char('('));
    if (pattern <= 0 || !f.endsWith(QLatin1Char(')')) || !f.left(pattern).trimmed().endsWith(QLatin1Char(')')))
      captionsNameTheirFiles = false;
  }
  dialog->setOption(QFileDialog::HideNameFilterDetails, captionsNameTheirFiles);
  // The toolkit applies the filter again as that option changes, and a save
  // dialog then gives the proposed name the suffix of the filter's last
  // pattern ("客戶.[tT][xX][tT]" for "客戶.TXT"): the name is proposed again
  // as it was asked for.
  if (r.kind == FileRequest::Save && !r.initial.isEmpty() && !QFileInfo(r.initial).isDir())
    dialog->selectFile(QFileInfo(r.initial).fileName());
  dialog->setProxyModel(new ChineseFileList(dialog.get()));
  if (auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"))) fitFileColumns(*list);
  return dialog;
}

bool installToolkitTranslations() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return false;
  // Owned by the application object: gone with it.
  static QPointer<QTranslator> installed;
  if (installed) return true;
  QLocale::setDefault(ChineseFileList::taiwan());
  static QPointer<QTranslator> kinds;
  if (!kinds) {
    kinds = new FileKindTexts(app);
    QCoreApplication::installTranslator(kinds);
  }
  auto* texts = new QTranslator(app);
  if (!texts->load(QStringLiteral("qtbase_zh_TW"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(texts)) {
    delete texts;
    return false;
  }
  installed = texts;
  return true;
}

namespace {
// The notice of the wait in progress, the hourglass it set, and whether the
// windows are being repainted from within a wait already.
QPointer<QLabel> g_waitNotice;
bool g_waitCursor = false;
bool g_waitRepainting = false;
constexpr int kNoticeAfterMs = 500;

void showWaitNotice(int waitedMs) {
  if (!g_waitNotice) {
    QWidget* over = QApplication::activeWindow();
    auto* notice = new QLabel(over, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    notice->setObjectName(QStringLiteral("qn-database-wait"));
    notice->setAttribute(Qt::WA_ShowWithoutActivating);
    notice->setFrameStyle(QFrame::Box | QFrame::Plain);
    notice->setMargin(12);
    notice->setAlignment(Qt::AlignCenter);
    notice->setText(databaseWaitText(waitedMs));
    notice->adjustSize();
    const QRect area = over ? over->frameGeometry()
                            : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                                : QRect());
    notice->move(area.center() - notice->rect().center());
    notice->show();
    g_waitNotice = notice;
  } else {
    g_waitNotice->setText(databaseWaitText(waitedMs));
  }
  if (!g_waitCursor) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    g_waitCursor = true;
  }
}

void endWaitNotice() {
  delete g_waitNotice.data();
  if (g_waitCursor) {
    QApplication::restoreOverrideCursor();
    g_waitCursor = false;
  }
}
}

QString databaseWaitText(int waitedMs) {
  return QStringLiteral("正在等候其他工作站完成存檔…\n已等候 %1 秒").arg(waitedMs / 1000);
}

void databaseWait(int waitedMs) {
  // Only the window thread has windows to paint.
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!app || QThread::currentThread() != app->thread()) return;
  if (waitedMs < 0) {
    endWaitNotice();
    return;
  }
  if (waitedMs >= kNoticeAfterMs) showWaitNotice(waitedMs);
  // A statement run by a timer during the wait may wait in turn; the outer wait
  // keeps repainting.
  if (g_waitRepainting) return;
  g_waitRepainting = true;
  repaint();
  g_waitRepainting = false;
}

}  // namespace qn::ui
