// The search for a rotor is the manual loop done for the engineer: every candidate of the series
// and matrix types allowed, calculated as the selection would be with that rotor, checked against
// each requirement; a candidate that misses one by the smallest step is named with it.

#include "annual_reference.h"
#include "annual_selection.h"
#include "calculate_selection.h"
#include "generated_epw.h"
#include "matrix_types.h"
#include "profiles.h"
#include "rotor_search.h"
#include "size_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmarsund {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// The reference selection (summer case shown) asking for an HXG housing with an enthalpy matrix
// of at least 72 % that keeps below 120 Pa each side in both seasons.
Selection Asking() {
    Selection s = testing::AnnualReference(true);
    RotorRequirements q;
    q.series = {1};
    q.matrixTypes = {MatrixE};
    q.minTempEff = 72;
    q.maxPressureDrop = 120;
    s.requirements = q;
    return s;
}

double Larger(double a, double b) { return std::max(a, b); }

TEST(RotorSearch, EqualsTheManualLoop) {
    const Selection base = Asking();
    const std::vector<FoundRotor> found = FindRotors(base);

    // The loop an engineer does by hand: each profile of the type, each standard size of the series.
    std::size_t k = 0;
    int passing = 0, missing = 0, refused = 0;
    const int matrixIndex = MatrixTypeByCode(MatrixE)->Index;
    for (const std::string& profile : SplitProfileList(ProfileList(1, matrixIndex))) {
        for (const std::string& line : LoadSizeTable(1)) {
            const std::optional<SizeRow> size = ParseSizeRow(line);
            ASSERT_TRUE(size);
            Selection s = base;
            s.seriesIndex = 1;
            s.matrixType = MatrixE;
            s.profile = profile;
            s.height = size->Height;
            s.width = size->Width;
            s.diameter = size->Diameter;
            ASSERT_LT(k, found.size());
            const FoundRotor& f = found[k++];
            SCOPED_TRACE(profile + " " + SizeListEntry(*size));
            EXPECT_TRUE(f.selection == s);
            std::optional<CalculatedSelection> c;
            try {
                c = CalculateSelection(s);
            } catch (const SelectionNotCalculated& e) {
                ++refused;
                EXPECT_FALSE(f.calculated);
                EXPECT_EQ(f.refused, e.Why());
                EXPECT_EQ(f.refusal, e.Message());
                EXPECT_FALSE(f.passes);
                EXPECT_FALSE(f.unmet);
                continue;
            }
            ASSERT_TRUE(f.calculated);
            EXPECT_EQ(f.designation, c->designation.ModelDesignation);
            const TDatenRWT& a = f.calculated->winter;
            const TDatenRWT& b = c->winter;
            EXPECT_EQ(a.TempEff1, b.TempEff1);
            EXPECT_EQ(a.HumEff1, b.HumEff1);
            EXPECT_EQ(a.TempEffBalanced, b.TempEffBalanced);
            EXPECT_EQ(a.HClassText, b.HClassText);
            EXPECT_EQ(a.DeltaP1, b.DeltaP1);
            EXPECT_EQ(a.DeltaP2, b.DeltaP2);
            EXPECT_EQ(a.FaceVelocity1, b.FaceVelocity1);
            EXPECT_EQ(a.State12, b.State12);
            ASSERT_TRUE(f.calculated->summer && c->summer);
            EXPECT_EQ(f.calculated->summer->TotalHeat1, c->summer->TotalHeat1);
            EXPECT_EQ(f.calculated->weightKg, c->weightKg);
            // The requirements as the engineer reads them off the two seasons.
            const bool efficient = b.TempEff1 >= 72;
            const bool lowDrop = Larger(b.DeltaP1, b.DeltaP2) <= 120 && Larger(c->summer->DeltaP1, c->summer->DeltaP2) <= 120;
            EXPECT_EQ(f.passes, efficient && lowDrop);
            EXPECT_EQ(f.unmet, !efficient ? std::optional<std::string>("MinTempEff")
                                          : !lowDrop ? std::optional<std::string>("MaxPressureDrop") : std::nullopt);
            passing += f.passes;
            missing += !f.passes;
        }
    }
    EXPECT_EQ(k, found.size()) << "no candidate more than the loop's";
    // The case shows all three outcomes.
    EXPECT_GT(passing, 0);
    EXPECT_GT(missing, 0);
    RecordProperty("passing", passing);
    RecordProperty("refused", refused);
}

