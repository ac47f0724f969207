#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "app/backup_list.h"
#include "platform/host.h"

class QLabel;
class QPushButton;
class QTreeWidget;

// File > Backups: the automatic backups of radio memories, newest first, with their date (local
// time), the radio (identity and model type) and when each was kept. Open brings the chosen
// backup in as a new untitled document (after the usual question about unsaved changes) and
// closes the list; Show Folder opens the backup folder in the desktop's file manager; Close (or
// Escape) closes. Enter and a double click open the current backup. A folder without backups
// says so in place of the list.
class cuiQtBackupsDialog : public QDialog {
public:
    // open: opens a backup's path and answers whether it did.
    cuiQtBackupsDialog(const datBackupList& list, const QFont& font, QWidget* mainWindow,
                       const cmcRect& workArea, std::function<bool(const std::string& path)> open);

    QTreeWidget* List() const { return m_list; }
    QLabel* EmptyMessage() const { return m_empty; }  // none while there are backups
    QPushButton* OpenButton() const { return m_open; }
    QPushButton* ShowFolderButton() const { return m_showFolder; }
    QPushButton* CloseButton() const { return m_close; }

private:
    void OpenCurrent();
    void ShowFolder();

    std::string m_folder;
    std::vector<std::string> m_paths;
    std::function<bool(const std::string&)> m_openBackup;
    QTreeWidget* m_list = nullptr;
    QLabel* m_empty = nullptr;
    QPushButton* m_open = nullptr;
    QPushButton* m_showFolder = nullptr;
    QPushButton* m_close = nullptr;
};
