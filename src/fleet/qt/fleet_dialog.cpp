/*
 * Builds the fleet programming window and runs one job in it: three file fields, a checkable port
 * list, three options, a tree of radio rows that gives way to a problems box, a summary line and
 * Start, Cancel and Close. UpdateControls sends the current field and tick state through
 * FleetWindowControls and enables the controls from its answer. Start has m_job prepare the files,
 * then either shows the problems or starts the job on the ticked ports with this window as its
 * watcher. While the job runs, a timer repaints every row, and the job's RadioChanged and JobEnded
 * calls repaint one row or end the run. Escape and Close cancel a running job instead of closing
 * the window.
 */
#include "fleet/qt/fleet_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/radio_controller.h"
#include "base/settings.h"
#include "dialogs/qt/list_columns.h"
#include "dialogs/qt/work_area.h"
#include "dialogs/window_placement.h"
#include "fleet/fleet_texts.h"
#include "overlay/gtex.h"
#include "platform/qt/qt_text.h"

namespace {

// Room for the fields, a few ports and four radios with their notes.
constexpr int kFleetDialogWidth = 760;
constexpr int kFleetDialogHeight = 640;
// The port list shows this many ports without scrolling, whatever the style's row height.
constexpr int kVisiblePorts = 4;

// The caption is read with GetFirstLine; the label and button texts are read one line at a time,
// with the enums below as line indices.
constexpr const char* kFleetCaptionKey = "GI_Fleet_Caption";
constexpr const char* kFleetLabelsKey = "GI_Fleet_Labels";
constexpr const char* kFleetButtonsKey = "GI_Fleet_Buttons";
constexpr const char* kFleetTableDialogKey = "GI_Fleet_TableDialog";  // extension, filter

// The lines of kFleetLabelsKey and kFleetButtonsKey.
enum FleetLabel {
    // The values count from 0 and are used directly as line numbers of kFleetLabelsKey, so moving
    // an enumerator changes which text a control shows.
    kTemplateLabel,
    kTableLabel,
    kLogLabel,
    kPortsLabel,
    kHighSpeedLabel,
    kIdentityChangeLabel,
    kMatchByMmsiLabel,
    kRadiosLabel,
    kProblemsLabel
};
// These are line indices into kFleetButtonsKey, from kBrowseTemplate at 0 to kCloseButton at 4.
enum FleetButton { kBrowseTemplate, kBrowseTable, kStartButton, kCancelButton, kCloseButton };

// The port number an item of the port list stands for.
constexpr int kPortNumberRole = Qt::UserRole;
// The port's name is kept beside its number so that Start can build each datFleetPortSpec from the
// item's data, whatever text the item shows.
constexpr int kPortNameRole = Qt::UserRole + 1;

datFileDialog CsvDialog(cmcGTex& gtex, const char* key, const std::string& folder) {
    datFileDialog dialog;
    dialog.defaultExtension = gtex.GetLine(key, 0);
    dialog.filter = gtex.GetLine(key, 1);
    dialog.initialFolder = folder;
    return dialog;
}

}  // namespace

