#pragma once
// Every registered window of the program over a fresh database, with the
// administrator signed in and every box answered by the scripted responder.

#include <memory>

#include "app/windows.h"
#include "core/globals.h"
#include "core/registry.h"
#include "tests/support/scripted.h"
#include "tests/support/tempdb.h"

namespace qn::test {

struct AllWindows {
  TempDatabase db;
  ScriptedResponder ui;
  AllWindows() {
    core::resetGlobals();
    g連線字串 = db.connectionString();
    g使用者 = g管理者 = QStringLiteral("admin");
    registerAllWindows();
  }
};

}  // namespace qn::test
