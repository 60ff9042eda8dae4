/*
 * Reads an EPW-style weather year from text, or builds one from a list of given hours, and reports
 * each refusal as a WeatherFileError. Each error carries a line (0 when it concerns the whole
 * input), a WeatherFault kind, the values that fill its message, and the bare reason. ReadEpw
 * walks the text line by line: the LOCATION line, then header lines up to DATA PERIODS, then one
 * row per hour. CheckHour checks each hour before it is kept, and both paths end in CheckRowCount.
 * WeatherYearOf derives months and hours of day from the row index, so its input carries no
 * calendar fields.
 */
#include "weather_file.h"

#include "message_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

namespace velmarsund {
namespace {

// Narrows the view without copying, so the result points into the caller's text; an all-blank
// input yields an empty view.
std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

// Splits at every comma and trims each piece. "a, ,b" gives three fields with an empty middle one,
// a trailing comma gives a trailing empty field, and a line without commas, even an empty one,
// gives exactly one field.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        fields.push_back(Trimmed(
            line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
        if (comma == std::string_view::npos) return fields;
        start = comma + 1;
    }
}

// Accepts only text that is one whole finite number. The '+' is dropped because std::from_chars
// rejects it; empty text, trailing characters as in "12a", and "inf" or "nan" all yield nullopt.
// Fields arrive trimmed, since from_chars skips no spaces.
std::optional<double> Number(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A number as its shortest text that reads back to the same value: 70.0000001 stays so.
std::string Shown(double value) {
    // Thirty-two characters hold any double's shortest form; if to_chars fails anyway the text is
    // "?".
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string("?");
}

// Only the line's characters are upper-cased, so `word` must be given in capitals. "data
// periods,1" matches "DATA PERIODS", but the single space must match exactly.
bool StartsWithWord(std::string_view line, std::string_view word) {
    if (line.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(line[i])) != word[i]) return false;
    return true;
}

// Checks an hour's values against their physical ranges; the message names what is wrong, the
// fault's values hold the hour's values as `written` (temperature, humidity, pressure).
void CheckHour(const GivenHour& h, std::size_t line, const std::string& where,
               const std::array<std::string, 3>& written) {
    // The tests run in the order temperature, humidity, pressure, and the first failure throws, so
    // a call reports at most one fault. An absent pressure is never tested.
    if (h.temp < kWeatherTempMin || h.temp > kWeatherTempMax)
        throw WeatherFileError(line, WeatherFault::Temperature,
                               {ShownInMessage(written[0]), Shown(kWeatherTempMin), Shown(kWeatherTempMax)},
                               where + "dry-bulb temperature " + ShownInMessage(written[0]) + " degC lies outside " +
                                   Shown(kWeatherTempMin) + " .. " + Shown(kWeatherTempMax) + " degC");
    if (h.humidity < 0 || h.humidity > kWeatherHumidityMax)
        throw WeatherFileError(line, WeatherFault::Humidity, {ShownInMessage(written[1]), Shown(kWeatherHumidityMax)},
                               where + "relative humidity " + ShownInMessage(written[1]) + " % lies outside 0 .. " +
                                   Shown(kWeatherHumidityMax) + " %");
    if (h.pressure && (*h.pressure < kWeatherPressureMin || *h.pressure > kWeatherPressureMax))
        throw WeatherFileError(line, WeatherFault::Pressure,
                               {ShownInMessage(written[2]), Shown(kWeatherPressureMin), Shown(kWeatherPressureMax)},
                               where + "station pressure " + ShownInMessage(written[2]) + " Pa lies outside " +
                                   Shown(kWeatherPressureMin) + " .. " + Shown(kWeatherPressureMax) + " Pa");
}

void CheckRowCount(std::size_t rows) {
    if (rows != kHoursOfYear && rows != kHoursOfLeapYear)
        throw WeatherFileError(0, WeatherFault::RowCount, {std::to_string(rows)},
                               "the weather year holds " + std::to_string(rows) + " hours, not 8760 or 8784");
}

std::string LineText(std::size_t line) {
    return "line " + std::to_string(line) + ": ";
}

} // namespace

