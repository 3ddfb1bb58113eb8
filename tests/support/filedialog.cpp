/*
 * Shows a QFileDialog on a folder without executing it and searches its visible wording for
 * English. englishOfFileDialog gets its list from showListing, which returns it only when the rows
 * match what listable reads from the disk. The texts of the rows are therefore read from a
 * complete list. The dialog stays visible while its texts are collected, because hidden labels,
 * buttons and combo boxes are skipped, and it is hidden at the end.
 */
#include "tests/support/filedialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListView>
#include <QRegularExpression>
#include <QSet>
#include <QTreeView>
#include <QUrl>
#include <QtTest>

namespace qn::test {

namespace {

void write(const QString& path, qsizetype bytes) {
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(QByteArray(bytes, 'x'));
}

// The entries of `folder` the dialog lists: folders, and the files its chosen
// filter takes (all of them when it names none).
QSet<QString> listable(QFileDialog& dialog, const QString& folder) {
  // Left empty, this lets every file through, as for a filter without brackets.
  QStringList patterns;
  // The patterns are in the filter's last brackets ("文字檔 (*.txt)").
  const QRegularExpression inBrackets(QStringLiteral("\\(([^()]*)\\)\\s*$"));
  const auto match = inBrackets.match(dialog.selectedNameFilter());
  // A filter ending in "(*.txt *.csv)" gives the two patterns "*.txt" and "*.csv".
  if (match.hasMatch()) patterns = match.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  QDir::Filters kinds = QDir::AllDirs | QDir::NoDotAndDotDot;
  if (!dialog.testOption(QFileDialog::ShowDirsOnly)) kinds |= QDir::Files;
  QSet<QString> out;
  QDir dir(folder);
  for (const QFileInfo& e : dir.entryInfoList(kinds))
    if (e.isDir() || patterns.isEmpty() || QDir::match(patterns, e.fileName())) out << e.fileName();
  return out;
}
}  // namespace

void fillSampleFolder(const QString& folder) {
  QDir(folder).mkpath(QStringLiteral("舊資料"));
  // 3000 and 300 lie on either side of 1024, so the size column has to show a larger unit as well
  // as plain bytes.
  write(folder + QStringLiteral("/備份.mdb"), 3000);
  write(folder + QStringLiteral("/空白.mdb"), 300);
  write(folder + QStringLiteral("/客戶資料.txt"), 1200);
}

QTreeView* showListing(QFileDialog& dialog, const QString& folder) {
  dialog.setDirectory(folder);
  dialog.setViewMode(QFileDialog::Detail);
  dialog.show();
  if (!QTest::qWaitForWindowExposed(&dialog)) return nullptr;
  auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!list || !list->model()) {
    dialog.hide();
    return nullptr;
  }
  QAbstractItemModel* files = list->model();
  // Listed once every entry is there with its kind.
  const QSet<QString> expected = listable(dialog, folder);
  // Names are compared as sets, so the sort order does not matter, but a missing or an extra row
  // keeps the wait going.
  auto listed = [&] {
    const QModelIndex root = list->rootIndex();
    QSet<QString> names;
    for (int r = 0; r < files->rowCount(root); ++r) {
      // Column 2 holds the kind; while it is empty for a row, the model has not finished with that
      // entry.
      if (files->index(r, 2, root).data().toString().isEmpty()) return false;
      names << files->index(r, 0, root).data().toString();
    }
    return names == expected;
  };
  // qWaitFor keeps the event loop running, which the file model needs to deliver its rows; a plain
  // sleep would never see them arrive.
  if (!QTest::qWaitFor(listed, 10000)) {
    dialog.hide();
    return nullptr;
  }
  return list;
}

QStringList englishOfFileDialog(QFileDialog& dialog, const QString& folder) {
  QStringList found;
  // One small letter is required: "2.93 KiB" matches at "KiB", while "KB" or "MDB" passes. A text
  // is reported once, with its first such word.
  const QRegularExpression english(QStringLiteral("[A-Za-z]*[a-z][A-Za-z]*"));
  auto look = [&](const QString& where, const QString& text) {
    const auto word = english.match(text);
    if (word.hasMatch()) found << QStringLiteral("%1: \"%2\" (%3)").arg(where, text, word.captured(0));
  };

  QTreeView* list = showListing(dialog, folder);
  // The failure is returned as an entry, so an empty result means the folder was listed and
  // nothing was found.
  if (!list) return {QStringLiteral("the dialog does not show, has no list of files or does not list %1").arg(folder)};
  QAbstractItemModel* files = list->model();

  look(QStringLiteral("title"), dialog.windowTitle());
  for (QLabel* l : dialog.findChildren<QLabel*>())
    if (l->isVisible()) look(QStringLiteral("caption %1").arg(l->objectName()), l->text());
  for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>()) {
    if (!b->isVisible()) continue;
    look(QStringLiteral("button %1").arg(b->objectName()), b->text());
    look(QStringLiteral("tip of %1").arg(b->objectName()), b->toolTip());
  }
  // The filters are the program's captions and the folder list holds paths.
  for (QComboBox* c : dialog.findChildren<QComboBox*>()) {
    if (!c->isVisible() || c->objectName() == QStringLiteral("fileTypeCombo") ||
        c->objectName() == QStringLiteral("lookInCombo"))
      continue;
    for (int i = 0; i < c->count(); ++i) look(QStringLiteral("list %1").arg(c->objectName()), c->itemText(i));
  }
  // Actions are read without a visibility check, since the menu that holds them is not open.
  for (QAction* a : dialog.findChildren<QAction*>()) look(QStringLiteral("menu"), a->text());
  // The places: the computer by name, the folders by their own names.
  if (auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar")); places && places->model())
    for (int r = 0; r < places->model()->rowCount(); ++r) {
      const QModelIndex place = places->model()->index(r, 0);
      // The computer's URL has an empty path, so its caption is looked at; a folder's URL has a
      // path and is skipped.
      if (place.data(Qt::UserRole + 1).toUrl().path().isEmpty()) look(QStringLiteral("place"), place.data().toString());
    }
  for (int c = 0; c < files->columnCount(list->rootIndex()); ++c)
    look(QStringLiteral("heading"), files->headerData(c, Qt::Horizontal).toString());
  const QModelIndex root = list->rootIndex();
  for (int r = 0; r < files->rowCount(root); ++r) {
    const QString name = files->index(r, 0, root).data().toString();
    // Starts at 1 because column 0 is the entry's own name, used here only to say where a text
    // stands.
    for (int c = 1; c < files->columnCount(root); ++c)
      look(QStringLiteral("%1, %2").arg(name, files->headerData(c, Qt::Horizontal).toString()),
           files->index(r, c, root).data().toString());
  }
  dialog.hide();
  return found;
}

}  // namespace qn::test
