#include "annual_years.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace velmarsund {

std::vector<std::optional<AnnualFigures>> AnnualFiguresOfAirs(const std::vector<AnnualAir>& airs,
                                                              const AnnualInputs& inputs, const WeatherYear& weather,
                                                              const AnnualYearsProgress& progress)
{
    std::vector<std::optional<AnnualFigures>> figures(airs.size());
    const int total = static_cast<int>(airs.size());

    const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
    const std::size_t workerCount = std::min<std::size_t>(cores, airs.size());
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t next = 0;    // the next year to begin
    std::size_t allowed = 0; // years may begin up to here: those told of and one a worker
    std::size_t done = 0;
    bool stopped = false;
    // Each worker begins the next year once the years before it are told of, so that a stop
    // leaves every year out that has not begun.
    const auto work = [&] {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return stopped || next >= airs.size() || next < allowed; });
            if (stopped || next >= airs.size()) return;
            const std::size_t j = next++;
            lock.unlock();
            std::optional<AnnualFigures> year;
            try {
                year = CalculateAnnualEnergy(airs[j], inputs, weather).year;
            } catch (const std::exception&) {
                // an arithmetic fault outside an hour's record: no year
            }
            lock.lock();
            figures[j] = year;
            ++done;
            changed.notify_all();
        }
    };
    {
        const std::lock_guard lock(mutex);
        allowed = workerCount;
    }
    std::vector<std::jthread> workers;
    for (std::size_t w = 0; w < workerCount; ++w) workers.emplace_back(work);

    std::unique_lock lock(mutex);
    for (std::size_t told = 0; told < airs.size() && !stopped;) {
        changed.wait(lock, [&] { return done > told; });
        told = done;
        lock.unlock();
        const bool goOn = !progress || progress(static_cast<int>(told), total);
        lock.lock();
        stopped = !goOn;
        allowed = told + workerCount;
        changed.notify_all();
    }
    lock.unlock();
    workers.clear(); // joins: the years begun run to their end
    return figures;
}

} // namespace velmarsund
