#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/recovery_place.h"

// A recovery folder of the test's choosing, a calendar time that moves only when told, a fixed
// time zone and the documents' times as the test sets them.
class FakeRecoveryPlace : public cmcRecoveryPlace {
public:
    explicit FakeRecoveryPlace(std::string folder) : folder(std::move(folder)) {}
    std::string Folder() const override { return folder; }
    int64_t NowSeconds() const override { return seconds; }
    int64_t UtcOffsetAt(int64_t) const override { return utcOffset; }
    std::optional<int64_t> ModifiedSeconds(const std::string& path) const override {
        const auto found = modified.find(path);
        if (found == modified.end()) return std::nullopt;
        return found->second;
    }

    std::string folder;
    int64_t seconds = 1796998985;  // 2026-12-11 14:23:05 UTC
    int64_t utcOffset = 3600;
    std::map<std::string, int64_t> modified;
};
