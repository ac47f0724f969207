/*
 * Loads the MID file from the source tree's data folder on the first call and gives every later
 * caller the same parsed table. A parse failure fails the test that made that first call.
 */
#include "identity/shipped_mids.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

std::string ShippedMidText() {
    std::ifstream in(std::string(KTV_SOURCE_DIR) + "/data/" + kMidTableFile, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

const cmcMidTable& ShippedMids() {
    static const cmcMidTable table = [] {
        cmcMidTable mids;
        std::string error;
        EXPECT_TRUE(mids.Parse(ShippedMidText(), error)) << error;
        return mids;
    }();
    return table;
}
