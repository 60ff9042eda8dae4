// velmarsund_client FILE: the library's answer to the requests in FILE on standard output, after 8
// threads have answered them at once with the same bytes; exit status 1 when any differs.
#include <velmarsund.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// Deleter that hands the library's answer back to velmarsund_free, so a unique_ptr can own text
// the library allocated.
struct Freed {
    void operator()(char* text) const { velmarsund_free(text); }
};

// Returns the call's status and copies exactly length bytes of the answer, so a NUL inside the
// text survives the copy; a null text gives an empty answer.
int Answer(const std::string& request, std::string& answer)
{
    char* text = nullptr;
    std::size_t length = 0;
    const int status = velmarsund_calculate(request.data(), request.size(), &text, &length);
    // Ownership is taken before the copy, so the text is freed on every path out, including when
    // assign throws.
    const std::unique_ptr<char, Freed> owned(text);
    answer.assign(text ? text : "", text ? length : 0);
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) return 64;
    std::ifstream in(argv[1], std::ios::binary);
    const std::string request((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string expected;
    // The single-thread answer and status are the reference that every thread's answers must match
    // byte for byte.
    const int status = Answer(request, expected);
    // One counter per thread, each written only by its own thread, so the threads share no counter
    // they write.
    std::vector<int> differing(8, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < 3; ++round) {
                std::string answer;
                if (Answer(request, answer) != status || answer != expected) ++differing[t];
            }
        });
    for (std::thread& t : threads) t.join();
    for (int d : differing)
        if (d) {
            std::cerr << "velmarsund_client: the threads' answers differ\n";
            return 1;
        }
    // On a refusal the message goes to standard error and the library's status becomes the exit
    // status.
    if (status != 0) {
        std::cerr << expected << "\n";
        return status;
    }
    std::cout << expected;
    // Exit status 3 when the answer cannot be flushed to standard output.
    return std::cout.flush() ? 0 : 3;
}