TEST(RotorSearch, ThePassingCandidatesGetTheYearTheirSelectionHas) {
    Selection base = Asking();
    // A few passing candidates keep the test short.
    base.requirements->minTempEff = 80;
    base.requirements->maxWidth = 2500;
    std::vector<FoundRotor> found = FindRotors(base);
    const WeatherYear weather = ReadEpw(testing::GeneratedEpw(
        [](std::size_t i) { return testing::EpwHour{-5 + 35.0 * (i % 24) / 24, 60, std::nullopt}; }));
    ASSERT_TRUE(AddYears(found, base, weather));
    int years = 0;
    for (const FoundRotor& f : found) {
        SCOPED_TRACE(f.designation);
        ASSERT_EQ(f.year.has_value(), f.passes);
        if (!f.passes) continue;
        ++years;
        const AnnualFigures expected = CalculateAnnualEnergy(f.selection, weather).year;
        EXPECT_EQ(f.year->heatingTotal, expected.heatingTotal);
        EXPECT_EQ(f.year->coolingTotal, expected.coolingTotal);
        EXPECT_EQ(f.year->fanEnergy, expected.fanEnergy);
        EXPECT_EQ(f.year->driveEnergy, expected.driveEnergy);
    }
    EXPECT_GE(years, 2);
    EXPECT_LE(years, 12);

    // Ranked by the net saving: without prices the energy recovered less the energy spent.
    RankFound(found, *base.annual);
    for (std::size_t i = 1; i < found.size() && found[i].passes; ++i)
        EXPECT_GE(*NetSaving(found[i - 1], *base.annual), *NetSaving(found[i], *base.annual));
}

// One figure of a candidate that just meets a requirement, and the requirement moved by the
// smallest step a double allows so that it misses.
struct Step {
    const char* field;
    void (*set)(RotorRequirements&, const CalculatedSelection&, bool miss);
};

double Up(double v, bool miss) { return miss ? std::nextafter(v, kInf) : v; }
double Down(double v, bool miss) { return miss ? std::nextafter(v, -kInf) : v; }

const Step kSteps[] = {
    {"MaxHeight", [](RotorRequirements& q, const CalculatedSelection& c, bool miss) { q.maxHeight = c.selection.height - miss; }},
    {"MaxWidth", [](RotorRequirements& q, const CalculatedSelection& c, bool miss) { q.maxWidth = c.selection.width - miss; }},
    {"MinTempEff", [](RotorRequirements& q, const CalculatedSelection& c, bool miss) { q.minTempEff = Up(c.winter.TempEff1, miss); }},
    {"MinHumEff", [](RotorRequirements& q, const CalculatedSelection& c, bool miss) { q.minHumEff = Up(c.winter.HumEff1, miss); }},
    {"WorstClass",
     [](RotorRequirements& q, const CalculatedSelection& c, bool miss) { q.worstClass = c.winter.HClass - miss; }},
    {"MaxPressureDrop",
     [](RotorRequirements& q, const CalculatedSelection& c, bool miss) {
         const double larger = std::max(LargerPressureDrop(c.winter), LargerPressureDrop(*c.summer));
         q.maxPressureDrop = Down(larger, miss);
     }},
    {"MaxFaceVelocity",
     [](RotorRequirements& q, const CalculatedSelection& c, bool miss) {
         double v = 0;
         for (const TDatenRWT* r : {&c.winter, &*c.summer}) v = std::max({v, r->FaceVelocity1, r->FaceVelocity2});
         q.maxFaceVelocity = Down(v, miss);
     }},
    {"MinCoolingRecovered",
     [](RotorRequirements& q, const CalculatedSelection& c, bool miss) {
         q.minCoolingRecovered = Up(-c.summer->TotalHeat1, miss);
     }},
};