// m_clock is declared before m_job, so it is already constructed when m_job receives it by
// reference.
cuiQtFleetDialog::cuiQtFleetDialog(const Links& links, const QFont& font, QWidget* mainWindow,
                                   const cmcRect& workArea)
    : QDialog(mainWindow), m_links(links), m_job(links.main, links.gtex, links.timers, m_clock) {
    cmcGTex& gtex = links.gtex;
    // label and button return one translated line of the label or button texts, picked by a
    // FleetLabel or FleetButton value.
    const auto label = [&](int line) { return FromCoreText(gtex.GetLine(kFleetLabelsKey, line)); };
    const auto button = [&](int line) {
        return FromCoreText(gtex.GetLine(kFleetButtonsKey, line));
    };
    setFont(font);
    setWindowTitle(FromCoreText(gtex.GetFirstLine(kFleetCaptionKey)));
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);

    // The three files, each with its Browse button.
    auto* files = new QGridLayout;
    // Each file takes one grid row: the caption in column 0 and the edit in column 1. The buddy
    // lets the caption's access key focus the edit, and the edit's accessible name is the caption
    // without access-key marks.
    const auto addFile = [&](int row, int text, QLineEdit*& edit) {
        auto* caption = new QLabel(label(text), this);
        edit = new QLineEdit(this);
        caption->setBuddy(edit);
        edit->setAccessibleName(WithoutAccessKeys(caption->text()));
        files->addWidget(caption, row, 0);
        files->addWidget(edit, row, 1);
    };
    // The Browse button goes in column 2. Turning off auto-default keeps Enter on Start, and the
    // field's name as its description tells a screen reader which file it browses for.
    const auto addBrowse = [&](int row, int text, QLineEdit* edit,
                               void (cuiQtFleetDialog::*browse)()) {
        auto* browseButton = new QPushButton(button(text), this);
        browseButton->setAutoDefault(false);
        browseButton->setAccessibleDescription(edit->accessibleName());
        connect(browseButton, &QPushButton::clicked, this, browse);
        files->addWidget(browseButton, row, 2);
    };
    addFile(0, kTemplateLabel, m_template);
    addBrowse(0, kBrowseTemplate, m_template, &cuiQtFleetDialog::BrowseTemplate);
    addFile(1, kTableLabel, m_table);
    addBrowse(1, kBrowseTable, m_table, &cuiQtFleetDialog::BrowseTable);
    // The log follows the table; a log of the user's own is typed.
    addFile(2, kLogLabel, m_log);
    // Only the column of edits takes extra width when the window grows.
    files->setColumnStretch(1, 1);
    layout->addLayout(files);
    if (!links.main.IsUntitled()) m_template->setText(FromCorePath(links.main.GetDocumentPath()));
    // Problems found in the files no longer stand once the files change.
    connect(m_template, &QLineEdit::textChanged, this, [this] {
        if (m_problems->isVisible()) ShowProblems({});
        UpdateControls();
    });
    // The log path is derived from the table until the user types a log; an empty table empties
    // the log.
    connect(m_table, &QLineEdit::textChanged, this, [this](const QString& table) {
        if (!m_logChosen) {
            // The blocker stops m_log's textChanged while the derived path is written; the
            // UpdateControls call at the end of this slot covers that change.
            const QSignalBlocker quiet(m_log);
            m_log->setText(table.isEmpty() ? QString()
                                           : FromCorePath(DefaultFleetLogPath(ToCorePath(table))));
        }
        if (m_problems->isVisible()) ShowProblems({});
        UpdateControls();
    });
    // textEdited fires only for the user's own edits, not for setText, so only typing sets
    // m_logChosen. No shown code clears it again.
    connect(m_log, &QLineEdit::textEdited, this, [this] { m_logChosen = true; });
    connect(m_log, &QLineEdit::textChanged, this, [this] { UpdateControls(); });

    // The ports, and the options of the job.
    auto* choices = new QHBoxLayout;
    auto* ports = new QVBoxLayout;
    auto* portsCaption = new QLabel(label(kPortsLabel), this);
    m_portList = new QListWidget(this);
    portsCaption->setBuddy(m_portList);
    m_portList->setAccessibleName(WithoutAccessKeys(portsCaption->text()));
    // Every port choice becomes a checkable item that starts unticked, with its number and name
    // stored in their roles for Start.
    for (const datFleetPortChoice& choice : FleetPortChoices(links.ports)) {
        auto* item = new QListWidgetItem(FromCoreText(choice.text), m_portList);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        item->setData(kPortNumberRole, choice.number);
        item->setData(kPortNameRole, FromCoreText(choice.name));
    }
    // The minimum height is four row heights plus the frame on both edges; for example, 20-pixel
    // rows and a 1-pixel frame give 82 pixels. An empty list is skipped because sizeHintForRow(0)
    // needs a row.
    if (m_portList->count() > 0) {
        m_portList->setCurrentRow(0);
        m_portList->setMinimumHeight(m_portList->sizeHintForRow(0) * kVisiblePorts +
                                     2 * m_portList->frameWidth());
    }
    // Ticking or unticking a port emits itemChanged, so Start's enabling follows the number of
    // ticked ports.
    connect(m_portList, &QListWidget::itemChanged, this, [this] { UpdateControls(); });
    ports->addWidget(portsCaption);
    ports->addWidget(m_portList);
    choices->addLayout(ports, 1);
    auto* options = new QVBoxLayout;
    m_highSpeed = new QCheckBox(label(kHighSpeedLabel), this);
    // The high-speed box starts from the saved setting, ticked when comSpeedHigh is nonzero.
    m_highSpeed->setChecked(links.main.Settings().comSpeedHigh != 0);
    m_identityChange = new QCheckBox(label(kIdentityChangeLabel), this);
    m_matchByMmsi = new QCheckBox(label(kMatchByMmsiLabel), this);
    // The space, as tall as the ports caption, lines the first check box up with the top of the
    // port list.
    options->addSpacing(portsCaption->sizeHint().height());
    for (QCheckBox* box : {m_highSpeed, m_identityChange, m_matchByMmsi})
        options->addWidget(box);
    options->addStretch(1);
    choices->addLayout(options);
    layout->addLayout(choices, 1);

    // The radios of the job, or the problems of a table that cannot be programmed.
    auto* radiosCaption = new QLabel(label(kRadiosLabel), this);
    // m_listCaption is kept so that ShowProblems can switch its text and buddy between the radio
    // tree and the problems box.
    m_listCaption = radiosCaption;
    layout->addWidget(radiosCaption);
    m_radios = new QTreeWidget(this);
    radiosCaption->setBuddy(m_radios);
    QStringList captions;
    // The header comes from FleetColumnTexts, and ShowRadio fills columns by index from
    // FleetRowTexts, so the two must give the same columns.
    for (const std::string& caption : FleetColumnTexts(gtex))
        captions << FromCoreText(caption);
    m_radios->setHeaderLabels(captions);
    m_radios->setAccessibleName(WithoutAccessKeys(radiosCaption->text()));
    m_radios->setRootIsDecorated(false);
    m_radios->setUniformRowHeights(true);
    m_radios->setAlternatingRowColors(true);
    m_radios->setAllColumnsShowFocus(true);
    m_radios->setSelectionMode(QAbstractItemView::SingleSelection);
    m_radios->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_radios->header()->setStretchLastSection(true);
    // The radio tree and the problems box share one stretch of 2, and ShowProblems keeps exactly
    // one of them visible.
    layout->addWidget(m_radios, 2);
    m_problems = new QPlainTextEdit(this);
    m_problems->setReadOnly(true);
    m_problems->setAccessibleName(label(kProblemsLabel));
    m_problems->hide();
    // The problems box starts hidden, so the radio tree shows first.
    layout->addWidget(m_problems, 2);
    m_summary = new QLabel(this);
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_summary);

    // Start and Cancel take ActionRole, so pressing them neither accepts nor rejects the dialog.
    // Close takes RejectRole, and the box's rejected signal goes to the reject override, which
    // cancels a running job instead of closing.
    auto* buttons = new QDialogButtonBox(this);
    m_start = buttons->addButton(button(kStartButton), QDialogButtonBox::ActionRole);
    m_cancel = buttons->addButton(button(kCancelButton), QDialogButtonBox::ActionRole);
    m_close = buttons->addButton(button(kCloseButton), QDialogButtonBox::RejectRole);
    for (QPushButton* each : {m_start, m_cancel, m_close})
        each->setAutoDefault(false);
    // Auto-default is off on all three buttons, so Start alone stays the default and Enter starts
    // the job.
    m_start->setDefault(true);
    connect(m_start, &QPushButton::clicked, this, [this] { Start(); });
    // Cancel only asks the job to stop; the buttons change when the job calls JobEnded.
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_job.Cancel(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // The timer is started by Start and stopped by JobEnded.
    m_progress = new QTimer(this);
    connect(m_progress, &QTimer::timeout, this, [this] { ShowProgress(); });

    // The window is centred over the main window's frame when that frame is valid, otherwise over
    // the work area.
    const QRect owner = mainWindow != nullptr ? mainWindow->frameGeometry() : QRect();
    // FitListWindow is given the wanted 760 x 640 and half of it, 380 x 320, along with the work
    // area.
    const clsWindowSize size =
        FitListWindow(kFleetDialogWidth, kFleetDialogHeight, kFleetDialogWidth / 2,
                      kFleetDialogHeight / 2, workArea);
    resize(size.width, size.height);
    const clsWindowPlace place = CentreOverOwner(owner.isValid() ? CoreRectOf(owner) : workArea,
                                                 size.width, size.height, workArea);
    move(place.left, place.top);
    // The controls are enabled once here, before any signal arrives; Start stays disabled until
    // the fields and ticks allow it.
    UpdateControls();
    m_template->setFocus();
}

