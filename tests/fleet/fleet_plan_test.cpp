// The check of a table before any radio is touched, and which row each radio read is given.
#include "fleet/fleet_plan.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fleet/fleet_assign.h"

namespace {

// A table that does not read fails the test without stopping it, and whatever was filled is
// returned.
datFleetTable Table(const std::string& text) {
    datFleetTable table;
    EXPECT_TRUE(ReadFleetTable(text, table).Ok()) << text;
    return table;
}

// Sets only key, verdict and the MMSI after writing; the other fields keep their defaults.
datFleetLogEntry Logged(const std::string& key, clsFleetVerdict verdict,
                        const std::string& mmsiAfter = "") {
    datFleetLogEntry entry;
    entry.key = key;
    entry.verdict = verdict;
    entry.mmsiAfter = mmsiAfter;
    return entry;
}

// By the model test below, the first flag admits ATIS identities and the second group ids. The
// default model takes ATIS but not groups.
constexpr datFleetTemplateModel kModel{true, false};

// The countries of the MIDs the tables below use; 200 and 299 are no country's.
const cmcMidTable& Mids() {
    // Built once, on the first call. The text is tab-separated, with a header line and two MIDs.
    static const cmcMidTable mids = [] {
        cmcMidTable table;
        std::string error;
        EXPECT_TRUE(
            table.Parse("mid\tcountry\tiso\n211\tGermany\tDE\n232\tUnited Kingdom\tGB\n", error))
            << error;
        return table;
    }();
    return mids;
}

// Plans with an empty log and the default model unless a test passes others.
datFleetPlan Plan(const datFleetTable& table, const std::vector<datFleetLogEntry>& log = {},
                  const datFleetTemplateModel& model = kModel) {
    return PlanFleet(table, log, model, Mids());
}

TEST(FleetPlan, EveryRowThatCannotBeProgrammedIsNamedWithItsLine) {
    const datFleetTable table = Table(
        "key,mmsi,atis\n"
        "boat-01,211 234 560,9211234560\n"  // 2: sound
        ",211234570,\n"                     // 3: no key
        "boat-01,211234580,\n"              // 4: key of line 2
        "boat-04,,\n"                       // 5: no MMSI
        "boat-05,21123459,\n"               // 6: eight digits
        "boat-06,211-234-560,\n"            // 7: MMSI of line 2
        "boat-07,211234600,92112346\n"      // 8: ATIS of eight digits
        "boat-08,211234610,9211234560\n"    // 9: ATIS of line 2
        "boat-09,211234620,,x\n");          // 10: a field beyond the header
    const datFleetPlan plan = Plan(table);
    // One problem per bad row, in line order.
    const std::vector<std::pair<clsFleetProblem, int32_t>> expected = {
        {clsFleetProblem::kNoKey, 3},     {clsFleetProblem::kKeyTwice, 4},
        {clsFleetProblem::kNoMmsi, 5},    {clsFleetProblem::kBadMmsi, 6},
        {clsFleetProblem::kMmsiTwice, 7}, {clsFleetProblem::kBadAtis, 8},
        {clsFleetProblem::kAtisTwice, 9}, {clsFleetProblem::kExtraFields, 10},
    };
    std::vector<std::pair<clsFleetProblem, int32_t>> found;
    for (const datFleetProblem& problem : plan.problems)
        found.emplace_back(problem.problem, problem.line);
    EXPECT_EQ(found, expected);
    // Points the repeated key back to the line that first gave it.
    EXPECT_EQ(plan.problems[1].otherLine, 2);
    // The eight digits as written, with nothing added.
    EXPECT_EQ(plan.problems[3].value, "21123459");
    EXPECT_EQ(plan.problems[4].value, "211234560");
    EXPECT_FALSE(plan.Ok());
}

// Only an MMSI a radio holds as its own, with a MID some country has, may go into a radio; the
// identities classifier says what the others are.
TEST(FleetPlan, AnMmsiThatIsNoRadiosOwnOrHasNoCountryStopsTheTable) {
    struct Case {
        const char* mmsi;
        const char* atis;
        std::optional<clsFleetProblem> problem;
        clsIdentityKind kind;
    };
    // Spaces in an MMSI are allowed. Each refused MMSI also carries its classified kind. 820012345
    // is a handheld form with MID 200 and 299123456 a ship with MID 299, neither listed in Mids().
    // An ATIS not starting with 9 is kNotAtis.
    const Case cases[] = {
        {"211234560", "9211234560", std::nullopt, clsIdentityKind::kShip},
        {"821123456", "", std::nullopt, clsIdentityKind::kHandheld},
        {"232 123 456", "", std::nullopt, clsIdentityKind::kShip},
        {"002111234", "", clsFleetProblem::kNotOwnMmsi, clsIdentityKind::kCoast},
        {"021123456", "", clsFleetProblem::kNotOwnMmsi, clsIdentityKind::kGroup},
        {"111211123", "", clsFleetProblem::kNotOwnMmsi, clsIdentityKind::kSarAircraft},
        {"970123456", "", clsFleetProblem::kNotOwnMmsi, clsIdentityKind::kAisSart},
        {"992111234", "", clsFleetProblem::kNotOwnMmsi, clsIdentityKind::kAidToNavigation},
        {"123456789", "", clsFleetProblem::kNotOwnMmsi, clsIdentityKind::kUnknownForm},
        {"299123456", "", clsFleetProblem::kMidUnknown, clsIdentityKind::kShip},
        {"820012345", "", clsFleetProblem::kMidUnknown, clsIdentityKind::kHandheld},
        {"211234560", "1211234560", clsFleetProblem::kNotAtis, clsIdentityKind::kShip},
    };
    for (const Case& c : cases) {
        const datFleetPlan plan =
            Plan(Table(std::string("key,mmsi,atis\nboat-01,") + c.mmsi + "," + c.atis + "\n"));
        if (!c.problem) {
            EXPECT_TRUE(plan.Ok()) << c.mmsi;
            continue;
        }
        ASSERT_EQ(plan.problems.size(), 1u) << c.mmsi;
        EXPECT_EQ(plan.problems[0].problem, *c.problem) << c.mmsi;
        EXPECT_EQ(plan.problems[0].line, 2) << c.mmsi;
        // A kNotAtis problem is about the ATIS column, so its identity kind is not checked.
        if (*c.problem == clsFleetProblem::kNotAtis) continue;
        EXPECT_EQ(plan.problems[0].identity.kind, c.kind) << c.mmsi;
    }
}

TEST(FleetPlan, WithoutTheTableOfCountriesNoMmsiPasses) {
    // With an empty MID table, the one problem is kNoCountries, not a problem for each row.
    const datFleetPlan plan =
        PlanFleet(Table("key,mmsi\nboat-01,211234560\n"), {}, kModel, cmcMidTable());
    ASSERT_EQ(plan.problems.size(), 1u);
    EXPECT_EQ(plan.problems[0].problem, clsFleetProblem::kNoCountries);
}

TEST(FleetPlan, IdentitiesTheTemplatesModelDoesNotHaveStopTheTable) {
    // A group column in the header is enough to stop the table, even with an empty field.
    const datFleetTable groups = Table("key,mmsi,group1\nb,211234560,\n");
    EXPECT_EQ(Plan(groups).problems.at(0).problem, clsFleetProblem::kNoGroupIds);
    EXPECT_TRUE(Plan(groups, {}, {true, true}).Ok());
    const datFleetTable atis = Table("key,mmsi,atis\nb1,211234560,\nb2,211234570,9211234570\n");
    // ATIS is flagged only when a row gives one: b2 does, b1 does not.
    EXPECT_EQ(Plan(atis, {}, {false, false}).problems.at(0).problem, clsFleetProblem::kNoAtis);
    EXPECT_TRUE(Plan(Table("key,mmsi,atis\nb1,211234560,\n"), {}, {false, false}).Ok())
        << "an empty column gives none";
    // A book per radio would be silently left out: the job writes the template's.
    const datFleetPlan books = Plan(Table("key,mmsi,addressbook\nb1,211234560,b1.csv\n"));
    ASSERT_EQ(books.problems.size(), 1u);
    EXPECT_EQ(books.problems[0].problem, clsFleetProblem::kAddressBooks);
}

TEST(FleetPlan, TheLogDecidesWhatIsDone) {
    const datFleetTable table =
        Table("key,mmsi\nboat-01,211234560\nboat-02,211234570\nboat-03,211234580\n");
    // The latest line per key counts. boat-01 was verified with the MMSI the table gives, so it is
    // done. boat-02 last failed and boat-03 was refused, so both are pending. done and pending
    // hold row indexes.
    const std::vector<datFleetLogEntry> log = {
        Logged("boat-01", clsFleetVerdict::kVerified, "211234560"),
        Logged("boat-02", clsFleetVerdict::kVerified, "211234570"),
        Logged("boat-02", clsFleetVerdict::kWriting),
        Logged("boat-02", clsFleetVerdict::kFailed),
        Logged("boat-03", clsFleetVerdict::kRefused),
    };
    const datFleetPlan plan = Plan(table, log);
    ASSERT_TRUE(plan.Ok());
    EXPECT_EQ(plan.done, std::vector<size_t>{0});
    EXPECT_EQ(plan.pending, (std::vector<size_t>{1, 2}));

    // A row verified with an MMSI the table no longer gives it.
    const datFleetPlan changed = Plan(Table("key,mmsi\nboat-01,211234999\n"), log);
    ASSERT_EQ(changed.problems.size(), 1u);
    EXPECT_EQ(changed.problems[0].problem, clsFleetProblem::kLogOtherMmsi);
    EXPECT_EQ(changed.problems[0].value, "211234560");
}

// Rows 0-3; row 0 verified in the log, row 2 given to another radio of this job.
class FleetChoice : public testing::Test {
protected:
    // m_taken is indexed by row and sized to the four rows. Row 0 is done through the log and row
    // 2 is marked taken by hand.
    FleetChoice()
        : m_plan(Plan(Table("key,mmsi,atis\n"
                            "boat-01,211234560,\n"
                            "boat-02,211234570,9211234570\n"
                            "boat-03,211234580,\n"
                            "boat-04,211234590,\n"),
                      {Logged("boat-01", clsFleetVerdict::kVerified, "211234560")})) {
        m_taken[2] = true;
    }

