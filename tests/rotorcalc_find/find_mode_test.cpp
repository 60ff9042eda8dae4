// "find" answers a selection with its requirements with the ranked candidates of the search, the
// same figures to the last bit, and refuses a wrong requirement naming it.

#include "batch.h"
#include "find_mode.h"
#include "selection_json.h"
#include "text_table.h"

#include <gtest/gtest.h>

namespace velmarsund {
namespace {

using request::Json;
using rotorcalc::RunRequest;

// The request both tests share: a find request with one winter case and a Requirements block that
// limits the search to series 0 and 1 and matrix type 1, with at least 74 temperature
// effectiveness and at most 3.5 face velocity. The second test patches fresh copies of it.
const char* kRequest = R"({"mode":"find","Height":2000,"Width":2000,"Profile":"E18",
    "State11":{"SVol":10000,"Temp":-12,"Humidity":90},"State21":{"SVol":10000,"Temp":22,"Humidity":40},
    "Requirements":{"Series":[0,1],"MatrixTypes":[1],"MinTempEff":74,"MaxFaceVelocity":3.5}})";

// The answer from RunRequest is checked against the same search run directly through
// SelectionFromJson, FindRotors and RankFound, candidate by candidate and in the same order.
TEST(FindMode, AnswersTheRankedCandidatesOfTheSearch) {
    // The mode is registered before RunRequest so that "find" is known to it; each test registers
    // it itself.
    rotorcalc::RegisterFindMode();
    SetCurrentLanguage(Language::English);
    const Json answer = RunRequest(Json::parse(kRequest));
    ASSERT_TRUE(answer.contains("Candidates")) << answer.dump();
    const Json& candidates = answer["Candidates"];

    Json selection = Json::parse(kRequest);
    // The mode key is removed before SelectionFromJson reads the rest, so the same requirements
    // reach FindRotors.
    selection.erase("mode");
    const Selection s = SelectionFromJson(selection);
    std::vector<FoundRotor> found = FindRotors(s);
    // Ranking with empty AnnualInputs matches a request without an Annual block. The order it
    // leaves is the order the answer must have.
    RankFound(found, AnnualInputs{});
    ASSERT_EQ(candidates.size(), found.size());
    int passing = 0, frontier = 0;
    for (std::size_t i = 0; i < found.size(); ++i) {
        const Json& c = candidates[i];
        const FoundRotor& f = found[i];
        SCOPED_TRACE(f.designation);
        EXPECT_EQ(c["Designation"], f.designation);
        EXPECT_EQ(c["Passes"], f.passes);
        EXPECT_EQ(c["Frontier"], f.frontier);
        // A candidate with nothing unmet must carry JSON null, not a missing key.
        EXPECT_EQ(c["Unmet"], f.unmet ? Json(*f.unmet) : Json(nullptr));
        EXPECT_TRUE(c["SeriesIndex"] == 0 || c["SeriesIndex"] == 1);
        EXPECT_EQ(c["MatrixType"], 1);
        passing += f.passes;
        frontier += f.frontier;
        // A refused candidate carries only its refusal message and no figures, so the figure
        // checks are skipped for it.
        if (f.refused) {
            EXPECT_FALSE(c.contains("TempEff1"));
            EXPECT_EQ(c["Message"], f.refusal.toStdString());
            continue;
        }
        // The figures at full precision: the text read back gives the same doubles.
        const Json text = Json::parse(rotorcalc::WriteResult(c));
        EXPECT_EQ(text["TempEff1"].get<double>(), f.calculated->winter.TempEff1);
        EXPECT_EQ(text["HumEff1"].get<double>(), f.calculated->winter.HumEff1);
        EXPECT_EQ(text["TempEffBalanced"].get<double>(), f.calculated->winter.TempEffBalanced);
        EXPECT_EQ(text["HClassText"], f.calculated->winter.HClassText);
        EXPECT_EQ(text["DeltaP1"].get<double>(), f.calculated->winter.DeltaP1);
        EXPECT_EQ(text["DeltaP2"].get<double>(), f.calculated->winter.DeltaP2);
        EXPECT_EQ(text["FaceVelocity1"].get<double>(), f.calculated->winter.FaceVelocity1);
        EXPECT_EQ(text["Weight"], f.calculated->weightKg);
        EXPECT_FALSE(c.contains("Year")) << "no annual block, no year";
        if (f.passes) {
            EXPECT_GE(f.calculated->winter.TempEff1, 74);
        }
    }
    // Some candidates pass and some lie on the frontier, and the frontier count never exceeds the
    // passing count.
    EXPECT_GT(passing, 0);
    EXPECT_GT(frontier, 0);
    EXPECT_LE(frontier, passing);
    // Passing first.
    for (std::size_t i = 1; i < candidates.size(); ++i)
        EXPECT_FALSE(!candidates[i - 1]["Passes"].get<bool>() && candidates[i]["Passes"].get<bool>());
}

TEST(FindMode, AWrongRequirementIsRefusedByName) {
    rotorcalc::RegisterFindMode();
    Json request = Json::parse(kRequest);
    // Each refusal must name the field by its dotted path within the request.
    request["Requirements"]["WorstClass"] = "H9";
    const Json answer = RunRequest(request);
    ASSERT_TRUE(answer.contains("error"));
    EXPECT_NE(answer["error"].get<std::string>().find("Requirements.WorstClass"), std::string::npos) << answer.dump();

    request = Json::parse(kRequest);
    // An Annual block whose Weather is empty is refused as Annual.Weather.
    request["Annual"] = Json::parse(R"({"Weather":""})");
    const Json noWeather = RunRequest(request);
    ASSERT_TRUE(noWeather.contains("error"));
    EXPECT_NE(noWeather["error"].get<std::string>().find("Annual.Weather"), std::string::npos) << noWeather.dump();
}

} // namespace
} // namespace velmarsund
