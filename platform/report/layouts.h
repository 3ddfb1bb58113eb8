#pragma once
// The registry of layouts: every printout of the program is known here by its
// layout name (`rpt請款明細表_xp` …) with a function that makes it as its print
// procedure does, before the rows are handed over. A layout registers itself
// in the file that builds it, beside its constructor:
//
//   rpt客戶名冊資料表2::rpt客戶名冊資料表2() { … }
//   QN_REGISTER_LAYOUT(rpt客戶名冊資料表2);
//
// and a layout made with arguments, or in several variants, names each one:
//
//   QN_REGISTER_LAYOUTS(送貨單, {{"rpt送貨單1_xp", [] { return std::make_unique<rpt送貨單1_xp>(QString()); }}});
//
// A layout is linked into the program with the window that prints it, and its
// registration with it, so the registry holds every layout the program has;
// the printout tests go over the whole registry.

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

#include "platform/report/report.h"

namespace qn::report {

using LayoutFactory = std::function<std::unique_ptr<Report>()>;

// Makes `name` known; a second registration of the same name replaces the first.
void registerLayout(const QString& name, LayoutFactory make);
// Every registered name, sorted.
QStringList registeredLayouts();
// A new layout of that name; nullptr when unknown.
std::unique_ptr<Report> makeLayout(const QString& name);

// Registers at start-up (a static object of the layout's own file).
struct LayoutRegistration {
  LayoutRegistration(std::initializer_list<std::pair<const char*, LayoutFactory>> layouts);
};
}  // namespace qn::report

#define QN_REGISTER_LAYOUT(Class)                                       \
  [[maybe_unused]] static const ::qn::report::LayoutRegistration qn_layout_registration_##Class{ \
      {#Class, [] { return std::unique_ptr<::qn::report::Report>(std::make_unique<Class>()); }}}
#define QN_REGISTER_LAYOUTS(Tag, ...) \
  [[maybe_unused]] static const ::qn::report::LayoutRegistration qn_layout_registration_##Tag{__VA_ARGS__}
