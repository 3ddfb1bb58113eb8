#pragma once
// Answers every dialog of the program from a script and records what was shown.

#include <QList>
#include <QQueue>
#include <QStringList>

#include "platform/ui/dialogs.h"

class QPrintDialog;

namespace qn::test {

// The look the program starts with: its fonts (Chinese, 10 points by default)
// and the toolkit's Chinese texts and locale, as the program's start-up sets
// them. Call once after the application object exists.
void startAsProgram();

class ScriptedResponder : public ui::Responder {
 public:
  ScriptedResponder();   // installs itself
  ~ScriptedResponder() override;  // puts the user back

  // Answers for the next questions, in order; a message with no scripted
  // answer gets Ok (or Yes for a question) and is still recorded.
  void answer(ui::Answer a) { answers_.enqueue(a); }
  void answerFile(const QString& path) { files_.enqueue(path); }
  void answerInput(const QString& text, bool ok = true) { inputs_.enqueue({text, ok}); }
  void answerPrinter(bool accept) { printers_.enqueue(accept); }
  // From here on the printer dialog is the toolkit's own, as the user gets it
  // (QPrintDialog over the print server's queues, modal), handed to `clerk`
  // once it shows: what a clerk does in it (picks a queue, sets the copies, …)
  // and its Print or Cancel button (pressPrint). Its answer is the request's.
  void answerPrinterWithDialog(std::function<void(QPrintDialog&)> clerk) { printerClerk_ = std::move(clerk); }
  // Presses the dialog's Print button, as the clerk does.
  static void pressPrint(QPrintDialog& dialog);

  const QList<ui::Message>& messages() const { return messages_; }
  QStringList texts() const;
  QString lastText() const { return messages_.isEmpty() ? QString() : messages_.last().text; }
  QString lastTitle() const { return messages_.isEmpty() ? QString() : messages_.last().title; }
  int fileRequests() const { return fileRequests_; }
  int printerRequests() const { return printerRequests_; }
  void clear() { messages_.clear(); }
  // Called when the printer dialog would show, before it is answered (a test
  // picks or looks at the queue as a clerk would in the dialog).
  std::function<void(QPrinter&)> onPrinter;
  // Called when a file dialog would show, before it is answered (a test looks
  // at the dialog the request makes, ui::fileDialog, as the clerk would see it).
  std::function<void(const ui::FileRequest&)> onFile;
  // Called whenever a message is shown (e.g. to check the pointer state).
  std::function<void(const ui::Message&)> onMessage;

  ui::Answer message(const ui::Message& m) override;
  QString file(const ui::FileRequest& r) override;
  bool printer(QPrinter& p) override;
  QString input(const ui::InputRequest& r, bool* ok) override;

 private:
  QList<ui::Message> messages_;
  QQueue<ui::Answer> answers_;
  QQueue<QString> files_;
  QQueue<std::pair<QString, bool>> inputs_;
  QQueue<bool> printers_;
  std::function<void(QPrintDialog&)> printerClerk_;
  int fileRequests_ = 0;
  int printerRequests_ = 0;
};
}
