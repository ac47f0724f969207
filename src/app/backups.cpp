/*
 * Names, lists and prunes backup clone files by one fixed name pattern, and converts between
 * seconds since 1970 and calendar fields. Save builds a name from the UTC stamp, model type,
 * identity and direction, adds a running number while that name exists, writes the clone file,
 * then prunes. List reads each regular file's name with ParseBackupName, skips names that do not
 * match, and sorts newest first; Prune depends on that order to keep each identity's newest file.
 * BackupStamp and ParseStamp use inverse conversions, so a stamp with a four-digit year reads back
 * as the seconds it was made from.
 */
#include "app/backups.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>

#include "app/image_comment.h"
#include "app/image_identity.h"
#include "model/address_range.h"
#include "model/clone_file.h"
#include "model/eeprom.h"
#include "model/id_codec.h"
#include "platform/backup_place.h"
#include "platform/native_path.h"
#include "platform/string_format.h"
#include "platform/text_pieces.h"

namespace {

constexpr const char* kExtension = ".icf";
constexpr const char* kReadWord = "read";
constexpr const char* kWriteWord = "write";
constexpr const char* kModelPrefix = "model";
constexpr const char* kAtisPrefix = "atis";
constexpr const char* kNoIdentity = "noid";
constexpr int64_t kSecondsPerDay = 86400;
// Two backups in one second get a running number; past this something is wrong with the folder.
constexpr int kMaxSameSecond = 100;

struct CivilTime {
    int64_t year;
    int32_t month, day, hour, minute, second;
};

// Days since 1970-01-01 to the proleptic Gregorian calendar and back (H. Hinnant's algorithms).
CivilTime CivilFromSeconds(int64_t seconds) {
    // Integer division truncates toward zero, so a negative time leaves a negative remainder;
    // borrowing a day makes it a time of day: -1 gives day -1 at 86399 seconds, which is
    // 1969-12-31 23:59:59.
    int64_t days = seconds / kSecondsPerDay;
    int64_t rest = seconds % kSecondsPerDay;
    if (rest < 0) {
        rest += kSecondsPerDay;
        --days;
    }
    // Counted from 0000-03-01, each year ends with February, so a leap day is always its last day;
    // 146097 days is one 400-year cycle. For 0 seconds: era 4, dayOfEra 135080, yearOfEra 369,
    // dayOfYear 306, mp 10, which gives 1970-01-01.
    days += 719468;
    // Rounds down for negative days, where plain division would round toward zero.
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    const int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // mp counts months from March (0) to February (11); January and February belong to the next
    // calendar year, hence the +1 below.
    const int64_t mp = (5 * dayOfYear + 2) / 153;
    const int32_t day = static_cast<int32_t>(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int32_t month = static_cast<int32_t>(mp < 10 ? mp + 3 : mp - 9);
    const int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {year,
            month,
            day,
            static_cast<int32_t>(rest / 3600),
            static_cast<int32_t>(rest / 60 % 60),
            static_cast<int32_t>(rest % 60)};
}

// Inverse of CivilFromSeconds: 1970-01-01 is treated as month 11 of 1969, giving dayOfYear 306 and
// dayOfEra 135080, which is 0 days.
int64_t SecondsFromCivil(const CivilTime& t) {
    const int64_t year = t.year - (t.month <= 2 ? 1 : 0);
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (t.month > 2 ? t.month - 3 : t.month + 9) + 2) / 5 + t.day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    const int64_t days = era * 146097 + dayOfEra - 719468;
    return days * kSecondsPerDay + t.hour * 3600 + t.minute * 60 + t.second;
}

// An empty text is not all digits, so "atis" with nothing after it is rejected.
bool AllDigits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Callers check the digits first, so std::stoi never sees text it cannot convert.
int32_t Number(const std::string& text, size_t at, size_t count) {
    return std::stoi(text.substr(at, count));
}

// "20261211T142305Z"
std::optional<int64_t> ParseStamp(const std::string& stamp) {
    // Layout is "YYYYMMDD" "T" "HHMMSS" "Z", exactly 16 characters.
    if (stamp.size() != 16 || stamp[8] != 'T' || stamp[15] != 'Z') return std::nullopt;
    if (!AllDigits(stamp.substr(0, 8)) || !AllDigits(stamp.substr(9, 6))) return std::nullopt;
    const CivilTime t{Number(stamp, 0, 4), Number(stamp, 4, 2),  Number(stamp, 6, 2),
                      Number(stamp, 9, 2), Number(stamp, 11, 2), Number(stamp, 13, 2)};
    // Each field is checked alone, not against its month's length; SecondsFromCivil's arithmetic
    // carries any excess day or second into the next month or minute.
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour > 23 || t.minute > 59 ||
        t.second > 60) {
        return std::nullopt;
    }
    return SecondsFromCivil(t);
}

