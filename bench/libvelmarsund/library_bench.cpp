// One rotor selection's time through each door: rotorcalc given a batch (the program started once
// for all of it), the library's JSON call for one request, and its typed call; on one thread and
// on two at once. items_per_second is the requests answered per second by all threads together;
// the CPU column of the library's calls and rotorcalc's cpu_us_per_request are the processor time
// of one request, which a busy machine does not inflate.

#include "velmarsund.h"
#include "varied_requests.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRequests = 2000;

const std::vector<std::string>& Requests()
{
    static const std::vector<std::string> requests = [] {
        std::vector<std::string> r;
        for (int i = 0; i < kRequests; ++i) r.push_back(velmarsund::testing::VariedRotorRequest(i));
        return r;
    }();
    return requests;
}

// The same requests as typed inputs: the profile's height from its name, foil and pitch the defaults.
const std::vector<velmarsund_rotor_input>& Inputs()
{
    static const std::vector<velmarsund_rotor_input> inputs = [] {
        std::vector<velmarsund_rotor_input> in;
        for (const std::string& text : Requests()) {
            const auto j = nlohmann::json::parse(text);
            velmarsund_rotor_input i;
            velmarsund_rotor_defaults(&i, j["MatrixType"].get<int>());
            i.AirPressure = j["AirPressure"].get<double>();
            i.Diameter = j["Diameter"].get<int>();
            const std::string profile = j["Profile"].get<std::string>();
            i.ProfileHeight = std::stoi(profile.substr(1)) / 10.0;
            i.State11.SVol = j["State11"]["SVol"].get<double>();
            i.State11.Temp = j["State11"]["Temp"].get<double>();
            i.State11.Humidity = j["State11"]["Humidity"].get<double>();
            i.State21.SVol = j["State21"]["SVol"].get<double>();
            i.State21.Temp = j["State21"]["Temp"].get<double>();
            i.State21.Humidity = j["State21"]["Humidity"].get<double>();
            in.push_back(i);
        }
        return in;
    }();
    return inputs;
}

void PerRequest(benchmark::State& state, double requestsPerIteration)
{
    state.SetItemsProcessed(static_cast<std::int64_t>(static_cast<double>(state.iterations()) * requestsPerIteration));
}

void BM_RotorcalcBatch(benchmark::State& state)
{
    const std::string path = "/tmp/velmarsund-bench-" + std::to_string(getpid()) + "-" +
                             std::to_string(state.thread_index()) + ".json";
    {
        std::ofstream out(path, std::ios::binary);
        out << '[';
        for (int i = 0; i < kRequests; ++i) out << (i ? "," : "") << Requests()[i];
        out << ']';
    }
    double childSeconds = 0;
    for (auto _ : state) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        char program[] = ROTORCALC_PROGRAM;
        std::string arg = path;
        char* argv[] = {program, arg.data(), nullptr};
        pid_t pid = 0;
        if (posix_spawn(&pid, program, &actions, nullptr, argv, environ) != 0) state.SkipWithError("no rotorcalc");
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        childSeconds += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                        static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    }
    std::remove(path.c_str());
    PerRequest(state, kRequests);
    // The processor time rotorcalc itself spent per request: on a busy machine the wall time
    // also holds the time others had the processor.
    state.counters["cpu_us_per_request"] =
        benchmark::Counter(childSeconds * 1e6 / (static_cast<double>(state.iterations()) * kRequests),
                           benchmark::Counter::kAvgThreads);
}
BENCHMARK(BM_RotorcalcBatch)->Unit(benchmark::kMillisecond)->UseRealTime()->Threads(1)->Threads(2);

void BM_JsonCall(benchmark::State& state)
{
    std::size_t next = static_cast<std::size_t>(state.thread_index()) * 97;
    for (auto _ : state) {
        const std::string& request = Requests()[next++ % kRequests];
        char* answer = nullptr;
        std::size_t length = 0;
        benchmark::DoNotOptimize(velmarsund_calculate(request.data(), request.size(), &answer, &length));
        velmarsund_free(answer);
    }
    PerRequest(state, 1);
}
BENCHMARK(BM_JsonCall)->Unit(benchmark::kMicrosecond)->UseRealTime()->Threads(1)->Threads(2);

void BM_TypedCall(benchmark::State& state)
{
    std::size_t next = static_cast<std::size_t>(state.thread_index()) * 97;
    velmarsund_rotor_result result;
    for (auto _ : state) {
        benchmark::DoNotOptimize(velmarsund_rotor(&Inputs()[next++ % kRequests], &result, nullptr));
        benchmark::ClobberMemory();
    }
    PerRequest(state, 1);
}
BENCHMARK(BM_TypedCall)->Unit(benchmark::kMicrosecond)->UseRealTime()->Threads(1)->Threads(2);

} // namespace