WeatherFileError::WeatherFileError(std::size_t line, WeatherFault fault, std::vector<std::string> values,
                                   const std::string& reason)
    : std::runtime_error(line ? LineText(line) + reason : reason), line_(line), fault_(fault),
      values_(std::move(values)), reason_(reason) {}

WeatherFileError::WeatherFileError(const std::string& file, const WeatherFileError& fault)
    : std::runtime_error(file + (fault.line_ ? ", " + LineText(fault.line_) : std::string(": ")) +
                         fault.reason_),
      line_(fault.line_), fault_(fault.fault_), values_(fault.values_), reason_(fault.reason_) {}

// Matches a whole name in any case, since the sizes must be equal and the input is upper-cased:
// "sunday" gives 7, "Mon" gives 0. Monday is 1, and 0 means no weekday, which callers test as
// false.
int WeekdayNumber(std::string_view name) {
    static constexpr std::array<std::string_view, 7> kNames = {"MONDAY", "TUESDAY",  "WEDNESDAY", "THURSDAY",
                                                               "FRIDAY", "SATURDAY", "SUNDAY"};
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (name.size() == kNames[i].size() && StartsWithWord(name, kNames[i]))
            return static_cast<int>(i) + 1;
    return 0;
}

WeatherYear ReadEpw(std::string_view text) {
    WeatherYear year;
    std::size_t lineNumber = 0;
    bool dataPeriods = false;
    std::size_t pos = 0;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") pos = 3; // a byte order mark
    while (pos < text.size()) {
        // When no newline is left, find returns npos and min clamps it to the end, so a last line
        // without a newline is still read; pos then passes the end and stops the loop.
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::vector<std::string_view> f = Fields(line);

        // Fields 2 to 6 are kept as text, and fields 7 to 10 must be numbers, stored as latitude,
        // longitude, time zone and elevation in that order.
        if (lineNumber == 1) {
            if (!StartsWithWord(line, "LOCATION") || f.size() < 10)
                throw WeatherFileError(1, WeatherFault::NoLocation, {},
                                       "an EPW file begins with its LOCATION line of ten fields");
            WeatherLocation& l = year.location;
            l.city = f[1], l.region = f[2], l.country = f[3], l.source = f[4], l.station = f[5];
            double* numbers[] = {&l.latitude, &l.longitude, &l.timeZone, &l.elevation};
            for (std::size_t i = 0; i < 4; ++i) {
                const auto value = Number(f[6 + i]);
                if (!value)
                    throw WeatherFileError(1, WeatherFault::LocationField, {std::to_string(7 + i)},
                                           "field " + std::to_string(7 + i) +
                                               " of the LOCATION line is no number");
                *numbers[i] = *value;
            }
            continue;
        }
        // Until DATA PERIODS every line is skipped as a header, except that a line starting with a
        // digit or '-' is refused as an hour's row.
        if (!dataPeriods) {
            if (StartsWithWord(line, "DATA PERIODS")) {
                // The assignment inside the condition stores the weekday and fails on 0, that is,
                // on a fifth field that names no weekday.
                if (f.size() < 5 || !(year.firstWeekday = WeekdayNumber(f[4])))
                    throw WeatherFileError(lineNumber, WeatherFault::NoStartWeekday, {},
                                           "the DATA PERIODS line names no start weekday in its fifth field");
                dataPeriods = true;
            } else if (!line.empty() &&
                       (std::isdigit(static_cast<unsigned char>(line.front())) || line.front() == '-')) {
                throw WeatherFileError(lineNumber, WeatherFault::RowBeforeDataPeriods, {},
                                       "an hour's row before the DATA PERIODS line");
            }
            continue;
        }
        if (Trimmed(line).empty()) {
            // Blank lines end the file; a row after one is malformed.
            if (Trimmed(text.substr(pos)).empty()) break;
            throw WeatherFileError(lineNumber, WeatherFault::EmptyLine, {}, "an empty line among the hours");
        }
        if (f.size() < 10)
            throw WeatherFileError(lineNumber, WeatherFault::TooFewFields, {std::to_string(f.size())},
                                   "an hour's row holds at least ten fields, this one " +
                                       std::to_string(f.size()));
        // Fields 1 and 3 must be numbers but their values are not kept; the unlisted slots of v
        // stay 0.
        std::array<double, 10> v{};
        for (std::size_t i : {0, 1, 2, 3, 6, 8, 9}) {
            const auto value = Number(f[i]);
            if (!value)
                throw WeatherFileError(lineNumber, WeatherFault::FieldNoNumber, {std::to_string(i + 1)},
                                       "field " + std::to_string(i + 1) + " is no number");
            v[i] = *value;
        }
        // The range first: a month of 1e20 has no int to become.
        const auto whole = [](double value, int lowest, int highest) {
            return value >= lowest && value <= highest && value == std::trunc(value);
        };
        // "3.5" fails the trunc test and "13" fails the range, both before any cast.
        if (!whole(v[1], 1, 12))
            throw WeatherFileError(lineNumber, WeatherFault::Month, {ShownInMessage(f[1])},
                                   "month " + ShownInMessage(f[1]) + " is not 1 .. 12");
        if (!whole(v[3], 1, 24))
            throw WeatherFileError(lineNumber, WeatherFault::Hour, {ShownInMessage(f[3])},
                                   "hour " + ShownInMessage(f[3]) + " is not 1 .. 24");
        WeatherHour h;
        h.month = static_cast<int>(v[1]);
        h.hour = static_cast<int>(v[3]);
        // A pressure equal to kEpwMissingPressure becomes absent, so CheckHour skips it and the
        // hour stores none.
        const GivenHour given{v[6], v[8],
                              v[9] == kEpwMissingPressure ? std::nullopt : std::optional<double>(v[9])};
        CheckHour(given, lineNumber, "", {std::string(f[6]), std::string(f[8]), std::string(f[9])});
        h.temp = given.temp;
        h.humidity = given.humidity;
        h.pressure = given.pressure;
        year.hours.push_back(h);
        // Tested after each push, so the 8785th row throws with its own line number.
        if (year.hours.size() > kHoursOfLeapYear)
            throw WeatherFileError(lineNumber, WeatherFault::TooManyHours, {},
                                   "more than 8784 hours: a weather year holds 8760 or 8784");
    }
    if (!dataPeriods)
        throw WeatherFileError(0, WeatherFault::NoDataPeriods, {}, "the file has no DATA PERIODS line");
    CheckRowCount(year.hours.size());
    return year;
}

