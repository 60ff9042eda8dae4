// The library's calls as a C++ program sees them: the typed rotor call gives the JSON call's bits
// and its refusals, the JSON call's statuses and messages, arguments a careless caller passes.

#include "velmarsund.h"
#include "varied_requests.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

// Status stays -1 unless the call sets it.
struct Answer {
    int status = -1;
    std::string text;
};

// Copies length bytes rather than stopping at a NUL, then frees the text; the free also runs when
// text is null.
Answer Calculate(const std::string& request)
{
    char* text = nullptr;
    std::size_t length = 0;
    Answer a;
    a.status = velmarsund_calculate(request.data(), request.size(), &text, &length);
    if (text) a.text.assign(text, length);
    velmarsund_free(text);
    return a;
}

// The typed input of a rotor request as the JSON reader fills it.
velmarsund_rotor_input InputOf(const Json& request)
{
    velmarsund_rotor_input in;
    // Starts from the library's defaults for the matrix type, then overwrites each field with the
    // request's value or the JSON reader's default; Speed and the profile figures keep the
    // library's defaults when the request omits them, while AirPressure falls back to 1013,
    // WheelDepth to 200 and Diameter to 0.
    velmarsund_rotor_defaults(&in, request.value("MatrixType", 1));
    in.AirPressure = request.value("AirPressure", 1013.0);
    in.HumidityKind = request.value("HumidityKind", 0);
    in.VolumeKind = request.value("VolumeKind", 0);
    in.Speed = request.value("Speed", in.Speed);
    in.Diameter = request.value("Diameter", 0);
    in.WheelDepth = request.value("WheelDepth", 200);
    in.FoilThickness = request.value("FoilThickness", in.FoilThickness);
    in.ProfileHeight = request.value("ProfileHeight", in.ProfileHeight);
    in.ProfilePitch = request.value("ProfilePitch", in.ProfilePitch);
    // Only the exact text "Update" selects an update; any other operation calculates.
    in.Update = request.value("Operation", std::string("Calculate")) == "Update";
    in.EnergyClass = request.value("EnergyClass", true);
    // Fills only the input figures of a state; a figure the request omits becomes 0.0.
    const auto state = [](const Json& j, velmarsund_air_state& s) {
        s.SVol = j.value("SVol", 0.0);
        s.AVol = j.value("AVol", 0.0);
        s.Temp = j.value("Temp", 0.0);
        s.Humidity = j.value("Humidity", 0.0);
        s.X = j.value("X", 0.0);
        s.DewPoint = j.value("DewPoint", 0.0);
        s.WetBulb = j.value("WetBulb", 0.0);
        s.Enthalpy = j.value("Enthalpy", 0.0);
        s.Density = j.value("Density", 0.0);
    };
    // A missing state keeps whatever velmarsund_rotor_defaults put there.
    if (request.contains("State11")) state(request["State11"], in.State11);
    if (request.contains("State21")) state(request["State21"], in.State21);
    return in;
}

// Every figure of the JSON answer against the struct's, bit for bit.
void ExpectSameBits(const Json& json, const velmarsund_rotor_result& r, const std::string& request)
{
    SCOPED_TRACE(request);
    // Compares bit patterns instead of values, so equal NaNs count as the same and 0 and -0 count
    // as different. An ASSERT here returns from the lambda only, so a non-number skips that one
    // figure rather than ending the test.
    const auto same = [](const Json& j, double d, const char* name) {
        ASSERT_TRUE(j.is_number()) << name;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(j.get<double>()), std::bit_cast<std::uint64_t>(d))
            << name << ": " << j.dump() << " and " << d;
    };
    // Each state carries twelve figures, including the three mass flows the input never sets.
    const auto state = [&](const Json& j, const velmarsund_air_state& s, const char* name) {
        SCOPED_TRACE(name);
        same(j["SVol"], s.SVol, "SVol");
        same(j["AVol"], s.AVol, "AVol");
        same(j["Temp"], s.Temp, "Temp");
        same(j["Humidity"], s.Humidity, "Humidity");
        same(j["X"], s.X, "X");
        same(j["DewPoint"], s.DewPoint, "DewPoint");
        same(j["WetBulb"], s.WetBulb, "WetBulb");
        same(j["Enthalpy"], s.Enthalpy, "Enthalpy");
        same(j["Density"], s.Density, "Density");
        same(j["DryMassFlow"], s.DryMassFlow, "DryMassFlow");
        same(j["VapourMassFlow"], s.VapourMassFlow, "VapourMassFlow");
        same(j["MassFlow"], s.MassFlow, "MassFlow");
    };
    EXPECT_EQ(json["Status"], r.Status);
    state(json["State11"], r.State11, "State11");
    state(json["State12"], r.State12, "State12");
    state(json["State21"], r.State21, "State21");
    state(json["State22"], r.State22, "State22");
