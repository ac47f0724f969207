/*
 * Implements the main controller: it holds the working image and its saved, template and compare
 * copies, the page tree and the open page, and it routes commands and events to them. The
 * constructor points the text overlays at the model's files, picks a working directory, sizes the
 * images and registers the tick and the event listener. Setup follows once a frame exists: it
 * loads the template for the stored model type, starts the undo history and builds the tree. After
 * that, the tick opens a page whenever none is open and runs the deferred warning checks.
 */
#include "app/main_controller.h"

#include "app/edit_step.h"
#include "app/edit_step_names.h"
#include "app/environ.h"
#include "app/image_identity.h"
#include "app/initial_window.h"
#include "app/radio_text.h"
#include "app/recovery_keeper.h"
#include "base/event_manager.h"
#include "model/address_range.h"
#include "model/cell_request.h"
#include "model/clone_file.h"
#include "overlay/gtex.h"
#include "platform/fatal.h"
#include "platform/path_parts.h"
#include "platform/string_format.h"

namespace {

constexpr const char* kAppTitleKey = "GI_Sys_AppTitle";
constexpr const char* kUntitledName = "Untitled";
constexpr const char* kSelfCheckText = "Self Check Error.\nEEPROM Map is too large.";

}  // namespace

cuiMain::cuiMain(const datControllerLinks& links, const std::string& modelName, int32_t imageSize)
    : m_environ(links.environment),
      m_gtex(links.gtex),
      m_helpGTex(links.helpGTex),
      m_events(links.events),
      m_host(links.host),
      m_timers(links.timers),
      m_clock(links.clock),
      m_imageSize(imageSize),
      m_cloneMan(links.serial, links.timers, links.clock, links.host, links.gtex,
                 links.environment.Settings(), links.facts),
      m_connectionCheck(links.serial, links.timers, links.clock, links.facts, links.gtex),
      m_choiceLists(links.choices) {
    // Overlay files are looked up next to the executable: for a model name X, the texts come from
    // X.OVL and the help from XH.OVL.
    const std::string folder = ProgramFolder();
    m_gtex.SetSourceFile(StringPrintf("%s%s.OVL", folder.c_str(), modelName.c_str()));
    m_helpGTex.SetSourceFile(StringPrintf("%s%sH.OVL", folder.c_str(), modelName.c_str()));

    // The working directory falls back from the stored one to the documents folder and then to the
    // current directory, each time only when the earlier one is empty.
    m_workingDirectory = m_environ.Settings().currentDirectory;
    if (m_workingDirectory.empty()) m_workingDirectory = m_host.DocumentsFolder();
    if (m_workingDirectory.empty()) m_workingDirectory = m_host.CurrentDirectory();

    // The template starts as a copy of the sized working image, so it already has the right size
    // before Setup loads into it.
    m_working.SetSize(m_imageSize);
    m_template.Assign(m_working);

    m_tick = cmcTask::Create(links.timers);
    m_tick->SetCallback([this](cmcTask&) { OnTick(); });
    m_events.AddListener(&cuiMain::OnEvent, this);
    SetEngineHost(this);
    // The qualified call runs cuiMain's own Reset during construction.
    cuiMain::Reset();
}

cuiMain::~cuiMain() {
    // The keeper's timer goes before the images it copies.
    m_recovery.reset();
    SetEngineHost(nullptr);
    m_tick->SetInterval(-1);
    m_events.RemoveListener(&cuiMain::OnEvent, this);
}

void cuiMain::Reset() {
    SetModelCodes(0, 0);
    // Radio replies are checked here: model information by CheckModelReply and read images by
    // CheckReadImage.
    m_cloneMan.SetInfoCheck([this](dst_CDrv_Result& result) { CheckModelReply(result); });
    m_cloneMan.SetReadCheck([this](dst_CDrv_Result& result) { CheckReadImage(result); });
}

bool cuiMain::StartConnectionCheck(int32_t port, const std::string& device,
                                   cmcConnectionCheck::StepDone stepDone,
                                   cmcConnectionCheck::Completion completion) {
    if (m_cloneMan.IsBusy()) return false;
    // The connection check is given the expected model and sub codes, plus a lambda that looks up
    // model type names in the text overlay.
    const datExpectedRadio expected{m_modelCode, m_subCode, [this](int32_t modelType) {
                                        return ModelTypeText(m_gtex, modelType);
                                    }};
    return m_connectionCheck.Start(port, device, expected, std::move(stepDone),
                                   std::move(completion));
}

void cuiMain::SetModelCodes(int32_t modelCode, int32_t subCode) {
    m_modelCode = modelCode;
    m_subCode = subCode;
}

