#pragma once
#include <functional>

namespace eng {
class Node;
}

// Runs a call-back on the board after a delay, on a hidden carrier of the attempt that removes
// itself once it has run (a rebuild removes it with its call-back).
void runOnBoardAfter(eng::Node* board, float delay, std::function<void()> callback, int z = 10);
