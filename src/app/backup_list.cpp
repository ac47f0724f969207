/*
 * Turns the backups in their folder into the texts of the backups window. Captions, column
 * headings and button labels are lines of the overlay store, fetched by key and line number.
 * ComposeBackupList gets the folder and its entries through indBackups and hands the entries to
 * BackupRows. BackupRows fetches the read and write words once and asks the caller's
 * clsUtcOffsetAt for the offset at each backup's own moment.
 */
#include "app/backup_list.h"

#include "app/radio_text.h"
#include "overlay/gtex.h"

namespace {

// Line 0 the caption, 1 the folder's caption, 2 to 5 the column captions, 6 a read, 7 a write.
constexpr const char* kListKey = "GI_Backups_List";
constexpr int32_t kCaptionLine = 0;
constexpr int32_t kFolderLine = 1;
constexpr int32_t kFirstColumnLine = 2;
constexpr int32_t kColumnCount = 4;
constexpr int32_t kReadLine = 6;
constexpr int32_t kWriteLine = 7;
constexpr const char* kEmptyKey = "GI_Backups_Empty";
constexpr const char* kButtonsKey = "GI_Backups_Buttons";  // Open, Show Folder, Close

}  // namespace

std::vector<datBackupRow> BackupRows(cmcGTex& gtex, const std::vector<datBackupEntry>& entries,
                                     const clsUtcOffsetAt& utcOffsetAt) {
    // Fetched once before the loop, then shared by every row.
    const std::string readText = gtex.GetLine(kListKey, kReadLine);
    const std::string writeText = gtex.GetLine(kListKey, kWriteLine);
    std::vector<datBackupRow> rows;
    rows.reserve(entries.size());
    for (const datBackupEntry& entry : entries) {
        datBackupRow row;
        row.path = entry.path;
        // Asked at each backup's own time, so backups made on either side of a time-zone change
        // each show the offset in force when they were made.
        row.when = BackupLocalTimeText(entry.seconds, utcOffsetAt(entry.seconds));
        row.identity = IdentityText(gtex, entry.identity);
        row.modelType = ModelTypeText(gtex, entry.modelType);
        row.direction = entry.direction == clsBackupDirection::kRead ? readText : writeText;
        rows.push_back(std::move(row));
    }
    return rows;
}

datBackupList ComposeBackupList(cmcGTex& gtex, const indBackups& backups,
                                const clsUtcOffsetAt& utcOffsetAt) {
    datBackupList list;
    list.caption = gtex.GetLine(kListKey, kCaptionLine);
    list.folder = backups.Folder();
    list.folderLabel = gtex.GetLine(kListKey, kFolderLine);
    for (int32_t i = 0; i < kColumnCount; ++i)
        list.columns.push_back(gtex.GetLine(kListKey, kFirstColumnLine + i));
    list.rows = BackupRows(gtex, backups.List(), utcOffsetAt);
    // Set only when there are no rows, so the message stays "" while backups exist.
    if (list.rows.empty()) list.emptyMessage = GetMultiLineText(gtex, kEmptyKey);
    list.canOpen = !list.rows.empty();
    // Checked separately from the rows: the folder may exist and still hold no backup names.
    list.canShowFolder = backups.FolderExists();
    list.openButton = gtex.GetLine(kButtonsKey, 0);
    list.showFolderButton = gtex.GetLine(kButtonsKey, 1);
    list.closeButton = gtex.GetLine(kButtonsKey, 2);
    return list;
}