void cuiMain::Setup(cuiFrame* frame, const std::vector<std::string>&) {
    m_frame = frame;
    int32_t& modelType = m_environ.Settings().modelType;
    // A stored model type outside 0 ... kModelTypeCount-1 becomes 0, and the change is written
    // into the settings through the reference.
    if (modelType < 0 || modelType >= kModelTypeCount) modelType = 0;
    LoadTemplate(modelType);

    // A session starts from the template, marked as saved, with a fresh undo history and a compare
    // image equal to the template.
    m_working.Assign(m_template);
    MarkSaved();
    m_editHistory.Reset(m_working, CurrentDocument());
    CloseSheet();
    m_compare.Assign(m_template);

    m_events.Send(cmcEvCode::SettingsChanged, 0, 0);
    BuildTree();

    // The memory map compiled into the cell value engine addresses a full radio image.
    if (m_imageSize < kImageSize) FatalError(kSelfCheckText);
    // Without a frame the tick stays off.
    if (m_frame) m_tick->SetInterval(kControllerTickMs);
    // Recovery is offered only when a frame exists to ask through, but the keeper starts either
    // way and is told whether the document already differs from its saved state.
    if (m_recovery) {
        if (m_frame) OfferRecovery();
        m_recovery->Start(IsModified());
    }
}

void cuiMain::BuildTree() {
    if (!m_frame) return;
    // Resetting before CreateTree means the old and the new tree never exist together.
    m_tree.reset();
    m_tree = m_frame->CreateTree();
    m_tree->CheckWarnings();
    CloseSheet();
    m_tree->Show();
    m_events.Send(cmcEvCode::SheetsChanged, 0, 0);
    m_tree->SelectFirstNode();
}

bool cuiMain::IsForeignImage(const cmcEeprom&) {
    return true;
}

bool cuiMain::IsNewerImage(const cmcEeprom&) {
    return false;
}

void cuiMain::SyncModelToImage(cmcEeprom&) {}

void cuiMain::NormaliseImage(cmcEeprom&, int32_t) {}

std::unique_ptr<cuiSheetView> cuiMain::CreateSheet(const datSheetOpening& opening) {
    return m_frame ? m_frame->CreateSheet(opening) : nullptr;
}

bool cuiMain::MayWriteRadio() {
    return true;
}

void cuiMain::OnAboutKey(char) {}

int32_t cuiMain::ModelType() const {
    return m_environ.Settings().modelType;
}

void cuiMain::LoadTemplate(int32_t modelType) {
    // A template that cannot be read is fatal, and the message names the path, built the same way
    // ReadInitialImage builds it.
    if (!ReadInitialImage(modelType, m_template, true)) {
        const std::string path = ProgramFolder() + m_gtex.GetLine("GI_App_InitialFile", modelType);
        FatalError(StringPrintf("Cannot open '%s'.", path.c_str()));
    }
    NormaliseImage(m_template, 0);
}

bool cuiMain::ReadInitialImage(int32_t modelType, cmcEeprom& image, bool report) {
    const std::string path = ProgramFolder() + m_gtex.GetLine("GI_App_InitialFile", modelType);
    // The image is resized to the working image's size before loading, so a loaded template or
    // copy matches it.
    if (image.GetSize() != m_working.GetSize()) image.SetSize(m_working.GetSize());
    cmcClnFile file;
    file.SetImage(image);
    file.SetModelCode(m_modelCode);
    file.SetSubCode(m_subCode);
    // Only files whose map revision equals kMapRevision are accepted.
    file.SetMapRevisionCheck([](int32_t revision) { return revision == kMapRevision; });
    if (report) file.SetReporter([this](CloneFileResult result) { ShowFileError(result); });
    // Load must return kOk and IsForeignImage must return false for the image.
    return file.Load(path, kCloneFileRanges) == CloneFileResult::kOk && !IsForeignImage(image);
}

void cuiMain::ChangeModel(int32_t modelType, bool ask) {
    // Choosing the current model type does nothing, not even ask.
    if (modelType == ModelType()) return;
    if (ask && Message(GetMultiLineText(m_gtex, "GI_AppMess_ChangeModel"), cmcMessageIcon::Warning,
                       cmcMessageButtons::OkCancel) != cmcMessageAnswer::Ok) {
        return;
    }
    // Asked, it starts a new document: one step that Undo turns back, model type and all.
    std::optional<indEditStep> step;
    if (ask) {
        step.emplace(*this, DocumentStepName(m_gtex, clsDocumentStep::kModel,
                                             m_gtex.GetLine("GI_AppInd_Model", modelType)));
        step->ReplacesDocument();
    }
    // The setting changes before the template loads. Without ask the working image stays as it is,
    // and only the template and the tree follow the new type.
    m_environ.Settings().modelType = modelType;
    LoadTemplate(modelType);
    if (ask) {
        m_working.Assign(m_template);
        MarkSaved();
        SetDocumentPath("");
        DocumentReplaced();
    }
    BuildTree();
}

