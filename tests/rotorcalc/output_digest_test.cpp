// rotorcalc's output for fixed, generated batches, held as digests: a change of any digit of any
// result, anywhere in the engine or in the writing, changes the digest.

#include "batch.h"
#include "mixed_batch.h"
#include "varied_requests.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <sstream>

using namespace velmarsund::rotorcalc;

namespace {

// FNV-1a, 64 bits, with the length: enough to notice any changed byte.
std::string Digest(const std::string& bytes)
{
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%016" PRIx64 "/%zu", h, bytes.size());
    return text;
}

std::string Output(const std::string& input)
{
    std::istringstream in(input);
    std::ostringstream out;
    std::string message;
    EXPECT_EQ(RunStream(in, out, message), 0) << message;
    return out.str();
}

} // namespace

// Pressures from 900 to 1049 mbar; renewed when the viscosity came to be taken at the record's
// pressure.
TEST(RotorcalcOutputDigest, TenThousandVariedSelections)
{
    EXPECT_EQ(Digest(Output(velmarsund::testing::VariedRotorBatch(10000))), "23adaaf37dfd6679/25393779");
}

// The requests of the varied batch at 1013 mbar, held since before the viscosity came to be taken
// at the record's pressure: at sea level nothing moved.
TEST(RotorcalcOutputDigest, TheVariedSelectionsAtSeaLevel)
{
    std::string batch = "[";
    for (int i = 113; i < 10000; i += 150) {
        if (batch.size() > 1) batch += ",";
        batch += velmarsund::testing::VariedRotorRequest(i);
    }
    EXPECT_EQ(Digest(Output(batch + "]")), "262589d245a351c3/168941");
}

TEST(RotorcalcOutputDigest, TwentyThousandMoistAirCalls)
{
    EXPECT_EQ(Digest(Output(velmarsund::testing::VariedAirBatch(20000))), "625d0e1aa450bf78/587713");
}

// Every mode, every humidity and volume kind, the moist-air functions at their edges; recorded on
// the engine before its searches were spared, renewed when the viscosity came to be taken at the
// record's pressure (the rotor and sizes requests away from 1013 mbar).
TEST(RotorcalcOutputDigest, TenThousandMixedRequests)
{
    EXPECT_EQ(Digest(Output(velmarsund::testing::MixedBatch(10000))), "bbde3a6daa07a7f6/15600547");
}
