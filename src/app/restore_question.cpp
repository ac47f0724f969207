#include "app/restore_question.h"

#include "app/backups.h"
#include "overlay/gtex.h"
#include "overlay/placeholders.h"
#include "platform/path_parts.h"

datRestoreQuestion ComposeRestoreQuestion(cmcGTex& gtex, const std::string& path, int64_t seconds,
                                          int64_t utcOffset) {
    datRestoreQuestion question;
    question.caption = gtex.GetFirstLine("GI_Sys_AppTitle");
    const std::string document =
        path.empty() ? gtex.GetFirstLine("GI_Mess_Recovery_Untitled") : FileNameOf(path);
    question.text = FillPlaceholders(
        GetMultiLineText(gtex, "GI_Mess_Recovery_Offer"),
        {{"{document}", document}, {"{time}", BackupLocalTimeText(seconds, utcOffset)}});
    // Restore, Discard.
    question.restore = gtex.GetLine("GI_Mess_Recovery_Buttons", 0);
    question.discard = gtex.GetLine("GI_Mess_Recovery_Buttons", 1);
    return question;
}
