#pragma once

#include <cstdint>
#include <string>

class cmcGTex;

// How the program names a radio to its user: by its model type and by the identity that backups
// are named by (see BackupIdentity).

// "3 (United Kingdom, fixed mount)"; the number alone for a model type this program does not know.
std::string ModelTypeText(cmcGTex& gtex, int32_t modelType);
// "MMSI 211234567", "ATIS ID 9211234567" or "not set"; an identity of another form as it stands.
std::string IdentityText(cmcGTex& gtex, const std::string& identity);
