// The windowed program's command line: its switches in both forms and a clone file to open.
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowCommandLineTest, SwitchesInBothFormsAndOneFile) {
    const struct {
        std::vector<std::string> arguments;
        std::vector<std::string> setup;
        bool demo;
        std::string file;
    } cases[] = {
        {{"ktv818x"}, {"ktv818x"}, false, ""},
        {{"ktv818x", "/TAMBLOR"}, {"ktv818x", "/TAMBLOR"}, false, ""},
        {{"ktv818x", "--tamblor", "--Convert"}, {"ktv818x", "/tamblor", "/convert"}, false, ""},
        {{"ktv818x", "/home/skipper/boat.icf"}, {"ktv818x"}, false, "/home/skipper/boat.icf"},
        {{"ktv818x", "boat.icf", "--convert", "other.icf"},
         {"ktv818x", "/convert"},
         false,
         "boat.icf"},
        {{"ktv818x", "-tamblor"}, {"ktv818x"}, false, "-tamblor"},
        // The demo is the window's own switch: Setup never sees it, and it is no file.
        {{"ktv818x", "--demo", "boat.icf"}, {"ktv818x"}, true, "boat.icf"},
        {{"ktv818x", "/Demo"}, {"ktv818x"}, true, ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.arguments.back());
        const datWindowCommandLine line = ParseWindowCommandLine(test.arguments);
        EXPECT_EQ(line.setupArguments, test.setup);
        EXPECT_EQ(line.simulatedRadio, test.demo);
        EXPECT_EQ(line.file, test.file);
    }
}

}  // namespace
