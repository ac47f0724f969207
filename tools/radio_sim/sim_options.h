#pragma once

#include <cstdint>
#include <string>

// The faults the simulator can inject, one per run.
enum class SimFault {
    kNone,
    kNoEcho,         // the cable does not echo
    kWrongEcho,      // the eighth byte of every frame the program sends echoes altered
    kNoAnswer,       // the radio never answers
    kBadChecksum,    // a data frame of a read carries a wrong checksum
    kLowerCase,      // a data frame of a read is written in lower-case hex
    kOddDigits,      // a data frame of a read has an odd number of digits
    kBeyondImage,    // a read sends a frame beyond the end of the memory
    kMissingFrame,   // a read leaves one data frame out (and counts only those it sent)
    kWrongCount,     // a read's end frame counts one frame less
    kMakerSpelling,  // a read's end frame misspells the maker name
    kRejectWrite,    // a write is answered E6 01
    kHangUp,         // the line disappears in the middle of a read or write
    kHangUpInWrite,  // the line disappears in the middle of a write (reads go through)
    kCorruptStore,   // a write is accepted, but the first byte of one data frame is stored inverted
    kMuteAfterWrite,  // after an accepted write the radio answers nothing more
};

// What the radio tells in its model reply.
struct SimModel {
    uint16_t word1 = 0x3338;
    uint16_t word2 = 0x0001;
    int modelType = 0;
    std::string revision = "1.00A";        // five characters
    std::string comment = "KT-V818X SIM";  // sixteen characters, padded with blanks
    int flags = 0;
    std::string memoryRevision = "1000";  // four digits
    int infoLength = 48;
    int layout = 2;
};

// What stands at the program's end of the line.
enum class SimLine {
    kRadio,      // the cable and a radio at its end
    kCableOnly,  // the cable alone: it echoes, nothing answers
    kDead,       // a port with nothing behind it: every byte is swallowed
};

struct SimOptions {
    int port = 9;
    SimLine line = SimLine::kRadio;
    bool registerPort = true;
    bool printDevice = false;
    std::string imagePath;
    std::string saveWrittenPath;
    bool pace = false;
    bool verbose = false;
    SimFault fault = SimFault::kNone;
    SimModel model;
    // Started by the program as its demo radio: ends with it.
    bool endWithParent = false;
};

// Reads the command line. Returns false with a message for the user in error; help is set when
// the user asked for the usage text.
bool ParseSimOptions(int argc, char** argv, SimOptions& options, std::string& error, bool& help);

// The help: what the simulator is, its options by group and its exit statuses, also the pieces
// of its manual page.
extern const char kSimPurpose[];
extern const char kSimOptionsHelp[];
std::string SimExitHelp();
std::string SimUsage();

// Exit statuses besides 0.
namespace SimExit {
constexpr int kUsage = 64;     // a wrong option
constexpr int kImage = 66;     // the image file cannot be loaded
constexpr int kTerminal = 71;  // no pseudo-terminal
constexpr int kRegister = 73;  // the port number cannot be registered
}  // namespace SimExit
