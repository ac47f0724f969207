/*
 * Answers account questions through the reentrant passwd and group lookups, each call with its own
 * buffer of kAccountEntryBuffer bytes. A name that cannot be found falls back to the decimal
 * number, and a membership that cannot be established counts as no. Membership is asked either of
 * the group database, by the user's name and primary group, or of the group list the running
 * process holds.
 */
#include "platform/posix_accounts.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace {

// Enough for the entries of any ordinary system; the calls say so when it is not.
constexpr size_t kAccountEntryBuffer = 16384;

}  // namespace

std::string NameOfGroup(gid_t gid) {
    std::vector<char> buffer(kAccountEntryBuffer);
    group entry{};
    group* found = nullptr;
    // A nonzero result is a lookup error, a buffer too small among them; zero with found null
    // means no entry. Both give the number, so gid 1005 without a name yields "1005".
    if (getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr)
        return std::to_string(gid);
    return found->gr_name;
}

std::string NameOfUser(uid_t uid) {
    std::vector<char> buffer(kAccountEntryBuffer);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr)
        return std::to_string(uid);
    return found->pw_name;
}

bool UserIsInGroup(uid_t uid, gid_t gid) {
    std::vector<char> buffer(kAccountEntryBuffer);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr)
        return false;
    if (found->pw_gid == gid) return true;
    int count = 64;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    while (getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) < 0) {
        // count now holds the number needed.
        groups.resize(static_cast<size_t>(count) + 1);
        count = static_cast<int>(groups.size());
    }
    groups.resize(static_cast<size_t>(count));
    return std::find(groups.begin(), groups.end(), gid) != groups.end();
}

bool ProcessIsInGroup(gid_t gid) {
    if (getegid() == gid) return true;
    const int count = getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    const int filled = getgroups(count, groups.data());
    if (filled < 0) return false;
    groups.resize(static_cast<size_t>(filled));
    return std::find(groups.begin(), groups.end(), gid) != groups.end();
}