// A page reopens where it was left: the grid place remembered under its name is passed on, and a
// pending font change is handed over once and then cleared.
void cuiMain::OpenSheet(const std::string& name) {
    CloseSheet();
    datSheetOpening opening;
    opening.name = name;
    if (const datGridPlace* place = m_history.Find(name)) opening.place = *place;
    opening.fontChanged = m_fontChanged;
    m_fontChanged = false;
    m_sheet = CreateSheet(opening);
    // Without a frame CreateSheet gives null, and no page is open.
    if (!m_sheet) return;
    m_sheetName = name;
    m_sheet->Show();
    SheetOpened();
    // Focus returns to the grid only if it had focus when the last page closed; a page with a
    // disabled grid sends focus to the tree instead.
    if (m_gridHadFocus) {
        if (m_sheet->IsGridEnabled()) {
            m_sheet->FocusGrid();
        } else if (m_tree) {
            m_tree->Focus();
        }
    }
}

void cuiMain::CloseSheet() {
    if (!m_sheet) return;
    // Place and focus are remembered only while the grid shows, and m_gridHadFocus counts as true
    // when there is no tree.
    if (m_sheet->IsGridShowing()) {
        m_history.Remember(m_sheetName, m_sheet->GridPlace());
        m_gridHadFocus = !m_tree || !m_tree->IsActiveControl();
    }
    m_sheet.reset();
    m_sheetName.clear();
}

void cuiMain::ScheduleWarningCheck() {
    // The timer is created once and started again on each call.
    if (!m_warningRecheck) m_warningRecheck = std::make_unique<cmcTick>(m_clock);
    m_warningRecheck->Start(kWarningRecheckMs);
}

void cuiMain::OnTick() {
    // With no page open and a visible frame, the tick opens one: the tree's selected node, or,
    // when there is no tree, the newest page in the history. This is how ReopenSheet rebuilds a
    // page in a new font.
    if (!m_sheet && m_frame && m_frame->IsVisible()) {
        if (m_tree) {
            m_tree->ActivateSelectedNode();
        } else if (!m_history.IsEmpty()) {
            OpenSheet(m_history.NewestName());
        }
    }
    if (m_warningRecheck && m_warningRecheck->HasExpired()) {
        // The timer is reset before the check runs, so a ScheduleWarningCheck during the check
        // creates a new timer.
        m_warningRecheck.reset();
        if (m_tree) m_tree->CheckWarnings();
        m_events.Post(cmcEvCode::WarningsRecomputed, 0, 0);
    }
}

bool cuiMain::IsModified() {
    // A document counts as modified when flagged or when its bytes differ from the saved copy, so
    // returning to the saved bytes clears the state only while the flag is unset.
    return m_unsaved || m_working.Differs(m_saved);
}

void cuiMain::MarkSaved() {
    m_saved.Assign(m_working);
    m_unsaved = false;
    DocumentChanged();
}

void cuiMain::MarkModified() {
    m_unsaved = true;
    DocumentChanged();
}

std::string cuiMain::GetDocumentPath() const {
    if (!m_documentPath.empty()) return m_documentPath;
    // Without a path, the document is called Untitled inside the working directory, and the
    // caption shows that name.
    return WithTrailingSeparator(m_workingDirectory) + kUntitledName;
}

void cuiMain::SetDocumentPath(const std::string& path) {
    m_documentPath = path;
    DocumentChanged();
}

void cuiMain::UpdateCaption() {
    m_caption = FileNameOf(GetDocumentPath()) + " - " + m_gtex.GetFirstLine(kAppTitleKey);
    if (m_frame) m_frame->SetCaption(m_caption);
}

cmcRect cuiMain::InitialWindowRect() {
    return PlaceInitialWindow(m_environ.Settings(), m_host.WorkArea());
}

bool cuiMain::QueryClose() {
    // Closing is refused while the clone manager is busy, and also when the user cancels the save
    // question.
    if (m_cloneMan.IsBusy()) return false;
    return ConfirmSaveChanges(false) != cmcMessageAnswer::Cancel;
}