    // The tests set m_taken themselves between calls to mimic rows given to other radios.
    datFleetChoice Choose(const std::string& mmsi, const std::string& atis = "") {
        return ChooseFleetRow(m_plan, m_taken, mmsi, atis, m_options);
    }

    datFleetPlan m_plan;
    std::vector<bool> m_taken = std::vector<bool>(4, false);
    datFleetOptions m_options;
};

TEST_F(FleetChoice, ARadioWithoutIdentityGetsTheNextRowNoRadioHas) {
    // Row 0 is done, so the first free row is 1. Then row 2 is taken, so 3 comes next. With all
    // rows done or taken, none is left.
    const datFleetChoice choice = Choose("");
    EXPECT_EQ(choice.row, 1);
    EXPECT_FALSE(choice.refused);
    m_taken[1] = true;
    EXPECT_EQ(Choose("").row, 3);
    m_taken[3] = true;
    EXPECT_EQ(Choose("").reason, clsFleetReason::kNoRowLeft);
}

TEST_F(FleetChoice, ARadioHoldingARowsMmsiIsThatRowsRadio) {
    // 211234590 is row 3's MMSI, so row 3 is chosen over the free row 1.
    const datFleetChoice own = Choose("211234590");
    EXPECT_EQ(own.row, 3) << "not the next row, its own";
    EXPECT_FALSE(own.refused);

    // The MMSI of row 0, already verified in the log, is refused and points at that row.
    const datFleetChoice verified = Choose("211234560");
    EXPECT_TRUE(verified.refused);
    EXPECT_EQ(verified.reason, clsFleetReason::kAlreadyVerified);
    EXPECT_EQ(verified.otherRow, 0);

    // Row 2's MMSI while row 2 is taken means two radios hold it.
    const datFleetChoice twice = Choose("211234580");
    EXPECT_EQ(twice.reason, clsFleetReason::kMmsiOnTwoRadios);
    EXPECT_EQ(twice.otherRow, 2);
}

TEST_F(FleetChoice, AnotherIdentityIsRefusedUnlessChangesAreAllowed) {
    // An MMSI in no row is refused with no row, and the radio's MMSI is given as the value.
    const datFleetChoice mmsi = Choose("232000001");
    EXPECT_TRUE(mmsi.refused);
    EXPECT_EQ(mmsi.reason, clsFleetReason::kHoldsOtherMmsi);
    EXPECT_EQ(mmsi.value, "232000001");
    EXPECT_EQ(mmsi.row, -1);

    // With no MMSI the radio would get row 1, whose ATIS 9211234570 differs from the radio's, so
    // it is refused.
    const datFleetChoice atis = Choose("", "9232000001");
    EXPECT_EQ(atis.reason, clsFleetReason::kHoldsOtherAtis);
    EXPECT_EQ(atis.value, "9232000001");
    EXPECT_FALSE(Choose("", "9211234570").refused) << "the row's own ATIS identity";
    m_taken[1] = true;
    // With row 1 taken the next row is 3, which has no ATIS, so the radio's own is kept.
    EXPECT_FALSE(Choose("", "9232000001").refused) << "a row without ATIS leaves the radio's";

    m_options.allowIdentityChange = true;
    m_taken[1] = false;
    // With changes allowed, a radio holding another MMSI and ATIS takes row 1.
    EXPECT_FALSE(Choose("232000001", "9232000001").refused);
}

TEST_F(FleetChoice, MatchingByMmsiTakesOnlyTheRowOfTheRadiosMmsi) {
    // Only the row with the radio's MMSI can be chosen: a radio without an MMSI is refused, and so
    // is one whose MMSI no row has, with row -1.
    m_options.matchByMmsi = true;
    EXPECT_EQ(Choose("211234570").row, 1);
    EXPECT_EQ(Choose("").reason, clsFleetReason::kHoldsNoMmsi);
    const datFleetChoice stranger = Choose("232000001");
    EXPECT_EQ(stranger.reason, clsFleetReason::kMmsiNotInTable);
    EXPECT_EQ(stranger.row, -1);
}

}  // namespace