WeatherYear WeatherYearOf(const std::vector<GivenHour>& hours, int firstWeekday) {
    // The count is checked first and also decides the leap year: 8784 hours give February 29 days.
    CheckRowCount(hours.size());
    if (firstWeekday < 1 || firstWeekday > 7)
        throw WeatherFileError(0, WeatherFault::FirstWeekday, {std::to_string(firstWeekday)},
                               "the first weekday " + std::to_string(firstWeekday) +
                                   " is not 1 (Monday) .. 7 (Sunday)");
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    WeatherYear year;
    year.firstWeekday = firstWeekday;
    year.hours.reserve(hours.size());
    const bool leap = hours.size() == kHoursOfLeapYear;
    int month = 1, dayInMonth = 0;
    for (std::size_t i = 0; i < hours.size(); ++i) {
        const GivenHour& h = hours[i];
        CheckHour(h, 0, "hour " + std::to_string(i) + ": ",
                  {Shown(h.temp), Shown(h.humidity), h.pressure ? Shown(*h.pressure) : std::string()});
        // dayInMonth counts the days completed in the current month. It grows at each day boundary
        // (every 24th index after 0), and when it reaches the month's length the month advances.
        // Example: index 744 = 31 × 24 completes January's 31st day, so that hour is in month 2.
        // Because the hours end at 8760 or 8784, December's last boundary is never reached and
        // kDays is never read past index 11.
        if (i > 0 && i % 24 == 0 && ++dayInMonth == kDays[month - 1] + (leap && month == 2 ? 1 : 0)) {
            dayInMonth = 0;
            ++month;
        }
        year.hours.push_back({h.temp, h.humidity, h.pressure, month, static_cast<int>(i % 24) + 1});
    }
    return year;
}

} // namespace velmarsund
