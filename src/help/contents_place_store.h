#pragma once

#include <optional>

#include "platform/host.h"

// Keeps the place the user gave the help's contents window (its frame on the desktop) from one
// run of the program to the next: the settings implement it.
class cuiContentsPlaceStore {
public:
    virtual ~cuiContentsPlaceStore() = default;

    // None before the window was ever placed, or when what is kept is no rectangle.
    virtual std::optional<cmcRect> ReadContentsPlace() const = 0;
    virtual void WriteContentsPlace(const cmcRect& place) = 0;
};
