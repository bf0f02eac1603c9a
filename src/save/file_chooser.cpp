/*
 * Free functions that hold no state of their own: each takes the window's controls and forwards to
 * them or to the state layer. A drive choice reaches the file list only through the window's own
 * directory Change handler, which calls followDirectory. The lock is worked out again at every
 * Change, KeyDown and KeyPress, so a caret that has moved takes effect at the next one.
 */
#include "save/file_chooser.h"

#include <QString>

#include "forms/combo_box.h"
#include "forms/dir_list_box.h"
#include "forms/drive_list_box.h"
#include "forms/file_list_box.h"
#include "forms/key_removal.h"
#include "forms/text_box.h"
#include "state/file_paths.h"

namespace save::file_chooser {

void openChosenDrive(const forms::DriveListBox& drives, forms::DirListBox& directories) {
    // A drive without a medium, not ready or gone is no error here: the lists stay put.
    directories.setPath(drives.drive());
}

void followDirectory(const forms::DirListBox& directories, forms::FileListBox& files) {
    // The open directory is read as the entry at the list's current index.
    files.setPath(directories.list(directories.listIndex()));
}

void takeChosenFile(const forms::FileListBox& files, forms::TextBox& nameBox) {
    nameBox.setText(files.fileName());
}

void rereadFiles(forms::FileListBox& files) {
    files.Refresh();
}

QString saveFilterPattern(const QString& filterText) {
    return filterText == QLatin1String("HTML Files (*.htm, *.html)")
               ? QStringLiteral("*.htm;*.html")
               : QStringLiteral("*.*");
}

void applySaveFilter(const forms::ComboBox& filter, forms::FileListBox& files) {
    files.setPattern(saveFilterPattern(filter.text()));
}

void guardExtension(forms::TextBox& nameBox, state::GuardMoment moment) {
    // Example: after setText("untitled.htm") the caret is at 0, left of the extension, so the box
    // unlocks.
    nameBox.setLocked(state::extensionGuardLocks(nameBox.text(), nameBox.selStart(), moment));
}

void refuseRemovalsFromExtension(forms::TextBox& nameBox) {
    // The check is stored in the box it reads, so the reference lives as long as the check; it
    // sees the text as it is before the key acts. Deletions are judged by their range, cuts and
    // pastes by the text they would leave.
    nameBox.setRemovalCheck([&nameBox](const forms::KeyRemoval& removal, const QString& after) {
        return removal.kind == forms::KeyRemoval::Kind::Deletion
                   ? state::extensionGuardRefusesRemoval(nameBox.text(), removal.range.start,
                                                         removal.range.end)
                   : state::extensionGuardRefusesCutOrPaste(nameBox.text(), after);
    });
}

QString chosenFilePath(const forms::DirListBox& directories, const forms::TextBox& nameBox) {
    // The directory and name come only from the two controls; the drive list plays no part here.
    return state::composeFilePath(directories.path(), nameBox.text(), state::nativePathStyle());
}

} // namespace save::file_chooser
