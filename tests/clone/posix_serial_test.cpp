/*
 * Drives the POSIX serial backend against a pseudo terminal. Ports map to devices through
 * registrations in a per-test virtual port folder and through a fixed device table. cmcComm opens
 * a port through the backend and the manual scheduler, and the tests read the line settings, bytes
 * and open problems back from the terminal's master side. Other tests cover the mapping from
 * device names to numbers and which registration records DeviceOfPort honours.
 */
#include "platform/posix_serial.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include "clone/comm.h"
#include "platform/port_names.h"
#include "support/manual_scheduler.h"
#include "support/pseudo_terminal.h"
#include "support/test_paths.h"

namespace {

// Points the virtual ports at a fresh folder for one test.
class PosixSerialTest : public testing::Test {
protected:
    // The folder member is built before this body runs, so its path is ready here; the destructor
    // clears the variable for the next test.
    PosixSerialTest() { setenv("KTV818X_PORT_DIR", m_folder.path().c_str(), 1); }
    ~PosixSerialTest() override { unsetenv("KTV818X_PORT_DIR"); }

    void Register(int32_t port, const std::string& device) {
        std::string error;
        // A failed registration stops only this helper and reports the backend's error text.
        ASSERT_TRUE(RegisterVirtualPort(port, device, "test line", error)) << error;
    }

