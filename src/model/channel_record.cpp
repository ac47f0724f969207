/*
 * Copies one repeating record of the radio's memory image into a datCh and writes it back, finding
 * each piece at a fixed table base plus the record's index times its size. LoadRecord resets the
 * record, checks the index and hands off to the loader of its group; StoreRecord dispatches on the
 * group it was loaded with to the matching storer. Storers read each shared flag byte or word,
 * change only the bits the record owns and write it back. Words and longs are little-endian.
 * IsRecordInUse reads through a temporary record and never stores.
 */
#include "model/channel_record.h"

#include <algorithm>
#include <cstring>

#include "model/id_codec.h"

namespace {

// Bank flag bytes, one table per bank (USA, International, Canada), 448 bytes apart.
constexpr int32_t kBankFlags = 0x02F0;
// Bank b's flag byte for row r sits at kBankFlags + kBankFlagsStride * b + r; for example, Canada
// row 5 is at 0x02F0 + 0x380 + 5 = 0x0675.
constexpr int32_t kBankFlagsStride = 0x1C0;
// One 16-bit word per bank, 2 * b bytes from its base, holding the row that carries the bank's P
// marker; kBankCWords below does the same for the C marker.
constexpr int32_t kBankPWords = 0x0B92;
constexpr int32_t kBankCWords = 0x0A90;
// Bits of the image's flag bytes; they differ from datCh's own flag bits, and FlagsOfByte and
// ByteWithFlags translate between the two.
constexpr uint8_t kBankInhibitBit = 0x80;
constexpr uint8_t kBankTagBit = 0x40;
constexpr uint8_t kBankPowerBit = 0x20;
constexpr uint8_t kBankTxInhibitBit = 0x04;
constexpr uint8_t kBankSimplexBit = 0x02;
// Channel comments, shared by the three banks and the DSC channels.
constexpr int32_t kChannelNames = 0x0F10;
constexpr int32_t kDscFlags = 0x2020;
constexpr int32_t kDscFirstHighRow = 84;  // DSC row of channel 60
constexpr int32_t kDscLowNameShift = 3;
constexpr int32_t kDscHighNameShift = 96;
constexpr int32_t kWeatherInhibitWord = 0x0B90;
constexpr int32_t kWeatherNames = 0x1F82;
// Each free channel takes 8 bytes: receive code word at 0, transmit code word at 2, three name
// bytes at 4, step byte at 7.
constexpr int32_t kFreeChannels = 0x0830;
constexpr int32_t kFreeChannelSize = 8;
// Received hertz = code * step + kReceiveIf; a wide code of 1000 gives 1000 * 12500 + 21700000 =
// 34200000 Hz.
constexpr int32_t kReceiveIf = 21700000;  // receive codes count from the first IF
constexpr int32_t kWideStep = 12500;
constexpr int32_t kNarrowStep = 6250;
constexpr uint8_t kRxNarrowBit = 0x01;
constexpr uint8_t kTxNarrowBit = 0x02;
constexpr uint8_t kStepSpareBits = 0x30;  // cleared on every store
constexpr int32_t kDscIds = 0x22E0;
// Each DSC ID takes 16 bytes: the ID at 0, ten name bytes at 5 and the address type at 15.
constexpr int32_t kDscIdSize = 16;
constexpr int32_t kWaypoints = 0x4160;
// Each waypoint takes 20 bytes: ten name bytes at 0, latitude at 12 and longitude at 16; bytes 10
// and 11 are neither read nor written.
constexpr int32_t kWaypointSize = 20;
constexpr uint8_t kUnusedName = 0xFF;

// Bank index b of the flag, P and C tables: USA 0, International 1, Canada 2.
int32_t BankIndex(clsRecordGroup group) {
    // Every group other than USA and International maps to 2; only the three bank loaders and
    // storers call this.
    switch (group) {
        case clsRecordGroup::UsaCh:
            return 0;
        case clsRecordGroup::IntCh:
            return 1;
        default:
            return 2;
    }
}

int32_t ReadWord(const cmcEeprom& image, int32_t address) {
    // Low byte first: bytes 0x34, 0x12 give 0x1234.
    return image.GetByte(address) | (image.GetByte(address + 1) << 8);
}

void WriteWord(cmcEeprom& image, int32_t address, int32_t value) {
    image.SetByte(address, static_cast<uint8_t>(value & 0xFF));
    image.SetByte(address + 1, static_cast<uint8_t>((value >> 8) & 0xFF));
}

int32_t ReadLong(const cmcEeprom& image, int32_t address) {
    uint32_t value = 0;
    // Walking down from the highest byte leaves the byte at address as the least significant.
    for (int32_t i = 3; i >= 0; --i)
        value = (value << 8) | image.GetByte(address + i);
    return static_cast<int32_t>(value);
}

void WriteLong(cmcEeprom& image, int32_t address, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int32_t i = 0; i < 4; ++i)
        image.SetByte(address + i, static_cast<uint8_t>(bits >> (8 * i)));
}

