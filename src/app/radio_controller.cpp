/*
 * Adds this model's behaviour to the shared main controller: command-line and About-box switches
 * into maker and convert mode, the checks that decide whether an image belongs to this model, the
 * rewrite that turns a class B image into the convert target, and the tree and channel-sheet
 * updates that events drive. The constructor resets the modes, hooks every received image into a
 * backup and registers OnEvent with the event manager, and the destructor unregisters it.
 * SyncModelToImage ends by sending SheetsChanged, which comes back through HandleEvent to
 * AdjustTreeGroups. The mode methods rebuild the tree and append to the shared mode text in the
 * frame's mode panel.
 */
#include "app/radio_controller.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "app/environ.h"
#include "app/image_identity.h"
#include "app/normalise_image.h"
#include "base/event_manager.h"
#include "model/cell_engine.h"
#include "model/channel_record.h"
#include "model/model_class.h"
#include "overlay/gtex.h"
#include "platform/backup_place.h"
#include "sheets/radio_sheet.h"

namespace {

constexpr const char* kMakerSwitch = "/tamblor";
constexpr const char* kConvertSwitch = "/convert";
constexpr const char* kConvertModeText = "[ CONVERT ]";

// What convert mode changes beyond the normalisation when it turns an image of a class B model
// into one of the convert target: the option byte's bit 7 and a model byte follow the template,
// and the LCD symbol texts lose the ATIS symbol.
constexpr int32_t kConvertOptionAddress = 0x0AF0;
// Only this bit of the option byte is taken from the template; the other seven stay as the image
// has them.
constexpr uint8_t kConvertOptionBit = 0x80;
constexpr int32_t kConvertModelByteAddress = 0x212F;
constexpr int32_t kSymbolTextAddress = 0x0B80;
constexpr int32_t kSymbolTextLength = 5;
constexpr int32_t kSymbolTextCount = 3;
// Each symbol slot holds five bytes with no terminator, so both texts are padded to five
// characters and compared with memcmp over exactly that length.
constexpr char kAtisSymbol[] = "ATIS ";
constexpr char kNoSymbol[] = "---  ";

// Lower-cases byte by byte; the cast to unsigned char keeps std::tolower's argument in range for
// bytes above 127.
std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The first shown record at or after index, else the last shown one before it, else index.
int32_t NearestShown(const std::vector<bool>& shown, int32_t index) {
    // Worked case: shown {no, yes, no, no, yes, no}. Index 2 gives 4 by the forward scan, and
    // index 5 finds nothing forward and gives 4 scanning back. A negative index starts the forward
    // scan at 0, and one past the end starts the back scan at the last record. With no record
    // shown the index comes back unchanged.
    const auto last = static_cast<int32_t>(shown.size()) - 1;
    for (int32_t i = std::max(index, 0); i <= last; ++i) {
        if (shown[static_cast<size_t>(i)]) return i;
    }
    for (int32_t i = std::min(index, last); i >= 0; --i) {
        if (shown[static_cast<size_t>(i)]) return i;
    }
    return index;
}

}  // namespace

namespace {

// A function-local static, built on the first call and kept until the process ends, so the pointer
// the constructor stores outlives any controller.
const cmcBackupPlace& UserBackupPlace() {
    static const cmcUserBackupPlace place;
    return place;
}

}  // namespace

indMain::indMain(const datControllerLinks& links)
    : cuiMain(links, kModelName, kImageSize), m_backupPlace(&UserBackupPlace()) {
    // Qualified call: during construction it runs this class's Reset, which clears both modes and
    // sets the model codes after cuiMain's own reset.
    indMain::Reset();
    // From here every image the clone manager receives whole goes to BackUpReceived.
    m_cloneMan.SetReceivedHook([this](dst_CDrv_Result& result) { BackUpReceived(result.image); });
    // The listener is this object, passed as the context that OnEvent casts back; the destructor
    // removes the same pair so no event reaches a destroyed controller.
    m_events.AddListener(&indMain::OnEvent, this);
}

indMain::~indMain() {
    m_events.RemoveListener(&indMain::OnEvent, this);
}

void indMain::Reset() {
    cuiMain::Reset();
    m_makerMode = false;
    m_convertMode = false;
    SetModelCodes(kModelCode, kSubCode);
}