// Accepts exactly "noid", "atis" followed by one or more digits, or one or more digits.
bool IsIdentity(const std::string& text) {
    if (text == kNoIdentity) return true;
    if (text.rfind(kAtisPrefix, 0) == 0) return AllDigits(text.substr(4));
    return AllDigits(text);
}

}  // namespace

// An empty ID text means the field is unset, so the next choice is tried.
std::string BackupIdentity(const cmcEeprom& image) {
    const std::string self = IdTextAt(image, kSelfIdAddress, kSelfIdDigits);
    if (!self.empty()) return self;
    const std::string atis = IdTextAt(image, kAtisIdAddress, kAtisIdDigits);
    if (!atis.empty()) return kAtisPrefix + atis;
    return kNoIdentity;
}

std::string BackupLocalTimeText(int64_t seconds, int64_t utcOffset) {
    // Local time is the UTC conversion of the shifted seconds: an offset of 3600 turns 23:30 UTC
    // into 00:30 of the next day.
    const CivilTime t = CivilFromSeconds(seconds + utcOffset);
    return StringPrintf("%04lld-%02d-%02d %02d:%02d:%02d", static_cast<long long>(t.year), t.month,
                        t.day, t.hour, t.minute, t.second);
}

std::string BackupStamp(int64_t seconds) {
    const CivilTime t = CivilFromSeconds(seconds);
    return StringPrintf("%04lld%02d%02dT%02d%02d%02dZ", static_cast<long long>(t.year), t.month,
                        t.day, t.hour, t.minute, t.second);
}

std::string BackupTimeText(int64_t seconds) {
    return BackupLocalTimeText(seconds, 0) + " UTC";
}

std::optional<datBackupEntry> ParseBackupName(const std::string& fileName) {
    // std::min keeps a name shorter than ".icf" from underflowing the index.
    const size_t extension =
        fileName.size() - std::min(fileName.size(), std::string(kExtension).size());
    if (fileName.compare(extension, std::string::npos, kExtension) != 0) return std::nullopt;
    // None of the four fields contains '_', so a valid name splits into exactly four parts.
    const std::vector<std::string> parts = SplitText(fileName.substr(0, extension), '_');
    if (parts.size() != 4) return std::nullopt;
    datBackupEntry entry;
    entry.fileName = fileName;
    const std::optional<int64_t> seconds = ParseStamp(parts[0]);
    if (!seconds) return std::nullopt;
    entry.seconds = *seconds;
    const std::string model = parts[1];
    // Exactly "model" plus two digits, the form Save writes with %02d.
    if (model.size() != 7 || model.rfind(kModelPrefix, 0) != 0 || !AllDigits(model.substr(5)))
        return std::nullopt;
    entry.modelType = Number(model, 5, 2);
    if (!IsIdentity(parts[2])) return std::nullopt;
    entry.identity = parts[2];
    // The direction, with the running number of a second backup in the same second.
    const std::string direction = parts[3].substr(0, parts[3].find('-'));
    if (direction.size() < parts[3].size() && !AllDigits(parts[3].substr(direction.size() + 1)))
        return std::nullopt;
    if (direction == kReadWord) {
        entry.direction = clsBackupDirection::kRead;
    } else if (direction == kWriteWord) {
        entry.direction = clsBackupDirection::kWrite;
    } else {
        return std::nullopt;
    }
    return entry;
}

indBackups::indBackups(const cmcBackupPlace& place) : m_place(place) {}

std::string indBackups::Folder() const {
    return m_place.Folder();
}

int64_t indBackups::NowSeconds() const {
    return m_place.NowSeconds();
}

