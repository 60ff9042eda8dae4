// Mutated weather files through the EPW reader, and mutated annual requests through rotorcalc's
// annual mode and the annual block's reader and writer. The contract: a year of hours in their
// ranges or a refusal, never a crash; a refusal's message short and free of control and
// text-direction characters whatever the file holds; an annual block the writer writes is one the
// reader reads back the same. Run under the sanitizers, undefined behaviour fails the test.

#include "annual_request.h"
#include "batch.h"
#include "fuzz_scale.h"
#include "generated_epw.h"
#include "message_text.h"
#include "weather_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>

#include <unistd.h>

namespace velmarsund {
namespace {

using testing::FuzzCount;
using testing::GeneratedEpw;
using testing::TemperateHour;
using testing::Mutate;

const std::vector<std::string> kTokens = {
    "1e20", "-1e20", "2147483648", "-2147483649", "9223372036854775808", "1e400", "NaN", "inf", "-0", "0.5",
    "70.0000001", "-70.0000001", "999999", ",", ",,", "\n", "\r\n", "\n\n", "\x1B[2J", "\xE2\x80\xAE",
    "\xC3", "\xFF", std::string(1, '\0'), "\t", "\"", "DATA PERIODS,1,1,Data,Sunday", "LOCATION,", "+", "e",
    std::string(300, 'x'),
};

const std::string kFields[] = {"Weather",          "Schedule.From", "Schedule.To",   "Schedule.Days",
                               "SupplySetpoint",   "FanEfficiency", "HeatPrice",     "ElectricityPrice",
                               "CoolingCop",       "Investment",    "Currency",      "Unknown"};
const std::string kEdgeValues[] = {
    "0", "-0", "-1", "0.5", "24", "25", "2147483648", "-2147483649", "1e20", "1e308", "-1e308", "5e-324",
    "1000.0000001", "true", "null", "[]", "{}", "\"\"", "\"EUR\"", "\"\\u001b[2J\"", "\"\\u202eEUR\"",
    "\"ABCDEFGHIJKLMNOP\"", "\"ABCDEFGHIJKLMNOPQ\"", "\"\u5143\u5143\u5143\u5143\u5143\u5143\u5143\"",
    "\"/dev/zero\"", "\"/\"", "\"no such.epw\"",
};

// True when the text holds a byte below 0x20 or DEL, or a character that turns text around.
bool HoldsHiddenCharacters(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Char c = DecodeUtf8(text, at);
        if (!c.length || IsHiddenCharacter(c.code)) return true;
        at += c.length;
    }
    return false;
}

// Mutates a few rows of the year and now and then its header, so that most mutants get as far as
// the hours: the whole text mutated at random would mostly cut the year short.
std::string MutatedYear(const std::string& year, std::mt19937_64& random) {
    const std::size_t line = random() % 40 == 0 ? 0 : random() % 8768;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line && start != std::string::npos; ++i) start = year.find('\n', start) + 1;
    const std::size_t end = year.find('\n', start);
    return year.substr(0, start) + Mutate(year.substr(start, end - start), random, kTokens) + year.substr(end);
}

TEST(AnnualFuzz, MutatedWeatherFilesGiveAYearOrAShortClearRefusal) {
    const std::string year = GeneratedEpw(TemperateHour);
    std::mt19937_64 random(20261212);
    const int count = FuzzCount(300);
    int refused = 0;
    for (int i = 0; i < count; ++i) {
        const std::string text = MutatedYear(year, random);
        try {
            const WeatherYear read = ReadEpw(text);
            ASSERT_TRUE(read.hours.size() == kHoursOfYear || read.hours.size() == kHoursOfLeapYear) << i;
            for (const WeatherHour& h : read.hours) {
                ASSERT_TRUE(h.month >= 1 && h.month <= 12 && h.hour >= 1 && h.hour <= 24) << i;
                ASSERT_TRUE(h.temp >= kWeatherTempMin && h.temp <= kWeatherTempMax) << i;
                ASSERT_TRUE(h.humidity >= 0 && h.humidity <= kWeatherHumidityMax) << i;
            }
        } catch (const WeatherFileError& e) {
            ++refused;
            const std::string message = e.what();
            EXPECT_LT(message.size(), 300u) << i << ": " << message;
            EXPECT_FALSE(HoldsHiddenCharacters(message)) << i << ": " << message;
            for (const std::string& value : e.Values()) {
                EXPECT_LT(value.size(), 200u) << i;
                EXPECT_FALSE(HoldsHiddenCharacters(value)) << i << ": " << value;
            }
        }
    }
    EXPECT_GT(refused, count / 4); // the mutants reach the checks
}

