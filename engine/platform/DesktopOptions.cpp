#include "engine/platform/DesktopOptions.h"

#include <charconv>

namespace eng {
namespace {
bool parseCount(const std::string& text, int& out) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0) return false;
    out = value;
    return true;
}
}  // namespace

bool DesktopOptions::parse(const std::vector<std::string>& args, DesktopOptions& out, std::string& error) {
    DesktopOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        bool takesValue = arg == "--frames" || arg == "--screenshot" || arg == "--data-dir";
        if (takesValue && (i + 1 >= args.size() || args[i + 1].empty())) {
            error = arg + " needs a value";
            return false;
        }
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--frames") {
            if (!parseCount(args[++i], options.frames)) {
                error = "--frames takes a whole number of frames, not '" + args[i] + "'";
                return false;
            }
        } else if (arg == "--screenshot") {
            options.screenshot = args[++i];
        } else if (arg == "--data-dir") {
            options.dataDir = args[++i];
        } else {
            error = "unknown option '" + arg + "'";
            return false;
        }
    }
    out = options;
    return true;
}

std::string DesktopOptions::usage(const std::string& program) {
    return "usage: " + program +
           " [--headless] [--frames N] [--screenshot FILE] [--data-dir DIR] [--help]\n"
           "  --headless         run without a window and without drawing\n"
           "  --frames N         stop after N frames\n"
           "  --screenshot FILE  after the last frame, render it offscreen into a PNG file\n"
           "  --data-dir DIR     keep the player's data in DIR\n"
           "  --help             show this text\n";
}

}  // namespace eng