void ReadBytes(const cmcEeprom& image, int32_t address, uint8_t* destination, int32_t count) {
    for (int32_t i = 0; i < count; ++i)
        destination[i] = image.GetByte(address + i);
}

void WriteBytes(cmcEeprom& image, int32_t address, const uint8_t* source, int32_t count) {
    for (int32_t i = 0; i < count; ++i)
        image.SetByte(address + i, source[i]);
}

// The channel flags a bank or DSC flag byte carries; the tag bit only where withTag.
uint8_t FlagsOfByte(uint8_t byte, bool withTag) {
    uint8_t flags = 0;
    if (byte & kBankInhibitBit) flags |= datCh::kInhibited;
    if (withTag && (byte & kBankTagBit)) flags |= datCh::kTag;
    if (byte & kBankTxInhibitBit) flags |= datCh::kTxInhibit;
    if (byte & kBankPowerBit) flags |= datCh::kPower;
    if (byte & kBankSimplexBit) flags |= datCh::kSimplex;
    return flags;
}

uint8_t ByteWithFlags(uint8_t byte, uint8_t flags, bool withTag) {
    // Each mapped bit is set or cleared; all other bits of the byte keep their value.
    const auto put = [&byte](uint8_t bit, bool on) {
        byte = static_cast<uint8_t>(on ? byte | bit : byte & ~bit);
    };
    put(kBankInhibitBit, flags & datCh::kInhibited);
    if (withTag) put(kBankTagBit, flags & datCh::kTag);
    put(kBankTxInhibitBit, flags & datCh::kTxInhibit);
    put(kBankPowerBit, flags & datCh::kPower);
    put(kBankSimplexBit, flags & datCh::kSimplex);
    return byte;
}

// Rows below 84 take their name from row + 3 of the shared name table, later rows from row + 96;
// row 10 reads name row 13, row 84 reads name row 180.
int32_t DscNameRow(int32_t row) {
    return row < kDscFirstHighRow ? row + kDscLowNameShift : row + kDscHighNameShift;
}

int32_t StepOf(uint8_t stepByte, uint8_t narrowBit) {
    return (stepByte & narrowBit) ? kNarrowStep : kWideStep;
}

}  // namespace

void datCh::Clear() {
    // The image pointer must survive the reset, since every loader and storer dereferences it.
    cmcEeprom* const kept = image;
    *this = datCh(kept);
}

void datCh::LoadRecord(clsRecordGroup newGroup, int32_t newIndex) {
    Clear();
    // Records start in use; only the DSC ID and waypoint loaders clear it. An index out of range
    // returns with group None, so a later StoreRecord writes nothing.
    recordFlags = kInUse;
    if (newIndex < 0 || newIndex >= RecordCount(newGroup)) return;
    group = newGroup;
    index = newIndex;
    switch (group) {
        case clsRecordGroup::IntCh:
        case clsRecordGroup::UsaCh:
        case clsRecordGroup::CanCh:
            LoadBank();
            break;
        case clsRecordGroup::DscCh:
            LoadDscChannel();
            break;
        case clsRecordGroup::WxCh:
            LoadWeather();
            break;
        case clsRecordGroup::FreeCh:
            LoadFreeChannel();
            break;
        case clsRecordGroup::DscIndId:
            LoadDscId();
            break;
        case clsRecordGroup::Waypoint:
            LoadWaypoint();
            break;
        case clsRecordGroup::None:
            break;
    }
}

void datCh::StoreRecord() {
    switch (group) {
        case clsRecordGroup::IntCh:
        case clsRecordGroup::UsaCh:
        case clsRecordGroup::CanCh:
            StoreBank();
            break;
        case clsRecordGroup::DscCh:
            StoreDscChannel();
            break;
        case clsRecordGroup::WxCh:
            StoreWeather();
            break;
        case clsRecordGroup::FreeCh:
            StoreFreeChannel();
            break;
        case clsRecordGroup::DscIndId:
            StoreDscId();
            break;
        case clsRecordGroup::Waypoint:
            StoreWaypoint();
            break;
        case clsRecordGroup::None:
            break;
    }
}

// Reloading after the store shows the values the image really keeps, such as forced simplex, the
// rounded last ID digit or a filled waypoint name.
void datCh::RefreshRecord() {
    StoreRecord();
    LoadRecord(group, index);
}

