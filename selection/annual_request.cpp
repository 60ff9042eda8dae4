/*
 * Reads and checks the annual block of a request into AnnualInputs, writes those inputs and the
 * annual results back as JSON, places weather paths relative to a folder, and reads the weather
 * file. ReadAnnualInputs starts from a default AnnualInputs, so an absent field keeps its default,
 * while the prices and the investment stay empty unless given. Each bad field raises a FieldError
 * that names it, with a problem kind and, where there is one, the limit as text. The JSON writers
 * leave out every empty optional, and money saved and payback only appear when a value comes back.
 */
#include "annual_request.h"

#include "file_access.h"
#include "message_text.h"

#include <sstream>

namespace velmarsund::request {
namespace {

// Bounds are inclusive, so -20 and 40 both pass for the setpoint. The bounds reach the message
// through a default-formatted stream, so 1e12 prints as "1e+12".
double Ranged(const RequestReader& r, std::string_view name, double fallback, double lowest, double highest,
              const std::string& unit) {
    const double value = r.Number(name, fallback);
    if (value < lowest || value > highest) {
        std::ostringstream low, high;
        low << lowest;
        high << highest;
        throw FieldError(RequestProblem::OutOfRange, r.FieldName(name),
                         "must lie between " + low.str() + " and " + high.str() + unit,
                         {low.str(), high.str()});
    }
    return value;
}

std::optional<double> OptRanged(const RequestReader& r, std::string_view name, double lowest, double highest,
                                const std::string& unit) {
    // The fallback 0 is never used: Ranged is only reached when the field is present.
    if (!r.Has(name)) return std::nullopt;
    return Ranged(r, name, 0, lowest, highest, unit);
}

} // namespace

AnnualInputs ReadAnnualInputs(const RequestReader& r) {
    // Unknown names are refused before any value is read, so a misspelt field is reported as
    // unknown, not silently defaulted.
    r.RejectUnknownOf(kAnnualFields);
    AnnualInputs in;
    in.weather = r.OptString("Weather").value_or(std::string());
    if (const auto schedule = r.OptObject("Schedule")) {
        schedule->RejectUnknown({"From", "To", "Days"});
        in.scheduleFrom = static_cast<int>(schedule->Integer("From", in.scheduleFrom, 0, 23));
        in.scheduleTo = static_cast<int>(schedule->Integer("To", in.scheduleTo, 1, 24));
        // From 8 and To 8 is refused: a schedule needs at least one hour.
        if (in.scheduleTo <= in.scheduleFrom)
            throw FieldError(RequestProblem::Invalid, schedule->FieldName("To"),
                             "must lie after " + schedule->FieldName("From") + " (" +
                                 std::to_string(in.scheduleFrom) + ")");
        in.scheduleDays = static_cast<int>(schedule->Integer("Days", in.scheduleDays, 5, 7));
        // The range 5 to 7 admits 6, so 6 gets its own NotOffered error listing the two offered
        // values.
        if (in.scheduleDays == 6)
            throw FieldError(RequestProblem::NotOffered, schedule->FieldName("Days"),
                             "must be 5 (Monday to Friday) or 7 (every day)", {"5", "7"});
    }
    in.supplySetpoint = Ranged(r, "SupplySetpoint", in.supplySetpoint, -20, 40, " degC");
    in.fanEfficiency = Ranged(r, "FanEfficiency", in.fanEfficiency, 0.2, 0.9, "");
    in.heatPrice = OptRanged(r, "HeatPrice", 0, 1000, " per kWh");
    in.electricityPrice = OptRanged(r, "ElectricityPrice", 0, 1000, " per kWh");
    in.coolingCop = Ranged(r, "CoolingCop", in.coolingCop, 0.5, 20, "");
    in.investment = OptRanged(r, "Investment", 0, 1e12, "");
    in.currency = r.OptString("Currency").value_or(std::string());
    if (const auto fault = CurrencyFault(in.currency)) {
        // Only a character count over the limit is reported as TooLong with the limit. Any other
        // fault, including too many bytes, is reported as Invalid.
        if (Utf8Length(in.currency) > kCurrencyChars)
            throw FieldError(RequestProblem::TooLong, r.FieldName("Currency"), *fault,
                             {std::to_string(kCurrencyChars)});
        throw FieldError(RequestProblem::Invalid, r.FieldName("Currency"), *fault);
    }
    return in;
}

std::optional<std::string> CurrencyFault(std::string_view currency) {
    if (currency.size() > kCurrencyBytes || Utf8Length(currency) > kCurrencyChars)
        return "is longer than " + std::to_string(kCurrencyChars) + " characters";
    for (std::size_t at = 0; at < currency.size();) {
        const Utf8Char c = DecodeUtf8(currency, at);
        // A character with no length must stop the loop here, since advancing by zero would never
        // end.
        if (!c.length || IsHiddenCharacter(c.code))
            return std::string("holds a control or text-direction character");
        at += c.length;
    }
    return std::nullopt;
}

Json AnnualInputsJson(const AnnualInputs& in) {
    Json j = Json::object();
    j["Weather"] = in.weather;
    // Schedule is always written, even with default hours, unlike the optional fields below.
    j["Schedule"] = {{"From", in.scheduleFrom}, {"To", in.scheduleTo}, {"Days", in.scheduleDays}};
    j["SupplySetpoint"] = in.supplySetpoint;
    j["FanEfficiency"] = in.fanEfficiency;
    if (in.heatPrice) j["HeatPrice"] = *in.heatPrice;
    if (in.electricityPrice) j["ElectricityPrice"] = *in.electricityPrice;
    j["CoolingCop"] = in.coolingCop;
    if (in.investment) j["Investment"] = *in.investment;
    if (!in.currency.empty()) j["Currency"] = in.currency;
    return j;
}

Json AnnualFiguresJson(const AnnualFigures& f, const AnnualInputs& in) {
    Json j = Json::object();
    AppendField(j, "Scheduled", f.scheduled);
    AppendField(j, "Heating", f.heating);
    AppendField(j, "Cooling", f.cooling);
    AppendField(j, "Idle", f.idle);
    AppendField(j, "Frost", f.frost);
    AppendField(j, "Failed", f.failed);
    AppendField(j, "HeatingSensible", f.heatingSensible);
    AppendField(j, "HeatingLatent", f.heatingLatent);
    AppendField(j, "HeatingTotal", f.heatingTotal);
    AppendField(j, "CoolingTotal", f.coolingTotal);
    AppendField(j, "FanEnergy", f.fanEnergy);
    AppendField(j, "DriveEnergy", f.driveEnergy);
    AppendField(j, "WaterRecovered", f.waterRecovered);
    if (const auto saved = MoneySaved(f, in)) AppendField(j, "MoneySaved", *saved);
    return j;
}

Json AnnualResultsJson(const AnnualResults& results, const AnnualInputs& in) {
    Json year = AnnualFiguresJson(results.year, in);
    if (const auto payback = PaybackYears(results.year, in)) AppendField(year, "Payback", *payback);
    Json months = Json::array();
    for (const AnnualFigures& m : results.months)
        months.push_back(AnnualFiguresJson(m, in));
    Json j = Json::object();
    AppendField(j, "Year", std::move(year));
    AppendField(j, "Months", std::move(months));
    return j;
}

std::filesystem::path WeatherPathOf(const std::string& weather, const std::filesystem::path& folder) {
    const std::filesystem::path path = std::filesystem::u8path(weather);
    // Without a folder the relative path is returned unchanged, so it resolves against the current
    // folder.
    return path.is_relative() && !folder.empty() ? folder / path : path;
}

std::string WeatherPathMoved(const std::string& weather, const std::filesystem::path& from,
                             const std::filesystem::path& to) {
    namespace fs = std::filesystem;
    const fs::path path = fs::u8path(weather);
    if (weather.empty() || path.is_absolute()) return weather;
    std::error_code error;
    // An empty folder stands for "."; the error code is not checked.
    const fs::path base = fs::absolute(from.empty() ? fs::path(".") : from, error);
    const fs::path target = fs::absolute(to.empty() ? fs::path(".") : to, error);
    const fs::path file = (base / path).lexically_normal();
    // Example: "w/a.epw" from "/p/sel" to "/p/out" becomes "/p/sel/w/a.epw", then
    // "../sel/w/a.epw". When no relative path exists the result is empty, and the normalised
    // absolute path is returned instead.
    const fs::path relative = file.lexically_relative(target.lexically_normal());
    return relative.empty() ? file.string() : relative.string();
}

WeatherYear ReadWeatherFile(const std::filesystem::path& path) {
    // 64 << 20 is 67108864 bytes; shifting back by 20 gives the "64" in the message.
    constexpr std::size_t kLargest = 64u << 20;
    const FileRead read = ReadRegularFile(path, kLargest);
    // A long path keeps its end, where the file's name is.
    const std::string file = "the weather file '" + ShownPathInMessage(path.string()) + "'";
    if (!read.Ok())
        throw WeatherFileError(
            file,
            read.fault == ReadFault::TooLarge
                ? WeatherFileError(0, WeatherFault::TooLarge, {std::to_string(kLargest >> 20)},
                                   "cannot be read: larger than " + std::to_string(kLargest >> 20) + " MiB")
                : WeatherFileError(0, WeatherFault::Unreadable, {read.reason},
                                   "cannot be read: " + read.reason));
    // EPW errors are wrapped so that each message names this file.
    try {
        return ReadEpw(read.bytes);
    } catch (const WeatherFileError& e) {
        throw WeatherFileError(file, e);
    }
}

} // namespace velmarsund::request