cuiQtFleetDialog::~cuiQtFleetDialog() = default;

// Fields that hold only spaces count as empty, because each text is trimmed before the test.
// tickedPorts counts the ticked items from 0.
void cuiQtFleetDialog::UpdateControls() {
    datFleetWindowState state;
    state.hasTemplate = !m_template->text().trimmed().isEmpty();
    state.hasTable = !m_table->text().trimmed().isEmpty();
    state.hasLog = !m_log->text().trimmed().isEmpty();
    for (int i = 0; i < m_portList->count(); ++i)
        state.tickedPorts += m_portList->item(i)->checkState() == Qt::Checked ? 1 : 0;
    state.running = m_job.IsRunning();
    const datFleetWindowControls controls = FleetWindowControls(state);
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_template, m_table, m_log, m_portList, m_highSpeed, m_identityChange, m_matchByMmsi})
        widget->setEnabled(controls.editable);
    // The Browse buttons are not kept as members, so they are found as every QPushButton child
    // other than the three dialog buttons. Any other push button added to the window would also
    // follow editable.
    for (QPushButton* browse : findChildren<QPushButton*>()) {
        if (browse != m_start && browse != m_cancel && browse != m_close)
            browse->setEnabled(controls.editable);
    }
    m_start->setEnabled(controls.start);
    m_cancel->setEnabled(controls.stop);
    m_close->setEnabled(controls.close);
}