void datCh::LoadBank() {
    const int32_t bank = BankIndex(group);
    channelFlags = FlagsOfByte(image->GetByte(kBankFlags + kBankFlagsStride * bank + index), true);
    // Suffixed rows always read as simplex, whatever their flag byte holds.
    if (IsSuffixedBankRow(index)) channelFlags |= kSimplex;
    // A marker is set only when the bank's word names this row. Storing with a marker clear leaves
    // the word unchanged, so only another row storing its marker moves it.
    if (ReadWord(*image, kBankPWords + 2 * bank) == index) markers |= kMarkerP;
    if (ReadWord(*image, kBankCWords + 2 * bank) == index) markers |= kMarkerC;
    // The name table is shared by the three banks, so a name stored through one bank shows in the
    // same row of the others.
    ReadBytes(*image, kChannelNames + 10 * index, name, 10);
    // Rows from kFirstFreeBankRow are free channels and show that channel's three-character name;
    // StoreBank does not write it back.
    if (index >= kFirstFreeBankRow) {
        const int32_t free = kFreeChannels + kFreeChannelSize * (index - kFirstFreeBankRow);
        ReadBytes(*image, free + 4, freeName, 3);
    }
}

void datCh::StoreBank() {
    const int32_t bank = BankIndex(group);
    if (IsSuffixedBankRow(index)) channelFlags |= kSimplex;
    const int32_t flagAddress = kBankFlags + kBankFlagsStride * bank + index;
    image->SetByte(flagAddress, ByteWithFlags(image->GetByte(flagAddress), channelFlags, true));
    if (markers & kMarkerP) WriteWord(*image, kBankPWords + 2 * bank, index);
    if (markers & kMarkerC) WriteWord(*image, kBankCWords + 2 * bank, index);
    WriteBytes(*image, kChannelNames + 10 * index, name, 10);
}

void datCh::LoadDscChannel() {
    channelFlags = FlagsOfByte(image->GetByte(kDscFlags + index), false);
    ReadBytes(*image, kChannelNames + 10 * DscNameRow(index), name, 10);
}

void datCh::StoreDscChannel() {
    const int32_t flagAddress = kDscFlags + index;
    image->SetByte(flagAddress, ByteWithFlags(image->GetByte(flagAddress), channelFlags, false));
    WriteBytes(*image, kChannelNames + 10 * DscNameRow(index), name, 10);
}

void datCh::LoadWeather() {
    // Weather channel index owns bit index of the word; index 3 uses mask 0x0008.
    if (ReadWord(*image, kWeatherInhibitWord) & (1 << index)) channelFlags |= kInhibited;
    ReadBytes(*image, kWeatherNames + 10 * index, name, 10);
}

void datCh::StoreWeather() {
    int32_t word = ReadWord(*image, kWeatherInhibitWord);
    word = (channelFlags & kInhibited) ? word | (1 << index) : word & ~(1 << index);
    WriteWord(*image, kWeatherInhibitWord, word);
    WriteBytes(*image, kWeatherNames + 10 * index, name, 10);
}

void datCh::LoadFreeChannel() {
    const int32_t address = kFreeChannels + kFreeChannelSize * index;
    const uint8_t stepByte = image->GetByte(address + 7);
    rxFrequency = ReadWord(*image, address) * StepOf(stepByte, kRxNarrowBit) + kReceiveIf;
    txFrequency = ReadWord(*image, address + 2) * StepOf(stepByte, kTxNarrowBit);
    ReadBytes(*image, address + 4, freeName, 3);
}

void datCh::StoreFreeChannel() {
    const int32_t address = kFreeChannels + kFreeChannelSize * index;
    uint8_t stepByte = static_cast<uint8_t>(image->GetByte(address + 7) & ~kStepSpareBits);
    // A multiple of 12500 Hz is coded wide with the narrow bit cleared. Anything else is coded in
    // 6250 Hz steps with the bit set, and any remainder is dropped: 156806250 Hz becomes 25089.
    const auto code = [&stepByte](int32_t hertz, uint8_t narrowBit) {
        const bool wide = hertz % kWideStep == 0;
        stepByte = static_cast<uint8_t>(wide ? stepByte & ~narrowBit : stepByte | narrowBit);
        return hertz / (wide ? kWideStep : kNarrowStep);
    };
    // The receive code counts from the IF: 156800000 - 21700000 = 135100000, which codes wide as
    // 10808.
    WriteWord(*image, address, code(rxFrequency - kReceiveIf, kRxNarrowBit));
    WriteWord(*image, address + 2, code(txFrequency, kTxNarrowBit));
    WriteBytes(*image, address + 4, freeName, 3);
    image->SetByte(address + 7, stepByte);
    // A free channel is also a row of every bank; its simplex flag there follows the frequencies.
    const int32_t row = kFirstFreeBankRow + index;
    // Only the simplex bit of the row in each of the three banks changes. It is compared on the
    // fields, so the receive value here includes the IF.
    for (int32_t bank = 0; bank < 3; ++bank) {
        const int32_t flagAddress = kBankFlags + kBankFlagsStride * bank + row;
        const uint8_t byte = image->GetByte(flagAddress);
        image->SetByte(flagAddress,
                       static_cast<uint8_t>(rxFrequency == txFrequency ? byte | kBankSimplexBit
                                                                       : byte & ~kBankSimplexBit));
    }
}