// The field name is stringized once to serve as both the JSON key and the failure label.
#define SAME(field) same(json[#field], r.field, #field)
    SAME(DeltaP1);
    SAME(DeltaP1Std);
    SAME(FaceVelocity1);
    SAME(ChannelVelocity1);
    SAME(DeltaP2);
    SAME(DeltaP2Std);
    SAME(FaceVelocity2);
    SAME(ChannelVelocity2);
    SAME(FoilThickness);
    SAME(ProfileHeight);
    SAME(ProfilePitch);
    SAME(Speed);
    SAME(SensibleHeat1);
    SAME(SensibleHeat2);
    SAME(LatentHeat1);
    SAME(LatentHeat2);
    SAME(WaterTransfer1);
    SAME(WaterTransfer2);
    SAME(TempEff1);
    SAME(TempEff2);
    SAME(HumEff1);
    SAME(HumEff2);
    SAME(AhriSensible1);
    SAME(AhriSensible2);
    SAME(AhriLatent1);
    SAME(AhriLatent2);
    SAME(AhriTotal1);
    SAME(AhriTotal2);
    SAME(TotalHeat1);
    SAME(TotalHeat2);
    SAME(Condensate1);
    SAME(Condensate2);
    SAME(EnergyEff);
    SAME(TempEffBalanced);
    SAME(MotorPower);
    SAME(MotorCurrent);
#undef SAME
    // FrostRisk and EnergyClassError are integers in the struct but booleans in the JSON answer.
    EXPECT_EQ(json["FrostRisk"], r.FrostRisk != 0);
    EXPECT_EQ(json["MatrixType"], r.MatrixType);
    EXPECT_EQ(json["Diameter"], r.Diameter);
    EXPECT_EQ(json["WheelDepth"], r.WheelDepth);
    EXPECT_EQ(json["HClass"], r.HClass);
    EXPECT_EQ(json["HClassText"], r.HClassText);
    EXPECT_EQ(json["HClassLabel"], r.HClassLabel);
    EXPECT_EQ(json["EnergyClassError"], r.EnergyClassError != 0);
}

// The varied selections, each with its profile given by numbers, and the kinds, operations and
// inputs the varied batch leaves out.
std::vector<Json> RotorRequests()
{
    std::vector<Json> requests;
    // Takes i = 0, 3, …, 399, which is 134 requests. The named profile is dropped and replaced by
    // numbers; for i = 6 that gives foil 0.06, height 1.4 + 0.2·2 and pitch 4.2 + 0.3·1.
    for (int i = 0; i < 400; i += 3) {
        Json r = Json::parse(velmarsund::testing::VariedRotorRequest(i));
        r.erase("Profile");
        r["FoilThickness"] = 0.06 + 0.01 * (i % 3);
        r["ProfileHeight"] = 1.4 + 0.2 * (i % 4);
        r["ProfilePitch"] = 4.2 + 0.3 * (i % 5);
        requests.push_back(r);
    }
    // Covers humidity given as X, dew point and wet bulb, volumes given as AVol, matrix type 3, an
    // update, energy class off with a set speed and depth, a zero diameter, and out-of-range
    // values that may be answered or refused.
    const char* extra[] = {
        R"({"HumidityKind":1,"State11":{"SVol":8000,"Temp":-10,"X":1.2},"State21":{"SVol":8000,"Temp":22,"X":7}})",
        R"({"HumidityKind":2,"VolumeKind":1,"Diameter":1500,"State11":{"AVol":8000,"Temp":30,"DewPoint":18},"State21":{"AVol":7000,"Temp":24,"DewPoint":12}})",
        R"({"HumidityKind":3,"MatrixType":3,"Diameter":2200,"State11":{"SVol":12000,"Temp":32,"WetBulb":22},"State21":{"SVol":12000,"Temp":25,"WetBulb":17}})",
        R"({"Operation":"Update","Diameter":1800,"State11":{"SVol":9000,"Temp":-5,"Humidity":80},"State21":{"SVol":9000,"Temp":21,"Humidity":35}})",
        R"({"EnergyClass":false,"Diameter":1800,"Speed":7,"WheelDepth":250,"State11":{"SVol":9000,"Temp":-5,"Humidity":80},"State21":{"SVol":9000,"Temp":21,"Humidity":35}})",
        R"({"Diameter":0,"State11":{"SVol":9000,"Temp":-5,"Humidity":80},"State21":{"SVol":9000,"Temp":21,"Humidity":35}})",
        R"({"Diameter":-40,"AirPressure":0,"State11":{"SVol":0,"Temp":-90,"Humidity":100},"State21":{"SVol":1e9,"Temp":90,"Humidity":100}})",
    };
    for (const char* e : extra) requests.push_back(Json::parse(e));
    return requests;
}

} // namespace