// A second Start during a run does nothing. Prepare reads the files before any port is used, so a
// table that fails shows only its problems and nothing starts.
void cuiQtFleetDialog::Start() {
    if (m_job.IsRunning()) return;
    const datFleetSetup setup =
        m_job.Prepare(ToCorePath(m_template->text().trimmed()),
                      ToCorePath(m_table->text().trimmed()), ToCorePath(m_log->text().trimmed()));
    if (!setup.Ok()) {
        ShowProblems(setup.lines);
        // From Start, the keyboard and a screen reader go on to what is wrong.
        m_problems->setFocus();
        return;
    }
    // Only ticked ports are used, in list order, and each one shares the one serial backend from
    // m_links.
    std::vector<datFleetPortSpec> ports;
    for (int i = 0; i < m_portList->count(); ++i) {
        const QListWidgetItem* item = m_portList->item(i);
        if (item->checkState() != Qt::Checked) continue;
        ports.push_back({ToCoreText(item->data(kPortNameRole).toString()),
                         item->data(kPortNumberRole).toInt(), &m_links.serial});
    }
    datFleetOptions options;
    options.highSpeed = m_highSpeed->isChecked();
    options.allowIdentityChange = m_identityChange->isChecked();
    options.matchByMmsi = m_matchByMmsi->isChecked();
    // Clearing the problems brings the radio tree back. One row is added per ticked port, with its
    // name in column 0; ShowRadio later finds rows by the job's radio index.
    ShowProblems({});
    m_radios->clear();
    for (const datFleetPortSpec& port : ports)
        m_radios->addTopLevelItem(new QTreeWidgetItem(QStringList{FromCoreText(port.name)}));
    // The summary, timer, control update and focus follow only when the job has started.
    if (!m_job.Start(ports, options, this)) return;
    m_summary->setText(FromCoreText(FleetRunningText(m_links.gtex, TallyFleet(Radios()))));
    m_progress->start(kFleetProgressMs);
    UpdateControls();
    m_radios->setFocus();
}

