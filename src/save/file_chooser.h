#pragma once

#include "state/extension_guard.h"

class QString;

namespace forms {
class ComboBox;
class DirListBox;
class DriveListBox;
class FileListBox;
class TextBox;
} // namespace forms

namespace save {

// The steps that every window with a file chooser (a drive list, a directory list, a file list
// and maybe a name box) runs from its own handlers, so that the lists move together the same
// way everywhere. Each window passes its own controls.
namespace file_chooser {

// A drive was chosen: the directory list opens its root, and its own change handler moves the
// file list along. A drive that cannot be read leaves both lists where they were, silently.
void openChosenDrive(const forms::DriveListBox& drives, forms::DirListBox& directories);

// The directory list's path changed: the file list shows the open directory, nothing selected.
void followDirectory(const forms::DirListBox& directories, forms::FileListBox& files);

// A file was chosen: its name, without directory, goes into the name box (whose change
// handler then runs with the caret at 0).
void takeChosenFile(const forms::FileListBox& files, forms::TextBox& nameBox);

// Re-reads the file list when the window becomes active, so that it shows the disk as it is.
void rereadFiles(forms::FileListBox& files);

// The save window's filter: exactly its HTML caption gives "*.htm;*.html", any other text
// "*.*".
QString saveFilterPattern(const QString& filterText);
void applySaveFilter(const forms::ComboBox& filter, forms::FileListBox& files);

// The extension guard of a name box at one of its moments: the box locks while the caret
// stands within the name's extension, and unlocks when it stands further left.
void guardExtension(forms::TextBox& nameBox, state::GuardMoment moment);
// Keys whose editing action would remove part of the extension (a word, a line) are refused,
// and so are a cut and a paste that would leave the name without it, whatever the platform's
// key bindings make of them.
void refuseRemovalsFromExtension(forms::TextBox& nameBox);

// The file the chooser points at: the directory list's path and the name box's text, joined
// with the platform's separator; the name is taken as typed.
QString chosenFilePath(const forms::DirListBox& directories, const forms::TextBox& nameBox);

} // namespace file_chooser
} // namespace save
