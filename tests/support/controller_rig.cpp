/*
 * Builds one program instance over the rig's in-memory fakes and the test's serial, timer and
 * clock objects, then sends its automatic backups to the rig's backup place.
 */
#include "support/controller_rig.h"

#include "overlay/gtex.h"

ControllerRig::ControllerRig(cmcSerialBackend& serial, cmcTimerService& timers, cmcClock& clock,
                             std::set<std::string>* sharedLockNames)
    : m_lock(sharedLockNames ? *sharedLockNames : m_heldNames) {
    host.executablePath = BinPath("ktv818x").string();
    host.documentsFolder = documents.path().string();
    host.currentDirectory = documents.path().string();
    m_program = std::make_unique<indProgram>(
        datPlatformServices{m_store, m_lock, m_screen, host, serial, timers, clock, facts});
    m_program->Main().SetBackupPlace(backups);
}

ControllerRig::~ControllerRig() = default;

std::string ControllerRig::MultiLine(const std::string& key) {
    return GetMultiLineText(GTex(), key);
}
