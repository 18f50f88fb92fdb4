// Without libFuzzer: feeds each file named, or each file in each folder named,
// to the fuzz target once, in the order of their names, so that the test
// command replays a target's corpus the same way every run.
#include "FuzzCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

// A target that needs no set-up has none.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int*, char***);

namespace {

std::vector<std::filesystem::path> inputsIn(const std::filesystem::path& given)
{
    std::error_code error;
    if (!std::filesystem::is_directory(given, error))
        return {given};
    std::vector<std::filesystem::path> inputs;
    for (const auto& entry : std::filesystem::directory_iterator(given, error)) {
        if (entry.is_regular_file())
            inputs.push_back(entry.path());
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

} // namespace

int main(int argc, char** argv)
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    int replayed = 0;
    for (int index = 1; index < argc; ++index) {
        for (const std::filesystem::path& input : inputsIn(argv[index])) {
            std::ifstream file(input, std::ios::binary);
            if (!file) {
                std::fprintf(stderr, "%s: cannot be read\n", input.c_str());
                return 1;
            }
            const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
            std::fprintf(stderr, "%s\n", input.c_str());
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                   bytes.size());
            ++replayed;
        }
    }
    std::fprintf(stderr, "%d inputs replayed\n", replayed);
    // A corpus that has gone missing would otherwise pass.
    return replayed > 0 ? 0 : 1;
}
