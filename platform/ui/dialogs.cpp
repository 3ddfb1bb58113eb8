#include "platform/ui/dialogs.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTranslator>
#include <sys/stat.h>
#include <unistd.h>

namespace qn::ui {
namespace {

QWidget* parentWindow() { return QApplication::activeWindow(); }

class UserResponder : public Responder {
 public:
  Answer message(const Message& m) override {
    QMessageBox box(parentWindow());
    box.setWindowTitle(m.title);
    box.setText(m.text);
    switch (m.icon) {
      case Icon::Information: box.setIcon(QMessageBox::Information); break;
      case Icon::Question: box.setIcon(QMessageBox::Question); break;
      case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
      case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
      case Icon::None: break;
    }
    struct B {
      Answer a;
      const char* text;
      QMessageBox::ButtonRole role;
    };
    std::vector<B> buttons;
    switch (m.buttons) {
      case Buttons::Ok: buttons = {{Answer::Ok, "確定", QMessageBox::AcceptRole}}; break;
      case Buttons::OkCancel:
        buttons = {{Answer::Ok, "確定", QMessageBox::AcceptRole}, {Answer::Cancel, "取消", QMessageBox::RejectRole}};
        break;
      case Buttons::YesNo:
        buttons = {{Answer::Yes, "是(&Y)", QMessageBox::YesRole}, {Answer::No, "否(&N)", QMessageBox::NoRole}};
        break;
      case Buttons::YesNoCancel:
        buttons = {{Answer::Yes, "是(&Y)", QMessageBox::YesRole},
                   {Answer::No, "否(&N)", QMessageBox::NoRole},
                   {Answer::Cancel, "取消", QMessageBox::RejectRole}};
        break;
      case Buttons::RetryCancel:
        buttons = {{Answer::Retry, "重試(&R)", QMessageBox::AcceptRole},
                   {Answer::Cancel, "取消", QMessageBox::RejectRole}};
        break;
    }
    std::vector<std::pair<QAbstractButton*, Answer>> made;
    for (const B& b : buttons) made.emplace_back(box.addButton(QString::fromUtf8(b.text), b.role), b.a);
    box.setDefaultButton(static_cast<QPushButton*>(made.front().first));
    if (m.buttons == Buttons::Ok) box.setEscapeButton(made.front().first);
    // A box opened over the hourglass shows the normal pointer.
    bool waiting = QApplication::overrideCursor() != nullptr;
    if (waiting) QApplication::setOverrideCursor(Qt::ArrowCursor);
    box.exec();
    if (waiting) QApplication::restoreOverrideCursor();
    for (auto& [button, answer] : made)
      if (box.clickedButton() == button) return answer;
    // Closed by Esc or the close box.
    return m.buttons == Buttons::YesNo ? Answer::No : (m.buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel);
  }

  QString file(const FileRequest& r) override {
    switch (r.kind) {
      case FileRequest::Open: return QFileDialog::getOpenFileName(parentWindow(), r.title, r.initial, r.filter);
      case FileRequest::Save:
        return QFileDialog::getSaveFileName(parentWindow(), r.title, r.initial, r.filter, nullptr,
                                            r.askReplace ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite);
      case FileRequest::Folder: return QFileDialog::getExistingDirectory(parentWindow(), r.title, r.initial);
    }
    return {};
  }

  bool printer(QPrinter& p) override {
    QPrintDialog dialog(&p, parentWindow());
    return dialog.exec() == QDialog::Accepted;
  }

  QString input(const InputRequest& r, bool* ok) override {
    return QInputDialog::getText(parentWindow(), r.title, r.prompt, QLineEdit::Normal, r.initial, ok);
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
// it is unset. Tabs and line breaks inside a text are written as \t and \n.
// The file is made readable by its user alone.
void logShown(const QString& title, const QString& text, const QString& answer) {
  const QString path = qEnvironmentVariable("QUENLAC_MESSAGE_LOG");
  if (path.isEmpty()) return;
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Append, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) return;
  closeToOthers(f.handle());
  auto flat = [](QString s) {
    return s.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('\t'), QLatin1String("\\t"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"));
  };
  f.write((flat(title) + QLatin1Char('\t') + flat(text) + QLatin1Char('\t') + flat(answer) + QLatin1Char('\n')).toUtf8());
}
}

void setResponder(Responder* r) { g_responder = r; }
Responder* responder() { return g_responder ? g_responder : &g_user; }

Answer show(const QString& text, const QString& title, Buttons buttons, Icon icon) {
  const Answer a = responder()->message(Message{title, text, icon, buttons});
  logShown(title, text, QString::fromUtf8(answerName(a)));
  return a;
}

void info(const QString& text, const QString& title) { show(text, title, Buttons::Ok, Icon::Information); }
void error(const QString& text, const QString& title) { show(text, title, Buttons::Ok, Icon::Critical); }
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

void repaint() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

bool installToolkitTranslations() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return false;
  // Owned by the application object: gone with it.
  static QPointer<QTranslator> installed;
  if (installed) return true;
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
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  g_waitRepainting = false;
}

}  // namespace qn::ui
