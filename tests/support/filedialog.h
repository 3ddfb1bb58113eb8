#pragma once
// Looks at a file dialog as the clerk sees it, without running it: shown
// (not executed, so nothing waits for an answer), on a folder of a few files,
// in its detail view.

#include <QString>
#include <QStringList>

class QFileDialog;
class QTreeView;

namespace qn::test {

// A folder of the kinds of entries a file dialog lists: a folder, a database
// of a few KB, a database of a few hundred bytes and a text file, made in
// `folder` (which must exist).
void fillSampleFolder(const QString& folder);

// The texts of its own that `dialog` shows in English, each with where it
// stands: a word of Latin letters with a small letter in it ("KiB", "Folder",
// "Dec", "Detail View") in its title, captions, buttons and their tips, the
// menu of its list, its places, the headings of its list and the size, kind
// and date of every entry of `folder`. The names of files and folders, the
// paths and the filter captions are the user's and the program's and are
// not looked at. The dialog is shown on `folder` in its detail view, looked
// at once it lists the folder, and hidden again; a dialog that does not list
// the folder is reported too.
QStringList englishOfFileDialog(QFileDialog& dialog, const QString& folder);

// Shows `dialog` on `folder` in its detail view and waits until its list
// holds every entry of the folder with its kind; the list, or nullptr (with
// the dialog hidden again) when it has none or does not list the folder in
// time.
QTreeView* showListing(QFileDialog& dialog, const QString& folder);

}  // namespace qn::test