void cuiMain::OnClose() {
    // Geometry is stored only when the host reports the window rectangle; the width and height
    // come from its edges.
    if (const std::optional<cmcRect> rect = m_host.MainWindowRect()) {
        datSettings& settings = m_environ.Settings();
        settings.left = rect->left;
        settings.top = rect->top;
        settings.width = rect->right - rect->left;
        settings.height = rect->bottom - rect->top;
        if (m_frame) settings.splitterV = m_frame->TreePanelWidth();
    }
    // What the next start picks up when the user wants it to.
    m_environ.Settings().lastDocument = m_documentPath;
    m_environ.Settings().lastPage = m_sheetName;
    m_tick->SetInterval(-1);
    // The window closes only when the changes were saved or given up.
    if (m_recovery) m_recovery->Discard();
    m_sheet.reset();
    m_sheetName.clear();
    m_tree.reset();
}

std::string cuiMain::Text(const std::string& key, int32_t line) {
    return m_gtex.GetLine(key, line);
}

bool cuiMain::Confirm(const std::string& key) {
    return Message(GetMultiLineText(m_gtex, key), cmcMessageIcon::Warning,
                   cmcMessageButtons::OkCancel) == cmcMessageAnswer::Ok;
}

void cuiMain::RunCommand(clsHostCommand command, int32_t argument, const std::string& text) {
    switch (command) {
        case clsHostCommand::FileNew:
            NewDocument();
            break;
        case clsHostCommand::FileOpen:
            OpenDocument();
            break;
        case clsHostCommand::FileSave:
            SaveDocument();
            break;
        case clsHostCommand::FileSaveAs:
            SaveAsDocument();
            break;
        case clsHostCommand::OpenRecentFile: {
            // An entry with an empty path opens nothing.
            const std::string path = m_environ.Recent().Path(argument);
            if (!path.empty()) OpenPath(path);
            break;
        }
        case clsHostCommand::ReopenSheet:
            // The tick builds the page again, in the new font size.
            m_fontChanged = true;
            CloseSheet();
            break;
        case clsHostCommand::ChangeModel:
            ChangeModel(argument, true);
            break;
        case clsHostCommand::OpenSheet:
            OpenSheet(text);
            break;
        case clsHostCommand::Undo:
            Undo();
            break;
        case clsHostCommand::Redo:
            Redo();
            break;
        default:
            // Any other command goes to the frame, and nothing happens when there is no frame.
            if (m_frame) m_frame->RunWindowCommand(command, argument, text);
            break;
    }
}

datSettings& cuiMain::Settings() {
    return m_environ.Settings();
}

std::string cuiMain::RecentDisplayName(int32_t entry) {
    return m_environ.Recent().DisplayName(entry, m_workingDirectory);
}

bool cuiMain::CanPrintCurrentSheet() {
    return m_sheet && m_sheet->CanPrint();
}

void cuiMain::OpenSelectionList(const clsCellCall& call, const std::string& sheetKey, int32_t label,
                                int32_t value) {
    if (m_frame) m_frame->OpenSelectionList(call, sheetKey, label, value);
}

void cuiMain::OpenEntryDialog(const clsCellCall& call, const std::string& text, int32_t mode) {
    if (m_frame) m_frame->OpenEntryDialog(call, text, mode);
}

cmcMessageAnswer cuiMain::Message(const std::string& text, cmcMessageIcon icon,
                                  cmcMessageButtons buttons) {
    return m_host.ShowMessage(m_gtex.GetFirstLine(kAppTitleKey), text, icon, buttons);
}

std::string cuiMain::ProgramFolder() {
    return WithTrailingSeparator(FolderOf(m_host.ExecutablePath()));
}

void cuiMain::AdoptDocument(const std::string& path) {
    // The document's folder becomes the working directory and is stored in the settings, and the
    // path moves to the front of the recent list.
    m_workingDirectory = FolderOf(path);
    m_environ.Settings().currentDirectory = m_workingDirectory;
    SetDocumentPath(path);
    m_environ.Recent().PushFront(path);
}

void cuiMain::OnEvent(void* context, const cmcEvent& event) {
    // The event manager hands back the context registered in the constructor, which is this
    // controller.
    static_cast<cuiMain*>(context)->HandleEvent(event);
}

void cuiMain::HandleEvent(const cmcEvent& event) {
    switch (event.code) {
        case cmcEvCode::SettingsChanged:
            m_events.Send(cmcEvCode::RefreshMenus, 0, 0);
            m_events.Send(cmcEvCode::RefreshToolbar, 0, 0);
            break;
        case cmcEvCode::ShowAbout:
            if (m_frame) m_frame->ShowAbout();
            break;
        case cmcEvCode::StatusMessage:
            // A status message carries its text colour in first and its background colour in
            // second.
            m_messageTextColour = static_cast<uint32_t>(event.first);
            m_messageBackgroundColour = static_cast<uint32_t>(event.second);
            m_messageText = event.Text();
            if (m_frame) m_frame->RepaintStatusBar();
            break;
        default:
            break;
    }
}
