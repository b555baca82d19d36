/*
 * Routes each line to one replaceable sink shared by the whole process; standard error takes it,
 * with a prefix, while that sink is empty.
 */
#include "platform/diagnostics.h"

#include <iostream>

namespace sawdust {
namespace {

std::function<void(const std::string&)>& Sink() {
    static std::function<void(const std::string&)> sink;
    return sink;
}

}  // namespace

void LogDiagnostic(const std::string& line) {
    if (Sink()) {
        Sink()(line);
    } else {
        std::cerr << "sawdust: " << line << '\n';
    }
}

void SetDiagnosticSink(std::function<void(const std::string&)> sink) {
    Sink() = std::move(sink);
}

}  // namespace sawdust