void datCh::LoadDscId() {
    const int32_t address = kDscIds + kDscIdSize * index;
    ReadBytes(*image, address, id, kIdBytes);
    ReadBytes(*image, address + 5, name, 10);
    addressType = image->GetByte(address + 15);
    // An empty ID marks the record unused and resets the ID and address type, whatever the image
    // held.
    if (IsIdEmpty(id)) {
        recordFlags &= static_cast<uint8_t>(~kInUse);
        ClearId(id);
        addressType = kNoAddressType;
    } else if (id[0] != 0) {
        // The first digits tell the kind of station; only an ID beginning 00 leaves it open.
        addressType = id[0] <= 9 ? 1 : 0;
        derived |= kTypeFromId;
    }
}

void datCh::StoreDscId() {
    const int32_t address = kDscIds + kDscIdSize * index;
    // An unused record or an empty ID is written as a cleared ID, ten spaces and no address type.
    if (!IsInUse() || IsIdEmpty(id)) {
        uint8_t emptyId[kIdBytes];
        ClearId(emptyId);
        WriteBytes(*image, address, emptyId, kIdBytes);
        const uint8_t blanks[10] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
        WriteBytes(*image, address + 5, blanks, 10);
        image->SetByte(address + 15, kNoAddressType);
        return;
    }
    // Only the tens digit of the fifth byte is kept, 47 becoming 40; the field itself changes,
    // too.
    id[4] = static_cast<uint8_t>(id[4] / 10 * 10);  // an MMSI has nine digits
    WriteBytes(*image, address, id, kIdBytes);
    WriteBytes(*image, address + 5, name, 10);
    image->SetByte(address + 15,
                   static_cast<uint8_t>(addressType == kNoAddressType ? 0 : addressType));
}

void datCh::LoadWaypoint() {
    const int32_t address = kWaypoints + kWaypointSize * index;
    ReadBytes(*image, address, waypointName, 10);
    // A first name byte of 0xFF marks the waypoint unused; its coordinates are still read.
    if (waypointName[0] == kUnusedName) recordFlags &= static_cast<uint8_t>(~kInUse);
    latitude = ReadLong(*image, address + 12);
    longitude = ReadLong(*image, address + 16);
}

void datCh::StoreWaypoint() {
    const int32_t address = kWaypoints + kWaypointSize * index;
    // An unused waypoint is written as an all-0xFF name with zero coordinates, and the fields
    // change with it.
    if (!IsInUse()) {
        std::fill(std::begin(waypointName), std::end(waypointName), kUnusedName);
        latitude = 0;
        longitude = 0;
    } else if (waypointName[0] == kUnusedName) {
        std::fill(std::begin(waypointName), std::end(waypointName), ' ');
        if (index == kManOverboardWaypoint) std::memcpy(waypointName, "MOB", 3);
    }
    WriteBytes(*image, address, waypointName, 10);
    WriteLong(*image, address + 12, latitude);
    WriteLong(*image, address + 16, longitude);
}

bool IsRecordInUse(cmcEeprom& image, clsRecordGroup group, int32_t index) {
    datCh record(&image);  // read only: never stored
    record.LoadRecord(group, index);
    // Every group but free channels answers with the in-use flag alone.
    if (group != clsRecordGroup::FreeCh) return record.IsInUse();
    // Zero receive and transmit codes load as exactly kReceiveIf and 0, so any other value means a
    // code was set.
    if (record.rxFrequency != kReceiveIf || record.txFrequency != 0) return true;
    if (std::any_of(record.freeName, record.freeName + 3, [](uint8_t c) { return c != ' '; }))
        return true;
    for (const clsRecordGroup bank :
         {clsRecordGroup::UsaCh, clsRecordGroup::IntCh, clsRecordGroup::CanCh}) {
        // Each LoadRecord resets the record, so only this bank's row flags are judged; any bank
        // that does not inhibit the row counts as use.
        record.LoadRecord(bank, kFirstFreeBankRow + index);
        if ((record.channelFlags & datCh::kInhibited) == 0) return true;
    }
    return false;
}
