/*
 * Shows a list of backups with their time, identity, model type and direction. The user can open
 * one or show the folder that holds them. The constructor fills the tree from the list's rows and
 * keeps each row's path in m_paths at the same index, so a row's position picks its file. When the
 * list comes with an empty message, the tree is hidden and the message is shown instead. The
 * window size comes from the columns' width and the rows' height, bounded by the minimum size and
 * the work area, and the dialog is centred over the main window.
 */
#include "app/qt/backups_dialog.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "app/qt/text_label.h"
#include "dialogs/qt/list_columns.h"
#include "dialogs/qt/work_area.h"
#include "dialogs/window_placement.h"
#include "platform/qt/qt_text.h"

namespace {

// The smallest the dialog is made: room for the folder line and a few backups.
constexpr int kBackupsMinimumWidth = 520;
constexpr int kBackupsMinimumHeight = 260;

}  // namespace

cuiQtBackupsDialog::cuiQtBackupsDialog(const datBackupList& list, const QFont& font,
                                       QWidget* mainWindow, const cmcRect& workArea,
                                       std::function<bool(const std::string& path)> open)
    : QDialog(mainWindow), m_folder(list.folder), m_openBackup(std::move(open)) {
    setFont(font);
    setWindowTitle(FromCoreText(list.caption));
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    auto* folder = new QHBoxLayout;
    QLabel* folderLabel = WrappedTextLabel(FromCoreText(list.folderLabel), this);
    // The folder caption stays on one line, and only the path beside it wraps and takes the spare
    // width.
    folderLabel->setWordWrap(false);
    folder->addWidget(folderLabel);
    QLabel* folderPath = WrappedTextLabel(FromCorePath(list.folder), this);
    // The path label is named by the caption, so a screen reader says what the path is.
    folderPath->setAccessibleName(folderLabel->text());
    folder->addWidget(folderPath, 1);
    layout->addLayout(folder);

    m_list = new QTreeWidget(this);
    m_list->setColumnCount(static_cast<int>(list.columns.size()));
    QStringList captions;
    for (const std::string& column : list.columns)
        captions << FromCoreText(column);
    m_list->setHeaderLabels(captions);
    m_list->setAccessibleName(FromCoreText(list.caption));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAlternatingRowColors(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Each row gives four texts, and m_paths gets the row's path at the same position, which
    // OpenCurrent relies on.
    for (const datBackupRow& row : list.rows) {
        m_list->addTopLevelItem(new QTreeWidgetItem(
            QStringList{FromCoreText(row.when), FromCoreText(row.identity),
                        FromCoreText(row.modelType), FromCoreText(row.direction)}));
        m_paths.push_back(row.path);
    }
    FitColumns(*m_list);
    layout->addWidget(m_list, 1);
    // A non-empty empty message replaces the list; any rows stay in the hidden tree.
    if (!list.emptyMessage.empty()) {
        m_list->hide();
        m_empty = WrappedTextLabel(FromCoreText(list.emptyMessage), this);
        m_empty->setAlignment(Qt::AlignCenter);
        layout->addWidget(m_empty, 1);
        // The focus starts on Close: a screen reader hears why there is nothing to open.
        setAccessibleDescription(m_empty->text());
    }

    auto* buttons = new QDialogButtonBox(this);
    m_open = buttons->addButton(FromCoreText(list.openButton), QDialogButtonBox::ActionRole);
    m_showFolder =
        buttons->addButton(FromCoreText(list.showFolderButton), QDialogButtonBox::ActionRole);
    m_close = buttons->addButton(FromCoreText(list.closeButton), QDialogButtonBox::RejectRole);
    // No button becomes the default just by taking the focus, so only the one chosen next answers
    // Enter.
    for (QPushButton* button : {m_open, m_showFolder, m_close})
        button->setAutoDefault(false);
    m_open->setEnabled(list.canOpen);
    m_showFolder->setEnabled(list.canShowFolder);
    (list.canOpen ? m_open : m_close)->setDefault(true);
    connect(m_open, &QPushButton::clicked, this, [this] { OpenCurrent(); });
    connect(m_showFolder, &QPushButton::clicked, this, [this] { ShowFolder(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Activating a row (a double click, or Enter on the row) opens the current row, as the Open
    // button does.
    connect(m_list, &QTreeWidget::itemActivated, this, [this] { OpenCurrent(); });
    layout->addWidget(buttons);

    // Selecting the first row lets Open work at once, without a click first.
    if (m_list->topLevelItemCount() > 0) m_list->setCurrentItem(m_list->topLevelItem(0));
    const int frame = 2 * m_list->frameWidth();
    // The width is the columns' total width plus both frame edges plus a vertical scroll bar's
    // width, so every column fits side by side.
    const int listWidth =
        m_list->header()->length() + frame + m_list->verticalScrollBar()->sizeHint().width();
    // The height allows for every row at the first row's height, which uniform row heights make
    // the same for all. For example, 10 rows of 20 px under a 24 px header with a 1 px frame give
    // 24 + 200 + 2 = 226.
    const int listHeight = m_list->header()->sizeHint().height() +
                           m_list->topLevelItemCount() * m_list->sizeHintForRow(0) + frame;
    const QSize hint = sizeHint();
    const QSize listHint = m_list->isHidden() ? QSize() : m_list->sizeHint();
    // The list's own size hint is swapped for the computed size inside the dialog's hint, and the
    // width never goes below the dialog's hint. FitListWindow then applies the minimum size and
    // the work area.
    const clsWindowSize size =
        FitListWindow(std::max(hint.width(), hint.width() - listHint.width() + listWidth),
                      hint.height() - listHint.height() + (m_list->isHidden() ? 0 : listHeight),
                      kBackupsMinimumWidth, kBackupsMinimumHeight, workArea);
    resize(size.width, size.height);
    // Without a main window, or when its frame is invalid, the dialog is centred over the work
    // area instead.
    const QRect owner = mainWindow != nullptr ? mainWindow->frameGeometry() : QRect();
    const clsWindowPlace place = CentreOverOwner(owner.isValid() ? CoreRectOf(owner) : workArea,
                                                 size.width, size.height, workArea);
    move(place.left, place.top);
    (m_list->isHidden() ? static_cast<QWidget*>(m_close) : m_list)->setFocus();
}

void cuiQtBackupsDialog::OpenCurrent() {
    const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
    // indexOfTopLevelItem gives -1 when there is no current item. That case, a row past the paths,
    // or no open callback does nothing.
    if (row < 0 || static_cast<size_t>(row) >= m_paths.size() || !m_openBackup) return;
    // The dialog closes only when the callback reports that the backup opened; on false it stays
    // open for another choice.
    if (m_openBackup(m_paths[static_cast<size_t>(row)])) accept();
}

void cuiQtBackupsDialog::ShowFolder() {
    // The folder goes to the desktop's default handler as a local file URL, and the result is not
    // checked.
    QDesktopServices::openUrl(QUrl::fromLocalFile(FromCorePath(m_folder)));
}
