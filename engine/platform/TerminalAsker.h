#pragma once
#include <stop_token>
#include <string>

namespace eng {

// Asks a yes/no question on the controlling terminal; anything but an answer starting with
// 'y' is no. Without a terminal, or once stop is requested, the answer is no.
bool askOnTerminal(const std::string& question, std::stop_token stop);

}  // namespace eng