bool indBackups::FolderExists() const {
    std::error_code error;
    return std::filesystem::is_directory(NativePath(m_place.Folder()), error);
}

std::optional<std::string> indBackups::Save(const cmcEeprom& image, clsBackupDirection direction,
                                            int32_t modelCode, int32_t subCode,
                                            const datBackupPolicy& policy) {
    const std::filesystem::path folder = NativePath(Folder());
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Fails when the folder cannot be made or a file stands in its place.
    if (error || !std::filesystem::is_directory(folder, error)) return std::nullopt;
    // Reads the model type byte, or 0 when the image lacks that address; % 100 keeps it at the two
    // digits ParseBackupName requires.
    const int32_t modelType =
        image.IsValidAddress(kModelTypeAddress) ? image.GetByte(kModelTypeAddress) : 0;
    const std::string base = BackupStamp(m_place.NowSeconds()) + "_" +
                             StringPrintf("%s%02d", kModelPrefix, modelType % 100) + "_" +
                             BackupIdentity(image) + "_" +
                             (direction == clsBackupDirection::kRead ? kReadWord : kWriteWord);
    std::filesystem::path path;
    // The first try has no suffix and later ones get "-2" up to "-100", so same-second backups
    // never overwrite one another.
    for (int n = 1;; ++n) {
        if (n > kMaxSameSecond) return std::nullopt;
        path = folder / (base + (n == 1 ? "" : "-" + std::to_string(n)) + kExtension);
        if (!std::filesystem::exists(path, error)) break;
    }
    cmcEeprom copy;
    copy.Assign(image);
    cmcClnFile file;
    file.SetImage(copy);
    file.SetModelCode(modelCode);
    file.SetSubCode(subCode);
    file.SetMapRevision(kMapRevision);
    file.SetComment(ImageComment(copy));
    if (file.Save(PathText(path), kCloneFileRanges) != CloneFileResult::kOk) return std::nullopt;
    // Pruning runs after the save, so the new file already counts toward the policy.
    Prune(policy);
    return PathText(path);
}

std::vector<datBackupEntry> indBackups::List() const {
    std::vector<datBackupEntry> entries;
    std::error_code error;
    // Iteration stops at the first error, returning whatever was gathered so far.
    for (std::filesystem::directory_iterator it(NativePath(Folder()), error), end;
         !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        std::optional<datBackupEntry> entry = ParseBackupName(PathText(it->path().filename()));
        if (!entry) continue;
        entry->path = PathText(it->path());
        entries.push_back(std::move(*entry));
    }
    // Newest first; backups from the same second are ordered by file name, descending, so the
    // order is stable.
    std::sort(entries.begin(), entries.end(), [](const datBackupEntry& a, const datBackupEntry& b) {
        return a.seconds != b.seconds ? a.seconds > b.seconds : a.fileName > b.fileName;
    });
    return entries;
}

std::vector<std::string> indBackups::Prune(const datBackupPolicy& policy) {
    const std::vector<datBackupEntry> entries = List();
    // maxDays is widened before multiplying so that a large value cannot overflow 32 bits.
    const int64_t oldest = m_place.NowSeconds() - int64_t{policy.maxDays} * kSecondsPerDay;
    std::map<std::string, bool> identitySeen;
    std::vector<std::string> removed;
    for (size_t i = 0; i < entries.size(); ++i) {
        const datBackupEntry& entry = entries[i];
        // The list is newest first, so the first of an identity is its newest.
        if (!identitySeen[entry.identity]) {
            identitySeen[entry.identity] = true;
            continue;
        }
        // i counts every entry, kept newest ones included: with maxFiles 2 and entries A, A, B, A
        // (newest first), the second A stays if recent enough, B stays as its identity's newest,
        // and the last A is removed. A negative maxFiles counts as 0.
        if (i < static_cast<size_t>(std::max(policy.maxFiles, 0)) && entry.seconds >= oldest)
            continue;
        std::error_code error;
        // Only files actually removed are reported; a failed removal leaves the file in place and
        // unlisted.
        if (std::filesystem::remove(NativePath(entry.path), error)) removed.push_back(entry.path);
    }
    return removed;
}
