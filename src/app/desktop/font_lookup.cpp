/*
 * Asks fontconfig for the best match to a wanted typeface and returns its file path, or an empty
 * string with `error` filled in.
 */
#include "app/desktop/font_lookup.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>

namespace sawdust::desktop {

namespace {

constexpr const char* kWanted = "DejaVu Sans:bold";

}  // namespace

std::string FindGameFont(std::string& error) {
    std::string path;
    if (FcConfig* config = FcInitLoadConfigAndFonts()) {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(kWanted));
        // Both substitutions must run before the match: they apply the configuration's rules and
        // fill in the defaults that FcFontMatch expects.
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
                // The string belongs to `match`, so it is copied before the pattern is destroyed.
                path = reinterpret_cast<const char*>(file);
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
        FcConfigDestroy(config);
    }
    std::error_code ignored;
    // With an error code the check answers false instead of throwing, so an unreadable path ends
    // in the error below.
    if (!path.empty() && std::filesystem::is_regular_file(path, ignored)) return path;
    error = std::string("fontconfig finds no font (wanted ") + kWanted +
            "): install the Debian package fonts-dejavu-core, or name a font file in SAWDUST_FONT";
    return {};
}

}  // namespace sawdust::desktop
