// Writes the fixed batch the library, rotorcalc and the other builds are compared on: requests of
// every mode from the generators the digests and the fuzz tests use, a year of hours for the
// annual mode, refused requests. The same text on every run.
//
// write_batch FOLDER: writes FOLDER/batch.json (an array), FOLDER/one.json (one request) and
// FOLDER/not-json.json (input rotorcalc refuses).

#include "mixed_batch.h"
#include "varied_requests.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

namespace {

// The elements of an array's text, without its brackets and the whitespace around them.
std::string Inner(const std::string& array)
{
    const std::size_t open = array.find('[');
    const std::size_t close = array.rfind(']');
    return array.substr(open + 1, close - open - 1);
}

// A year of hours, [temperature, humidity, pressure], as an annual request carries them.
std::string AnnualRequest(int variant)
{
    std::string hours = "[";
    for (int i = 0; i < 8760; ++i) {
        const double day = static_cast<double>(i / 24);
        const double t = std::round((9 - 13 * std::cos(2 * M_PI * (day - 15 + variant) / 365) +
                                     4 * std::sin(2 * M_PI * (i % 24 - 9) / 24)) * 10) / 10;
        char hour[64];
        std::snprintf(hour, sizeof hour, "%s[%.1f,%d,%d]", i ? "," : "", t, 55 + (i * 7 + variant) % 40,
                      1000 + (i % 5) * 3);
        hours += hour;
    }
    hours += "]";
    const std::string matrix = variant % 2 ? "3" : "1";
    return "{\"mode\":\"annual\",\"Diameter\":" + std::to_string(1580 + 300 * variant) +
           ",\"Profile\":\"E18\",\"MatrixType\":" + matrix +
           ",\"State11\":{\"SVol\":10000,\"Temp\":-12,\"Humidity\":90},"
           "\"State21\":{\"SVol\":9500,\"Temp\":22,\"Humidity\":40},\"Hours\":" + hours + "}";
}

bool Write(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out.flush());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: write_batch FOLDER\n";
        return 2;
    }
    const std::string folder = argv[1];
    using namespace velmarsund::testing;
    const std::string batch = "[" + Inner(MixedBatch(3000)) + ",\n" + Inner(VariedRotorBatch(1500)) + ",\n" +
                              Inner(VariedAirBatch(1500)) + ",\n" + AnnualRequest(0) + ",\n" + AnnualRequest(1) +
                              ",\n{\"mode\":\"no such mode\"},\n{\"MatrixType\":2},\n[1,2],\n\"text\"]\n";
    const bool ok = Write(folder + "/batch.json", batch) &&
                    Write(folder + "/one.json", VariedRotorRequest(7) + "\n") &&
                    Write(folder + "/not-json.json", "[{\"mode\":\"air\",\"fn\":\"SatPressure\",\"args\":[0]},\n{\"mode\":");
    if (!ok) std::cerr << "write_batch: cannot write into " << folder << "\n";
    return ok ? 0 : 1;
}
