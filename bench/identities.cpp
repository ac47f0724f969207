// The marine identities: the identity check of a full image (its own MMSI, its ATIS identity and
// all 100 DSC individual IDs), and the import of a 10,000-line CSV address book into an image
// through the cell value engine (100 lines fill the rows, the rest find no room). Goals: under
// 1 ms and under 100 ms. The import is split into reading the book and applying it.
#include <benchmark/benchmark.h>

#include <string>

#include "app/identity_check.h"
#include "app/image_identity.h"
#include "identity/address_book.h"
#include "identity/address_book_import.h"
#include "model/channel_record.h"
#include "model/id_codec.h"
#include "support/windowless_program.h"

namespace {

WindowlessProgram& TheProgram() {
    static WindowlessProgram program;
    return program;
}

void SetOwnId(cmcEeprom& image, int32_t address, const std::string& digits, int32_t count) {
    uint8_t id[kIdBytes];
    WriteIdDigits(id, digits, count);
    image.WriteBlock(address, id, kIdBytes);
    image.SetByte(address + kIdBytes, IdCheckByte(id));
}

// Every row in use with MMSIs of many kinds and countries, a few of them duplicates.
void FillImage(cmcEeprom& image) {
    SetOwnId(image, kSelfIdAddress, "211234560", kSelfIdDigits);
    SetOwnId(image, kAtisIdAddress, "9211234560", kAtisIdDigits);
    const char* const prefixes[] = {"211", "244", "002111", "0211", "232", "8244", "992", "366"};
    for (int32_t row = 0; row < kDscIdRows; ++row) {
        std::string digits = prefixes[row % 8] + std::to_string(100000 + row % 97);
        digits = digits.substr(0, 9);
        datCh record(&image);
        record.LoadRecord(clsRecordGroup::DscIndId, row);
        WriteIdDigits(record.id, digits, 9);
        record.recordFlags |= datCh::kInUse;
        record.StoreRecord();
    }
}

void BM_IdentityCheckOfAFullImage(benchmark::State& state) {
    WindowlessProgram& program = TheProgram();
    cmcEeprom image;
    image.Assign(program.Main().TemplateImage());
    FillImage(image);
    const cmcMidTable& mids = program.Main().MidTable();
    for (auto _ : state) {
        datIdentityReport report = CheckIdentities(image, mids, true);
        benchmark::DoNotOptimize(report);
    }
}
BENCHMARK(BM_IdentityCheckOfAFullImage)->Unit(benchmark::kMicrosecond);

std::string TenThousandLineBook() {
    std::string csv = "Name,MMSI,Type\n";
    for (int32_t line = 0; line < 10000; ++line) {
        csv += "\"Boat " + std::to_string(line) + ", harbour\"," +
               std::to_string(211000000 + line) + ",Individual\n";
    }
    return csv;
}

void BM_ReadTenThousandLineCsvBook(benchmark::State& state) {
    const std::string csv = TenThousandLineBook();
    for (auto _ : state) {
        datAddressBook book;
        benchmark::DoNotOptimize(ReadAddressBook(csv, book));
    }
}
BENCHMARK(BM_ReadTenThousandLineCsvBook)->Unit(benchmark::kMillisecond);

void BM_ImportTenThousandLineCsvBook(benchmark::State& state) {
    WindowlessProgram& program = TheProgram();
    const std::string csv = TenThousandLineBook();
    cmcEeprom empty;
    empty.Assign(program.Main().TemplateImage());
    for (auto _ : state) {
        program.Main().WorkingImage().Assign(empty);
        datAddressBook book;
        ReadAddressBook(csv, book);
        const datBookImport import =
            program.Main().ApplyAddressBook(book.entries, clsBookMode::kFillEmpty);
        benchmark::DoNotOptimize(import);
    }
}
BENCHMARK(BM_ImportTenThousandLineCsvBook)->Unit(benchmark::kMillisecond);

}  // namespace
