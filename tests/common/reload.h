#pragma once
// 還原 after a refused save, as the clerk meets it: the window asks, No keeps
// what was typed, Yes shows what is stored now.

#include <QStringList>
#include <QtTest>
#include <functional>

#include "tests/support/scripted.h"

namespace qn::test {

// `press` presses the window's 還原 key or button and `screen` reads what the
// window shows. Answered No, the question `question` (title "還原詢問") is
// asked and the screen still shows `typed`; answered Yes, it is asked again
// and the screen shows `stored`. The responder is left cleared. The caller
// stops when QTest::currentTestFailed().
inline void reloadAsked(ScriptedResponder& ui, const std::function<void()>& press,
                        const std::function<QStringList()>& screen, const QStringList& typed, const QStringList& stored,
                        const QString& question = QStringLiteral("確定要還原此筆資料?")) {
  QVERIFY(typed != stored);  // else No and Yes could not be told apart
  QCOMPARE(screen(), typed);
  for (const ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
    ui.clear();
    ui.answer(answer);
    press();
    QCOMPARE(ui.texts(), QStringList{question});
    QCOMPARE(ui.lastTitle(), QStringLiteral("還原詢問"));
    QCOMPARE(ui.messages().last().buttons, ui::Buttons::YesNo);
    QCOMPARE(screen(), answer == ui::Answer::No ? typed : stored);
  }
  ui.clear();
}

}  // namespace qn::test