TEST(Library, TheTypedRotorCallGivesTheJsonCallsBits)
{
    // The JSON call returns OK even when this request is refused, because the refusal travels
    // inside the answer text as an error field.
    for (const Json& request : RotorRequests()) {
        const Answer json = Calculate(request.dump());
        ASSERT_EQ(json.status, VELMARSUND_OK) << json.text;
        const Json answer = Json::parse(json.text);
        const velmarsund_rotor_input in = InputOf(request);
        velmarsund_rotor_result result;
        // Filling the result with 0xA5 makes any field the typed call leaves unset show up as a
        // mismatch instead of matching by chance.
        std::memset(&result, 0xA5, sizeof result);
        char* message = nullptr;
        const int status = velmarsund_rotor(&in, &result, &message);
        if (answer.contains("error")) {
            EXPECT_EQ(status, VELMARSUND_REFUSED) << request.dump();
            // A null message stands for the empty text, so a refusal without one still compares.
            EXPECT_EQ(answer["error"], message ? message : "") << request.dump();
        } else {
            ASSERT_EQ(status, VELMARSUND_OK) << (message ? message : "");
            ExpectSameBits(answer, result, request.dump());
        }
        // Freed on both branches; freeing null is accepted, as a later test shows.
        velmarsund_free(message);
    }
}

TEST(Library, TheTypedCallRefusesAsTheJsonCallWithItsMessage)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // NaN and infinity are passed in as arguments because the lambdas capture nothing and must
    // convert to plain function pointers.
    struct Case {
        void (*change)(velmarsund_rotor_input&, double, double);
        const char* message;
    };
    // Each case breaks one rule: 2 is not an allowed matrix type, 256 and -1 lie just outside
    // 0–255, NaN and -inf are not finite, and a nested field is named by its dotted path.
    const Case cases[] = {
        {[](velmarsund_rotor_input& in, double, double) { in.MatrixType = 2; },
         "field 'MatrixType' must be 0 (P), 1 (E), 3 (K) or 6 (N)"},
        {[](velmarsund_rotor_input& in, double, double) { in.HumidityKind = 256; },
         "field 'HumidityKind' must lie between 0 and 255"},
        {[](velmarsund_rotor_input& in, double, double) { in.VolumeKind = -1; },
         "field 'VolumeKind' must lie between 0 and 255"},
        {[](velmarsund_rotor_input& in, double n, double) { in.AirPressure = n; },
         "field 'AirPressure' must be a finite number"},
        {[](velmarsund_rotor_input& in, double, double i) { in.Speed = -i; }, "field 'Speed' must be a finite number"},
        {[](velmarsund_rotor_input& in, double n, double) { in.State21.WetBulb = n; },
         "field 'State21.WetBulb' must be a finite number"},
    };
    for (const Case& c : cases) {
        velmarsund_rotor_input in;
        // Fresh defaults for each case, so only the one changed field is wrong.
        velmarsund_rotor_defaults(&in, 1);
        c.change(in, nan, inf);
        velmarsund_rotor_result result;
        char* message = nullptr;
        EXPECT_EQ(velmarsund_rotor(&in, &result, &message), VELMARSUND_REFUSED) << c.message;
        EXPECT_STREQ(message, c.message);
        velmarsund_free(message);
    }
    // The JSON call refuses the same request with the same text.
    const Answer json = Calculate(R"({"MatrixType":2})");
    // The raw string needs the x delimiter because the expected text holds )" . A refusal's JSON
    // answer ends with a newline.
    EXPECT_EQ(json.text, R"x({"error":"field 'MatrixType' must be 0 (P), 1 (E), 3 (K) or 6 (N)"})x" "\n");
    const Answer kind = Calculate(R"({"HumidityKind":256})");
    EXPECT_EQ(kind.text, R"({"error":"field 'HumidityKind' must lie between 0 and 255"})" "\n");
}

