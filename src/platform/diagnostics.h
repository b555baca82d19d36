#pragma once

#include <functional>
#include <string>

namespace sawdust {

// Lines for the developer (standard error by default), never shown to the player.
void LogDiagnostic(const std::string& line);
// Sends the lines elsewhere (a test's capture); an empty sink restores standard error.
void SetDiagnosticSink(std::function<void(const std::string&)> sink);

}  // namespace sawdust
