#pragma once

#include <sys/types.h>

#include <string>

// The system's names of users and groups, and who belongs to a group (POSIX only).

// The name of a group or a user; its number as text when the system has no name for it.
std::string NameOfGroup(gid_t gid);
std::string NameOfUser(uid_t uid);

// Whether the system's group database puts the user in the group (as the primary group or as a
// member). A user added to a group belongs to it here at once, while the processes the user
// started before keep the groups they had.
bool UserIsInGroup(uid_t uid, gid_t gid);
// Whether this process runs with the group.
bool ProcessIsInGroup(gid_t gid);