    TempFolder m_folder;
    PseudoTerminal m_terminal;
    ManualScheduler m_scheduler;
    cmcPosixSerialBackend m_backend;
};

TEST_F(PosixSerialTest, OpensARegisteredPortAsTheCloneLine) {
    ASSERT_FALSE(m_terminal.slave().empty());
    Register(200, m_terminal.slave());
    EXPECT_EQ(DeviceOfPort(200), m_terminal.slave());
    cmcComm comm(m_backend, m_scheduler);
    // The open must leave the line raw: 8 data bits, no parity, one stop bit, no flow control, and
    // no line editing or character translation.
    ASSERT_TRUE(comm.Open(200, "38400,N,8,1"));

    termios line{};
    ASSERT_EQ(tcgetattr(m_terminal.master(), &line), 0);  // the slave's settings
    EXPECT_EQ(cfgetospeed(&line), B38400);
    EXPECT_EQ(cfgetispeed(&line), B38400);
    EXPECT_EQ(line.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(line.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
    EXPECT_EQ(line.c_lflag & (ICANON | ECHO | ISIG), 0u);
    EXPECT_EQ(line.c_iflag & (IXON | IXOFF | ICRNL), 0u);
    EXPECT_EQ(line.c_oflag & OPOST, 0u);
    // A VMIN and VTIME of zero make a read return at once with whatever has arrived, which the
    // next test relies on.
    EXPECT_EQ(line.c_cc[VMIN], 0);
    EXPECT_EQ(line.c_cc[VTIME], 0);

    // A second opener of the same port is told that it is busy.
    cmcComm other(m_backend, m_scheduler);
    EXPECT_FALSE(other.Open(200, "9600,N,8,1"));
    EXPECT_EQ(other.OpenProblem().kind, PortProblem::kBusy);
    comm.Close();
    // Closing the first opener frees the port, so the same open now succeeds with other settings.
    EXPECT_TRUE(other.Open(200, "9600,N,8,1"));
}

TEST_F(PosixSerialTest, MovesBytesBothWaysWithoutWaiting) {
    Register(201, m_terminal.slave());
    cmcComm comm(m_backend, m_scheduler);
    ASSERT_TRUE(comm.Open(201, "9600,N,8,1"));
    uint8_t buffer[64];
    // Nothing has been written yet, so the immediate read yields 0 bytes instead of blocking.
    EXPECT_EQ(comm.Read(buffer, sizeof buffer), 0);

    std::vector<uint8_t> bytes(3000);
    // iota into uint8_t wraps, so the 3000 bytes run 0 to 255 over and over.
    std::iota(bytes.begin(), bytes.end(), 0);
    comm.Send(bytes.data(), static_cast<int32_t>(bytes.size()));
    // Pending output drains only as the scheduler runs, so the test steps it until nothing is left
    // or the limit is reached.
    m_scheduler.RunUntil([&] { return comm.PendingOutput() == 0; }, 1000);
    EXPECT_EQ(comm.PendingOutput(), 0);
    EXPECT_FALSE(comm.WriteFailed());
    EXPECT_EQ(m_terminal.Receive(bytes.size()), bytes);

    const uint8_t answer[] = {0xFE, 0xFE, 0xEF, 0xEE, 0xE6, 0x00, 0xFD};
    ASSERT_EQ(write(m_terminal.master(), answer, sizeof answer), 7);
    std::vector<uint8_t> received;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The master's bytes reach the slave asynchronously, so reads are retried in real time for up
    // to five seconds, pausing 1 ms after each empty read.
    while (received.size() < sizeof answer && std::chrono::steady_clock::now() < deadline) {
        const int32_t n = comm.Read(buffer, sizeof buffer);
        received.insert(received.end(), buffer, buffer + n);
        if (n == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(received, std::vector<uint8_t>(answer, answer + 7));
}

TEST_F(PosixSerialTest, TellsWhyAPortCannotOpen) {
    datPortProblem problem;
    // Port 0 is below any valid number and yields no device.
    EXPECT_EQ(m_backend.Open(0, problem), nullptr);
    EXPECT_EQ(problem.kind, PortProblem::kNoDevice);
    EXPECT_EQ(m_backend.Open(250, problem), nullptr);  // neither registered nor in the table
    EXPECT_EQ(problem.kind, PortProblem::kNoDevice);
    EXPECT_EQ(problem.port, 250);

    const std::string file = (m_folder / "plain.txt").string();
    std::ofstream(file) << "not a serial line";
    // A regular file registered as a port opens as a file but fails as a serial line, and the
    // problem names the file.
    Register(202, file);
    EXPECT_EQ(m_backend.Open(202, problem), nullptr);
    EXPECT_EQ(problem.kind, PortProblem::kNotSerial);
    EXPECT_EQ(problem.device, file);

    // A device this user may not open: the hint names its group and the user. (Root may open
    // anything, so the refusal itself is given here.)
    struct stat info {};
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    DiagnoseOpenFailure(file, EACCES, problem);
    EXPECT_EQ(problem.kind, PortProblem::kPermission);
    // The expected group is the one that owns the file, and the expected user is the effective
    // user of this process.
    const group* owner = getgrgid(info.st_gid);
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(problem.group, owner->gr_name);
    const passwd* user = getpwuid(geteuid());
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(problem.user, user->pw_name);
}

TEST(PortNames, TableGivesEveryDeviceAFixedNumber) {
    const std::pair<const char*, int32_t> cases[] = {
        {"/dev/ttyS0", 1},    {"/dev/ttyS15", 16},  {"/dev/ttyUSB0", 17}, {"/dev/ttyUSB15", 32},
        {"/dev/ttyACM2", 35}, {"/dev/ttyAMA7", 56}, {"/dev/ttyS16", 0},   {"/dev/ttyUSB01", 0},
        {"/dev/ttyUSB", 0},   {"/dev/ttyUSBx", 0},  {"/dev/tty0", 0},     {"/dev/ttyAMA8", 0},
    };
    for (const auto& [device, port] : cases)
        EXPECT_EQ(TablePortOfDevice(device), port) << device;
    // Every number from 1 to 56 round-trips through its device name, and 57 has no device.
    for (int32_t port = 1; port <= 56; ++port)
        EXPECT_EQ(TablePortOfDevice(TableDeviceOfPort(port)), port);
    EXPECT_EQ(TableDeviceOfPort(57), "");
}

TEST_F(PosixSerialTest, RegistrationsOfEndedProcessesAndUnsafeFoldersAreIgnored) {
    Register(5, m_terminal.slave());
    EXPECT_EQ(ListVirtualPorts().size(), 1u);
    EXPECT_EQ(ListVirtualPorts()[0].description, "test line");

    // The same record under the id of a process that has ended.
    const pid_t child = fork();
    // The child exits at once and is reaped, so its id names a process that has ended.
    if (child == 0) _exit(0);
    ASSERT_GT(child, 0);
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    // The record holds the owner's process id and then the description, one per line.
    std::ofstream(m_folder / "COM5.txt") << child << "\ntest line\n";
    // A dead owner's record is ignored, so port 5 falls back to its table device, the fifth ttyS.
    EXPECT_EQ(DeviceOfPort(5), "/dev/ttyS4");
    EXPECT_TRUE(ListVirtualPorts().empty());

    // A live process of someone else keeps its number.
    std::ofstream(m_folder / "COM5.txt") << getppid() << "\nother\n";
    std::string error;
    EXPECT_FALSE(RegisterVirtualPort(5, m_terminal.slave(), "mine", error));
    EXPECT_NE(error.find("COM5"), std::string::npos);

    // A folder others may write to is not trusted.
    Register(6, m_terminal.slave());
    ASSERT_EQ(chmod(m_folder.path().c_str(), 0777), 0);
    // While everyone may write to the folder, its records are ignored; tightening the mode makes
    // the registration count again.
    EXPECT_EQ(DeviceOfPort(6), "/dev/ttyS5");
    ASSERT_EQ(chmod(m_folder.path().c_str(), 0700), 0);
    EXPECT_EQ(DeviceOfPort(6), m_terminal.slave());
    UnregisterVirtualPort(6);
    EXPECT_EQ(DeviceOfPort(6), "/dev/ttyS5");
}

}  // namespace