// An empty list shows the radio tree under the radios caption; a non-empty one shows its lines,
// one per line, under the problems caption. The summary is cleared either way.
void cuiQtFleetDialog::ShowProblems(const std::vector<std::string>& lines) {
    QStringList texts;
    for (const std::string& line : lines)
        texts << FromCoreText(line);
    m_problems->setPlainText(texts.join(QLatin1Char('\n')));
    m_problems->setVisible(!lines.empty());
    m_radios->setVisible(lines.empty());
    m_listCaption->setText(FromCoreText(
        m_links.gtex.GetLine(kFleetLabelsKey, lines.empty() ? kRadiosLabel : kProblemsLabel)));
    // The cast gives the conditional one pointer type, because QTreeWidget* and QPlainTextEdit*
    // share no other common type here.
    m_listCaption->setBuddy(lines.empty() ? static_cast<QWidget*>(m_radios) : m_problems);
    m_summary->clear();
}

// Copies every radio of the job, in index order, so that TallyFleet can count them.
std::vector<datFleetRadio> cuiQtFleetDialog::Radios() {
    std::vector<datFleetRadio> radios;
    for (size_t i = 0; i < m_job.RadioCount(); ++i)
        radios.push_back(m_job.Radio(i));
    return radios;
}

// A watcher call repaints only the radio that changed.
void cuiQtFleetDialog::RadioChanged(size_t index) {
    ShowRadio(index);
}

// An index with no row returns without touching the job. The tip goes on the last column, and the
// columns are refitted after every repaint.
void cuiQtFleetDialog::ShowRadio(size_t index) {
    QTreeWidgetItem* item = m_radios->topLevelItem(static_cast<int>(index));
    if (item == nullptr) return;
    const datFleetRadio& radio = m_job.Radio(index);
    const datFleetRowTexts texts = FleetRowTexts(m_links.gtex, radio);
    for (size_t column = 0; column < texts.size(); ++column)
        item->setText(static_cast<int>(column), FromCoreText(texts[column]));
    item->setToolTip(static_cast<int>(texts.size()) - 1,
                     FromCoreText(FleetRowTip(m_links.gtex, radio)));
    FitColumns(*m_radios);
}

// The timer repaints every row. The summary is rewritten only while the job runs, so it does not
// overwrite the ended text that JobEnded sets.
void cuiQtFleetDialog::ShowProgress() {
    for (size_t i = 0; i < m_job.RadioCount(); ++i)
        ShowRadio(i);
    if (m_job.IsRunning())
        m_summary->setText(FromCoreText(FleetRunningText(m_links.gtex, TallyFleet(Radios()))));
}

// Stopping the timer first means no poll repaints after the final repaint below.
void cuiQtFleetDialog::JobEnded() {
    m_progress->stop();
    for (size_t i = 0; i < m_job.RadioCount(); ++i)
        ShowRadio(i);
    m_summary->setText(
        FromCoreText(FleetEndedText(m_links.gtex, TallyFleet(Radios()), m_job.LogPath())));
    // The job's own callback is still running: the buttons follow once it has returned.
    QTimer::singleShot(0, this, [this] { UpdateControls(); });
}

// The template is chosen with the main window's own file dialog; a cancelled dialog returns an
// empty path and leaves the field as it was.
void cuiQtFleetDialog::BrowseTemplate() {
    const std::string path = m_links.host.AskOpenPath(m_links.main.CloneFileDialog());
    if (!path.empty()) m_template->setText(FromCorePath(path));
}

// The table dialog opens in the same folder as the main window's file dialog, with the table's own
// extension and filter.
void cuiQtFleetDialog::BrowseTable() {
    const std::string path = m_links.host.AskOpenPath(CsvDialog(
        m_links.gtex, kFleetTableDialogKey, m_links.main.CloneFileDialog().initialFolder));
    if (!path.empty()) m_table->setText(FromCorePath(path));
}

// While a job runs, Escape and the close box only cancel it; closing takes a second reject once
// the job has ended.
void cuiQtFleetDialog::reject() {
    if (m_job.IsRunning()) {
        m_job.Cancel();
        return;
    }
    QDialog::reject();
}
