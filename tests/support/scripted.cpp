#include "tests/support/scripted.h"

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
  return printers_.isEmpty() ? false : printers_.dequeue();
}

QString ScriptedResponder::input(const ui::InputRequest&, bool* ok) {
  if (inputs_.isEmpty()) {
    if (ok) *ok = false;
    return {};
  }
  auto [text, accepted] = inputs_.dequeue();
  if (ok) *ok = accepted;
  return text;
}
}