void indMain::Setup(cuiFrame* frame, const std::vector<std::string>& arguments) {
    cuiMain::Setup(frame, arguments);
    // Switches match whole arguments without regard to case, so "/CONVERT" counts too. Repeating
    // one is harmless because each Enter method returns at once when its mode is already on; maker
    // mode still asks its caution first.
    for (const std::string& argument : arguments) {
        const std::string lowered = Lowered(argument);
        if (lowered == kMakerSwitch) EnterMakerMode();
        if (lowered == kConvertSwitch) EnterConvertMode();
    }
}

void indMain::BuildTree() {
    cuiMain::BuildTree();
    // The model type picks which line of GI_AppInd_Model is appended, so the first node names the
    // model the document has now.
    if (m_tree) m_tree->AppendToFirstNodeText(m_gtex.GetLine("GI_AppInd_Model", ModelType()));
}

bool indMain::IsForeignImage(const cmcEeprom& image) {
    // A model type beyond the known ones has no template to follow: the image is not one of ours.
    return image.GetByte(kLayoutAddress) != kMapRevision ||
           image.GetByte(kModelTypeAddress) >= kModelTypeCount;
}

bool indMain::IsNewerImage(const cmcEeprom&) {
    return false;
}

void indMain::SyncModelToImage(cmcEeprom& image) {
    const int32_t imageType = image.GetByte(kModelTypeAddress);
    // Three cases keep the image's own type: convert mode off, the image already of the target
    // type, or an image outside class B. Only a class B image in convert mode is rewritten.
    if (!m_convertMode || imageType == kConvertTargetModelType || !IsModelClassB(imageType)) {
        ChangeModel(imageType, false);
    } else {
        ChangeModel(kConvertTargetModelType, false);
        ::NormaliseImage(image, m_template, imageType, 0);
        image.SetByte(kModelTypeAddress, kConvertTargetModelType);
        // Example: an option byte of 0x85 with the template's bit clear becomes 0x05; with the
        // template's bit set it stays 0x85.
        const uint8_t option = image.GetByte(kConvertOptionAddress);
        image.SetByte(
            kConvertOptionAddress,
            static_cast<uint8_t>((option & ~kConvertOptionBit) |
                                 (m_template.GetByte(kConvertOptionAddress) & kConvertOptionBit)));
        image.SetByte(kConvertModelByteAddress, m_template.GetByte(kConvertModelByteAddress));
        // The three five-byte slots start at 0x0B80, 0x0B85 and 0x0B8A; only a slot holding
        // exactly the ATIS text is replaced, and the others are left alone.
        for (int32_t i = 0; i < kSymbolTextCount; ++i) {
            const int32_t address = kSymbolTextAddress + kSymbolTextLength * i;
            uint8_t text[kSymbolTextLength];
            image.ReadBlock(address, text, kSymbolTextLength);
            if (std::memcmp(text, kAtisSymbol, kSymbolTextLength) == 0) {
                image.WriteBlock(address, reinterpret_cast<const uint8_t*>(kNoSymbol),
                                 kSymbolTextLength);
            }
        }
    }
    // Every path ends in a normalisation to the model now chosen, then SheetsChanged, which
    // HandleEvent turns into AdjustTreeGroups so the tree follows the new type and banks.
    NormaliseImage(image, 0);
    m_events.Send(cmcEvCode::SheetsChanged, 0, 0);
}

void indMain::NormaliseImage(cmcEeprom& image, int32_t mode) {
    ::NormaliseImage(image, m_template, ModelType(), mode);
}

bool indMain::AltersPages(const datStepTurn& turn) {
    // A step that touches the channel-groups byte can add or remove channel bank pages, which
    // AdjustTreeGroups then shows.
    return turn.Touches(kChannelGroupsAddress);
}

bool indMain::MayWriteRadio() {
    // Outside maker mode writes go ahead without a question; in it, any answer but OK refuses the
    // write.
    if (!m_makerMode) return true;
    return Message(GetMultiLineText(m_gtex, "GI_Mess_Maker_Caution"), cmcMessageIcon::Warning,
                   cmcMessageButtons::OkCancel) == cmcMessageAnswer::Ok;
}

void indMain::OnAboutKey(char c) {
    // The last keys are kept in a rolling buffer trimmed to the access word's length, so the word
    // is found wherever the typing ends. With a seven-letter word, an eighth key drops the oldest
    // one before the comparison.
    m_typedKeys += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const size_t length = std::strlen(kMakerAccessWord);
    if (m_typedKeys.size() > length) m_typedKeys.erase(0, m_typedKeys.size() - length);
    if (m_typedKeys == kMakerAccessWord) EnterMakerMode();
}