TEST(Library, TheDefaultsAreARequestsWithoutTheFields)
{
    velmarsund_rotor_input in;
    velmarsund_rotor_defaults(&in, 1);
    // Only the diameter and the two states are set, so the comparison below shows the typed
    // defaults equal to what the JSON reader uses for the omitted fields.
    in.Diameter = 1600;
    in.State11.SVol = in.State21.SVol = 8000;
    in.State11.Temp = -8;
    in.State11.Humidity = 85;
    in.State21.Temp = 21;
    in.State21.Humidity = 40;
    velmarsund_rotor_result result;
    // A null message pointer is accepted when nothing is refused.
    ASSERT_EQ(velmarsund_rotor(&in, &result, nullptr), VELMARSUND_OK);
    const Answer json = Calculate(
        R"({"Diameter":1600,"State11":{"SVol":8000,"Temp":-8,"Humidity":85},"State21":{"SVol":8000,"Temp":21,"Humidity":40}})");
    ASSERT_EQ(json.status, VELMARSUND_OK);
    ExpectSameBits(Json::parse(json.text), result, "defaults");
    EXPECT_STREQ(result.HClassText, "H1");
}

TEST(Library, JsonCallStatusesAndMessages)
{
    struct Case {
        std::string request;
        int status;
        std::string answer;
    };
    // One request gives one result object; an array gives an array in which a bad element becomes
    // an error entry while the status stays OK. Text that is not JSON gives a plain message
    // without a newline, with a 0-based byte offset: the 8-byte "{\"mode\":" ends at byte 8, and
    // the NUL after the 7-byte {"a":1} sits at byte 7.
    const Case cases[] = {
        {R"({"mode":"air","fn":"SatPressure","args":[0]})", VELMARSUND_OK, "{\"result\":611.0}\n"},
        {R"([{"mode":"air","fn":"SatPressure","args":[0]},{"mode":"x"}])", VELMARSUND_OK,
         "[{\"result\":611.0},{\"error\":\"field 'mode': unknown mode 'x'\"}]\n"},
        {"", VELMARSUND_NOT_JSON, "the input is not JSON: the input is empty"},
        {"{\"mode\":", VELMARSUND_NOT_JSON, "the input is not JSON: unexpected end of input at byte 8"},
        {std::string("{\"a\":1}\0", 8), VELMARSUND_NOT_JSON, "the input is not JSON: unexpected bytes after the document at byte 7"},
    };
    for (const Case& c : cases) {
        const Answer a = Calculate(c.request);
        EXPECT_EQ(a.status, c.status) << c.request;
        EXPECT_EQ(a.text, c.answer) << c.request;
    }
}

TEST(Library, ArgumentsACarelessCallerPasses)
{
    // With both out pointers null the call reports an invalid argument and leaves nothing to free.
    EXPECT_EQ(velmarsund_calculate("{}", 2, nullptr, nullptr), VELMARSUND_INVALID_ARGUMENT);
    // The answer pointer is preset to a non-null value and the length to 99, so the checks below
    // show that the call overwrites both.
    char* answer = reinterpret_cast<char*>(1);
    std::size_t length = 99;
    EXPECT_EQ(velmarsund_calculate(nullptr, 5, &answer, &length), VELMARSUND_INVALID_ARGUMENT);
    // An invalid argument still yields a message when an answer pointer is given, and the length
    // reported matches its strlen.
    EXPECT_STREQ(answer, "the request is NULL");
    EXPECT_EQ(length, std::strlen(answer));
    velmarsund_free(answer);
    // No length wanted; an empty request named by NULL is an empty input.
    EXPECT_EQ(velmarsund_calculate(nullptr, 0, &answer, nullptr), VELMARSUND_NOT_JSON);
    EXPECT_STREQ(answer, "the input is not JSON: the input is empty");
    velmarsund_free(answer);
    velmarsund_free(nullptr);
    velmarsund_rotor_result result;
    // The typed call refuses a null input, and velmarsund_rotor_defaults with a null input must
    // return without writing anything.
    EXPECT_EQ(velmarsund_rotor(nullptr, &result, nullptr), VELMARSUND_INVALID_ARGUMENT);
    velmarsund_rotor_defaults(nullptr, 1);
    EXPECT_NE(std::string(velmarsund_version()), "");
}
