#pragma once

#include <cstdint>
#include <string>

#include "app/clone_info.h"
#include "clone/clone_driver.h"
#include "fleet/fleet_assign.h"
#include "fleet/fleet_radio.h"
#include "fleet/fleet_template.h"

class cmcGTex;
class indMain;

// Where a radio of a fleet job is: the port's name as the log writes it, the number the driver
// opens, and what opens it (the system's ports, or a device named on the command line).
struct datFleetPortSpec {
    std::string name;
    int32_t number = 0;
    cmcSerialBackend* serial = nullptr;
};

// What every port of a job shares; all outlive the ports.
struct datFleetContext {
    indMain& main;
    cmcGTex& gtex;
    cmcTimerService& timers;
    cmcClock& clock;
    const datFleetTemplate& templ;
    const datFleetOptions& options;
};

// One port of a fleet job and the radio on it, with a clone driver of its own: it reads the
// radio (the model information, then its memory, which is backed up at once), and once the job
// has given it a row it writes the template with the row's identities and reads it back to
// verify. The steps run on the driver's timer task like every clone of the program, so any
// number of ports run side by side on the one thread.
//
// Each step that ends tells the owner: the radio was read (and wants a row), a write is about to
// begin (the job log gets its line first; false stops the radio before anything is sent), the
// radio's verdict is in.
class indFleetPort {
public:
    class Owner {
    public:
        virtual ~Owner() = default;
        virtual void RadioRead(indFleetPort& port) = 0;
        virtual bool WriteBegins(indFleetPort& port) = 0;
        virtual void RadioEnded(indFleetPort& port) = 0;
        virtual void RadioChanged(indFleetPort& port) = 0;
    };

    indFleetPort(size_t index, const datFleetPortSpec& spec, const datFleetContext& context,
                 Owner& owner);
    indFleetPort(const indFleetPort&) = delete;
    indFleetPort& operator=(const indFleetPort&) = delete;

    size_t Index() const { return m_index; }
    const datFleetRadio& Radio() const { return m_radio; }
    // Whether the radio was read and waits for its row.
    bool IsRead() const { return m_read.GetSize() > 0 && m_radio.row < 0; }

    // Reads the radio.
    void Start();
    // The radio gets the row with these identities; the write waits for Write.
    void Give(int32_t row, const std::string& key, const datFleetIdentities& identities);
    void AwaitAnswer(bool waiting);
    // Writes the row into the radio, then verifies it.
    void Write();
    // Ends the radio without writing it (refused, or stopped while it waited).
    void Refuse(const datFleetChoice& choice, const std::string& otherPort);
    void Decline();
    // The radio holds the identities of the row, which the log has verified: it is left alone.
    void Skip(int32_t row, const std::string& key, const datFleetIdentities& identities);
    // Stops the radio at its next frame boundary, saying why (the user, or a log that cannot be
    // written); a radio that waits ends at once. A radio already verified, refused or failed
    // stays as it is.
    void Stop(clsFleetReason reason);

    // The percentage of the running read or write, into the radio's record.
    void UpdateProgress();

private:
    void OnInfo(dst_CDrv_Result& result);
    void OnRead(dst_CDrv_Result& result);
    void OnWritten(dst_CDrv_Result& result);
    void OnVerified(dst_CDrv_Result& result);
    void ConfigureLine(bool high);
    void SetState(clsFleetRadioState state);
    // The radio's verdict: it ends here.
    void End(clsFleetRadioState state, clsFleetReason reason);
    void EndWithClone(const dst_CDrv_Result& result, clsFleetReason reason);

    size_t m_index;
    datFleetPortSpec m_spec;
    const datFleetContext& m_context;
    Owner& m_owner;
    datFleetRadio m_radio;
    datCloneInfo m_info{};
    cmcEeprom m_read;     // the memory read from the radio
    cmcEeprom m_written;  // the memory written into it
    datFleetIdentities m_identities;
    clsFleetReason m_stopReason = clsFleetReason::kNone;
    int32_t m_expectedBytes = 0;
    cmcCloneDrv m_driver;
};