void indMain::EnterMakerMode() {
    // Cancelling the caution leaves maker mode off, so the word or the switch can ask again later;
    // once on, it stays on.
    if (m_makerMode) return;
    if (Message(GetMultiLineText(m_gtex, "GI_Mess_Maker_Caution"), cmcMessageIcon::Warning,
                cmcMessageButtons::OkCancel) != cmcMessageAnswer::Ok) {
        return;
    }
    m_makerMode = true;
    // The tree is rebuilt with the maker group kept, since AdjustTreeGroups removes that group
    // only outside maker mode. The mode text grows rather than being replaced, so with both modes
    // entered the panel shows both.
    BuildTree();
    m_modeText += m_gtex.GetFirstLine("GI_StatusPanel_Maker");
    if (m_frame) m_frame->AddModePanel(m_modeText);
}

void indMain::EnterConvertMode() {
    if (m_convertMode) return;
    // Entered without a question; the flag is read when an image is synced to the model.
    m_convertMode = true;
    BuildTree();
    m_modeText += kConvertModeText;
    if (m_frame) m_frame->AddModePanel(m_modeText);
}

void indMain::OnEvent(void* context, const cmcEvent& event) {
    // Static trampoline: the event manager calls it with the context given at registration.
    static_cast<indMain*>(context)->HandleEvent(event);
}

void indMain::HandleEvent(const cmcEvent& event) {
    switch (event.code) {
        case cmcEvCode::SheetsChanged:
            AdjustTreeGroups();
            break;
        case cmcEvCode::ChannelNumbering:
            // A non-zero first value asks for the list type to flip before the sheet is rebuilt.
            RenumberChannels(event.first != 0);
            break;
        case cmcEvCode::CurrentCellChanged:
            TellCurrentIdentity(true);
            break;
        default:
            break;
    }
}

void indMain::AdjustTreeGroups() {
    if (!m_tree) return;
    // New bank pages go straight after the international channel sheet, in the order USA, Canada,
    // weather.
    int32_t position = m_tree->IndexOfSheet("GI_Sheet_IntCh") + 1;
    const uint8_t groups = m_working.GetByte(kChannelGroupsAddress);
    const struct {
        uint8_t bit;
        const char* sheet;
        int32_t group;
    } kBanks[] = {
        {kUsaGroupBit, "GI_Sheet_UsaCh", clsTreeGroup::kUsa},
        {kCanadaGroupBit, "GI_Sheet_CanCh", clsTreeGroup::kCanada},
        {kWeatherGroupBit, "GI_Sheet_WxCh", clsTreeGroup::kWeather},
    };
    // Example: with the USA and weather bits set, USA goes at position p and weather at p+1, and
    // the Canada group is removed.
    for (const auto& bank : kBanks) {
        if (groups & bank.bit) {
            m_tree->EnsureNode(bank.sheet, position++);
        } else {
            m_tree->RemoveGroup(bank.group);
        }
    }
    // Pages meant only for other model classes, and the maker pages outside maker mode, are taken
    // out of the tree last.
    if (IsModelClassA(ModelType())) m_tree->RemoveGroup(clsTreeGroup::kNotClassA);
    if (IsModelClassB(ModelType())) m_tree->RemoveGroup(clsTreeGroup::kNotClassB);
    if (!m_makerMode) m_tree->RemoveGroup(clsTreeGroup::kMaker);
}

void indMain::RenumberChannels(bool toggleListType) {
    int32_t& listType = m_environ.Settings().chListType;
    // Any non-zero list type flips to 0 and 0 flips to 1; the setting changes even when no sheet
    // is open.
    if (toggleListType) listType = listType != 0 ? 0 : 1;
    if (!m_sheet) return;

    std::optional<datCellBinding> target = m_sheet->CursorCell();
    if (target) {
        // On a bank the cursor goes to a usable channel, or the P or C channel, whether the view
        // lists only those or not; on a page in its used-rows view to a record it lists.
        clsRadioSheetState state = RadioSheetState(*this);
        // The nearest record is chosen as in the usable view, whatever view the user has, so the
        // cursor lands on a channel the rebuilt sheet can show.
        state.usableView = true;
        const std::vector<bool> shown = ShownRecords(state, target->category);
        // An empty list leaves the index as it was.
        if (!shown.empty()) target->index = NearestShown(shown, target->index);
    }
    const std::string name = m_sheetName;
    // Reopening the current sheet rebuilds it with the new numbering; the cursor is moved back
    // only if a sheet opened.
    OpenSheet(name);
    if (target && m_sheet) m_sheet->MoveCursorTo(*target);
}