TEST(AnnualFuzz, MutatedAnnualRequestsGiveAnAnswerAndTheBlockReadsBackAsWritten) {
    const std::filesystem::path weather =
        std::filesystem::temp_directory_path() / ("velmarsund-fuzz-" + std::to_string(::getpid()) + ".epw");
    std::ofstream(weather) << GeneratedEpw(TemperateHour);
    const std::string annual =
        R"({"Weather":")" + weather.string() +
        R"(","Schedule":{"From":6,"To":20,"Days":5},"SupplySetpoint":18,"FanEfficiency":0.6,"HeatPrice":0.0925,)"
        R"("ElectricityPrice":0.31234,"CoolingCop":3,"Investment":12000.4,"Currency":"EUR"})";
    const std::string hours = R"([[-5,80,null],[0,70,101325],[5,60,null]])";
    std::mt19937_64 random(33);
    const int count = FuzzCount(400);
    int answered = 0, computed = 0, blocks = 0;
    for (int i = 0; i < count; ++i) {
        // Most requests name three hours and are refused quickly for that once their block is read;
        // a few name the weather file and go through the year.
        const bool wholeYear = i % 10 == 0;
        std::string block = annual, rows = hours;
        if (random() % 2) {
            // A field's value replaced by a value on the edge of some reader.
            request::Json j = request::Json::parse(annual);
            const std::string& field = kFields[random() % std::size(kFields)];
            const request::Json value = request::Json::parse(kEdgeValues[random() % std::size(kEdgeValues)]);
            if (field.starts_with("Schedule."))
                j["Schedule"][field.substr(9)] = value;
            else
                j[field] = value;
            block = j.dump();
        } else if (random() % 4) {
            block = Mutate(annual, random, kTokens);
        } else {
            rows = Mutate(hours, random, kTokens);
        }
        const std::string text = R"({"mode":"annual","Diameter":1880,"Profile":"E18","State11":{"SVol":9000,"Temp":-12,"Humidity":90},)"
                                 R"("State21":{"SVol":10000,"Temp":22,"Humidity":40},"Annual":)" + block +
                                 (wholeYear ? "" : R"(,"Hours":)" + rows) + "}";
        std::string message;
        const auto request = rotorcalc::ParseInput(text, message);
        if (!request) continue;
        const request::Json answer = rotorcalc::RunRequest(*request);
        ASSERT_TRUE(answer.is_object()) << i;
        ++answered;
        if (answer.contains("Year")) ++computed;
        if (answer.contains("error")) {
            const std::string error = answer["error"].get<std::string>();
            EXPECT_LT(error.size(), 600u) << i << ": " << error;
            EXPECT_FALSE(HoldsHiddenCharacters(error)) << i << ": " << error;
        }
        // The block alone: what the reader takes, the writer writes so that it reads back the same.
        const auto parsed = rotorcalc::ParseInput(block, message);
        if (!parsed || !parsed->is_object()) continue;
        try {
            const AnnualInputs in = request::ReadAnnualInputs(request::RequestReader(*parsed, "Annual."));
            const AnnualInputs back =
                request::ReadAnnualInputs(request::RequestReader(request::AnnualInputsJson(in), "Annual."));
            EXPECT_EQ(back, in) << i << ": " << block;
            ++blocks;
        } catch (const request::RequestError&) {
        }
    }
    std::filesystem::remove(weather);
    // The mutants reach the mode, the year and the block's reader.
    EXPECT_GT(answered, count / 2);
    EXPECT_GT(computed, 0);
    EXPECT_GT(blocks, count / 20);
    std::cout << answered << " answered, " << computed << " years, " << blocks << " blocks read\n";
}

} // namespace
} // namespace velmarsund
