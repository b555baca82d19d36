// sawdust-save: inspect and build save files.
//   sawdust-save dump FILE         print the record as JSON
//   sawdust-save write JSON FILE   build a save file from such JSON
//   sawdust-save check FILE        say whether the file loads, and if not, what is wrong where
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "app/save_tool/save_json.h"
#include "persistence/save_codec.h"

namespace {

using sawdust::SaveResult;

SaveResult<std::vector<uint8_t>> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return sawdust::SaveError{sawdust::SaveError::Kind::Io, "cannot open " + path, {}};
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    if (in.bad())
        return sawdust::SaveError{sawdust::SaveError::Kind::Io, "cannot read " + path, {}};
    return bytes;
}

SaveResult<sawdust::SaveState> Load(const std::string& path) {
    auto bytes = ReadAll(path);
    if (!bytes) return bytes.error();
    return sawdust::DeserializeSaveState(bytes.value());
}

int Fail(const std::string& message) {
    std::cerr << "sawdust-save: " << message << '\n';
    return 1;
}

int Run(const std::vector<std::string>& args) {
    if (args.size() == 2 && (args[0] == "dump" || args[0] == "check")) {
        const auto state = Load(args[1]);
        if (!state) return Fail(args[1] + ": " + state.error().ToString());
        if (args[0] == "dump") {
            std::cout << sawdust::SaveStateToJson(state.value());
        } else {
            std::cout << args[1] << ": loads\n";
        }
        return 0;
    }
    if (args.size() == 3 && args[0] == "write") {
        const auto text = ReadAll(args[1]);
        if (!text) return Fail(text.error().ToString());
        const auto state = sawdust::SaveStateFromJson(
            std::string_view(reinterpret_cast<const char*>(text->data()), text->size()));
        if (!state) return Fail(args[1] + ": " + state.error().ToString());
        const auto bytes = sawdust::SerializeSaveState(state.value());
        std::ofstream out(args[2], std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) return Fail("cannot write " + args[2]);
        return 0;
    }
    std::cerr << "usage: sawdust-save dump FILE | write JSON FILE | check FILE\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
}
