/*
 * Takes the pictures of the write-safety windows: the Clone menu, the progress window, the write
 * review in three cases, the verify list, and the backups dialog empty and with four backups. It
 * loads its own text overlay from KTV818X.OVL beside the executable and returns false at once when
 * that fails. The backups go into a temporary folder, and the backup place's clock is set by hand
 * so each backup gets its own fixed time.
 */
#include <QCoreApplication>
#include <QDateTime>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include "app/backup_list.h"
#include "app/backups.h"
#include "app/image_identity.h"
#include "app/qt/backups_dialog.h"
#include "app/qt/change_list_dialog.h"
#include "app/qt/frame_look.h"
#include "app/qt/main_window.h"
#include "app/write_safety.h"
#include "clone/qt/progress_window.h"
#include "model/eeprom.h"
#include "model/id_codec.h"
#include "overlay/gtex.h"
#include "platform/backup_place.h"
#include "platform/qt/qt_text.h"
#include "scenes.h"

namespace {

// Backups in a folder of the picture's own, made at fixed times: the user's are never touched.
class ShotBackupPlace : public cmcBackupPlace {
public:
    explicit ShotBackupPlace(std::string folder) : m_folder(std::move(folder)) {}
    std::string Folder() const override { return m_folder; }
    // Returns the public seconds field, which the scene advances between backups.
    int64_t NowSeconds() const override { return seconds; }
    int64_t seconds = 1796998985;  // 2026-12-11 14:23:05 UTC

private:
    std::string m_folder;
};

datCellDifference Cell(const std::string& page, const std::string& row, const std::string& column,
                       const std::string& before, const std::string& after) {
    // The first field joins page, row and column: Cell("Common settings", "Key beep", "Value",
    // ...) gives "Common settings, Key beep, Value".
    return {page + ", " + row + ", " + column, page, row, column, before, after};
}

datImageDifferences FewChanges() {
    datImageDifferences changes;
    changes.cells = {
        Cell("International channels", "16", "Comment", "DISTRESS", "CALLING"),
        Cell("International channels", "72", "Comment", "", "SHIP TO SHIP"),
        Cell("International channels", "72", "Scan", "Off", "On"),
        Cell("DSC individual IDs", "3", "Name", "HARBOUR", "MARINA"),
        Cell("Common settings", "Key beep", "Value", "On", "Off"),
    };
    changes.bytes = {{0x02F3, 0x00, 0xFF}};
    return changes;
}

void SetSelfId(cmcEeprom& image, const std::string& digits) {
    uint8_t id[kIdBytes];
    WriteIdDigits(id, digits, kSelfIdDigits);
    // Writes the encoded digits at kSelfIdAddress; the rest of the image is left as it is.
    image.WriteBlock(kSelfIdAddress, id, kIdBytes);
}

}  // namespace

bool ShootSafetyWindows(const datShotContext& context) {
    cuiQtMainWindow& window = context.window;
    cmcGTex gtex;
    if (!gtex.SetSourceFile(
            ToCorePath(QCoreApplication::applicationDirPath() + QStringLiteral("/KTV818X.OVL")))) {
        return false;
    }
    const QFont font = OverlayDialogFont(gtex, window.font());
    const cmcRect workArea{0, 0, 1280, 800};
    bool saved = true;

    // The Clone menu with its two switches.
    for (QAction* action : window.menuBar()->actions()) {
        if (action->text() != QStringLiteral("&Clone") || action->menu() == nullptr) continue;
        action->menu()->popup(window.mapToGlobal(QPoint(200, 20)));
        Wait(300);
        saved &= Save(context, *action->menu(), QStringLiteral("safety_clone_menu.png"));
        action->menu()->hide();
    }

    cuiCloneProgress progress;
    progress.Show(&window, ProgressTextsOf(gtex), [] { return false; });
    progress.Paint(13);
    Wait(300);
    if (progress.Window() != nullptr) {
        saved &= Save(context, *progress.Window(), QStringLiteral("safety_progress.png"));
    }
    progress.Close();

    datWriteReview review;
    review.changes = FewChanges();
    // The first review has equal radio and document identities; the second keeps the same changes
    // but gives the radio model type 3 and another identity.
    review.radioIdentity = review.documentIdentity = "211234567";
    cuiQtChangeListDialog few(ReviewChangeList(gtex, review), font, &window, workArea);
    saved &= ShowAndSave(context, few, QStringLiteral("safety_review.png"));

    review.radioModelType = 3;
    review.radioIdentity = "232000001";
    cuiQtChangeListDialog other(ReviewChangeList(gtex, review), font, &window, workArea);
    saved &= ShowAndSave(context, other, QStringLiteral("safety_review_other_radio.png"));

    // A default datWriteReview, with no changes, gives the third picture.
    cuiQtChangeListDialog none(ReviewChangeList(gtex, datWriteReview{}), font, &window, workArea);
    saved &= ShowAndSave(context, none, QStringLiteral("safety_review_none.png"));

    datImageDifferences stored;
    stored.cells = {Cell("International channels", "16", "Comment", "CALLING", "CALLINF")};
    cuiQtChangeListDialog verify(VerifyChangeList(gtex, stored), font, &window, workArea);
    saved &= ShowAndSave(context, verify, QStringLiteral("safety_verify.png"));

    // The temporary folder, and with it the backups, is removed when the scene returns.
    QTemporaryDir folder;
    ShotBackupPlace place(ToCorePath(folder.path() + QStringLiteral("/backups")));
    indBackups backups(place);
    // Each timestamp gets the local offset from UTC for its own moment, so a daylight-saving
    // change between backups is honoured.
    const auto localOffset = [](int64_t seconds) -> int64_t {
        return QDateTime::fromSecsSinceEpoch(seconds).offsetFromUtc();
    };
    // Opening a listed backup always reports false; the pictures never open one.
    const auto open = [](const std::string&) { return false; };
    cuiQtBackupsDialog empty(ComposeBackupList(gtex, backups, localOffset), font, &window, workArea,
                             open);
    saved &= ShowAndSave(context, empty, QStringLiteral("safety_backups_empty.png"));

    cmcEeprom image;
    // The image starts all 0xFF with only the layout byte set to kMapRevision; model type and own
    // identity are set per backup below.
    image.SetSize(kImageSize);
    image.Fill(0xFF);
    image.SetByte(kLayoutAddress, kMapRevision);
    const struct {
        int32_t modelType;
        const char* selfId;
        clsBackupDirection direction;
    } kBackups[] = {
        {0, nullptr, clsBackupDirection::kRead},
        {3, "232000001", clsBackupDirection::kRead},
        {3, "232000001", clsBackupDirection::kWrite},
        {3, "211234567", clsBackupDirection::kRead},
    };
    // The image is reused, so an identity set for one backup stays for the next: the first backup
    // has no own identity written, the second and third carry 232000001 and the fourth 211234567.
    for (const auto& backup : kBackups) {
        image.SetByte(kModelTypeAddress, static_cast<uint8_t>(backup.modelType));
        if (backup.selfId != nullptr) SetSelfId(image, backup.selfId);
        backups.Save(image, backup.direction, kModelCode, kSubCode, {});
        // Each backup is stamped 3 × 3600 + 17 = 10817 seconds after the one before.
        place.seconds += 3 * 3600 + 17;
    }
    cuiQtBackupsDialog list(ComposeBackupList(gtex, backups, localOffset), font, &window, workArea,
                            open);
    saved &= ShowAndSave(context, list, QStringLiteral("safety_backups.png"));
    return saved;
}
