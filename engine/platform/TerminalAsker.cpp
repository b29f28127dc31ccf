/*
 * Puts a question to the player and turns the first typed character into yes or no. askOnTerminal
 * logs the question, lets waitForInput watch for data or a stop request, and only then calls
 * readLine, whose reads can block.
 */
#include "engine/platform/TerminalAsker.h"

#include <poll.h>
#include <unistd.h>

#include "engine/platform/Log.h"

namespace eng {
namespace {
// Polls in short steps so that a stop request is seen while the player thinks.
bool waitForInput(const std::stop_token& stop) {
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    while (!stop.stop_requested()) {
        int ready = poll(&fd, 1, 100);
        if (ready > 0) {
            return true;
        }
        // An error in poll, an interrupting signal included, counts as no answer.
        if (ready < 0) {
            return false;
        }
    }
    return false;
}

std::string readLine() {
    std::string line;
    char c = 0;
    // Reading single bytes without a buffer leaves what follows the newline for the next question.
    // End of input also ends the line.
    while (read(STDIN_FILENO, &c, 1) == 1 && c != '\n') {
        line += c;
    }
    return line;
}
}  // namespace

bool askOnTerminal(const std::string& question, std::stop_token stop) {
    if (!isatty(STDIN_FILENO)) {
        log("sandbox: no terminal to ask \"%s\"; taken as no", question.c_str());
        return false;
    }
    log("sandbox: %s [y/N]", question.c_str());
    if (!waitForInput(stop)) {
        return false;
    }
    std::string answer = readLine();
    return !answer.empty() && (answer[0] == 'y' || answer[0] == 'Y');
}

}  // namespace eng
