#pragma once
// Every message box, question, input box, file dialog and printer dialog of
// the program goes through here. In the program the user answers; in tests a
// responder answers from a script and records what was shown.

#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <memory>

class QFileDialog;
class QPrinter;
class QWidget;

namespace qn::ui {

enum class Icon { None, Information, Question, Warning, Critical };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry };

struct Message {
  QString title;
  QString text;
  Icon icon = Icon::None;
  Buttons buttons = Buttons::Ok;
  // Lines listed under the text, in a list that scrolls when they are many
  // (the box always fits the screen); none for a plain box.
  QStringList list;
  // What the box says for the administrator alone (an engine's own message
  // in English): never shown, written to the message log with the box.
  QString detail;
  // A completion notice ("資料儲存完畢!" and its kin: the work asked for is
  // done). It takes the keys the clerk typed ahead of it, as the Enter typed
  // during a save is meant for it. Every other box of 確定 alone says that
  // something did not happen (an input error, a refused save, a failed
  // print) and takes only keys typed once it has been on the screen for a
  // moment: the keys typed before then were meant for what the clerk
  // expected, and are dropped.
  bool completion = false;
};

// What went wrong, as a box tells it: the clerk's words, which the box
// shows, and the detail for the administrator alone (an engine's own message
// in English, the file it concerns), which goes to the message log with the
// box. A failure told later (once the hourglass is gone, under the title of
// the work that failed) is carried as one, never as the two joined, so that
// the engine's English never reaches the clerk's screen.
struct Failure {
  QString words;
  QString detail;
  bool isEmpty() const { return words.isEmpty() && detail.isEmpty(); }
};

// The failure an exception reports: the words and detail of an error that
// keeps them apart (a database's, a printout's: TwoPartError); for any other
// exception, one sentence in the clerk's words that the work was not done
// ("程式內部發生錯誤, …"), its own text (what()) the detail. An exception
// whose text is meant for the clerk is therefore a TwoPartError.
Failure failureOf(const std::exception& e);

struct FileRequest {
  enum Kind { Open, Save, Folder } kind = Open;
  QString title;
  QString initial;  // folder or suggested file
  QString filter;   // "文字檔 (*.txt)"
  bool askReplace = true;  // Save: ask before an existing file is replaced
};

struct InputRequest {
  QString title;
  QString prompt;
  QString initial;
};

class Responder {
 public:
  virtual ~Responder() = default;
  virtual Answer message(const Message& m) = 0;
  // The chosen path, "" when cancelled.
  virtual QString file(const FileRequest& r) = 0;
  // True when the user accepted the printer dialog (the printer may be set up).
  virtual bool printer(QPrinter& p) = 0;
  // The typed text; *ok false when cancelled.
  virtual QString input(const InputRequest& r, bool* ok) = 0;
};

// The file dialog of a request, as the user gets it: the toolkit's own dialog
// (never the desktop's, whose texts follow the desktop's language), titled,
// started and filtered as asked, its list giving sizes ("12.5 KB", "300 位元組")
// and dates in Chinese. The user responder runs it modally and takes the first
// selected file on acceptance; a test may show it to look at it.
std::unique_ptr<QFileDialog> fileDialog(const FileRequest& r, QWidget* parent = nullptr);

// Installs a responder in place of the user (tests); nullptr puts the user back.
// The caller keeps ownership.
void setResponder(Responder* r);
Responder* responder();

Answer show(const QString& text, const QString& title, Buttons buttons = Buttons::Ok, Icon icon = Icon::None);
// A box with the lines of `list` under its text, in a scrolling list.
Answer showList(const QString& text, const QStringList& list, const QString& title, Buttons buttons = Buttons::Ok,
                Icon icon = Icon::None);
// An information box titled "訊息" unless told.
void info(const QString& text, const QString& title = QStringLiteral("訊息"));
// A completion notice (Message::completion), with the lines of `list` under
// its text when there are any, and the information icon unless told (a
// conversion that left rows out warns with the list of them).
void done(const QString& text, const QString& title = QStringLiteral("訊息"), const QStringList& list = {},
          Icon icon = Icon::Information);
// An error box titled "錯誤" unless told.
void error(const QString& text, const QString& title = QStringLiteral("錯誤"));
// An error box that shows `text`; `detail`, for the administrator (see
// Message::detail), goes to the message log, or without one to the error
// channel.
void error(const QString& text, const QString& title, const QString& detail);
// An error box that tells `failure`: its words shown, its detail logged.
void error(const Failure& failure, const QString& title = QStringLiteral("錯誤"));
// A box of its own buttons and icon that tells `failure` the same way.
Answer show(const Failure& failure, const QString& title, Buttons buttons = Buttons::Ok, Icon icon = Icon::None);
// A Yes/No question; true for Yes.
bool ask(const QString& text, const QString& title, Icon icon = Icon::Question);

QString openFile(const QString& title, const QString& initial, const QString& filter);
// `askReplace` false: an existing file chosen is replaced without a question.
QString saveFile(const QString& title, const QString& initial, const QString& filter, bool askReplace = true);
QString chooseFolder(const QString& title, const QString& initial);
bool printDialog(QPrinter& printer);
QString input(const QString& prompt, const QString& title, const QString& initial, bool* ok);

// The hourglass pointer for as long as the object lives; restored on every way out.
class Hourglass {
 public:
  Hourglass();
  ~Hourglass();
  Hourglass(const Hourglass&) = delete;
  Hourglass& operator=(const Hourglass&) = delete;
};

// Lets the window system repaint during a long loop.
void repaint();

// Loads the toolkit's own Traditional Chinese texts (qtbase_zh_TW.qm of the
// Qt translations installed with the system), so that the printer, file and
// message dialogs of the toolkit and its standard buttons speak the user's
// language like the program's own messages; the few texts of the file list
// that file lacks ("Folder", "Drive") come from the program, and Taiwan's
// locale becomes the default, so that the file list names the kinds of files
// in Chinese. Call once after the application object exists; true when the
// texts were found and are in use.
bool installToolkitTranslations();

// While the database waits for another workstation (the database's wait hook,
// installed at start-up): keeps the windows painted and their timers running,
// user input held back until the wait is over, and once the wait passes half a
// second shows the hourglass and a small notice "正在等候其他工作站完成存檔…"
// over the active window, with the seconds waited. `waitedMs` -1 ends the wait.
void databaseWait(int waitedMs);
// The notice's text after `waitedMs` of waiting.
QString databaseWaitText(int waitedMs);
}