TEST(RotorSearch, ACandidateMissingARequirementByTheSmallestStepIsNamedWithIt) {
    // The first candidate of the reference's series and type that is calculated in a class below
    // the best, so that the class too has a step to miss by.
    Selection base = testing::AnnualReference(true);
    base.requirements = RotorRequirements{{1}, {MatrixE}};
    const std::vector<FoundRotor> all = FindRotors(base);
    const auto below = std::find_if(all.begin(), all.end(),
                                    [](const FoundRotor& f) { return f.calculated && f.calculated->winter.HClass > 1; });
    ASSERT_NE(below, all.end());
    const Selection candidate = below->selection;
    const CalculatedSelection c = CalculateSelection(candidate);
    SCOPED_TRACE(below->designation);
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.field);
        RotorRequirements q;
        step.set(q, c, false);
        const FoundRotor meets = EvaluateCandidate(candidate, q);
        EXPECT_TRUE(meets.passes);
        EXPECT_FALSE(meets.unmet);
        RotorRequirements stepped;
        step.set(stepped, c, true);
        const FoundRotor misses = EvaluateCandidate(candidate, stepped);
        EXPECT_FALSE(misses.passes);
        EXPECT_EQ(misses.unmet, step.field);
    }
    // The switches: named when the rotor does not do what they ask.
    RotorRequirements erp;
    erp.erp2018 = true;
    EXPECT_EQ(EvaluateCandidate(candidate, erp).unmet,
              Erp2018Ready(c.winter.TempEffBalanced) ? std::nullopt : std::optional<std::string>("Erp2018"));
    RotorRequirements frost;
    frost.noFrost = true;
    EXPECT_EQ(EvaluateCandidate(candidate, frost).unmet,
              c.winter.FrostRisk ? std::optional<std::string>("NoFrost") : std::nullopt);
    // With several missed, the first in the order of the fields.
    RotorRequirements several;
    kSteps[6].set(several, c, true); // MaxFaceVelocity
    kSteps[3].set(several, c, true); // MinHumEff
    EXPECT_EQ(EvaluateCandidate(candidate, several).unmet, "MinHumEff");
}

TEST(RotorSearch, RefusedCandidatesAreReportedNotDropped) {
    // 30 000 m³/h leaves the small housings far beyond what a rotor takes.
    Selection s = testing::AnnualReference(false);
    s.winter.supply.SVol = s.winter.exhaust.SVol = 30000;
    RotorRequirements q;
    q.series = {0, 3};
    q.matrixTypes = {MatrixP};
    s.requirements = q;
    const std::vector<Selection> candidates = CandidateSelections(s);
    const std::vector<FoundRotor> found = FindRotors(s);
    ASSERT_EQ(found.size(), candidates.size());
    int refused = 0;
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_TRUE(found[i].selection == candidates[i]);
        EXPECT_TRUE(found[i].selection.seriesIndex == 0 || found[i].selection.seriesIndex == 3);
        EXPECT_EQ(found[i].selection.matrixType, MatrixP);
        if (!found[i].refused) continue;
        ++refused;
        EXPECT_FALSE(found[i].refusal.isEmpty());
        EXPECT_FALSE(found[i].passes || found[i].frontier);
    }
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, static_cast<int>(found.size()));
}

TEST(RotorSearch, RankedPassingFirstAndTheFrontierAmongThem) {
    std::vector<FoundRotor> found = FindRotors(Asking());
    RankFound(found, AnnualInputs{});
    bool seenMiss = false;
    for (std::size_t i = 0; i < found.size(); ++i) {
        seenMiss = seenMiss || !found[i].passes;
        EXPECT_FALSE(seenMiss && found[i].passes) << "a passing candidate after one that misses";
        EXPECT_TRUE(!found[i].frontier || found[i].passes);
        if (i > 0 && found[i].passes)
            EXPECT_GE(found[i - 1].calculated->winter.TempEffBalanced, found[i].calculated->winter.TempEffBalanced);
    }
    // No passing candidate beats a marked one at once on all three figures.
    for (const FoundRotor& a : found) {
        if (!a.frontier) continue;
        for (const FoundRotor& b : found) {
            if (!b.passes) continue;
            const TDatenRWT& wa = a.calculated->winter;
            const TDatenRWT& wb = b.calculated->winter;
            const bool beats = wb.TempEff1 >= wa.TempEff1 && LargerPressureDrop(wb) <= LargerPressureDrop(wa) &&
                               b.calculated->weightKg <= a.calculated->weightKg &&
                               (wb.TempEff1 > wa.TempEff1 || LargerPressureDrop(wb) < LargerPressureDrop(wa) ||
                                b.calculated->weightKg < a.calculated->weightKg);
            EXPECT_FALSE(beats) << b.designation << " beats " << a.designation;
        }
    }
    // Any column as the key: by weight, the lightest passing one first.
    SortFound(found, FoundColumn::Weight, false, AnnualInputs{});
    for (std::size_t i = 1; i < found.size() && found[i].passes; ++i)
        EXPECT_LE(found[i - 1].calculated->weightKg, found[i].calculated->weightKg);
}

} // namespace
} // namespace velmarsund
