/*
 * Takes the user's place behind ui::setResponder: requests are answered from the front of their
 * queues, and messages are recorded. onMessage, onFile and onPrinter run before the answer is
 * taken, so a callback can still queue the answer to the request it sees.
 */
#include "tests/support/scripted.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "platform/base/units.h"

namespace qn::test {

void startAsProgram() {
  fonts::install();
  ui::installToolkitTranslations();
}

ScriptedResponder::ScriptedResponder() { ui::setResponder(this); }
ScriptedResponder::~ScriptedResponder() { ui::setResponder(nullptr); }

QStringList ScriptedResponder::texts() const {
  QStringList out;
  for (const auto& m : messages_) out << m.text;
  return out;
}

ui::Answer ScriptedResponder::message(const ui::Message& m) {
  messages_ << m;
  if (onMessage) onMessage(m);
  if (!answers_.isEmpty()) return answers_.dequeue();
  switch (m.buttons) {
    case ui::Buttons::YesNo:
    case ui::Buttons::YesNoCancel: return ui::Answer::Yes;
    default: return ui::Answer::Ok;
  }
}

QString ScriptedResponder::file(const ui::FileRequest& r) {
  ++fileRequests_;
  if (onFile) onFile(r);
  return files_.isEmpty() ? QString() : files_.dequeue();
}

bool ScriptedResponder::printer(QPrinter& p) {
  ++printerRequests_;
  if (onPrinter) onPrinter(p);
  // Without a clerk, an unscripted request is declined, unlike a message. Once set, the clerk goes
  // before any queued printer answers.
  if (!printerClerk_) return printers_.isEmpty() ? false : printers_.dequeue();
  // The user's own responder runs the dialog; the clerk takes it over once
  // it is the modal window, however long it takes to show.
  QTimer watch;
  watch.setInterval(20);
  // The timer fires inside the modal dialog's own event loop, while the printer() call below is
  // blocked. It stops before the clerk runs, so the clerk gets the dialog once.
  QObject::connect(&watch, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    watch.stop();
    printerClerk_(*dialog);
  });
  watch.start();
  // With this object still installed, the next call would come straight back here.
  ui::setResponder(nullptr);
  const bool accepted = ui::responder()->printer(p);
  ui::setResponder(this);
  return accepted;
}

void ScriptedResponder::pressPrint(QPrintDialog& dialog) {
  auto* buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
  QPushButton* print = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
  if (!print) {
    // Never left open: the test would wait for it for ever.
    dialog.reject();
    QTest::qFail("the printer dialog has no Print button", __FILE__, __LINE__);
    return;
  }
  print->click();
}

QString ScriptedResponder::input(const ui::InputRequest&, bool* ok) {
  // Unscripted input counts as cancelled.
  if (inputs_.isEmpty()) {
    if (ok) *ok = false;
    return {};
  }
  auto [text, accepted] = inputs_.dequeue();
  if (ok) *ok = accepted;
  return text;
}
}
